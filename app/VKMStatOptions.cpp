/*
 * Loads, saves and compares the preferences and builds the two default sets by walking one table,
 * where std::visit picks the code for each member's type. LoadPreferences hands what it read to
 * SetPreferences, the one place that assigns the current values after start; SavePreferences
 * writes them back as text. The read-only colour passes through ShownColours before new edit
 * fields get it. The calculation mode shares the settings group but stands outside the table.
 */
#include "VKMStatOptions.h"

#include "VKMConvert.h"
#include "VKMShownColours.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

const QString DefaultsGroup = QStringLiteral("Defaults");
const QString ExactValuesName = QStringLiteral("Exact Values");

// The stored text of each kind of value, and reading it back over the value it replaces.
QString StoredText(const TColourChoice &Value) {
    return IntToText(StoredColour(Value));
}
QString StoredText(int Value) {
    return IntToText(Value);
}
QString StoredText(bool Value) {
    return QString(QLatin1Char(Value ? '1' : '0'));
}

void ReadStored(const QSettings &Settings, const QString &Name, TColourChoice &Value) {
    // The current colour's stored form is the default, so a missing or unreadable entry takes the
    // same way through ColourFromStored as a stored one.
    Value = ColourFromStored(ReadSettingsInteger(Settings, Name, StoredColour(Value)));
}
void ReadStored(const QSettings &Settings, const QString &Name, int &Value) {
    Value = ReadSettingsInteger(Settings, Name, Value);
}
void ReadStored(const QSettings &Settings, const QString &Name, bool &Value) {
    // Any number but 0 reads as true: a stored "2" sets the flag, and the next save writes it as
    // "1".
    Value = ReadSettingsInteger(Settings, Name, Value ? 1 : 0) != 0;
}

using TMember =
    std::variant<TColourChoice TPreferences::*, int TPreferences::*, bool TPreferences::*>;
using TValue = std::variant<TColourChoice, int, bool>;

// One row of the table. Member, Enhanced and Conservative must hold the same type, since
// DefaultSet asks for the default by the member's type and std::get throws on a mismatch.
struct TPreferenceSetting {
    QString Key; // in group "Defaults"
    TMember Member;
    TValue Enhanced;
    TValue Conservative;
};

// A row whose two default values have the type of its member.
template <typename T>
TPreferenceSetting Row(const char *Key, T TPreferences::*Member, const T &Enhanced,
                       const T &Conservative) {
    // T is deduced from all three arguments, so a default of another type does not compile. That
    // is why the tool-tip styles are cast to int in the table.
    return {QString::fromLatin1(Key), Member, Enhanced, Conservative};
}

// Every preference, in the order it is read and written.
const std::vector<TPreferenceSetting> &PreferenceSettings() {
    const TColourChoice navy = QColor(0, 0, 128);
    const TColourChoice lightGreyishBlue = QColor(181, 189, 204);
    const TColourChoice paleGreen = QColor(192, 220, 192);
    const TColourChoice skyBlue = QColor(166, 202, 240);
    // The conservative set takes the desktop's own colours.
    const TColourChoice buttonFace = TColourChoice::Scheme(15);
    const TColourChoice window = TColourChoice::Scheme(5);
    const TColourChoice highlightText = TColourChoice::Scheme(14);
    const TColourChoice highlight = TColourChoice::Scheme(13);
    // Built on the first call, so it is ready when the two default sets below ask for it during
    // static initialisation.
    static const std::vector<TPreferenceSetting> table = {
        Row("Read Only Colour", &TPreferences::ReadOnlyColour, lightGreyishBlue, buttonFace),
        Row("Heading Colour", &TPreferences::HeadingColour, navy, navy),
        Row("Pick List Colour", &TPreferences::PickListColour, paleGreen, window),
        Row("Pick List Selection Colour", &TPreferences::PickListSelColour, navy, highlightText),
        Row("Pick List Selection BG Colour", &TPreferences::PickListSelBGColour, skyBlue,
            highlight),
        Row("Hint State", &TPreferences::HintState, int(hsBalloon), int(hsStandard)),
        Row("Flat Tool Buttons", &TPreferences::FlatToolButtons, true, false),
    };
    return table;
}

// Which names the column to take, Enhanced or Conservative. A member without a row would keep its
// initial value.
TPreferences DefaultSet(TValue TPreferenceSetting::*Which) {
    TPreferences set;
    for (const TPreferenceSetting &setting : PreferenceSettings())
        std::visit(
            [&](auto member) {
                using TField = std::decay_t<decltype(set.*member)>;
                set.*member = std::get<TField>(setting.*Which);
            },
            setting.Member);
    return set;
}

} // namespace

const TPreferences EnhancedDefaults = DefaultSet(&TPreferenceSetting::Enhanced);
const TPreferences ConservativeDefaults = DefaultSet(&TPreferenceSetting::Conservative);

namespace {

// Copies EnhancedDefaults, so it must stay defined below it: objects at this level are initialised
// in the order they stand in the file.
TPreferences CurrentPreferences = EnhancedDefaults;

} // namespace

const TPreferences &Preferences = CurrentPreferences;

// Goes by the table, so a new member takes part in the comparison only once it has a row.
bool TPreferences::operator==(const TPreferences &Other) const {
    const auto &settings = PreferenceSettings();
    return std::all_of(settings.begin(), settings.end(), [&](const TPreferenceSetting &setting) {
        return std::visit([&](auto member) { return this->*member == Other.*member; },
                          setting.Member);
    });
}

namespace {

// New read-only fields take the read-only colour as the desktop's palette shows it.
void ShowEditReadOnlyColour() {
    SetEditReadOnlyColour(
        StoredColour(ShownColours(CurrentPreferences, QApplication::palette()).ReadOnly));
}

} // namespace

void SetPreferences(const TPreferences &Values) {
    // Assigned first, because the read-only colour is worked out from the current preferences.
    CurrentPreferences = Values;
    ShowEditReadOnlyColour();
}

void FollowPalette() {
    ShowEditReadOnlyColour();
}

int ReadSettingsInteger(const QSettings &Settings, const QString &Name, int Default) {
    const QVariant stored = Settings.value(Name);
    if (!stored.isValid() || !stored.canConvert<QString>())
        return Default;
    QString text = stored.toString();
    // "0x1F" becomes "$1F" for the integer parser; a bare "0x" has no digits and is passed on
    // unchanged.
    if (text.size() > 2 &&
        (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X"))))
        text.replace(0, 2, QLatin1Char('$'));
    return TryTextToInt(text).value_or(Default);
}

void LoadPreferences() {
    const auto settings = OpenSettings();
    settings->beginGroup(DefaultsGroup);
    TPreferences loaded = Preferences;
    for (const TPreferenceSetting &setting : PreferenceSettings())
        std::visit([&](auto member) { ReadStored(*settings, setting.Key, loaded.*member); },
                   setting.Member);
    // The current preferences change in one step, after every row has been read into the copy.
    SetPreferences(loaded);
}

std::optional<QString> SavePreferences() {
    const auto settings = OpenSettings();
    settings->beginGroup(DefaultsGroup);
    for (const TPreferenceSetting &setting : PreferenceSettings())
        std::visit(
            [&](auto member) { settings->setValue(setting.Key, StoredText(Preferences.*member)); },
            setting.Member);
    return CommitSettings(*settings);
}

bool LoadExactValues() {
    const auto settings = OpenSettings();
    settings->beginGroup(DefaultsGroup);
    // A program that has never been told otherwise gives the true values; a stored "0" is a
    // user's choice of the classic formulas and is kept.
    return ReadSettingsInteger(*settings, ExactValuesName, 1) != 0;
}

std::optional<QString> SaveExactValues(bool Exact) {
    const auto settings = OpenSettings();
    settings->beginGroup(DefaultsGroup);
    settings->setValue(ExactValuesName, StoredText(Exact));
    return CommitSettings(*settings);
}
