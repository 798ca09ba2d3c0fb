#include "PDFMain.h"
#include "VKMEdit.h"
#include "VKMMessages.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKM VED Arorerud"));
    QApplication::setApplicationVersion(QStringLiteral(ZEVIRA_VERSION));
    // An error a field raises while it loses the focus is shown once the focus change is over.
    SetEditErrorHandler(
        [](const QString &message) { QTimer::singleShot(0, [message] { ErrorBox(message); }); });
    TPDFMainForm form;
    form.show();
    return QApplication::exec();
}
