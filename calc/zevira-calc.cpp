// zevira-calc: the answers of the sheet from the command line (VKMCalcCommand).
#include "VKMCalcCommand.h"

#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zevira-calc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEVIRA_VERSION));
    return RunCalcCommand(QCoreApplication::arguments(), stdin, stdout, stderr);
}
