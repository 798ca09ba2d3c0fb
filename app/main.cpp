#include "PDFMain.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKM VED Arorerud"));
    QApplication::setApplicationVersion(QStringLiteral(ZEVIRA_VERSION));
    TPDFMainForm form;
    form.show();
    return QApplication::exec();
}
