#include "VKMSettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Why FileName cannot be written: QSettings says only that it could not. A trial write of as
// much as the file holds, into a scratch copy that is thrown away, meets the same obstacle and
// names it.
QString WriteObstacle(const QString &FileName) {
    if (QFileInfo(FileName).isDir())
        return QCoreApplication::translate("VKMSettingsFile",
                                           "a folder of that name is in its place");
    QSaveFile trial(FileName);
    const qint64 size =
        std::min<qint64>(std::max<qint64>(QFileInfo(FileName).size(), 0) + 4096, qint64(1) << 20);
    if (trial.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray bytes(static_cast<int>(size), '\n');
        // A short write says nothing; the next one meets the obstacle and names it.
        qint64 written = 0;
        while (written < size) {
            const qint64 step = trial.write(bytes.constData() + written, size - written);
            if (step <= 0)
                break;
            written += step;
        }
        if (written == size) {
            trial.cancelWriting();
            return QCoreApplication::translate("VKMSettingsFile", "it could not be written");
        }
    }
    const QString reason = trial.errorString();
    trial.cancelWriting();
    return reason.isEmpty()
               ? QCoreApplication::translate("VKMSettingsFile", "it could not be written")
               : reason;
}

} // namespace

std::unique_ptr<QSettings> OpenSettings() {
    auto settings =
        std::make_unique<QSettings>(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
    settings->beginGroup(QStringLiteral("ZEVIRA"));
    return settings;
}

std::optional<QString> CommitSettings(QSettings &Settings) {
    Settings.sync();
    if (Settings.status() == QSettings::NoError)
        return std::nullopt;
    const QString file = Settings.fileName();
    return QCoreApplication::translate(
               "VKMSettingsFile",
               "The settings could not be saved in %1: %2. This run's preferences, calculation "
               "mode, sheet, graph view and bar places are lost.")
        .arg(QDir::toNativeSeparators(file), WriteObstacle(file));
}
