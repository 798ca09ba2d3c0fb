#include "VKMStatOptions.h"

#include "VKMConvert.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

const QString DefaultsGroup = QStringLiteral("Defaults");

// Names of the stored values, in the order they are read and written.
const QString ReadOnlyColourName = QStringLiteral("Read Only Colour");
const QString HeadingColourName = QStringLiteral("Heading Colour");
const QString PickListColourName = QStringLiteral("Pick List Colour");
const QString PickListSelColourName = QStringLiteral("Pick List Selection Colour");
const QString PickListSelBGColourName = QStringLiteral("Pick List Selection BG Colour");
const QString HintStateName = QStringLiteral("Hint State");
const QString FlatToolButtonsName = QStringLiteral("Flat Tool Buttons");

// TextToInt answers 0 for text it cannot read; these are the texts where 0 is the true value.
bool IsZeroText(const QString &Text) {
    static const QRegularExpression zero(QStringLiteral("^ *([+-]?0+|\\$0+)$"));
    return zero.match(Text).hasMatch();
}

} // namespace

bool TPreferences::operator==(const TPreferences &Other) const {
    return ReadOnlyColour == Other.ReadOnlyColour && HeadingColour == Other.HeadingColour &&
           PickListColour == Other.PickListColour && PickListSelColour == Other.PickListSelColour &&
           PickListSelBGColour == Other.PickListSelBGColour && HintState == Other.HintState &&
           FlatToolButtons == Other.FlatToolButtons;
}

const TPreferences EnhancedDefaults = {
    0x00CCBDB5, // light greyish blue
    0x00800000, // navy
    0x00C0DCC0, // pale green
    0x00800000, // navy
    0x00F0CAA6, // sky blue
    hsBalloon,  true,
};

const TPreferences ConservativeDefaults = {
    SystemColour(15), // button face
    0x00800000,       // navy
    SystemColour(5),  // window background
    SystemColour(14), // highlighted text
    SystemColour(13), // highlight
    hsStandard,       false,
};

TPreferences Preferences = EnhancedDefaults;

std::unique_ptr<QSettings> OpenSettings() {
    auto settings =
        std::make_unique<QSettings>(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
    settings->beginGroup(QStringLiteral("ZEVIRA"));
    return settings;
}

int ReadSettingsInteger(const QSettings &Settings, const QString &Name, int Default) {
    const QVariant stored = Settings.value(Name);
    if (!stored.isValid() || !stored.canConvert<QString>())
        return Default;
    QString text = stored.toString();
    if (text.size() > 2 &&
        (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X"))))
        text.replace(0, 2, QLatin1Char('$'));
    const int value = TextToInt(text);
    if (value == 0 && !IsZeroText(text))
        return Default;
    return value;
}

void LoadPreferences() {
    const auto settings = OpenSettings();
    settings->beginGroup(DefaultsGroup);
    TPreferences &p = Preferences;
    p.ReadOnlyColour = ReadSettingsInteger(*settings, ReadOnlyColourName, p.ReadOnlyColour);
    p.HeadingColour = ReadSettingsInteger(*settings, HeadingColourName, p.HeadingColour);
    p.PickListColour = ReadSettingsInteger(*settings, PickListColourName, p.PickListColour);
    p.PickListSelColour =
        ReadSettingsInteger(*settings, PickListSelColourName, p.PickListSelColour);
    p.PickListSelBGColour =
        ReadSettingsInteger(*settings, PickListSelBGColourName, p.PickListSelBGColour);
    p.HintState = ReadSettingsInteger(*settings, HintStateName, p.HintState);
    p.FlatToolButtons =
        ReadSettingsInteger(*settings, FlatToolButtonsName, p.FlatToolButtons ? 1 : 0) != 0;
}

void SavePreferences() {
    const auto settings = OpenSettings();
    settings->beginGroup(DefaultsGroup);
    const TPreferences &p = Preferences;
    settings->setValue(ReadOnlyColourName, IntToText(p.ReadOnlyColour));
    settings->setValue(HeadingColourName, IntToText(p.HeadingColour));
    settings->setValue(PickListColourName, IntToText(p.PickListColour));
    settings->setValue(PickListSelColourName, IntToText(p.PickListSelColour));
    settings->setValue(PickListSelBGColourName, IntToText(p.PickListSelBGColour));
    settings->setValue(HintStateName, IntToText(p.HintState));
    settings->setValue(FlatToolButtonsName, QString(QLatin1Char(p.FlatToolButtons ? '1' : '0')));
}
