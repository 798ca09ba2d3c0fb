#pragma once
// The analysis sheet as data: what every caption, field, hint and picture of the sheet shows for
// a chooser entry, a question (a range's probability or a bound), a range type and a fixed end.
// Everything about a distribution comes from its row of the table (Distributions()).
//
//   numbering       -> the chooser's entries (SheetEntries), TRangeType, TRangeClass, TFixEnd
//                      (shared with the calculation and the printed answer)
//   configuration   -> DistributionConfig(row) and RangeConfig(entry, r, fix): an empty
//                      optional means "leave the setting as it is"
//   state           -> TPDFSheet: the selections and the resulting TSheetView, changed only by the
//                      operations of the sheet (entry, question, range or fixed end change, range
//                      caption click); the window mirrors the view onto its controls and empties
//                      the answer whenever an operation reports a change.

#include "VKMEditModel.h"     // TEditType, the kinds of the sheet's fields
#include "VKMSheetQuestion.h" // the chooser's entries, TRangeType, TRangeClass, TFixEnd

#include <QString>

#include <array>
#include <optional>

// The controls of the sheet that carry a help context or a fixed hint. Their object names are
// ControlName's answers.
enum TSheetControl {
    scSheet,
    scPDFType,
    scPDFRange,
    scFixType,
    scQuestion,
    scMean,
    scSDev,
    scParam3,
    scA,
    scB,
    scAnswer,
    scCalcBtn,
    scAccuracy,
    scImage
};

// Index of a chooser entry, range button or fixed-end item to its value; nothing for an index
// that names none (a control without a selection reports -1).
std::optional<TSheetEntry> EntryFromIndex(int index);
std::optional<TRangeType> RangeTypeFromIndex(int index);
std::optional<TFixEnd> FixEndFromIndex(int index);

// The heading of a group of chooser entries: "Continuous", "Discrete"; empty for the first
// entries, which have none.
QString GroupHeading(TEntryGroup group);
// The two questions the sheet asks: a range's probability, or the bound for a probability.
QString QuestionCaption(bool bound);
// The caption in the mathematical label markup ("^L" less-or-equal, "^G" greater-or-equal).
QString RangeCaption(TRangeType range);
QString FixEndCaption(TFixEnd end);
// The object name of the caption label beside a range button; its tag is the range number.
QString RangeLabelName(TRangeType range);

QString ControlName(TSheetControl control);
// The help context of a sheet control (context help shows that topic).
int HelpContext(TSheetControl control);
// The hint of a control whose hint never changes; empty for Mean and SDev, whose hints follow
// the distribution (DistributionConfig).
QString FixedHint(TSheetControl control);

// Fixed texts of the sheet.
QString ChooserHeading();
QString QuestionHeading();
QString AccuracyHeading();
QString CalcBtnCaption();
QString FixTypeCaption();

// The picture of the sheet's picture list for a range type: 0 to 4 by range class for a
// continuous distribution, range type + 6 for a discrete one.
int PictureFor(bool discrete, TRangeType range);
// Picture 5 of the list: the calculate button's glyph.
constexpr int CalcGlyphPicture = 5;
constexpr int PictureCount = 19;

// The edit kind of a field that takes a parameter of this kind.
TEditType EditTypeOf(TFieldKind kind);

// What a parameter field shows. A field the row does not use is hidden and keeps its caption,
// hint and kind as the previous row set them.
struct TFieldView {
    bool Visible = false;
    QString Caption; // in the mathematical label markup
    QString Hint;
    TEditType Kind = etReal;
};

// What choosing a row sets: its parameters' fields (a field the row does not use only hides), and
// the kind of A and B.
struct TFieldConfig {
    bool Visible = false;
    std::optional<QString> Caption;
    std::optional<QString> Hint;
    std::optional<TEditType> Kind;
};
struct TDistributionConfig {
    std::array<TFieldConfig, SheetFieldCount> Fields;
    TEditType BoundKind = etReal; // the kind of both A and B
};
TDistributionConfig DistributionConfig(int row);

// What a range change sets. Without a range type only the enabled states are set (everything
// else is left as it is); without a fixed end the two-bound captions of a bound question's LabelB
// and ResultLabel are left as they are.
struct TRangeConfig {
    bool BoundsEnabled = false; // LabelA, A, LabelB, B
    bool CalcBtnEnabled = false;
    std::optional<bool> BVisible; // LabelB and B
    std::optional<bool> FixTypeVisible;
    std::optional<QString> LabelACaption;
    std::optional<QString> LabelBCaption;
    std::optional<QString> ResultLabelCaption;
    std::optional<int> Picture;
};
TRangeConfig RangeConfig(const TSheetEntry &entry, std::optional<TRangeType> range,
                         std::optional<TFixEnd> fixEnd);

// Everything the sheet's controls show that depends on the selections.
struct TSheetView {
    std::array<TFieldView, SheetFieldCount> Fields;
    TEditType AKind = etReal;
    TEditType BKind = etReal;
    // A discrete bound is a whole number; every other answer a real one.
    TEditType AnswerKind = etReal;
    bool BoundsEnabled = true;
    bool CalcBtnEnabled = true;
    bool BVisible = false;
    bool FixTypeVisible = false;
    QString LabelACaption;
    QString LabelBCaption;
    QString ResultLabelCaption;
    int Picture = 0;
};

// The sheet's selections and what they make the controls show. A new sheet is the sheet at
// start-up: the first entry, range 0, Fix A.
class TPDFSheet {
public:
    TPDFSheet();

    const TSheetView &View() const { return m_view; }
    // The chooser entry that shows the row and the question: the row's own bound entry for a
    // bound question where the row has one.
    int PDFType() const;
    int Row() const { return m_row; }
    bool Bound() const { return m_bound; }
    TRangeType PDFRange() const { return m_pdfRange; }
    TFixEnd FixType() const { return m_fixType; }

    // Each operation returns true when it changed the configuration; the answer shown until then
    // no longer belongs to it and must be emptied. Selecting what is already selected changes
    // nothing.

    // The chooser's selection became entry: its row, asked for a bound where the entry is a
    // row's own bound entry, otherwise for a probability. Applies the row's configuration, then
    // the range change.
    bool PDFTypeChange(int entry);
    // The question became a bound (or a probability) for the row shown.
    bool QuestionChange(bool bound);
    // A range button was selected.
    bool PDFRangeClick(TRangeType range);
    // The fixed end changed; reconfigures the range.
    bool FixTypeClick(TFixEnd end);
    // A range caption with this tag was clicked: selects that range button. A tag that names no
    // range changes nothing.
    bool VKMLabel8Click(int tag);

private:
    void ApplyDistribution();
    void ApplyRange();

    int m_row = 0;
    bool m_bound = false;
    TRangeType m_pdfRange = rtEq;
    TFixEnd m_fixType = feFixA;
    TEditType m_boundKind = etReal; // the row's kind of a bound
    TSheetView m_view;
};
