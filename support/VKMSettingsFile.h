#pragma once
// The program's settings file: QSettings of organisation "VKM Consultancy", application
// "VKMStats", group "ZEVIRA". Everything the program keeps from one run to the next (the
// preferences, the calculation mode, the bars' places, the maker's addresses of the about box)
// is read and written through OpenSettings, so that all of it lands in the one file. Tests point
// it at a test location with QStandardPaths' test mode.

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The settings file, opened on group "ZEVIRA".
std::unique_ptr<QSettings> OpenSettings();

// Writes what was set on Settings to its file now. When the file does not take it (a folder in
// its place, a full disk, no right to write), the warning for the user, naming the file and the
// reason.
std::optional<QString> CommitSettings(QSettings &Settings);
