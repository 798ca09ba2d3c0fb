// The analysis sheet's model: numbering, fixed texts, the configuration tables and the sheet's
// reaction to distribution, range, fixed-end and caption changes.

#include "PDFSheet.h"
#include "PDFSheetView.h"
#include "VKMHelp.h"
#include "VKMLabel.h"
#include "WidgetTestFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <QTest>

#include <optional>

// Tests the analysis sheet at three levels: the tables and index conversions as plain functions,
// TPDFSheet as the state that applies them, and TPDFSheetView as the widgets that must show the
// same texts in the same order. A selection method returns true only if the selection really
// changed, and the state is then read through View(). In the configuration tables an empty
// optional means that the sheet keeps what it has, which makes the order of selections matter. The
// metatypes let QFETCH carry the enums and optionals.
Q_DECLARE_METATYPE(TDistributionKind)
Q_DECLARE_METATYPE(TRangeType)
Q_DECLARE_METATYPE(TRangeClass)
Q_DECLARE_METATYPE(TSheetControl)
Q_DECLARE_METATYPE(TEditType)
Q_DECLARE_METATYPE(std::optional<TFixEnd>)
Q_DECLARE_METATYPE(std::optional<TEditType>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// These captions have a blank before the colon, unlike the printed report, and the comparisons are
// exact.
const QString Probability = QStringLiteral("Probability :");
const QString CaptionA = QStringLiteral("A :");
const QString CaptionB = QStringLiteral("B :");

// The continuous pictures by range type: one per range class.
constexpr int ClassPicture[RangeTypeCount] = {0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

// The result only names data rows. It points to string literals, so it stays valid for as long as
// the row name needs it.
const char *FixName(std::optional<TFixEnd> end) {
    if (!end)
        return "no fix";
    return *end == feFixA ? "Fix A" : "Fix B";
}

} // namespace

class TestPDFSheet : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void rangeTypes_data();
    void rangeTypes();
    void indexConversions();
    void sheetShowsTheModelsTexts();
    void controls_data();
    void controls();
    void distributionConfig_data();
    void distributionConfig();
    void rangeConfig_data();
    void rangeConfig();
    void rangeConfigWithoutRange();
    void startUp();
    void binomialAndBack();
    void poissonKeepsSDevSettings_data();
    void poissonKeepsSDevSettings();
    void inverseNormalCaptions();
    void fixedEndSwapsCaptions();
    void pictureFollowsDistributionAndRange_data();
    void pictureFollowsDistributionAndRange();
    void captionClick();
    void unchangedSelectionChangesNothing();
};

// The row name is the range's number. The captions carry ^L and ^G where the printed pieces of the
// same range have ≤ and ≥. From number 5 on a range needs B.
void TestPDFSheet::rangeTypes_data() {
    QTest::addColumn<TRangeType>("range");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TRangeClass>("rangeClass");
    QTest::addColumn<bool>("needsB");
    QTest::addColumn<QString>("labelName");

    QTest::newRow("0") << rtEq << "P(X = A)" << rcPoint << false << "VKMLabel5";
    QTest::newRow("1") << rtLt << "P(X < A)" << rcBelow << false << "VKMLabel8";
    QTest::newRow("2") << rtLe << "P(X ^L A)" << rcBelow << false << "VKMLabel9";
    QTest::newRow("3") << rtGt << "P(X > A)" << rcAbove << false << "VKMLabel10";
    QTest::newRow("4") << rtGe << "P(X ^G A)" << rcAbove << false << "VKMLabel11";
    QTest::newRow("5") << rtLtLt << "P(A < X < B)" << rcBetween << true << "VKMLabel12";
    QTest::newRow("6") << rtLtLe << "P(A < X ^L B)" << rcBetween << true << "VKMLabel13";
    QTest::newRow("7") << rtLeLt << "P(A ^L X < B)" << rcBetween << true << "VKMLabel14";
    QTest::newRow("8") << rtLeLe << "P(A ^L X ^L B)" << rcBetween << true << "VKMLabel15";
    QTest::newRow("9") << rtOutLtGt << "P(X < A or X > B)" << rcOutside << true << "VKMLabel16";
    QTest::newRow("10") << rtOutLtGe << "P(X < A or X ^G B)" << rcOutside << true << "VKMLabel17";
    QTest::newRow("11") << rtOutLeGt << "P(X ^L A or X > B)" << rcOutside << true << "VKMLabel18";
    QTest::newRow("12") << rtOutLeGe << "P(X ^L A or X ^G B)" << rcOutside << true << "VKMLabel19";
}

void TestPDFSheet::rangeTypes() {
    QFETCH(TRangeType, range);
    QFETCH(QString, caption);
    QFETCH(TRangeClass, rangeClass);
    QFETCH(bool, needsB);
    QFETCH(QString, labelName);

    QCOMPARE(RangeCaption(range), caption);
    QCOMPARE(RangeClassOf(range), rangeClass);
    QCOMPARE(NeedsB(range), needsB);
    QCOMPARE(RangeLabelName(range), labelName);
    QCOMPARE(RangeTypeFromIndex(int(range)), std::optional<TRangeType>(range));
    // Both normal kinds share one picture per range class, and the discrete kinds have one per
    // range type, shifted by 6. For number 8, rtLeLe, that gives 3 for the normal and 14 for the
    // binomial distribution.
    QCOMPARE(PictureFor(dkNormal, range), int(rangeClass));
    QCOMPARE(PictureFor(dkInverseNormal, range), int(rangeClass));
    QCOMPARE(PictureFor(dkBinomial, range), int(range) + 6);
    QCOMPARE(PictureFor(dkPoisson, range), int(range) + 6);
}

void TestPDFSheet::indexConversions() {
    QCOMPARE(DistributionFromIndex(0), std::optional<TDistributionKind>(dkNormal));
    QCOMPARE(DistributionFromIndex(3), std::optional<TDistributionKind>(dkPoisson));
    // Qt reports -1 when nothing is selected, so that must convert to no value and not to a kind.
    // The upper checks use the first number past the end: 4 kinds, 13 ranges and 2 ends.
    QVERIFY(!DistributionFromIndex(-1));
    QVERIFY(!DistributionFromIndex(4));
    QVERIFY(!RangeTypeFromIndex(-1));
    QVERIFY(!RangeTypeFromIndex(13));
    QCOMPARE(FixEndFromIndex(0), std::optional<TFixEnd>(feFixA));
    QCOMPARE(FixEndFromIndex(1), std::optional<TFixEnd>(feFixB));
    QVERIFY(!FixEndFromIndex(-1));
    QVERIFY(!FixEndFromIndex(2));
}

// The sheet on the screen lists the model's distributions, range captions and fixed ends in their
// numbering's order, so that an index the controls report is the value it shows.
void TestPDFSheet::sheetShowsTheModelsTexts() {
    // The action is declared before the view so that it is destroyed after it.
    QAction calculate(nullptr);
    TPDFSheetView view(calculate);
    auto *chooser = view.findChild<QComboBox *>(ControlName(scPDFType));
    QVERIFY(chooser);
    // The count is compared first; otherwise an entry too many or too few would show up only as a
    // confusing text mismatch.
    QCOMPARE(chooser->count(), DistributionCount);
    for (int i = 0; i < chooser->count(); ++i) {
        const std::optional<TDistributionKind> kind = DistributionFromIndex(i);
        QVERIFY(kind);
        QCOMPARE(chooser->itemText(i), DistributionCaption(*kind));
    }
    for (int r = 0; r < RangeTypeCount; ++r) {
        const std::optional<TRangeType> range = RangeTypeFromIndex(r);
        QVERIFY(range);
        // Labels are found by the name the model gives for the range, so a renamed label fails
        // here and not as a dead caption on the screen.
        auto *caption = view.findChild<TVKMLabel *>(RangeLabelName(*range));
        QVERIFY(caption);
        QCOMPARE(caption->text(), RangeCaption(*range));
    }
    // findChildren returns the buttons in the order they were added to the group, which makes the
    // list position equal to the index of the fixed end.
    const QList<QRadioButton *> ends =
        view.findChild<QGroupBox *>(ControlName(scFixType))->findChildren<QRadioButton *>();
    // With exactly two buttons, the conversion below has a value for each i and may be
    // dereferenced.
    QCOMPARE(ends.size(), 2);
    for (int i = 0; i < ends.size(); ++i)
        QCOMPARE(ends.at(i)->text(), FixEndCaption(*FixEndFromIndex(i)));
}

void TestPDFSheet::controls_data() {
    QTest::addColumn<TSheetControl>("control");
    QTest::newRow("sheet") << scSheet;
    QTest::newRow("chooser") << scPDFType;
    QTest::newRow("range group") << scPDFRange;
    QTest::newRow("fixed end") << scFixType;
    QTest::newRow("mean") << scMean;
    QTest::newRow("sdev") << scSDev;
    QTest::newRow("a") << scA;
    QTest::newRow("b") << scB;
    QTest::newRow("answer") << scAnswer;
    QTest::newRow("calculate") << scCalcBtn;
    QTest::newRow("accuracy") << scAccuracy;
    QTest::newRow("picture") << scImage;
}

// Each control of the sheet answers F1 with its own topic and shows its own hint, and no other
// control of the sheet goes by its name.
void TestPDFSheet::controls() {
    QFETCH(TSheetControl, control);
    QAction calculate(nullptr);
    TPDFSheetView view(calculate);
    // findChildren looks only below the view, so the view itself is added by hand when it bears
    // the name, as the sheet row needs.
    QList<QWidget *> named = view.findChildren<QWidget *>(ControlName(control));
    if (view.objectName() == ControlName(control))
        named.append(&view);
    // A missing control and a doubled name both fail here, before first() is used on the list.
    QCOMPARE(named.size(), 1);
    QWidget *widget = named.first();
    QCOMPARE(HelpContextOf(widget), HelpContext(control));
    // Zero would match a widget that has no topic set, so equality alone would not prove that F1
    // leads anywhere.
    QVERIFY(HelpContext(control) > 0);
    // A control without a fixed hint is not compared, since its tool tip may come from elsewhere.
    if (!FixedHint(control).isEmpty())
        QCOMPARE(widget->toolTip(), FixedHint(control));
}

// The test framework requires each value to have exactly the column's type, which is why the
// optionals are written out in full.
void TestPDFSheet::distributionConfig_data() {
    QTest::addColumn<TDistributionKind>("kind");
    QTest::addColumn<bool>("meanLabel");
    QTest::addColumn<bool>("sigmaLabel");
    QTest::addColumn<bool>("pLabel");
    QTest::addColumn<bool>("nLabel");
    QTest::addColumn<bool>("sDev");
    QTest::addColumn<QString>("meanHint");
    QTest::addColumn<std::optional<QString>>("sDevHint");
    QTest::addColumn<TEditType>("meanKind");
    QTest::addColumn<std::optional<TEditType>>("sDevKind");
    QTest::addColumn<TEditType>("boundKind");

    const QString normalMean = QStringLiteral("The Mean of the Normal Distribution");
    const std::optional<QString> normalSDev =
        QStringLiteral("The Standard Deviation of the Normal Distribution");
    QTest::newRow("normal") << dkNormal << true << true << false << false << true << normalMean
                            << normalSDev << etReal << std::optional<TEditType>(etPosReal)
                            << etReal;
    QTest::newRow("inverse normal")
        << dkInverseNormal << true << true << false << false << true << normalMean << normalSDev
        << etReal << std::optional<TEditType>(etPosReal) << etReal;
    QTest::newRow("binomial") << dkBinomial << false << false << true << true << true
                              << "The Probability of Success. Must be in [0, 1]"
                              << std::optional<QString>(QStringLiteral(
                                     "The Number of Trials. Must be a Positive Integer"))
                              << etPosReal << std::optional<TEditType>(etPositive) << etPositive;
    // The two empty optionals say that the hidden SDev field keeps its hint and kind;
    // poissonKeepsSDevSettings follows this through the sheet.
    QTest::newRow("poisson") << dkPoisson << true << false << false << false << false
                             << "Average Number of Successes in given Time Period"
                             << std::optional<QString>() << etPosReal << std::optional<TEditType>()
                             << etPositive;
}

void TestPDFSheet::distributionConfig() {
    QFETCH(TDistributionKind, kind);
    QFETCH(bool, meanLabel);
    QFETCH(bool, sigmaLabel);
    QFETCH(bool, pLabel);
    QFETCH(bool, nLabel);
    QFETCH(bool, sDev);
    QFETCH(QString, meanHint);
    QFETCH(std::optional<QString>, sDevHint);
    QFETCH(TEditType, meanKind);
    QFETCH(std::optional<TEditType>, sDevKind);
    QFETCH(TEditType, boundKind);

    // The table is asked directly, without a sheet, so no earlier selection can influence the
    // result.
    const TDistributionConfig config = DistributionConfig(kind);
    QCOMPARE(config.MeanLabelVisible, meanLabel);
    QCOMPARE(config.SigmaLabelVisible, sigmaLabel);
    QCOMPARE(config.PLabelVisible, pLabel);
    QCOMPARE(config.NLabelVisible, nLabel);
    QCOMPARE(config.SDevVisible, sDev);
    QCOMPARE(config.MeanHint, meanHint);
    QCOMPARE(config.SDevHint, sDevHint);
    QCOMPARE(config.MeanKind, meanKind);
    QCOMPARE(config.SDevKind, sDevKind);
    QCOMPARE(config.BoundKind, boundKind);
}

// Every distribution, range type and fixed end (including none selected).
void TestPDFSheet::rangeConfig_data() {
    QTest::addColumn<TDistributionKind>("kind");
    QTest::addColumn<TRangeType>("range");
    QTest::addColumn<std::optional<TFixEnd>>("fixEnd");
    QTest::addColumn<bool>("bVisible");
    QTest::addColumn<bool>("fixTypeVisible");
    QTest::addColumn<QString>("labelA");
    QTest::addColumn<std::optional<QString>>("labelB");
    QTest::addColumn<std::optional<QString>>("resultLabel");
    QTest::addColumn<int>("picture");

    // The third entry stands for no end selected. With 13 ranges, 3 ends and 4 distributions the
    // loops produce 156 rows.
    const std::optional<TFixEnd> ends[] = {feFixA, feFixB, std::nullopt};
    for (int r = 0; r < RangeTypeCount; ++r) {
        const auto range = static_cast<TRangeType>(r);
        // The first five range types have one bound and all later ones two, the same border that
        // NeedsB draws.
        const bool twoBounds = r >= 5;
        for (const std::optional<TFixEnd> &end : ends) {
            // The end is still part of these rows to prove that it changes nothing: for range 7
            // the picture is 3 for the normal and 13 for the binomial distribution with each of
            // the three ends. B keeps its caption even when a range with one bound hides it.
            for (TDistributionKind kind : {dkNormal, dkBinomial, dkPoisson}) {
                // Outside the inverse normal the fixed end plays no part.
                const int picture = kind == dkNormal ? ClassPicture[r] : r + 6;
                QTest::addRow("%s r%d %s", qPrintable(DistributionCaption(kind)), r, FixName(end))
                    << kind << range << end << twoBounds << false << CaptionA
                    << std::optional<QString>(CaptionB) << std::optional<QString>(Probability)
                    << picture;
            }
            // The inverse normal: the probability goes into A; a two-bound range shows the
            // fixed-end group, B holds the fixed end and the answer is the other end.
            std::optional<QString> labelB = CaptionB;
            // This default covers every range with one bound, whatever the end, and ranges with
            // two bounds when B is fixed.
            std::optional<QString> result = CaptionA;
            if (twoBounds && end == feFixA) {
                // With A fixed, the user types A into the B field, so that field is labelled A and
                // the answer is labelled B.
                labelB = CaptionA;
                result = CaptionB;
            } else if (twoBounds && !end) {
                // Without a fixed end neither caption can be decided, so both are left as they
                // are. The probability caption and the picture do not depend on the end and are
                // still given.
                labelB.reset();
                result.reset();
            }
            // The same flag is passed twice because field B and the fixed-end group appear
            // together. For range 7 with A fixed the row expects both visible, the captions
            // Probability, A and B, and picture 3.
            QTest::addRow("Inverse r%d %s", r, FixName(end))
                << dkInverseNormal << range << end << twoBounds << twoBounds << Probability
                << labelB << result << ClassPicture[r];
        }
    }
}

void TestPDFSheet::rangeConfig() {
    QFETCH(TDistributionKind, kind);
    QFETCH(TRangeType, range);
    QFETCH(std::optional<TFixEnd>, fixEnd);
    QFETCH(bool, bVisible);
    QFETCH(bool, fixTypeVisible);
    QFETCH(QString, labelA);
    QFETCH(std::optional<QString>, labelB);
    QFETCH(std::optional<QString>, resultLabel);
    QFETCH(int, picture);

    const TRangeConfig config = RangeConfig(kind, range, fixEnd);
    QVERIFY(config.BoundsEnabled);
    QVERIFY(config.CalcBtnEnabled);
    // QCOMPARE needs the same type on both sides, so the plain values are wrapped. The comparison
    // also fails if the configuration leaves a value out that it should set.
    QCOMPARE(config.BVisible, std::optional<bool>(bVisible));
    QCOMPARE(config.FixTypeVisible, std::optional<bool>(fixTypeVisible));
    QCOMPARE(config.LabelACaption, std::optional<QString>(labelA));
    QCOMPARE(config.LabelBCaption, labelB);
    QCOMPARE(config.ResultLabelCaption, resultLabel);
    QCOMPARE(config.Picture, std::optional<int>(picture));
}

void TestPDFSheet::rangeConfigWithoutRange() {
    for (TDistributionKind kind : {dkNormal, dkInverseNormal, dkBinomial, dkPoisson}) {
        // An end is passed although no range is selected, and it must have no effect. Input and
        // Calculate are switched off, while everything else is empty, so the sheet goes on showing
        // its last captions and picture.
        const TRangeConfig config = RangeConfig(kind, std::nullopt, feFixA);
        QVERIFY(!config.BoundsEnabled);
        QVERIFY(!config.CalcBtnEnabled);
        QVERIFY(!config.BVisible);
        QVERIFY(!config.FixTypeVisible);
        QVERIFY(!config.LabelACaption);
        QVERIFY(!config.LabelBCaption);
        QVERIFY(!config.ResultLabelCaption);
        QVERIFY(!config.Picture);
    }
}

void TestPDFSheet::startUp() {
    // No selection is made here, and selecting a default again would report no change, so the
    // constructor itself must apply both configurations.
    const TPDFSheet sheet;
    QCOMPARE(sheet.PDFType(), dkNormal);
    QCOMPARE(sheet.PDFRange(), rtEq);
    QCOMPARE(sheet.FixType(), feFixA);

    const TSheetView &view = sheet.View();
    QVERIFY(view.MeanLabelVisible);
    QVERIFY(view.SigmaLabelVisible);
    QVERIFY(!view.PLabelVisible);
    QVERIFY(!view.NLabelVisible);
    QVERIFY(view.SDevVisible);
    QCOMPARE(view.MeanHint, QStringLiteral("The Mean of the Normal Distribution"));
    QCOMPARE(view.SDevHint, QStringLiteral("The Standard Deviation of the Normal Distribution"));
    QCOMPARE(view.MeanKind, etReal);
    QCOMPARE(view.SDevKind, etPosReal);
    QCOMPARE(view.AKind, etReal);
    QCOMPARE(view.BKind, etReal);
    QVERIFY(view.BoundsEnabled);
    QVERIFY(view.CalcBtnEnabled);
    QVERIFY(!view.BVisible);
    QVERIFY(!view.FixTypeVisible);
    QCOMPARE(view.LabelACaption, CaptionA);
    // B is hidden at the start but already has its caption, so it is labelled correctly as soon as
    // a range with two bounds shows it.
    QCOMPARE(view.LabelBCaption, CaptionB);
    QCOMPARE(view.ResultLabelCaption, Probability);
    QCOMPARE(view.Picture, 0);
}

void TestPDFSheet::binomialAndBack() {
    TPDFSheet sheet;
    // The range is chosen before the distribution changes, to prove that it survives both changes.
    QVERIFY(sheet.PDFRangeClick(rtLeLt));
    QVERIFY(sheet.PDFTypeChange(dkBinomial));
    // This is a copy, because the sheet changes again below.
    const TSheetView binomial = sheet.View();
    QVERIFY(!binomial.MeanLabelVisible);
    QVERIFY(!binomial.SigmaLabelVisible);
    QVERIFY(binomial.PLabelVisible);
    QVERIFY(binomial.NLabelVisible);
    QVERIFY(binomial.SDevVisible);
    QCOMPARE(binomial.MeanKind, etPosReal);
    QCOMPARE(binomial.SDevKind, etPositive);
    QCOMPARE(binomial.AKind, etPositive);
    QCOMPARE(binomial.BKind, etPositive);
    // The range has number 7, and 7 + 6 gives the discrete picture.
    QCOMPARE(binomial.Picture, 13);
    QVERIFY(binomial.BVisible);

    QVERIFY(sheet.PDFTypeChange(dkNormal));
    const TSheetView normal = sheet.View();
    QVERIFY(normal.MeanLabelVisible);
    QVERIFY(normal.SigmaLabelVisible);
    QVERIFY(!normal.PLabelVisible);
    QVERIFY(!normal.NLabelVisible);
    QCOMPARE(normal.MeanKind, etReal);
    QCOMPARE(normal.SDevKind, etPosReal);
    QCOMPARE(normal.AKind, etReal);
    QCOMPARE(normal.BKind, etReal);
    // Back at the normal distribution the same range uses its class picture, 3 for between.
    QCOMPARE(normal.Picture, 3);
    QCOMPARE(normal.MeanHint, QStringLiteral("The Mean of the Normal Distribution"));
}

void TestPDFSheet::poissonKeepsSDevSettings_data() {
    QTest::addColumn<TDistributionKind>("before");
    QTest::addColumn<TEditType>("sDevKind");
    QTest::addColumn<QString>("sDevHint");

    // After the binomial distribution the field keeps an integer kind, after the two normal kinds
    // a positive real one, so the expected values differ by row although the final distribution is
    // the same.
    QTest::newRow("after binomial")
        << dkBinomial << etPositive << "The Number of Trials. Must be a Positive Integer";
    QTest::newRow("after normal") << dkNormal << etPosReal
                                  << "The Standard Deviation of the Normal Distribution";
    QTest::newRow("after inverse normal")
        << dkInverseNormal << etPosReal << "The Standard Deviation of the Normal Distribution";
}

// The Poisson distribution hides SDev and leaves its kind and hint as they were.
void TestPDFSheet::poissonKeepsSDevSettings() {
    QFETCH(TDistributionKind, before);
    QFETCH(TEditType, sDevKind);
    QFETCH(QString, sDevHint);

    TPDFSheet sheet;
    // The result is not checked: in the row that starts from the normal distribution this selects
    // what is already selected and returns false.
    sheet.PDFTypeChange(before);
    QVERIFY(sheet.PDFTypeChange(dkPoisson));
    const TSheetView &view = sheet.View();
    QVERIFY(!view.SDevVisible);
    QVERIFY(view.MeanLabelVisible);
    QVERIFY(!view.SigmaLabelVisible);
    QVERIFY(!view.PLabelVisible);
    QVERIFY(!view.NLabelVisible);
    // The table has no value for these two under Poisson, so they must still be those of the
    // distribution chosen before.
    QCOMPARE(view.SDevKind, sDevKind);
    QCOMPARE(view.SDevHint, sDevHint);
    QCOMPARE(view.MeanHint, QStringLiteral("Average Number of Successes in given Time Period"));
    QCOMPARE(view.AKind, etPositive);
}

void TestPDFSheet::inverseNormalCaptions() {
    TPDFSheet sheet;
    QVERIFY(sheet.PDFTypeChange(dkInverseNormal));
    QVERIFY(sheet.PDFRangeClick(rtGt));
    const TSheetView &view = sheet.View();
    // For P(X > A) the user enters a probability in the first field and gets A as the answer, so
    // the two captions trade places. With one bound there is no end to fix, and the group stays
    // hidden.
    QCOMPARE(view.LabelACaption, Probability);
    QCOMPARE(view.ResultLabelCaption, CaptionA);
    QVERIFY(!view.BVisible);
    QVERIFY(!view.FixTypeVisible);
    QCOMPARE(view.Picture, 2);

    // Back to a probability distribution, the captions are the plain ones again.
    QVERIFY(sheet.PDFTypeChange(dkPoisson));
    // View() is called again so that the state after the change is read.
    QCOMPARE(sheet.View().LabelACaption, CaptionA);
    QCOMPARE(sheet.View().ResultLabelCaption, Probability);
}

void TestPDFSheet::fixedEndSwapsCaptions() {
    TPDFSheet sheet;
    sheet.PDFTypeChange(dkInverseNormal);
    // The range is still P(X = A) and the group is hidden, yet the choice must be accepted and
    // remembered until a range with two bounds uses it.
    QVERIFY(sheet.FixTypeClick(feFixB));
    QVERIFY(sheet.PDFRangeClick(rtOutLtGt));
    QVERIFY(sheet.View().FixTypeVisible);
    QVERIFY(sheet.View().BVisible);
    // With B fixed, the B field keeps its own name and the answer is A. The call below turns
    // exactly these two around and leaves the probability caption alone.
    QCOMPARE(sheet.View().LabelBCaption, CaptionB);
    QCOMPARE(sheet.View().ResultLabelCaption, CaptionA);

    // Changing the fixed end is a change of configuration: the answer must go.
    QVERIFY(sheet.FixTypeClick(feFixA));
    QCOMPARE(sheet.View().LabelBCaption, CaptionA);
    QCOMPARE(sheet.View().ResultLabelCaption, CaptionB);
    QCOMPARE(sheet.View().LabelACaption, Probability);
}

void TestPDFSheet::pictureFollowsDistributionAndRange_data() {
    QTest::addColumn<TDistributionKind>("kind");
    QTest::addColumn<TRangeType>("range");
    QTest::addColumn<int>("picture");

    // Normal kinds map through the range class, so 7 gives 3 and 10 gives 4. Discrete kinds add 6,
    // so 7 gives 13, and 0 and 12 give the first and last discrete pictures, 6 and 18.
    QTest::newRow("normal 7") << dkNormal << rtLeLt << 3;
    QTest::newRow("binomial 7") << dkBinomial << rtLeLt << 13;
    QTest::newRow("poisson 0") << dkPoisson << rtEq << 6;
    QTest::newRow("poisson 12") << dkPoisson << rtOutLeGe << 18;
    QTest::newRow("inverse 10") << dkInverseNormal << rtOutLtGe << 4;
}

void TestPDFSheet::pictureFollowsDistributionAndRange() {
    QFETCH(TDistributionKind, kind);
    QFETCH(TRangeType, range);
    QFETCH(int, picture);

    // Either order of choosing gives the same picture.
    TPDFSheet rangeFirst;
    // The results are ignored on purpose: rows with the start distribution or the start range
    // select nothing new and return false.
    rangeFirst.PDFRangeClick(range);
    rangeFirst.PDFTypeChange(kind);
    QCOMPARE(rangeFirst.View().Picture, picture);

    // A second, fresh sheet is needed, since the first already holds both selections.
    TPDFSheet kindFirst;
    kindFirst.PDFTypeChange(kind);
    kindFirst.PDFRangeClick(range);
    QCOMPARE(kindFirst.View().Picture, picture);
}

void TestPDFSheet::captionClick() {
    TPDFSheet sheet;
    // The label's tag is the number of its range, so passing the enum value, here 12, is the same
    // as a click on that caption.
    QVERIFY(sheet.VKMLabel8Click(rtOutLeGe));
    QCOMPARE(sheet.PDFRange(), rtOutLeGe);
    QVERIFY(sheet.View().BVisible);

    // The caption "P(X = A)" carries tag 0.
    QVERIFY(sheet.VKMLabel8Click(0));
    QCOMPARE(sheet.PDFRange(), rtEq);
    QVERIFY(!sheet.View().BVisible);

    // The caption of the range already selected, and tags that name no range, change nothing.
    QVERIFY(!sheet.VKMLabel8Click(0));
    // Minus one and 13 lie just outside the valid tags 0 to 12. They must be turned down without
    // disturbing the current range, which is checked afterwards.
    QVERIFY(!sheet.VKMLabel8Click(-1));
    QVERIFY(!sheet.VKMLabel8Click(RangeTypeCount));
    QCOMPARE(sheet.PDFRange(), rtEq);
}

void TestPDFSheet::unchangedSelectionChangesNothing() {
    TPDFSheet sheet;
    // These are the start values, so all three calls must report no change. The same is then
    // repeated with values set by the test, to show that the comparison is with the current
    // selection and not with the defaults.
    QVERIFY(!sheet.PDFTypeChange(dkNormal));
    QVERIFY(!sheet.PDFRangeClick(rtEq));
    QVERIFY(!sheet.FixTypeClick(feFixA));
    QVERIFY(sheet.PDFTypeChange(dkBinomial));
    QVERIFY(!sheet.PDFTypeChange(dkBinomial));
    QVERIFY(sheet.PDFRangeClick(rtLt));
    QVERIFY(!sheet.PDFRangeClick(rtLt));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without it the meta-object code would be missing at link time.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFSheet)
#include "tst_pdfsheet.moc"
