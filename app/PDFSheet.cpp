/*
 * Turns the selections of the sheet (row, question, range type, fixed end) into the captions,
 * hints, edit kinds, visibility and picture its controls show. An operation of TPDFSheet stores
 * the new selection first and then runs ApplyDistribution or ApplyRange, which read it back from
 * the members. Those two ask the stateless DistributionConfig and RangeConfig for the settings and
 * merge them into m_view, where an empty optional keeps the earlier value. Texts are translated
 * while a configuration is built, so m_view holds them in the language of that moment until the
 * next one is applied.
 */
#include "PDFSheet.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Lines(const QStringList &lines) {
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The signed index is checked before it is used, so -1 from a control without a selection gives
// nothing instead of reaching the vector. The entry is returned as a copy.
std::optional<TSheetEntry> EntryFromIndex(int index) {
    const std::vector<TSheetEntry> &entries = SheetEntries();
    if (index < 0 || index >= int(entries.size()))
        return std::nullopt;
    return entries[index];
}

std::optional<TRangeType> RangeTypeFromIndex(int index) {
    if (index < 0 || index >= RangeTypeCount)
        return std::nullopt;
    // The cast relies on the range types being numbered from 0 without gaps up to RangeTypeCount -
    // 1.
    return static_cast<TRangeType>(index);
}

std::optional<TFixEnd> FixEndFromIndex(int index) {
    if (index != feFixA && index != feFixB)
        return std::nullopt;
    return static_cast<TFixEnd>(index);
}

QString GroupHeading(TEntryGroup group) {
    switch (group) {
    case egClassic:
        return {};
    case egContinuous:
        return QCoreApplication::translate("TPDFSheet", "Continuous");
    case egDiscrete:
        return QCoreApplication::translate("TPDFSheet", "Discrete");
    }
    // Reached only for a value that is none of the enumerators; the switch has no default case, so
    // a compiler can warn when a new one is not handled.
    return {};
}

QString QuestionCaption(bool bound) {
    return bound ? QCoreApplication::translate("TPDFSheet", "Bound for a probability")
                 : QCoreApplication::translate("TPDFSheet", "Probability of a range");
}

// RangePieces edits these texts for the printed page: it searches for "P(" and, for rtOutLtGe, for
// " ^G", and with two bounds and a sign it cuts off the last character as the closing bracket. A
// changed wording or translation has to keep that shape. SpokenCaption reads the same texts for
// RangeName.
QString RangeCaption(TRangeType range) {
    switch (range) {
    case rtEq:
        return QCoreApplication::translate("TPDFSheet", "P(X = A)");
    case rtLt:
        return QCoreApplication::translate("TPDFSheet", "P(X < A)");
    case rtLe:
        return QCoreApplication::translate("TPDFSheet", "P(X ^L A)");
    case rtGt:
        return QCoreApplication::translate("TPDFSheet", "P(X > A)");
    case rtGe:
        return QCoreApplication::translate("TPDFSheet", "P(X ^G A)");
    case rtLtLt:
        return QCoreApplication::translate("TPDFSheet", "P(A < X < B)");
    case rtLtLe:
        return QCoreApplication::translate("TPDFSheet", "P(A < X ^L B)");
    case rtLeLt:
        return QCoreApplication::translate("TPDFSheet", "P(A ^L X < B)");
    case rtLeLe:
        return QCoreApplication::translate("TPDFSheet", "P(A ^L X ^L B)");
    case rtOutLtGt:
        return QCoreApplication::translate("TPDFSheet", "P(X < A or X > B)");
    case rtOutLtGe:
        return QCoreApplication::translate("TPDFSheet", "P(X < A or X ^G B)");
    case rtOutLeGt:
        return QCoreApplication::translate("TPDFSheet", "P(X ^L A or X > B)");
    case rtOutLeGe:
        return QCoreApplication::translate("TPDFSheet", "P(X ^L A or X ^G B)");
    }
    return {};
}

QString FixEndCaption(TFixEnd end) {
    return end == feFixA ? QCoreApplication::translate("TPDFSheet", "Fix A")
                         : QCoreApplication::translate("TPDFSheet", "Fix B");
}

QString RangeLabelName(TRangeType range) {
    // Range 0's caption is VKMLabel5; ranges 1 to 12 are VKMLabel8 to VKMLabel19.
    const int number = range == rtEq ? 5 : range + 7;
    // The number follows from the value of the enumerator, so renumbering TRangeType would point
    // at other labels: type 1 gives 1 + 7 = 8, type 12 gives 19.
    return QStringLiteral("VKMLabel%1").arg(number);
}

QString ControlName(TSheetControl control) {
    switch (control) {
    case scSheet:
        return QStringLiteral("Sheet");
    case scPDFType:
        return QStringLiteral("PDFType");
    case scPDFRange:
        return QStringLiteral("PDFRange");
    case scFixType:
        return QStringLiteral("FixType");
    case scQuestion:
        return QStringLiteral("Question");
    case scMean:
        return QStringLiteral("Mean");
    case scSDev:
        return QStringLiteral("SDev");
    case scParam3:
        return QStringLiteral("Param3");
    case scA:
        return QStringLiteral("A");
    case scB:
        return QStringLiteral("B");
    case scAnswer:
        return QStringLiteral("Answer");
    case scCalcBtn:
        return QStringLiteral("CalcBtn");
    case scAccuracy:
        return QStringLiteral("Accuracy");
    case scImage:
        return QStringLiteral("Image");
    }
    return {};
}

int HelpContext(TSheetControl control) {
    switch (control) {
    case scSheet:
    case scImage: // the picture has no topic of its own; it belongs to the sheet area
        return 5000;
    case scPDFType:
        return 5010;
    case scPDFRange:
        return 5020;
    case scAccuracy:
        return 5030;
    case scMean:
    case scSDev:
    case scParam3:
    case scA:
    case scB:
        return 5040;
    case scAnswer:
    case scCalcBtn:
        return 5050;
    case scFixType:
    case scQuestion: // the question decides, as the fixed end, which end is solved for
        return 5060;
    }
    // No listed control gets here; 0 stands for a value outside the enumeration.
    return 0;
}

QString FixedHint(TSheetControl control) {
    switch (control) {
    case scPDFType:
        return QCoreApplication::translate("TPDFSheet", "Available Distributions");
    case scPDFRange:
        // The list of hint lines becomes one text with line breaks between them, so a hint of a
        // single line comes out unchanged.
        return Lines(SheetHintLines(shRange));
    case scFixType:
        return Lines(SheetHintLines(shFixType));
    case scA:
        return QCoreApplication::translate("TPDFSheet", "The value of A");
    case scB:
        return QCoreApplication::translate("TPDFSheet", "The value of B");
    case scAnswer:
        return Lines(SheetHintLines(shAnswer));
    case scCalcBtn:
        return QCoreApplication::translate("TPDFSheet", "Calculate the Answer");
    case scAccuracy:
        return QCoreApplication::translate("TPDFSheet", "Number of Decimal Places displayed");
    case scImage:
        return QCoreApplication::translate(
            "TPDFSheet",
            "Picture of the current PDF and area being calculated. This is not to scale.");
    case scQuestion:
        return Lines({QCoreApplication::translate(
                          "TPDFSheet", "Calculate the probability of the range for A and B,"),
                      QCoreApplication::translate(
                          "TPDFSheet", "or the bound that gives the range the probability in A.")});
    // The three parameter fields take their hints from the row through DistributionConfig, so a
    // text given here would not follow a change of distribution.
    case scSheet:
    case scMean:
    case scSDev:
    case scParam3:
        return {};
    }
    return {};
}

QString ChooserHeading() {
    return QCoreApplication::translate("TPDFSheet", "Choose Distribution");
}

QString QuestionHeading() {
    return QCoreApplication::translate("TPDFSheet", " Find ");
}

QString AccuracyHeading() {
    return QCoreApplication::translate("TPDFSheet", "Accuracy");
}

QString CalcBtnCaption() {
    return QCoreApplication::translate("TPDFSheet", "&Calculate!");
}

QString FixTypeCaption() {
    return QCoreApplication::translate("TPDFSheet", " Fix End ");
}

// The discrete pictures start after the five range classes and the calculate glyph at 5: type 0
// gives 6 and type 12 gives 18, the last of the PictureCount pictures. A continuous distribution
// needs only the class, so range types of the same class share a picture.
int PictureFor(bool discrete, TRangeType range) {
    return discrete ? range + 6 : RangeClassOf(range);
}

TEditType EditTypeOf(TFieldKind kind) {
    switch (kind) {
    case fkReal:
        return etReal;
    case fkPosReal:
        return etPosReal;
    case fkWhole:
        return etPositive;
    }
    return etReal;
}

// The row is used as an index without a check, so it must be a valid place in Distributions(). A
// field that no parameter names keeps Visible false and its optionals empty, which makes
// ApplyDistribution hide it and leave its texts alone.
TDistributionConfig DistributionConfig(int row) {
    const TDistribution &dist = Distributions()[row];
    TDistributionConfig config;
    for (const TParameter &param : dist.Parameters) {
        // The parameter itself says which field it occupies, so its place in the row's list need
        // not match the order of the fields; two parameters of a row must not name the same field,
        // or the later one would replace the earlier.
        TFieldConfig &field = config.Fields[param.Sheet.Field];
        field.Visible = true;
        field.Caption = QCoreApplication::translate("VKMDistributions", param.Sheet.Caption);
        field.Hint = QCoreApplication::translate("VKMDistributions", param.Sheet.Hint);
        field.Kind = EditTypeOf(param.Sheet.Kind);
    }
    config.BoundKind = dist.Discrete ? etPositive : etReal;
    return config;
}

TRangeConfig RangeConfig(const TSheetEntry &entry, std::optional<TRangeType> range,
                         std::optional<TFixEnd> fixEnd) {
    TRangeConfig config;
    // This test has to come before the first use of *range, which must not be read from an empty
    // optional.
    if (!range)
        return config; // nothing to calculate: bounds and the calculate button disabled
    const bool twoBounds = NeedsB(*range);
    config.BoundsEnabled = true;
    config.CalcBtnEnabled = true;
    // Set for both questions, so going from a two-bound range to a one-bound range hides B again.
    config.BVisible = twoBounds;
    config.Picture = PictureFor(Distributions()[entry.Row].Discrete, *range);
    if (!entry.Bound) {
        config.FixTypeVisible = false;
        config.LabelACaption = QCoreApplication::translate("TPDFSheet", "A :");
        config.LabelBCaption = QCoreApplication::translate("TPDFSheet", "B :");
        config.ResultLabelCaption = QCoreApplication::translate("TPDFSheet", "Probability :");
        return config;
    }
    // A bound question solves for an end: the probability goes into A, and with two bounds the
    // end that is held fixed goes into B while the other end is the answer.
    config.LabelACaption = QCoreApplication::translate("TPDFSheet", "Probability :");
    // The fixed end matters only where there are two ends to choose from; with one bound the
    // answer can only be A.
    config.FixTypeVisible = twoBounds;
    if (!twoBounds) {
        config.LabelBCaption = QCoreApplication::translate("TPDFSheet", "B :");
        config.ResultLabelCaption = QCoreApplication::translate("TPDFSheet", "A :");
    } else if (fixEnd == feFixA) {
        config.LabelBCaption = QCoreApplication::translate("TPDFSheet", "A :");
        config.ResultLabelCaption = QCoreApplication::translate("TPDFSheet", "B :");
    } else if (fixEnd == feFixB) {
        config.LabelBCaption = QCoreApplication::translate("TPDFSheet", "B :");
        config.ResultLabelCaption = QCoreApplication::translate("TPDFSheet", "A :");
    }
    return config;
}

TPDFSheet::TPDFSheet() {
    // Start-up selects the first distribution (which runs the range change) and then runs the
    // range change once more; the second run changes nothing, so one of each suffices.
    ApplyDistribution();
}

int TPDFSheet::PDFType() const {
    // Only the row and the question are filled in; the other members of the question keep their
    // defaults.
    TSheetQuestion question;
    question.Row = m_row;
    question.Bound = m_bound;
    return EntryOf(question);
}

bool TPDFSheet::PDFTypeChange(int entry) {
    const std::optional<TSheetEntry> chosen = EntryFromIndex(entry);
    // Compares with the row and question held, not with PDFType(). After QuestionChange(true),
    // choosing the same row's probability entry therefore still counts as a change and returns to
    // the probability.
    if (!chosen || (chosen->Row == m_row && chosen->Bound == m_bound))
        return false;
    // Has to be worked out before m_row is overwritten. When only the question differs, the
    // parameter fields stay as they are and ApplyRange is enough.
    const bool newRow = chosen->Row != m_row;
    m_row = chosen->Row;
    m_bound = chosen->Bound;
    if (newRow)
        ApplyDistribution();
    else
        ApplyRange();
    return true;
}

bool TPDFSheet::QuestionChange(bool bound) {
    if (bound == m_bound)
        return false;
    m_bound = bound;
    ApplyRange();
    return true;
}

bool TPDFSheet::PDFRangeClick(TRangeType range) {
    if (range == m_pdfRange)
        return false;
    m_pdfRange = range;
    ApplyRange();
    return true;
}

// The chosen end is kept through changes of row, question and range, and applies again when a
// two-bound bound question is shown. A different end reports a change even while the choice is
// hidden.
bool TPDFSheet::FixTypeClick(TFixEnd end) {
    if (end == m_fixType)
        return false;
    m_fixType = end;
    ApplyRange();
    return true;
}

bool TPDFSheet::VKMLabel8Click(int tag) {
    const std::optional<TRangeType> range = RangeTypeFromIndex(tag);
    // The && stops at an empty optional, so a tag outside the range types returns false without
    // being dereferenced.
    return range && PDFRangeClick(*range);
}

void TPDFSheet::ApplyDistribution() {
    const TDistributionConfig config = DistributionConfig(m_row);
    for (int i = 0; i < SheetFieldCount; ++i) {
        const TFieldConfig &set = config.Fields[i];
        TFieldView &field = m_view.Fields[i];
        // Visibility is copied outright while the other three fall back to the present value: a
        // field the new row does not use disappears but keeps the caption, hint and kind of the
        // row before.
        field.Visible = set.Visible;
        field.Caption = set.Caption.value_or(field.Caption);
        field.Hint = set.Hint.value_or(field.Hint);
        field.Kind = set.Kind.value_or(field.Kind);
    }
    // Must be stored before ApplyRange runs, which derives the kinds of A and B from it; in the
    // other order they would still be those of the previous row.
    m_boundKind = config.BoundKind;
    ApplyRange();
}

void TPDFSheet::ApplyRange() {
    // Both optionals are filled here, so the branches of RangeConfig for a missing range or fixed
    // end are not taken from this call.
    const TRangeConfig config = RangeConfig({m_row, m_bound}, m_pdfRange, m_fixType);
    // The condition groups as (bound and discrete). A discrete row asked for a bound thus has a
    // real A for the probability, a B of the row's bound kind and an etInteger answer.
    m_view.AnswerKind = m_bound && Distributions()[m_row].Discrete ? etInteger : etReal;
    // A bound question's A is the probability; B is a bound in both questions.
    m_view.AKind = m_bound ? etReal : m_boundKind;
    m_view.BKind = m_boundKind;
    m_view.BoundsEnabled = config.BoundsEnabled;
    m_view.CalcBtnEnabled = config.CalcBtnEnabled;
    // From here on an empty optional falls back to the value already shown, so that assignment
    // changes nothing.
    m_view.BVisible = config.BVisible.value_or(m_view.BVisible);
    m_view.FixTypeVisible = config.FixTypeVisible.value_or(m_view.FixTypeVisible);
    m_view.LabelACaption = config.LabelACaption.value_or(m_view.LabelACaption);
    m_view.LabelBCaption = config.LabelBCaption.value_or(m_view.LabelBCaption);
    m_view.ResultLabelCaption = config.ResultLabelCaption.value_or(m_view.ResultLabelCaption);
    m_view.Picture = config.Picture.value_or(m_view.Picture);
}
