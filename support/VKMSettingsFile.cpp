/*
 * Opens a new QSettings on each call, its group already entered, owned by the caller.
 */
#include "VKMSettingsFile.h"

std::unique_ptr<QSettings> OpenSettings() {
    auto settings =
        std::make_unique<QSettings>(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
    settings->beginGroup(QStringLiteral("ZEVIRA"));
    return settings;
}
