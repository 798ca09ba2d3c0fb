#pragma once
// The user's display preferences: seven process-wide values read at start, written at the end,
// and the two built-in sets that can replace them at once.
//
//   settings file  --LoadPreferences-->  Preferences  --ApplyPreferences (main window)-->  screen
//   Preferences    --SavePreferences-->  settings file (group "ZEVIRA/Defaults", string values)
//
// The settings live in QSettings under organisation "VKM Consultancy", application "VKMStats",
// group "ZEVIRA"; tests point QSettings at a test location with QStandardPaths' test mode.

#include "VKMGlobals.h"

#include <QString>

#include <memory>

class QSettings;

// Tool-tip styles of HintState.
enum THintState { hsNone = 0, hsStandard = 1, hsBalloon = 2 };

struct TPreferences {
    TColor ReadOnlyColour;
    TColor HeadingColour;
    TColor PickListColour;
    TColor PickListSelColour;
    TColor PickListSelBGColour;
    int HintState; // a THintState; any other stored number is kept and changes nothing
    bool FlatToolButtons;

    bool operator==(const TPreferences &Other) const;
    bool operator!=(const TPreferences &Other) const { return !(*this == Other); }
};

// The enhanced set, also the values before anything is loaded.
extern const TPreferences EnhancedDefaults;
extern const TPreferences ConservativeDefaults;

// The current preferences of this run.
extern TPreferences Preferences;

// The program's settings, opened on group "ZEVIRA".
std::unique_ptr<QSettings> OpenSettings();

// Reads the seven values from group "Defaults", each keeping its current value when it is
// missing or not a 32-bit integer ("0x" and "$" introduce hexadecimal).
void LoadPreferences();
// Writes the seven values into group "Defaults" as signed decimal texts ("0"/"1" for the flag).
void SavePreferences();

// Reads Name from the current group of Settings as an integer; Default when it is missing or its
// text is not an integer.
int ReadSettingsInteger(const QSettings &Settings, const QString &Name, int Default);
