/*
 * Builds the executable's folder path, adding a slash only where Qt's path lacks one.
 */
#include "VKMProgramFolder.h"

#include <QCoreApplication>

QString ProgramFolder() {
    if (!QCoreApplication::instance())
        return QStringLiteral("./");
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
