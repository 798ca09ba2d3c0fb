#pragma once
// The settings store: the user's display preferences (seven process-wide values read at start,
// written at the end, and the two built-in sets that can replace them at once) and the calculation
// mode kept beside them.
//
//   settings file  --LoadPreferences-->  Preferences  --ApplyPreferences (main window)-->  screen
//   Preferences    --SavePreferences-->  settings file (group "ZEVIRA/Defaults", string values)
//
// One table in VKMStatOptions.cpp names each value: its key in group "Defaults", its member of
// TPreferences and its value in either built-in set; loading, saving, both sets and the
// comparison of two sets all go by it. Preferences changes only through this store's functions.
// The Preferences dialog (VKMStatOptionsForm.h) edits a copy and hands it back with OK.

#include "VKMColours.h"
#include "VKMSettingsFile.h"

#include <QString>

#include <optional>

// Tool-tip styles of HintState.
enum THintState { hsNone = 0, hsStandard = 1, hsBalloon = 2 };

struct TPreferences {
    TColourChoice ReadOnlyColour;
    TColourChoice HeadingColour;
    TColourChoice PickListColour;
    TColourChoice PickListSelColour;
    TColourChoice PickListSelBGColour;
    int HintState{}; // a THintState; any other stored number is kept and changes nothing
    bool FlatToolButtons{};

    bool operator==(const TPreferences &Other) const;
    bool operator!=(const TPreferences &Other) const { return !(*this == Other); }
};

// The enhanced set, also the values before anything is loaded.
extern const TPreferences EnhancedDefaults;
extern const TPreferences ConservativeDefaults;

// The current preferences of this run.
extern const TPreferences &Preferences;

// Makes Values the current preferences. Typed edit fields created from now on take its read-only
// colour, as the desktop's palette shows it (VKMShownColours.h).
void SetPreferences(const TPreferences &Values);
// The desktop's palette has changed: fields created from now on take the read-only colour as the
// new palette shows it.
void FollowPalette();

// Reads the seven values from group "Defaults", each keeping its current value when it is
// missing or not a 32-bit integer ("0x" and "$" introduce hexadecimal).
void LoadPreferences();
// Writes the seven values into group "Defaults" as signed decimal texts ("0"/"1" for the flag);
// a colour as its stored form (VKMColours.h). The warning for the user when the settings file
// did not take them (CommitSettings).
std::optional<QString> SavePreferences();

// The calculation mode kept beside the preferences as "Defaults/Exact Values": "0" for the classic
// formulas, any other whole number for exact values, which are also the mode when the value is
// missing or unreadable. The default sets leave it alone: it is a way of calculating, not a look.
bool LoadExactValues();
std::optional<QString> SaveExactValues(bool Exact);

// Reads Name from the current group of Settings as an integer; Default when it is missing or its
// text is not an integer.
int ReadSettingsInteger(const QSettings &Settings, const QString &Name, int Default);
