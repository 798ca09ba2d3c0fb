/*
 * Builds the calculator's sheet and keeps its controls in step with m_sheet, which decides what is
 * shown. A click or choice goes to m_sheet first, and ShowSheet then lays the resulting view over
 * the controls, dropping the answer when the choice is new. The distributions share one set of
 * parameter fields, so SwapRowValues puts away the old row's values and brings in the new row's
 * before ShowSheet runs. Calculate reads the fields into a question and writes the answer back.
 * The signal Changed tells whatever draws the sheet to look again.
 */
#include "PDFSheetView.h"

#include "PDFCalc.h"
#include "PDFLogo.h"
#include "PDFPictures.h"
#include "PDFSheetNames.h"
#include "PDFWindowLayout.h"
#include "VKMEdit.h"
#include "VKMMathLabel.h"
#include "VKMMessages.h"
#include "VKMScale.h"
#include "VKMShownColours.h"
#include "VKMStatOptions.h"
#include "VKMStatOptionsForm.h"
#include "VKMSymbols.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Positions and sizes in the Create methods are unscaled. ScaleWindow scales them once in the
// constructor, so whatever is placed after that has to apply the same factor itself, as
// PlaceLowerFields and FitCaptions do.
constexpr int SheetWidth = 571;
constexpr int SheetHeight = 319;
constexpr int CaptionWidth = 120; // of a field's caption, at least
const QSize PictureArea(154, 97);

// A field's name in a message: its caption as the sheet shows it, with its symbols and without
// the colon or the mark of its Alt letter ("&Mean (^m):" is "Mean (μ)").
QString FieldName(const QString &Caption) {
    QString name;
    // An "&" gives way to the character after it, so "&&" leaves a single "&", and an "&" at the
    // very end stays.
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        if (Caption.at(i) == QLatin1Char('&') && i + 1 < Caption.size())
            ++i;
        name += Caption.at(i);
    }
    name.replace(QLatin1String("^m"), QString(MathSign::Mu));
    name.replace(QLatin1String("^s"), QString(MathSign::Sigma));
    name.replace(QLatin1String("^L"), QString(MathSign::LessOrEqual));
    name.replace(QLatin1String("^G"), QString(MathSign::GreaterOrEqual));
    // Trimmed before the test so that the colon is the last character, and again on return because
    // "n :" without its colon still ends in a space.
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// Gives the widget back, so that a control can be made, placed and kept in one statement. The
// position counts from the widget's parent.
template <typename TWidget>
TWidget *Place(TWidget *widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

} // namespace

TPDFSheetView::TPDFSheetView(QAction &Calculate, QWidget *parent)
    : QWidget(parent), m_calcAction(Calculate) {
    setObjectName(ControlName(scSheet));
    setProperty("helpContext", HelpContext(scSheet));
    setFixedSize(SheetWidth, SheetHeight);
    for (const TDistribution &row : Distributions())
        m_rowValues.push_back(StartParams(row));
    // Both lists have one element per row, but inside a row they are indexed differently:
    // m_rowValues by the parameter's place in the row, m_rowUnread by the field that shows it
    // (Sheet.Field).
    m_rowUnread.resize(m_rowValues.size());
    // TieCaptions joins captions to controls that the four calls before it make, and ScaleWindow
    // follows once everything has its unscaled place.
    CreateChooser();
    CreateQuestion();
    CreateRanges();
    CreateFields();
    TieCaptions();
    ScaleWindow(*this);

    // Chooser, question, fixed end, range, the fields, the button, Accuracy; each group of radio
    // buttons is one stop (see ShowTabStops).
    QList<QWidget *> order = {m_pdfType};
    for (QButtonGroup *group : {m_questionGroup, m_fixGroup})
        for (QAbstractButton *button : group->buttons())
            order.append(button);
    for (QRadioButton *button : m_rangeButtons)
        order.append(button);
    for (TVKMEdit3 *field : m_fields)
        order.append(field);
    order << m_a << m_b << m_calcBtn << m_accuracy;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The sheet at start-up: the first entry, range 0, Fix A.
    m_pdfType->setCurrentIndex(ItemOfEntry(0));
    // SwapRowValues fills the fields only when the row changes, so the first row's values are put
    // in by hand here.
    ShowFieldValues(m_rowValues[0]);
    ShowSheet(true);
}

void TPDFSheetView::CreateChooser() {
    m_chooserHeading = Place(new TVKMLabel(ChooserHeading(), this), 6, 7, 154, 15);
    m_chooserHeading->setObjectName(QStringLiteral("VKMLabel1"));
    m_pdfType = new QComboBox(this);
    m_pdfType->setObjectName(ControlName(scPDFType));
    m_pdfType->setProperty("helpContext", HelpContext(scPDFType));
    m_pdfType->setToolTip(FixedHint(scPDFType));
    // The entries in their numbering; a group other than the first is headed by its name, which
    // cannot be chosen (the arrow keys and typed letters pass over it).
    auto *items = new QStandardItemModel(m_pdfType);
    const std::vector<TSheetEntry> &entries = SheetEntries();
    for (int i = 0; i < int(entries.size()); ++i) {
        const TEntryGroup group = EntryGroup(entries[i]);
        // A heading goes in wherever the group differs from that of the entry before, so a group's
        // entries have to stand together in the numbering; a group split in two would be headed
        // twice.
        if (group != egClassic && (i == 0 || EntryGroup(entries[i - 1]) != group)) {
            auto *heading = new QStandardItem(GroupHeading(group));
            heading->setFlags(Qt::NoItemFlags);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            items->appendRow(heading);
            // m_itemEntries runs parallel to the chooser's items, with -1 for a heading. If the
            // first heading stands before entry 5, item 5 holds -1 and item 6 holds 5, so an
            // item's index must not be used as an entry number.
            m_itemEntries.push_back(-1);
        }
        items->appendRow(new QStandardItem(EntryCaption(entries[i])));
        m_itemEntries.push_back(i);
    }
    m_pdfType->setModel(items);
    // Every entry in view at once: no scrolling to reach one.
    m_pdfType->setMaxVisibleItems(int(m_itemEntries.size()));
    // Grows at the end of the window's making to the width its longest name needs.
    m_pdfType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Place(m_pdfType, 3, 25, 159, 21);
    // Done before the signal is connected: PDFTypeChange ends in ShowSheet, which needs fields and
    // labels that do not exist yet at this point.
    m_pdfType->setCurrentIndex(-1);
    ConnectCommand(m_pdfType, &QComboBox::currentIndexChanged, this, &TPDFSheetView::PDFTypeChange);

    auto *fixBox = Place(new QGroupBox(FixTypeCaption(), this), 4, 110, 155, 63);
    fixBox->setObjectName(ControlName(scFixType));
    fixBox->setProperty("helpContext", HelpContext(scFixType));
    fixBox->setToolTip(FixedHint(scFixType));
    m_fixType = fixBox;
    m_fixGroup = new QButtonGroup(this);
    auto *fixLayout = new QVBoxLayout(fixBox);
    fixLayout->setContentsMargins(10, 2, 4, 2);
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(FixEndCaption(static_cast<TFixEnd>(i)));
        fixLayout->addWidget(button);
        // The id is the TFixEnd value itself, which FixTypeClick turns back and Select uses to
        // find the button.
        m_fixGroup->addButton(button, i);
    }
    m_fixGroup->button(feFixA)->setChecked(true);
    // idClicked comes from a click and not from setChecked, so the sheet can check a button itself
    // without being called back.
    ConnectCommand(m_fixGroup, &QButtonGroup::idClicked, this, &TPDFSheetView::FixTypeClick);

    auto *logo = Place(new TPDFLogo(QStringLiteral("VKM"), this), 6, 274, 68, 37);
    logo->setObjectName(QStringLiteral("LogoPanel"));
    logo->setToolTip(tr("An VKM Consultancy Production"));

    m_accuracyHeading = Place(new TVKMLabel(AccuracyHeading(), this), 86, 275, 76, 13);
    m_accuracyHeading->setObjectName(QStringLiteral("VKMLabel2"));
    m_accuracy = Place(new QSpinBox(this), 86, 290, 79, 21);
    m_accuracy->setObjectName(ControlName(scAccuracy));
    m_accuracy->setProperty("helpContext", HelpContext(scAccuracy));
    m_accuracy->setRange(MinAccuracy, MaxAccuracy);
    m_accuracy->setValue(DefaultAccuracy);
    m_accuracy->setToolTip(FixedHint(scAccuracy));
    // The value changes by its arrows, the arrow and page keys and the wheel, never by typing.
    m_accuracy->findChild<QLineEdit *>()->setReadOnly(true);
    ConnectCommand(m_accuracy, &QSpinBox::valueChanged, this, &TPDFSheetView::AccuracyChange);
}

void TPDFSheetView::CreateQuestion() {
    auto *box = Place(new QGroupBox(QuestionHeading(), this), 4, 52, 155, 54);
    box->setObjectName(ControlName(scQuestion));
    box->setProperty("helpContext", HelpContext(scQuestion));
    box->setToolTip(FixedHint(scQuestion));
    m_question = box;
    m_questionGroup = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 2, 4, 2);
    layout->setSpacing(0);
    const char *const names[] = {"ProbabilityQuestion", "BoundQuestion"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(ShownCaption(QuestionCaption(i == 1)));
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setToolTip(FixedHint(scQuestion));
        layout->addWidget(button);
        // Id 0 asks for a probability and id 1 for a bound; QuestionClick and ShowSheet both rely
        // on this.
        m_questionGroup->addButton(button, i);
    }
    m_questionGroup->button(0)->setChecked(true);
    ConnectCommand(m_questionGroup, &QButtonGroup::idClicked, this, &TPDFSheetView::QuestionClick);
}

void TPDFSheetView::CreateRanges() {
    auto *rangeFrame = Place(new QGroupBox(this), 171, 6, 28, 305);
    rangeFrame->setObjectName(ControlName(scPDFRange));
    rangeFrame->setProperty("helpContext", HelpContext(scPDFRange));
    rangeFrame->setToolTip(FixedHint(scPDFRange));
    m_pdfRange = new QButtonGroup(this);
    for (int r = 0; r < RangeTypeCount; ++r) {
        const auto range = static_cast<TRangeType>(r);
        // The button's place counts from the frame, which starts at y 6, and the label's from the
        // sheet. For r = 1 the button is at 6 + 16 + 22 = 44 on the sheet and its label at 46, so
        // a change to the frame's position has to be matched in the labels.
        auto *button = Place(new QRadioButton(rangeFrame), 6, 16 + 22 * r, 18, 18);
        button->setToolTip(FixedHint(scPDFRange));
        m_pdfRange->addButton(button, r);
        m_rangeButtons[r] = button;
        auto *label =
            Place(new TVKMMathLabel(RangeCaption(range), this), 202, 24 + 22 * r, 170, 17);
        label->setObjectName(RangeLabelName(range));
        label->SetTransparent(true);
        label->setProperty("helpContext", HelpContext(scPDFRange));
        label->setToolTip(FixedHint(scPDFRange));
        // The label carries its range number along, so that a click on a caption chooses the range
        // just as its button does.
        ConnectCommand(label, &TVKMLabel::clicked, this, [this, r] { VKMLabel8Click(r); });
        m_rangeLabels[r] = label;
    }
    m_rangeButtons[rtEq]->setChecked(true);
    ConnectCommand(m_pdfRange, &QButtonGroup::idClicked, this, &TPDFSheetView::PDFRangeClick);
}

void TPDFSheetView::CreateFields() {
    auto makeField = [this](TSheetControl control, int x, int y) {
        auto *field = Place(new TVKMEdit3(this), x, y, 121, 21);
        field->setObjectName(ControlName(control));
        field->setProperty("helpContext", HelpContext(control));
        field->SetHint(FixedHint(control));
        field->SetEditType(etReal);
        field->SetAlignment(taRightJustify);
        field->SetDecimals(DefaultAccuracy);
        field->SetAsFloat(0);
        field->Reformat();
        // Whatever the user types or pastes, the answer beside it is no longer its answer.
        if (control != scAnswer) {
            // textEdited is sent for the user's changes and not for text set by the program, so
            // filling the fields from a row does not come through here.
            ConnectCommand(field, &QLineEdit::textEdited, this, [this] {
                // ClearAnswer emits Changed. With the answer already empty that is skipped, so
                // further typing does not cause a redraw at each key.
                if (!m_answer->text().isEmpty())
                    ClearAnswer();
            });
            // Left, the field holds what it read of its text: what draws the sheet draws that.
            ConnectCommand(field, &TVKMEdit3::OnExit, this, [this] { emit Changed(); });
        }
        return field;
    };
    auto makeCaption = [this](auto *label, const QString &name, int y) {
        label->setParent(this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Transparent, since a long caption reaches back over the range captions' space.
        label->SetTransparent(true);
        // The right edge lies at 400, just left of the fields. FitCaptions keeps that edge and
        // moves only the left one.
        label->setGeometry(400 - CaptionWidth, y + 3, CaptionWidth, 17);
        return label;
    };
    // One caption and one field per parameter; the row shown gives their texts and kinds.
    const TSheetControl fieldControls[] = {scMean, scSDev, scParam3};
    const char *const labelNames[] = {"MeanLabel", "SigmaLabel", "Param3Label"};
    // Field i stands at 12 + 27 * i, which puts the third at 66, the same height as A below. They
    // do not collide because PlaceLowerFields moves A and everything under it down when the third
    // field is shown.
    for (int i = 0; i < SheetFieldCount; ++i) {
        m_fieldLabels[i] =
            makeCaption(new TVKMMathLabel, QString::fromLatin1(labelNames[i]), 12 + 27 * i);
        m_fields[i] = makeField(fieldControls[i], 405, 12 + 27 * i);
    }
    m_labelA = makeCaption(new TVKMLabel, QStringLiteral("LabelA"), 66);
    m_labelB = makeCaption(new TVKMLabel, QStringLiteral("LabelB"), 95);
    m_resultLabel = makeCaption(new TVKMLabel, QStringLiteral("ResultLabel"), 122);

    m_a = makeField(scA, 404, 66);
    m_b = makeField(scB, 404, 95);
    m_answer = makeField(scAnswer, 404, 122);
    m_answer->SetReadOnly(true);
    // Not a tab stop, but a click gives it the focus: its text can be selected and copied, and
    // F1 on it opens its topic.
    m_answer->setFocusPolicy(Qt::ClickFocus);

    m_calcBtn = Place(new QPushButton(CalcBtnCaption(), this), 404, 152, 123, 42);
    m_calcBtn->setObjectName(ControlName(scCalcBtn));
    m_calcBtn->setProperty("helpContext", HelpContext(scCalcBtn));
    m_calcBtn->setToolTip(FixedHint(scCalcBtn));
    m_calcBtn->setIcon(PictureIcon(CalcGlyphPicture));
    m_calcBtn->setIconSize(QSize(24, 24));
    QFont calcFont(QStringLiteral("Arial"), 10);
    calcFont.setBold(true);
    m_calcBtn->setFont(calcFont);
    // Enter on the focused button calculates, as in a dialog: type, Enter, ..., Enter.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(key, m_calcBtn);
        enter->setContext(Qt::WidgetShortcut);
        ConnectCommand(enter, &QShortcut::activated, m_calcBtn, &QPushButton::click);
    }

    m_image = Place(new QLabel(this), 372, 203, PictureArea.width(), PictureArea.height());
    m_image->setObjectName(ControlName(scImage));
    m_image->setProperty("helpContext", HelpContext(scImage));
    m_image->setToolTip(FixedHint(scImage));
    m_image->setAlignment(Qt::AlignCenter);
}

void TPDFSheetView::TieCaptions() {
    // A caption is its control's buddy: its Alt letter reaches the control, and screen readers
    // know which caption a control has.
    const std::pair<QLabel *, QWidget *> ties[] = {{m_chooserHeading, m_pdfType},
                                                   {m_accuracyHeading, m_accuracy},
                                                   {m_fieldLabels[sfMean], m_fields[sfMean]},
                                                   {m_fieldLabels[sfSDev], m_fields[sfSDev]},
                                                   {m_fieldLabels[sfParam3], m_fields[sfParam3]},
                                                   {m_labelA, m_a},
                                                   {m_labelB, m_b},
                                                   {m_resultLabel, m_answer}};
    for (const auto &[caption, control] : ties) {
        caption->setBuddy(control);
        caption->setText(ShownCaption(caption->text()));
    }
    m_question->setAccessibleName(SpokenCaption(QuestionHeading().trimmed()));
    m_pdfType->setAccessibleName(SpokenCaption(m_chooserHeading->text()));
    m_accuracy->setAccessibleName(SpokenCaption(m_accuracyHeading->text()));
    for (int r = 0; r < RangeTypeCount; ++r) {
        m_rangeLabels[r]->setBuddy(m_rangeButtons[r]);
        // The range buttons have no text of their own, their captions being separate labels, so
        // the name is given to them here.
        m_rangeButtons[r]->setAccessibleName(RangeName(static_cast<TRangeType>(r)));
    }
}

// A parameter without a caption still gets a name, counted from 1: index 2 becomes "Parameter 3".
void TPDFSheetView::ShowNames(const TSheetView &view) {
    // Each field is read by the caption it shows now.
    for (int i = 0; i < SheetFieldCount; ++i)
        m_fields[i]->setAccessibleName(view.Fields[i].Caption.isEmpty()
                                           ? tr("Parameter %1").arg(i + 1)
                                           : SpokenCaption(view.Fields[i].Caption));
    m_a->setAccessibleName(SpokenCaption(view.LabelACaption));
    m_b->setAccessibleName(SpokenCaption(view.LabelBCaption));
    m_answer->setAccessibleName(SpokenCaption(view.ResultLabelCaption));
}

// The focus policies follow the checked buttons, so this has to run again after each change of
// choice. ShowSheet calls it, which is why code that checks a button does so before calling
// ShowSheet.
void TPDFSheetView::ShowTabStops() {
    // Tab reaches a group of radio buttons at its chosen button; the arrow keys move within it.
    for (QButtonGroup *group : {m_pdfRange, m_fixGroup, m_questionGroup})
        for (QAbstractButton *button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The reverse of EntryOfItem for real entries. It must be asked with an entry number only: -1
// would find the first heading, and an entry that is not listed gives -1, which empties the
// chooser.
int TPDFSheetView::ItemOfEntry(int Entry) const {
    for (int i = 0; i < int(m_itemEntries.size()); ++i)
        if (m_itemEntries[i] == Entry)
            return i;
    return -1;
}

// Gives -1 for a heading and also for an index outside the list, such as the -1 a combo box
// reports when nothing is chosen. PDFTypeChange therefore treats both the same way.
int TPDFSheetView::EntryOfItem(int Item) const {
    if (Item < 0 || Item >= int(m_itemEntries.size()))
        return -1;
    return m_itemEntries[Item];
}

void TPDFSheetView::PDFTypeChange(int index) {
    const int entry = EntryOfItem(index);
    if (entry < 0) {
        // A heading is no entry: the chooser goes on showing the sheet's.
        const QSignalBlocker chooser(m_pdfType);
        m_pdfType->setCurrentIndex(ItemOfEntry(m_sheet.PDFType()));
        return;
    }
    // The order matters. m_sheet must hold the new row before the swap, which compares it with
    // m_shownRow. The swap must precede ShowSheet, which would otherwise give the fields the new
    // row's kinds while they still hold the old row's values.
    const bool changed = m_sheet.PDFTypeChange(entry);
    SwapRowValues();
    ShowSheet(changed);
}

void TPDFSheetView::QuestionClick(int id) {
    ShowSheet(m_sheet.QuestionChange(id == 1));
}

TParams TPDFSheetView::FieldValues() const {
    // Starts from the row's kept values, so that whatever no field supplies stays as it was.
    TParams values = m_rowValues[m_shownRow];
    const TDistribution &row = Distributions()[m_shownRow];
    // Parameters are numbered by their place in the row and fields by their place on the sheet;
    // Sheet.Field leads from one to the other, so i must not be used to index m_fields.
    for (std::size_t i = 0; i < row.Parameters.size(); ++i) {
        const TVKMEdit3 *field = m_fields[row.Parameters[i].Sheet.Field];
        // A text that is no value keeps the value the row had when it was shown.
        if (!field->Model().Valid())
            continue;
        values[i] = row.Parameters[i].Sheet.Kind == fkWhole ? Extended(field->AsInteger())
                                                            : field->AsFloat();
    }
    return values;
}

void TPDFSheetView::ShowFieldValues(const TParams &Values) {
    const TDistribution &row = Distributions()[m_shownRow];
    for (std::size_t i = 0; i < row.Parameters.size(); ++i) {
        TVKMEdit3 *field = m_fields[row.Parameters[i].Sheet.Field];
        // The kind is set before the value, since the field may still have the kind that another
        // row gave it.
        field->SetEditType(EditTypeOf(row.Parameters[i].Sheet.Kind));
        if (row.Parameters[i].Sheet.Kind == fkWhole)
            field->SetAsInteger(int(Values[i]));
        else
            field->SetAsFloat(Values[i]);
        field->Reformat();
    }
}

void TPDFSheetView::SwapRowValues() {
    if (m_sheet.Row() == m_shownRow)
        return;
    // Text still being edited is taken in first, so that the old row keeps what the screen shows
    // and not what the field last read.
    for (TVKMEdit3 *field : m_fields)
        field->TakeInText();
    // FieldValues reads by m_shownRow, which must still be the row being left; it moves on only
    // further down.
    m_rowValues[m_shownRow] = FieldValues();
    const TDistribution &left = Distributions()[m_shownRow];
    for (const TParameter &param : left.Parameters) {
        const TVKMEdit3 *field = m_fields[param.Sheet.Field];
        // Text that cannot be read is kept beside the values. Type "abc" as a mean, choose another
        // distribution and come back: the field shows "abc" again and Calculate still refuses it,
        // while m_rowValues goes on holding the last good number. The reset drops a text kept on
        // an earlier visit when the field is readable now.
        m_rowUnread[m_shownRow][param.Sheet.Field].reset();
        if (!field->Model().Valid())
            m_rowUnread[m_shownRow][param.Sheet.Field] = field->QLineEdit::text();
    }
    m_shownRow = m_sheet.Row();
    ShowFieldValues(m_rowValues[m_shownRow]);
    for (const TParameter &param : Distributions()[m_shownRow].Parameters) {
        std::optional<QString> &unread = m_rowUnread[m_shownRow][param.Sheet.Field];
        if (unread) {
            // Read as the user's own text, the empty one included: it is still refused.
            TVKMEdit3 *field = m_fields[param.Sheet.Field];
            field->QLineEdit::setText(*unread);
            field->TakeInText();
        }
        // From here on the field itself holds the text. A copy left behind would be out of date as
        // soon as the user typed.
        unread.reset();
    }
}

// The shown row's current values are in the fields, and its element of m_rowValues is renewed only
// when the row is left, so that row must be read from the fields.
TParams TPDFSheetView::RowValues(int Row) const {
    return Row == m_shownRow ? FieldValues() : m_rowValues[Row];
}

void TPDFSheetView::PDFRangeClick(int id) {
    if (const auto range = RangeTypeFromIndex(id))
        ShowSheet(m_sheet.PDFRangeClick(*range));
}

void TPDFSheetView::FixTypeClick(int id) {
    if (const auto end = FixEndFromIndex(id))
        ShowSheet(m_sheet.FixTypeClick(*end));
}

void TPDFSheetView::VKMLabel8Click(int tag) {
    // The label does not belong to the button group, so its button is checked by hand once m_sheet
    // has agreed to the range. A refused tag changes nothing on the sheet.
    if (m_sheet.VKMLabel8Click(tag)) {
        m_rangeButtons[static_cast<std::size_t>(tag)]->setChecked(true);
        ShowSheet(true);
    }
}

// With changed set, the answer belongs to another question and is cleared. Either way Changed goes
// out at the end, when the controls already show the new view.
void TPDFSheetView::ShowSheet(bool changed) {
    const TSheetView &view = m_sheet.View();
    {
        // The chooser and the question show the sheet's choice, each in step with the other.
        const QSignalBlocker chooser(m_pdfType);
        // Without the blocker this would call PDFTypeChange, which would call ShowSheet again from
        // within itself.
        m_pdfType->setCurrentIndex(ItemOfEntry(m_sheet.PDFType()));
        m_questionGroup->button(m_sheet.Bound() ? 1 : 0)->setChecked(true);
    }
    QStringList captions;
    for (const TFieldView &field : view.Fields)
        captions << field.Caption;
    // The captions go in together because the Alt letter of one depends on those the others take.
    // The list keeps the order of the fields, so captions[i] still belongs to field i.
    captions = ShownFieldCaptions(captions);
    // This is the position after the last visible field and not a count of visible ones: a visible
    // third field gives 3 even where the second is hidden, because it is the third one's place
    // that pushes the rest down.
    int shownFields = 0;
    for (int i = 0; i < SheetFieldCount; ++i) {
        const TFieldView &field = view.Fields[i];
        m_fieldLabels[i]->setVisible(field.Visible);
        m_fieldLabels[i]->setText(captions[i]);
        m_fields[i]->setVisible(field.Visible);
        m_fields[i]->SetHint(field.Hint);
        m_fields[i]->SetEditType(field.Kind);
        if (field.Visible)
            shownFields = i + 1;
    }
    PlaceLowerFields(shownFields);
    m_a->SetEditType(view.AKind);
    m_b->SetEditType(view.BKind);
    m_answer->SetEditType(view.AnswerKind);
    for (QWidget *w : {static_cast<QWidget *>(m_labelA), static_cast<QWidget *>(m_a),
                       static_cast<QWidget *>(m_labelB), static_cast<QWidget *>(m_b)})
        w->setEnabled(view.BoundsEnabled);
    // Button and menu action are switched together, so that the command is not offered in one
    // place while it is barred in the other.
    m_calcBtn->setEnabled(view.CalcBtnEnabled);
    m_calcAction.setEnabled(view.CalcBtnEnabled);
    m_labelB->setVisible(view.BVisible);
    m_b->setVisible(view.BVisible);
    m_fixType->setVisible(view.FixTypeVisible);
    m_labelA->setText(ShownCaption(view.LabelACaption));
    m_labelB->setText(ShownCaption(view.LabelBCaption));
    m_resultLabel->setText(ShownCaption(view.ResultLabelCaption));
    // The widths follow the texts, so this must come after the last caption has been set.
    FitCaptions();
    ShowNames(view);
    m_image->setPixmap(PicturePixmap(view.Picture,
                                     ScaledSize(PictureSize(view.Picture), AppliedScale(*this)),
                                     devicePixelRatioF()));
    ShowTabStops();
    if (changed)
        ClearAnswer();
    else
        emit Changed();
}

void TPDFSheetView::PlaceLowerFields(int Count) {
    // With three parameters the bounds, the answer, the button and the picture move down by a
    // field's height and the button and the gaps give up what the picture needs.
    const bool third = Count > 2;
    const double factor = AppliedScale(*this);
    // Top and bottom are scaled separately and the height is their difference. Two pieces that
    // meet at the same unscaled y then also meet at the same pixel, whatever the rounding. The
    // left edge and width are kept, being scaled already and, for captions, set by FitCaptions.
    const auto placeRow = [factor](QWidget *widget, int y, int height) {
        const int top = ScaledLength(y, factor);
        widget->setGeometry(widget->x(), top, widget->width(),
                            ScaledLength(y + height, factor) - top);
    };
    // With a third field A goes from 66 to 93, one full step of 27 further, while B and the answer
    // go down by only 25; the narrower gaps save room for the picture.
    const int fieldYs[] = {third ? 93 : 66, third ? 120 : 95, third ? 147 : 122};
    const std::pair<QWidget *, QWidget *> rows[] = {
        {m_labelA, m_a}, {m_labelB, m_b}, {m_resultLabel, m_answer}};
    for (int i = 0; i < 3; ++i) {
        placeRow(rows[i].first, fieldYs[i] + 3, 17);
        placeRow(rows[i].second, fieldYs[i], 21);
    }
    // With three fields the button covers 174 to 212 and the picture 215 to 312, just inside the
    // sheet's height of 319. With fewer they cover 152 to 194 and 203 to 300. A taller button or
    // picture has to be checked against both cases.
    placeRow(m_calcBtn, third ? 174 : 152, third ? 38 : 42);
    placeRow(m_image, third ? 215 : 203, PictureArea.height());
}

void TPDFSheetView::FitCaptions() {
    // Each pass starts from this least width and not from the present one, so a caption that was
    // widened for a long text becomes narrow again for a short one.
    const int least = ScaledLength(CaptionWidth, AppliedScale(*this));
    QList<QLabel *> captions = {m_labelA, m_labelB, m_resultLabel};
    for (TVKMMathLabel *label : m_fieldLabels)
        captions.append(label);
    for (QLabel *caption : captions) {
        const QRect place = caption->geometry();
        // The symbols may come from another font: a few pixels spare for them.
        const int needed =
            caption->fontMetrics().horizontalAdvance(MathCaptionText(caption->text(), false)) +
            caption->fontMetrics().averageCharWidth();
        const int width = std::max(least, needed);
        // QRect::right() is one less than the true edge, hence the + 1. A caption at x 280 and 120
        // wide has right() 399; if it needs 150 it moves to 400 - 150 = 250 and still ends at 400.
        caption->setGeometry(place.right() + 1 - width, place.y(), width, place.height());
    }
}

// Covers the three parameter fields and both bounds, hidden ones included. The answer is left out,
// since it is written by Calculate and not entered.
void TPDFSheetView::TakeInFields() {
    for (TVKMEdit3 *field : m_fields)
        field->TakeInText();
    for (TVKMEdit3 *field : {m_a, m_b})
        field->TakeInText();
}

// Goes by what the fields last took in, so TakeInFields has to run before it. Calculate catches
// the exception and shows its text; any other caller of ReadQuestion has to be ready for it too.
void TPDFSheetView::RefuseUnreadFields() const {
    if (const std::optional<QString> unread = UnreadField())
        throw TFieldError(*unread);
}

// Looks only at fields the present question uses, so that unreadable text in a hidden parameter,
// or in B when the range does not need it, does not block the calculation. The first unreadable
// field is the one reported, parameters before A and A before B.
std::optional<QString> TPDFSheetView::UnreadField() const {
    const TSheetView &view = m_sheet.View();
    std::vector<std::pair<const TVKMEdit3 *, QString>> read;
    for (int i = 0; i < SheetFieldCount; ++i)
        if (view.Fields[i].Visible)
            read.push_back({m_fields[i], view.Fields[i].Caption});
    read.push_back({m_a, view.LabelACaption});
    if (NeedsB(m_sheet.PDFRange()))
        read.push_back({m_b, view.LabelBCaption});
    for (const auto &[field, caption] : read)
        if (!field->Model().Valid())
            return field->Model().ReadErrorMessage(FieldName(caption));
    return std::nullopt;
}

namespace {

// A question's bound as its field holds it: a whole number for a discrete row's range.
Extended BoundValue(const TVKMEdit3 &field, bool whole) {
    return whole ? Extended(field.AsInteger()) : field.AsFloat();
}

} // namespace

std::optional<TSheetQuestion> TPDFSheetView::ReadQuestion(bool Exact) {
    TakeInFields();
    RefuseUnreadFields();
    // checkedId is -1 when no button is checked, and there is then no question to answer.
    const std::optional<TRangeType> range = RangeTypeFromIndex(m_pdfRange->checkedId());
    if (!range)
        return std::nullopt;
    // After the refusal above, no visible parameter can still be standing in with the value its
    // row had before.
    TSheetQuestion question = ShownQuestion().Question;
    question.Exact = Exact;
    return question;
}

// Unlike ReadQuestion this neither takes in text nor refuses any, so it can be used while the user
// is still typing. A parameter that cannot be read then appears with its row's kept value, and a
// caller that cares has to ask UnreadField as well.
TShownQuestion TPDFSheetView::ShownQuestion() const {
    TShownQuestion shown;
    TSheetQuestion &question = shown.Question;
    question.Row = m_sheet.Row();
    question.Bound = m_sheet.Bound();
    question.Params = FieldValues();
    question.Range = m_sheet.PDFRange();
    question.FixEnd = m_sheet.FixType();
    // Only a probability question on a discrete row reads A as a whole number. A bound question on
    // the same row may have 0.95 in A, and reading that as an integer would lose the fraction.
    const bool discrete = Distributions()[question.Row].Discrete;
    // A bound question's A is the probability, and a continuous row's bounds are real numbers.
    question.A = BoundValue(*m_a, discrete && !question.Bound);
    question.B = BoundValue(*m_b, discrete);
    question.Exact = m_exact;
    const TDistribution &row = RowOf(question);
    // A field being entered shows its expression; its value is written as leaving it would.
    const auto showing = [](const TVKMEdit3 &field) {
        const QString text =
            field.Model().ShowsExpression() ? field.Model().FormatValue() : field.text();
        return TShownField{text, field.Expression()};
    };
    // The order is that of the row's parameters, as in question.Params, and not that of the
    // fields.
    for (std::size_t i = 0; i < row.Parameters.size(); ++i)
        shown.Params[i] = showing(*m_fields[row.Parameters[i].Sheet.Field]);
    shown.A = showing(*m_a);
    shown.B = showing(*m_b);
    shown.Answer = m_answer->text();
    return shown;
}

bool TPDFSheetView::HasClassicForm() const {
    TSheetQuestion question;
    question.Row = m_sheet.Row();
    question.Bound = m_sheet.Bound();
    // Set to false whatever m_exact says, since the answer should tell whether the chosen row and
    // question have a classic form at all, not how the last calculation was done.
    question.Exact = false;
    return UsesClassic(question);
}

std::optional<Extended> TPDFSheetView::AnswerValue() const {
    // Empty text is the mark for "no answer", set by ClearAnswer. It keeps a missing answer apart
    // from an answer of 0.
    if (m_answer->text().isEmpty())
        return std::nullopt;
    return m_answer->AsFloat();
}

void TPDFSheetView::Select(int Row, bool Bound, TRangeType Range, TFixEnd FixEnd) {
    TSheetQuestion entryOf;
    entryOf.Row = Row;
    entryOf.Bound = Bound;
    // The results of these four calls are not needed, because ShowSheet(true) runs at the end
    // whether or not anything differs from before.
    m_sheet.PDFTypeChange(EntryOf(entryOf));
    m_sheet.QuestionChange(Bound);
    m_sheet.PDFRangeClick(Range);
    m_sheet.FixTypeClick(FixEnd);
    // ShowSheet sets the chooser and the question's button but not these two groups, so their
    // buttons are checked here, before it works out the tab stops.
    m_pdfRange->button(Range)->setChecked(true);
    m_fixGroup->button(FixEnd)->setChecked(true);
    SwapRowValues();
    // SwapRowValues does nothing when the row is already on show, yet the callers may have just
    // replaced its values, so the fields are filled again in any case.
    ShowFieldValues(m_rowValues[m_shownRow]);
    ShowSheet(true);
}

void TPDFSheetView::SetQuestion(const TSheetQuestion &Question) {
    m_rowValues[Question.Row] = Question.Params;
    // Unreadable text kept for this row belonged to the values that have just been replaced.
    m_rowUnread[Question.Row] = {};
    Select(Question.Row, Question.Bound, Question.Range, Question.FixEnd);
    const bool discrete = RowOf(Question).Discrete;
    // The kinds are the row's now: a whole-number field takes a whole number.
    for (const auto &[field, value, whole] :
         {std::tuple<TVKMEdit3 *, Extended, bool>{m_a, Question.A, discrete && !Question.Bound},
          std::tuple<TVKMEdit3 *, Extended, bool>{m_b, Question.B, discrete}}) {
        if (whole)
            field->SetAsInteger(int(value));
        else
            field->SetAsFloat(value);
        field->Reformat();
    }
    // Select has already cleared the answer, but the Changed it sent went out while A and B still
    // held their former values. This call announces the new ones.
    ClearAnswer();
}

TSheetState TPDFSheetView::SheetState() {
    // Text still being typed counts in the state. Where a parameter's text cannot be read,
    // RowValues supplies the value the row had before.
    TakeInFields();
    TSheetState state;
    state.Entry = m_sheet.PDFType();
    state.Bound = m_sheet.Bound();
    state.Range = m_sheet.PDFRange();
    state.FixEnd = m_sheet.FixType();
    for (int row = 0; row < int(m_rowValues.size()); ++row)
        state.Rows.push_back(RowValues(row));
    return state;
}

void TPDFSheetView::ShowSheetState(const TSheetState &State) {
    for (int row = 0; row < int(m_rowValues.size()) && row < int(State.Rows.size()); ++row) {
        m_rowValues[row] = State.Rows[row];
        m_rowUnread[row] = {};
    }
    // State.Entry has to be a valid index into the entries; LoadSheetState takes over a stored one
    // only if it is.
    const TSheetEntry entry = SheetEntries()[State.Entry];
    // The fields show the chosen row's values, whichever row they showed before.
    m_shownRow = entry.Row;
    // Because m_shownRow was moved on first, Select finds no row to swap. Otherwise the swap would
    // save what the fields held before over values just put into m_rowValues.
    Select(entry.Row, State.Bound, State.Range, State.FixEnd);
}

// ShownQuestion puts this into its question, and so GraphInput does too. Setting it neither
// recalculates nor emits Changed; a caller that wants a redraw has to see to that.
void TPDFSheetView::SetExact(bool Exact) {
    m_exact = Exact;
}

void TPDFSheetView::Calculate(bool Exact) {
    // However the command came (button, accelerator, menu, toolbar, Print Answer), the field
    // being edited counts with the text it shows.
    m_exact = Exact;
    TCalcResult result;
    // A refused field is turned into an ordinary error outcome, so that the switch below is the
    // one place where errors are shown.
    try {
        if (const std::optional<TSheetQuestion> question = ReadQuestion(Exact))
            result = CalcAnswer(*question);
    } catch (const TFieldError &error) {
        result = {coError, 0, QString::fromUtf8(error.what()), false};
    }
    switch (result.Outcome) {
    case coAnswer: {
        // A count shows as a whole number; one beyond the field's 32 bits in the form that shows
        // the digits of any value.
        const bool whole = result.Whole && std::fabs(result.Answer) <= INT_MAX;
        // The kind is set anew for each answer, before the value, because the last one may have
        // left the other kind. A count of 3000000000 is above INT_MAX, 2147483647, and so goes in
        // as a real.
        m_answer->SetEditType(whole ? etInteger : etReal);
        if (whole)
            m_answer->SetAsInteger(int(result.Answer));
        else
            m_answer->SetAsFloat(result.Answer);
        m_answer->Reformat();
        break;
    }
    case coNoAnswer:
        // The field keeps what it held and is only written out again; no message appears.
        m_answer->Reformat();
        break;
    case coError:
        ErrorBox(result.Error);
        ClearAnswer();
        break;
    }
    // After an error ClearAnswer has already emitted this once, so a receiver can hear it twice
    // for a single command and has to cope with that.
    emit Changed();
}

TAnswerReportData TPDFSheetView::AnswerReportData(bool Exact) const {
    TShownQuestion shown = ShownQuestion();
    // The caller's choice replaces m_exact, so a report can be asked for in either form without
    // changing what the sheet remembers.
    shown.Question.Exact = Exact;
    return {shown, Accuracy()};
}

TGraphInput TPDFSheetView::GraphInput(const QColor &Shade) const {
    TGraphInput input;
    input.Question = ShownQuestion().Question;
    input.Answer = AnswerValue();
    input.Accuracy = Accuracy();
    input.Shade = Shade;
    // The question above then holds a parameter's kept value, or a bound, that does not match the
    // text on the screen. The message goes along so that the receiver can tell.
    if (const std::optional<QString> unread = UnreadField())
        input.Unread = *unread;
    return input;
}

int TPDFSheetView::Accuracy() const {
    return m_accuracy->value();
}

void TPDFSheetView::ClearAnswer() {
    m_answer->SetText(QString());
    emit Changed();
}

void TPDFSheetView::AccuracyChange(int value) {
    // change.Field is an index into this array, so its order has to match the numbering
    // AccuracyDecimals uses: the parameters at 0 to 2, A at 3, B at 4 and the answer at 5. Only
    // the decimals shown change; nothing is recalculated.
    TVKMEdit3 *const fields[] = {m_fields[sfMean], m_fields[sfSDev], m_fields[sfParam3], m_a, m_b,
                                 m_answer};
    for (const TDecimalsChange &change : AccuracyDecimals(value))
        fields[change.Field]->SetDecimals(change.Decimals);
    emit Changed();
}

void TPDFSheetView::ApplyLook(const TPreferences &Look) {
    // The window's palette: it is the first to hear of a new one.
    const TShownColours shown = ShownColours(Look, window()->palette());
    for (TVKMEdit3 *field : {m_answer, m_a, m_b})
        field->SetReadOnlyOnColour(StoredColour(shown.ReadOnly));

    // Has to come before the headings are coloured, since their colour is read from the list's
    // palette afterwards.
    ShowPickListColours(m_pdfType, shown.PickList, shown.PickListSel, shown.PickListSelBG);
    // A heading cannot be chosen, but it is read as clearly as the entries under it.
    const QColor headingText = m_pdfType->view()->palette().color(QPalette::Active, QPalette::Text);
    // The cast holds because CreateChooser gave the chooser this kind of model. Its rows match
    // m_itemEntries one for one, so a -1 there marks the item to colour.
    auto *items = static_cast<QStandardItemModel *>(m_pdfType->model());
    for (int i = 0; i < int(m_itemEntries.size()); ++i)
        if (m_itemEntries[i] < 0)
            items->item(i)->setForeground(headingText);

    QList<QWidget *> captions = {m_chooserHeading, m_accuracyHeading, m_labelA,  m_labelB,
                                 m_resultLabel,    m_fixType,         m_question};
    for (TVKMMathLabel *label : m_fieldLabels)
        captions.append(label);
    for (TVKMMathLabel *label : m_rangeLabels)
        captions.append(label);
    for (QWidget *caption : captions)
        ShowCaptionColour(caption, shown.Heading);
}

void TPDFSheetView::FitChooser() {
    // The chooser grows first because the question's width is measured from its right edge. With
    // the unscaled places, a chooser at x 3 and 159 wide has right() 161, and the question at x 4
    // becomes 161 + 1 - 4 = 158 wide.
    GrowToContents(*m_pdfType);
    // The question's group spans the chooser, and grows on where its captions need more.
    m_question->resize(m_pdfType->geometry().right() + 1 - m_question->x(), m_question->height());
    GrowToContents(*m_question);
}
