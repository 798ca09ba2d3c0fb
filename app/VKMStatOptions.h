#pragma once
// The user's display preferences: seven process-wide values read at start, written at the end,
// and the two built-in sets that can replace them at once.
//
//   settings file  --LoadPreferences-->  Preferences  --ApplyPreferences (main window)-->  screen
//   Preferences    --SavePreferences-->  settings file (group "ZEVIRA/Defaults", string values)
//
// The settings live in QSettings under organisation "VKM Consultancy", application "VKMStats",
// group "ZEVIRA"; tests point QSettings at a test location with QStandardPaths' test mode.
// The Preferences dialog (TVKMStatOptionsForm, run by ShowPreferences) edits them one by one.

#include "VKMGlobals.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QSettings;
class QWidget;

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

// The calculation mode kept beside the preferences as "Defaults/Exact Values": "1" for exact
// values, "0" (also for a missing or unreadable value) for the classic formulas. The default sets
// leave it alone: it is a way of calculating, not a look.
bool LoadExactValues();
void SaveExactValues(bool Exact);

// Shows the pick-list colours on the drop-down list of Box: its background, and the text and
// background of the selected entry.
void ShowPickListColours(QComboBox *Box, TColor List, TColor Selected, TColor SelectedBackground);
// Gives a caption (label, group or check box) the text colour Colour.
void ShowCaptionColour(QWidget *Caption, TColor Colour);

// Reads Name from the current group of Settings as an integer; Default when it is missing or its
// text is not an integer.
int ReadSettingsInteger(const QSettings &Settings, const QString &Name, int Default);

// The Preferences dialog: edits the seven values; they reach Preferences only with OK. The heading
// colour alone is previewed live (on the dialog's own captions) while it is open.
class QButtonGroup;
class QGroupBox;
class QPushButton;
class TVKMCheckBox;
class TVKMColourBox;
class TVKMLabel;

class TVKMStatOptionsForm : public QDialog {
    Q_OBJECT

public:
    explicit TVKMStatOptionsForm(QWidget *parent = nullptr);

    // The controls' values as a set of preferences.
    TPreferences Edited() const;

    void Def1BtnClick();
    void Def2BtnClick();
    void HelpBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void ShowSet(const TPreferences &values);
    void HeadingCBChange();
    void TestBoxEnter();
    void ApplyHeadingColour();

    TVKMColourBox *m_roCB = nullptr;
    TVKMColourBox *m_headingCB = nullptr;
    TVKMColourBox *m_listCB = nullptr;
    TVKMColourBox *m_selCB = nullptr;
    TVKMColourBox *m_selBGCB = nullptr;
    QGroupBox *m_toolTipRG = nullptr;
    QButtonGroup *m_toolTipGroup = nullptr;
    TVKMCheckBox *m_flatCB = nullptr;
    QComboBox *m_testBox = nullptr;
    QList<TVKMLabel *> m_captions;
};

// Runs the dialog; with OK its values become the current preferences. Without OK only the heading
// colour, previewed while the dialog was open, is put back.
void ShowPreferences();
