#include "PDFMain.h"
#include "VKMAbout2.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMMessages.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VKM VED Arorerud"));
    QApplication::setApplicationVersion(QStringLiteral(ZEVIRA_VERSION));
    QApplication::setWindowIcon(ApplicationIcon());
    // An error a field raises while it loses the focus is shown once the focus change is over.
    SetEditErrorHandler(ErrorBoxLater);
    // The data modules first: the window takes its glyphs and report system from them.
    TVKMDataLite dataLite;
    TVKMData data;
    TPDFMainForm form(dataLite, data);
    form.show();
    return QApplication::exec();
}
