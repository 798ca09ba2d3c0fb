#pragma once
// The analysis sheet as data: which distributions and ranges there are, and what every caption,
// field, hint and picture of the sheet shows for a distribution, range type and fixed end.
//
//   numbering       -> TDistributionKind, TRangeType, TRangeClass, TFixEnd (shared with the
//                      calculation and the printed answer)
//   configuration   -> DistributionConfig(d) and RangeConfig(d, r, fix): plain tables; an empty
//                      optional means "leave the setting as it is"
//   state           -> TPDFSheet: the selections and the resulting TSheetView, changed only by the
//                      three operations of the sheet (distribution, range or fixed end change,
//                      range caption click); the window mirrors the view onto its controls and
//                      empties the answer whenever an operation reports a change.

#include "VKMEditModel.h" // TEditType, the kinds of the sheet's fields
#include "VKMQuestion.h"  // TRangeType, TRangeClass, TFixEnd

#include <QString>

#include <optional>

enum TDistributionKind { dkNormal, dkInverseNormal, dkBinomial, dkPoisson };
constexpr int DistributionCount = 4;

// The controls of the sheet that carry a help context or a fixed hint. Their object names are
// ControlName's answers.
enum TSheetControl {
    scSheet,
    scPDFType,
    scPDFRange,
    scFixType,
    scMean,
    scSDev,
    scA,
    scB,
    scAnswer,
    scCalcBtn,
    scAccuracy,
    scImage
};

// Index of a chooser item, range button or fixed-end item to its value; nothing for an index
// that names none (a control without a selection reports -1).
std::optional<TDistributionKind> DistributionFromIndex(int index);
std::optional<TRangeType> RangeTypeFromIndex(int index);
std::optional<TFixEnd> FixEndFromIndex(int index);

QString DistributionCaption(TDistributionKind kind);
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
QString AccuracyHeading();
QString CalcBtnCaption();
QString FixTypeCaption();

// The picture of the sheet's picture list for a distribution and range type: 0 to 4 by range
// class for the continuous distributions, range type + 6 for the discrete ones.
int PictureFor(TDistributionKind kind, TRangeType range);
// Picture 5 of the list: the calculate button's glyph.
constexpr int CalcGlyphPicture = 5;
constexpr int PictureCount = 19;

// What a distribution change sets. The Poisson distribution leaves the hint and kind of SDev as
// the previous distribution set them (the field is hidden then).
struct TDistributionConfig {
    bool MeanLabelVisible = false;
    bool SigmaLabelVisible = false;
    bool PLabelVisible = false;
    bool NLabelVisible = false;
    bool SDevVisible = false;
    QString MeanHint;
    std::optional<QString> SDevHint;
    TEditType MeanKind = etReal;
    std::optional<TEditType> SDevKind;
    TEditType BoundKind = etReal; // the kind of both A and B
};
TDistributionConfig DistributionConfig(TDistributionKind kind);

// What a range change sets. Without a range type only the enabled states are set (everything
// else is left as it is); without a fixed end the inverse normal's two-bound captions of LabelB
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
TRangeConfig RangeConfig(TDistributionKind kind, std::optional<TRangeType> range,
                         std::optional<TFixEnd> fixEnd);

// Everything the sheet's controls show that depends on the selections.
struct TSheetView {
    bool MeanLabelVisible = true;
    bool SigmaLabelVisible = true;
    bool PLabelVisible = false;
    bool NLabelVisible = false;
    bool SDevVisible = true;
    QString MeanHint;
    QString SDevHint;
    TEditType MeanKind = etReal;
    TEditType SDevKind = etPosReal;
    TEditType AKind = etReal;
    TEditType BKind = etReal;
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
// start-up: Normal, range 0, Fix A.
class TPDFSheet {
public:
    TPDFSheet();

    const TSheetView &View() const { return m_view; }
    TDistributionKind PDFType() const { return m_pdfType; }
    TRangeType PDFRange() const { return m_pdfRange; }
    TFixEnd FixType() const { return m_fixType; }

    // Each operation returns true when it changed the configuration; the answer shown until then
    // no longer belongs to it and must be emptied. Selecting what is already selected changes
    // nothing.

    // The chooser's selection became kind: applies its configuration, then the range change.
    bool PDFTypeChange(TDistributionKind kind);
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

    TDistributionKind m_pdfType = dkNormal;
    TRangeType m_pdfRange = rtEq;
    TFixEnd m_fixType = feFixA;
    TSheetView m_view;
};
