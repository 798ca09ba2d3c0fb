/*
 * Builds the Preferences dialog at fixed positions and lets the user edit a set of values that
 * takes effect only with OK. ShowSet fills the controls from a set, and Edited reads them back
 * over the values the dialog was opened with. A change in a colour chooser leads to
 * ShowChosenColours, which recolours the captions and renews the contrast warning. The test list
 * is coloured by ShowSet and again whenever its box receives the focus. ShowPreferences runs the
 * dialog and passes the edited values to the settings store.
 */
#include "VKMStatOptionsForm.h"

#include "VKMCBox.h"
#include "VKMColourBox.h"
#include "VKMHelp.h"
#include "VKMLabel.h"
#include "VKMMessages.h"
#include "VKMScale.h"
#include "VKMShownColours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

template <typename TWidget>
TWidget *Placed(TWidget *widget, int x, int y, int width, int height, int helpContext = 0) {
    // Returns the widget in its own type, so that creating, placing and storing it fit in one
    // expression. A help context of 0 leaves the property unset.
    widget->setGeometry(x, y, width, height);
    if (helpContext != 0)
        widget->setProperty("helpContext", helpContext);
    return widget;
}

} // namespace

void ShowPickListColours(QComboBox *Box, const QColor &List, const QColor &Selected,
                         const QColor &SelectedBackground) {
    // The colours go to the drop-down view, not to the box itself. Starting from the view's own
    // palette keeps the roles not named here.
    QPalette palette = Box->view()->palette();
    // Styles that draw the list like a menu paint its background in the Window role.
    palette.setColor(QPalette::Base, List);
    palette.setColor(QPalette::Window, List);
    palette.setColor(QPalette::HighlightedText, Selected);
    palette.setColor(QPalette::Highlight, SelectedBackground);
    Box->view()->setPalette(palette);
}

void ShowCaptionColour(QWidget *Caption, const QColor &Colour) {
    QPalette palette = Caption->palette();
    // Both text roles are set because the callers pass labels, a group box and a check box, and
    // which role draws the caption depends on the widget and the style.
    palette.setColor(QPalette::WindowText, Colour);
    palette.setColor(QPalette::ButtonText, Colour);
    Caption->setPalette(palette);
}

TVKMStatOptionsForm::TVKMStatOptionsForm(const TPreferences &Values, QWidget *parent)
    : QDialog(parent), m_values(Values) {
    setObjectName(QStringLiteral("VKMStatOptionsForm"));
    setWindowTitle(tr("Preferences"));
    setProperty("helpContext", 6000);
    // The positions below are written for this frame and leave little room: the note takes the
    // rows 187 to 228, the contrast warning 230 to 246, and the buttons start at 249.
    setFixedSize(479, 278);
    // Set before any control is made, because the bold and plain fonts below are copied from the
    // dialog's font.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    QFont bold = font();
    bold.setBold(true);

    m_toolTipRG = Placed(new QGroupBox(tr("Tool Tips "), this), 9, 24, 128, 80, 6010);
    m_toolTipRG->setObjectName(QStringLiteral("ToolTipRG"));
    m_toolTipRG->setFont(bold);
    m_toolTipGroup = new QButtonGroup(this);
    auto *tipsLayout = new QVBoxLayout(m_toolTipRG);
    tipsLayout->setContentsMargins(8, 2, 4, 2);
    tipsLayout->setSpacing(0);
    const QStringList tipItems = {tr("Do not show"), tr("Use Standard"), tr("Use Balloons")};
    // The items are in the dialog's plain face: the weight is set outright, so that the bold
    // caption of the group around them does not pass on to them.
    QFont plain = font();
    plain.setBold(false);
    for (int i = 0; i < tipItems.size(); ++i) {
        auto *item = new QRadioButton(tipItems[i]);
        item->setFont(plain);
        item->setProperty("helpContext", 6010);
        tipsLayout->addWidget(item);
        // The button's id is the stored value of HintState, so the order of tipItems must follow
        // THintState: "Use Balloons" is item 2, which is hsBalloon.
        m_toolTipGroup->addButton(item, i);
    }

    m_flatCB = Placed(new TVKMCheckBox(this), 10, 151, 190, 18, 6020);
    m_flatCB->setObjectName(QStringLiteral("FlatCB"));
    m_flatCB->setText(tr("Flat Toolbat Buttons?"));
    m_flatCB->setFont(bold);

    // Each chooser is read by what it sets, never by the colour it shows.
    const struct {
        // The address of the dialog's member, which the loop below fills with the new chooser. The
        // texts are only marked for translation here; tr() translates them in the loop.
        TVKMColourBox **box;
        const char *name;
        const char *caption;
        const char *spoken;
        QRect captionPlace;
        QRect boxPlace;
    } choosers[] = {
        {&m_roCB,
         "ROCB",
         QT_TR_NOOP("Read Only Colour:"),
         QT_TR_NOOP("Read-only colour"),
         {217, 17, 104, 13},
         {322, 12, 145, 21}},
        {&m_headingCB,
         "HeadingCB",
         QT_TR_NOOP("Heading Colour:"),
         QT_TR_NOOP("Heading colour"),
         {229, 39, 92, 13},
         {322, 36, 145, 21}},
        {&m_listCB,
         "ListCB",
         QT_TR_NOOP("PDF List Colour:"),
         QT_TR_NOOP("Distribution list colour"),
         {227, 78, 93, 13},
         {321, 74, 145, 21}},
        {&m_selCB,
         "SelCB",
         QT_TR_NOOP("PDF List Selected Colour:"),
         QT_TR_NOOP("Distribution list selected text colour"),
         {173, 103, 147, 13},
         {321, 99, 145, 21}},
        {&m_selBGCB,
         "SelBGCB",
         QT_TR_NOOP("PDF List Selected BG Colour:"),
         QT_TR_NOOP("Distribution list selected background colour"),
         {152, 128, 168, 13},
         {321, 124, 145, 21}},
    };
    for (const auto &c : choosers) {
        auto *caption = new TVKMLabel(tr(c.caption), this);
        // Gives the text more room while its right edge stays put, where the alignment holds it:
        // {217, 17, 104, 13} becomes x 187, y 15, width 134, height 17.
        caption->setGeometry(c.captionPlace.adjusted(-30, -2, 0, 2));
        caption->setAlignment(Qt::AlignRight);
        caption->SetLabelStyle(lsRecessed);
        caption->setFont(bold);
        // Kept so that ShowChosenColours can recolour the caption; one left out would stay in the
        // ordinary text colour.
        m_captions.append(caption);
        *c.box = new TVKMColourBox(this);
        (*c.box)->setObjectName(QString::fromLatin1(c.name));
        (*c.box)->setGeometry(c.boxPlace);
        (*c.box)->setProperty("helpContext", 6030);
        (*c.box)->setAccessibleName(tr(c.spoken));
        caption->setBuddy(*c.box);
    }

    auto *testCaption = Placed(new TVKMLabel(tr("Test Here =>"), this), 230, 160, 100, 18);
    QFont testFont = bold;
    testFont.setPointSize(10);
    testCaption->setFont(testFont);
    testCaption->setAlignment(Qt::AlignRight);
    testCaption->SetLabelStyle(lsRecessed);
    m_captions.append(testCaption);
    m_testBox = Placed(new QComboBox(this), 333, 158, 121, 21, 6030);
    m_testBox->setObjectName(QStringLiteral("TestBox"));
    m_testBox->setAccessibleName(tr("Test of the distribution list colours"));
    testCaption->setBuddy(m_testBox);
    for (int i = 1; i <= 10; ++i) {
        m_testBox->addItem(tr("Item %1").arg(i));
        // The captions count from 1 but the box's rows from 0: "Item 1" is row 0.
        m_testBox->setItemData(i - 1, Qt::AlignCenter, Qt::TextAlignmentRole);
    }
    m_testBox->installEventFilter(this);

    auto *note = Placed(new QLabel(tr("Combo Boxes will show Standard and System "
                                      "Colours.\nRight Click to get Advanced Colour "
                                      "Selecting Options"),
                                   this),
                        140, 187, 323, 42);
    note->setObjectName(QStringLiteral("Note"));
    note->setAlignment(Qt::AlignCenter);
    // Two lines as written, in a size that fits them into the frame.
    QFont noteFont = bold;
    // The dialog's 8 points become 6.8.
    noteFont.setPointSizeF(bold.pointSizeF() * 0.85);
    note->setFont(noteFont);
    note->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    note->setLineWidth(2);
    // A label does not paint its background by itself; without this the tool-tip colour put in the
    // Window role below would not show.
    note->setAutoFillBackground(true);
    QPalette notePalette = note->palette();
    notePalette.setColor(QPalette::Window, notePalette.color(QPalette::ToolTipBase));
    notePalette.setColor(QPalette::WindowText,
                         ReadableOn(QColor(0, 0, 128), notePalette.color(QPalette::ToolTipBase),
                                    notePalette.color(QPalette::ToolTipText)));
    note->setPalette(notePalette);

    // Under the note, what the chosen colours make hard to read on this desktop.
    m_contrastWarning = Placed(new QLabel(this), 140, 230, 323, 17);
    m_contrastWarning->setObjectName(QStringLiteral("ContrastWarning"));
    m_contrastWarning->setAlignment(Qt::AlignCenter);
    m_contrastWarning->setWordWrap(true);

    auto *def1 = Placed(new QPushButton(tr("Default &1"), this), 10, 249, 89, 25, 6040);
    def1->setObjectName(QStringLiteral("Def1Btn"));
    def1->setToolTip(tr("Use the Enhanced Defaults.\nMay not appear good on some "
                        "Monitors."));
    // Otherwise the button would become the dialog's default while it has the focus, and Enter
    // would press it instead of OK.
    def1->setAutoDefault(false);
    ConnectCommand(def1, &QPushButton::clicked, this, &TVKMStatOptionsForm::Def1BtnClick);
    auto *def2 = Placed(new QPushButton(tr("Default &2"), this), 99, 249, 89, 25, 6050);
    def2->setObjectName(QStringLiteral("Def2Btn"));
    def2->setToolTip(tr("Use Conservative defaults."));
    def2->setAutoDefault(false);
    ConnectCommand(def2, &QPushButton::clicked, this, &TVKMStatOptionsForm::Def2BtnClick);
    auto *help = Placed(new QPushButton(this), 227, 249, 25, 25);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setToolTip(tr("Context Help (F1)"));
    help->setAccessibleName(tr("Context Help"));
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    help->setAutoDefault(false);
    // A click would take the focus from the control the help is wanted for.
    help->setFocusPolicy(Qt::NoFocus);
    ConnectCommand(help, &QPushButton::clicked, this, &TVKMStatOptionsForm::HelpBtnClick);
    auto *ok = Placed(new QPushButton(tr("&OK"), this), 319, 249, 75, 25, 6000);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    ConnectCommand(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = Placed(new QPushButton(tr("&Cancel"), this), 395, 249, 75, 25, 6000);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);
    ConnectCommand(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The controls are filled before ColourChanged is connected, so ShowChosenColours cannot run
    // on a half-filled dialog. The single call after it then colours the captions for the whole
    // set.
    ShowSet(m_values);
    ShowChosenColours();
    for (TVKMColourBox *box : {m_roCB, m_headingCB, m_listCB, m_selCB, m_selBGCB})
        ConnectCommand(box, &TVKMColourBox::ColourChanged, this,
                       &TVKMStatOptionsForm::ShowChosenColours);
    // Comes last, when every control has the geometry written above.
    ScaleWindow(*this);
}

void TVKMStatOptionsForm::ShowSet(const TPreferences &values) {
    m_roCB->SetColour(values.ReadOnlyColour);
    m_headingCB->SetColour(values.HeadingColour);
    m_listCB->SetColour(values.PickListColour);
    m_selCB->SetColour(values.PickListSelColour);
    m_selBGCB->SetColour(values.PickListSelBGColour);
    // A stored tool-tip style outside the three shows no item; OK then keeps it.
    if (QAbstractButton *item = m_toolTipGroup->button(values.HintState)) {
        item->setChecked(true);
    } else if (QAbstractButton *checked = m_toolTipGroup->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for that one step.
        m_toolTipGroup->setExclusive(false);
        checked->setChecked(false);
        m_toolTipGroup->setExclusive(true);
    }
    m_flatCB->setChecked(values.FlatToolButtons);
    // The test box shows the list as the main window will.
    const TShownColours shown = ShownColours(values, palette());
    ShowPickListColours(m_testBox, shown.PickList, shown.PickListSel, shown.PickListSelBG);
}

TPreferences TVKMStatOptionsForm::Edited() const {
    // Starts from the values the dialog was opened with, so that whatever the controls cannot
    // express survives. With a stored tool-tip style of 7 no item is checked, checkedId() is -1,
    // and 7 is returned again.
    TPreferences values = m_values;
    values.ReadOnlyColour = m_roCB->Colour();
    values.HeadingColour = m_headingCB->Colour();
    values.PickListColour = m_listCB->Colour();
    values.PickListSelColour = m_selCB->Colour();
    values.PickListSelBGColour = m_selBGCB->Colour();
    const int tips = m_toolTipGroup->checkedId();
    if (tips >= 0)
        values.HintState = tips;
    values.FlatToolButtons = m_flatCB->isChecked();
    return values;
}

void TVKMStatOptionsForm::Def1BtnClick() {
    // Changes the controls only, including the tool-tip style and the flat-button box; Cancel
    // still leaves the current preferences as they were.
    ShowSet(EnhancedDefaults);
    repaint();
}

void TVKMStatOptionsForm::Def2BtnClick() {
    ShowSet(ConservativeDefaults);
    repaint();
}

void TVKMStatOptionsForm::ShowChosenColours() {
    // Goes by the controls as they stand, before OK. The heading is the colour as shown, which can
    // differ from the one in the chooser: a built-in navy on a dark window gives way to the
    // palette's own text colour.
    const TPreferences edited = Edited();
    const QColor heading = ShownColours(edited, palette()).Heading;
    m_contrastWarning->setText(ContrastWarning(edited, palette()));
    ShowCaptionColour(m_toolTipRG, heading);
    // The group's items keep the ordinary text colour; only its caption is a heading. The colours
    // are set outright, so that the caption's colour does not pass on to them.
    QPalette plain = palette();
    // Each colour group is copied separately, since setColor() without a group would give disabled
    // items the same text colour as active ones.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            plain.setColor(group, role, palette().color(group, role));
    for (QAbstractButton *item : m_toolTipGroup->buttons())
        item->setPalette(plain);
    ShowCaptionColour(m_flatCB, heading);
    for (TVKMLabel *caption : m_captions)
        ShowCaptionColour(caption, heading);
}

void TVKMStatOptionsForm::HelpBtnClick() {
    // Both the button and F1 end here. The button never takes the focus, so focusWidget() is still
    // the control the user was on; 6000 is the dialog's own help context.
    RunCommand([this] { ShowHelpContext(HelpContextOf(focusWidget(), 6000)); });
}

void TVKMStatOptionsForm::keyPressEvent(QKeyEvent *event) {
    // Only the plain key is taken. Everything else must reach QDialog, which handles Enter and
    // Escape.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        HelpBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TVKMStatOptionsForm::TestBoxEnter() {
    // ShowChosenColours does not touch the test list, so a newly chosen list colour appears there
    // when the box receives the focus, before the list is opened.
    const TShownColours shown = ShownColours(Edited(), palette());
    ShowPickListColours(m_testBox, shown.PickList, shown.PickListSel, shown.PickListSelBG);
}

bool TVKMStatOptionsForm::eventFilter(QObject *watched, QEvent *event) {
    // The event is only observed and still goes on to the box, which needs it to take the focus.
    if (watched == m_testBox && event->type() == QEvent::FocusIn)
        TestBoxEnter();
    return QDialog::eventFilter(watched, event);
}

void ShowPreferences() {
    // The form outlives exec(), so its controls can still be read after it has closed. OK changes
    // the preferences of this run; writing them to the settings file is left to SavePreferences.
    TVKMStatOptionsForm form(Preferences, QApplication::activeWindow());
    if (form.exec() == QDialog::Accepted)
        SetPreferences(form.Edited());
}
