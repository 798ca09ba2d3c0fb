#pragma once
// The Preferences dialog (TVKMStatOptionsForm, run by ShowPreferences) and the two ways the
// preferences' colours are shown, on the dialog and on the main window alike.
//
// The dialog edits a copy of the current preferences: they change only with OK, through the
// settings store. The heading colour alone is previewed live, on the dialog's own captions, while
// it is open.

#include "VKMStatOptions.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;
class TVKMCheckBox;
class TVKMColourBox;
class TVKMLabel;

// Shows the pick-list colours on the drop-down list of Box: its background, and the text and
// background of the selected entry.
void ShowPickListColours(QComboBox *Box, const QColor &List, const QColor &Selected,
                         const QColor &SelectedBackground);
// Gives a caption (label, group or check box) the text colour Colour.
void ShowCaptionColour(QWidget *Caption, const QColor &Colour);

class TVKMStatOptionsForm : public QDialog {
    Q_OBJECT

public:
    // Shows Values, the dialog's working copy.
    explicit TVKMStatOptionsForm(const TPreferences &Values, QWidget *parent = nullptr);

    // The working copy with the controls' values.
    TPreferences Edited() const;

    void Def1BtnClick();
    void Def2BtnClick();
    void HelpBtnClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowSet(const TPreferences &values);
    void TestBoxEnter();
    // Previews the chosen heading colour on the dialog's captions and warns of chosen colours that
    // read badly on this desktop.
    void ShowChosenColours();

    // What the controls do not show: a tool-tip style outside the three is kept from here.
    TPreferences m_values;
    TVKMColourBox *m_roCB = nullptr;
    TVKMColourBox *m_headingCB = nullptr;
    TVKMColourBox *m_listCB = nullptr;
    TVKMColourBox *m_selCB = nullptr;
    TVKMColourBox *m_selBGCB = nullptr;
    QGroupBox *m_toolTipRG = nullptr;
    QButtonGroup *m_toolTipGroup = nullptr;
    TVKMCheckBox *m_flatCB = nullptr;
    QComboBox *m_testBox = nullptr;
    QLabel *m_contrastWarning = nullptr;
    QList<TVKMLabel *> m_captions;
};

// Runs the dialog on the current preferences; with OK its values become the current ones.
void ShowPreferences();
