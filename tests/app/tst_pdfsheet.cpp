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

// Checks the analysis sheet on three levels: the tables and conversions behind it, the view that
// shows their texts, and the TPDFSheet model that reacts to choices. The table tests call
// DistributionConfig and RangeConfig directly, which report optional values, while the model tests
// go through calls such as PDFTypeChange and PDFRangeClick and then read the settled state from
// View. Those calls return whether anything changed, which many tests rely on. Entries, range
// types and fixed ends are all passed around as indexes, so their numbering is pinned down here
// too.
Q_DECLARE_METATYPE(TSheetEntry)
Q_DECLARE_METATYPE(TRangeType)
Q_DECLARE_METATYPE(TRangeClass)
Q_DECLARE_METATYPE(TSheetControl)
Q_DECLARE_METATYPE(TEditType)
Q_DECLARE_METATYPE(std::optional<TFixEnd>)
Q_DECLARE_METATYPE(std::optional<TEditType>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The three captions that trade places: a probability question shows A, B and this as the result,
// a bound question moves it to the first field.
const QString Probability = QStringLiteral("Probability :");
const QString CaptionA = QStringLiteral("A :");
const QString CaptionB = QStringLiteral("B :");

// The continuous pictures by range type: one per range class.
constexpr int ClassPicture[RangeTypeCount] = {0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

// The first four entries, in the chooser's numbering.
constexpr int NormalEntry = 0;
// Shares the table row of entry 0 and differs only in asking for a bound, so a row number alone
// cannot tell these two entries apart.
constexpr int InverseEntry = 1;
constexpr int BinomialEntry = 2;
constexpr int PoissonEntry = 3;

// The entry of a row of the table by its command-line name.
int EntryNamed(const char *name) {
    // Bound entries are passed over, so "normal" gives 0 and not 1. The name is compared by its
    // characters through QByteArray, not by its address. An unknown name gives -1, which
    // EntryFromIndex turns into no entry, so the rows below have to use names from the table.
    const std::vector<TSheetEntry> &entries = SheetEntries();
    for (int i = 0; i < int(entries.size()); ++i)
        if (!entries[i].Bound && QByteArray(Distributions()[entries[i].Row].Name) == name)
            return i;
    return -1;
}

// Gives the generated rows of rangeConfig_data distinct names, with a word of its own for the case
// in which neither end is selected.
const char *FixName(std::optional<TFixEnd> end) {
    if (!end)
        return "no fix";
    return *end == feFixA ? "Fix A" : "Fix B";
}

} // namespace

// The slots with a _data partner run once per row; the others build their own sheet and walk
// through a sequence of choices on it.
class TestPDFSheet : public QObject {
    Q_OBJECT

private slots:
    // Settings are put back before each test and each row, so no run starts from what an earlier
    // one left.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void rangeTypes_data();
    void rangeTypes();
    void indexConversions();
    void sheetShowsTheModelsTexts();
    void controls_data();
    void controls();
    void distributionConfig_data();
    void distributionConfig();
    void everyRowHasItsFields();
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
    void questionChoice();
};

// The row names are the numbers of the range types. The captions write ≤ as ^L and ≥ as ^G, unlike
// the printed report, which has the signs themselves. From range 1 on the label number is the
// range plus 7, so 12 gives VKMLabel19; range 0 does not follow that and has VKMLabel5.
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
    // The enumerator's value has to be its index, because the controls report plain numbers.
    QCOMPARE(RangeTypeFromIndex(int(range)), std::optional<TRangeType>(range));
    // Continuous pictures are numbered by range class, 0 to 4, and discrete ones by range type
    // plus 6, so 6 to 18. For rtLeLt, number 7 in class 3, that gives picture 3 or 13.
    QCOMPARE(PictureFor(false, range), int(rangeClass));
    QCOMPARE(PictureFor(true, range), int(range) + 6);
}

void TestPDFSheet::indexConversions() {
    // The first four entries keep their numbers: the normal row, its bound entry, then the
    // binomial and Poisson rows; fifteen in all.
    QCOMPARE(SheetEntries().size(), std::size_t(15));
    // The name "normal" comes twice because entries 0 and 1 use the same row; the check on Bound
    // is what separates them.
    const char *const names[] = {"normal", "normal", "binomial", "poisson"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QByteArray(Distributions()[EntryFromIndex(i)->Row].Name), QByteArray(names[i]));
        QCOMPARE(EntryFromIndex(i)->Bound, i == InverseEntry);
    }
    // The valid indexes are 0 to 14 for entries, 0 to 12 for range types and 0 to 1 for fixed
    // ends. The values just outside on both sides, among them the -1 that Qt uses for no
    // selection, have to give an empty optional.
    QVERIFY(!EntryFromIndex(-1));
    QVERIFY(!EntryFromIndex(15));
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
    // Declared before the view, which takes it by reference, so that it is destroyed after the
    // view.
    QAction calculate(nullptr);
    TPDFSheetView view(calculate);
    auto *chooser = view.findChild<QComboBox *>(ControlName(scPDFType));
    QVERIFY(chooser);
    // The entries in their order, the groups after the first four headed by their names, which
    // cannot be chosen.
    QStringList expected;
    // A heading is expected once, in front of the first entry of its group, and the classic
    // entries get none.
    for (const TSheetEntry &entry : SheetEntries()) {
        if (EntryGroup(entry) != egClassic && !expected.contains(GroupHeading(EntryGroup(entry))))
            expected << GroupHeading(EntryGroup(entry));
        expected << EntryCaption(entry);
    }
    QStringList shown;
    for (int i = 0; i < chooser->count(); ++i) {
        shown << chooser->itemText(i);
        const bool heading =
            shown.last() == GroupHeading(egContinuous) || shown.last() == GroupHeading(egDiscrete);
        // An item without any flags can be neither selected nor highlighted. Entries must not have
        // this state, so the comparison works in both directions.
        QCOMPARE(chooser->model()->flags(chooser->model()->index(i, 0)) == Qt::NoItemFlags,
                 heading);
    }
    QCOMPARE(shown, expected);
    QCOMPARE(shown.mid(0, 4), QStringList({"Normal Distribution", "Inverse Normal Distribution",
                                           "Binomial Distribution", "Poisson Distribution"}));
    // The heading takes up a row of the chooser: entry 4 is therefore shown at row 5, and from
    // there on a chooser row is not the same number as the entry.
    QCOMPARE(shown.at(4), QStringLiteral("Continuous"));
    // The whole list, headings included, has to open without scrolling.
    QVERIFY(chooser->maxVisibleItems() >= chooser->count());
    for (int r = 0; r < RangeTypeCount; ++r) {
        const std::optional<TRangeType> range = RangeTypeFromIndex(r);
        QVERIFY(range);
        // The labels are found by object name, so the names in rangeTypes_data have to match those
        // the view gives its labels.
        auto *caption = view.findChild<TVKMLabel *>(RangeLabelName(*range));
        QVERIFY(caption);
        QCOMPARE(caption->text(), RangeCaption(*range));
    }
    // findChildren lists children in the order in which they were added, so the position in this
    // list stands for the index of the fixed end.
    const QList<QRadioButton *> ends =
        view.findChild<QGroupBox *>(ControlName(scFixType))->findChildren<QRadioButton *>();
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
    // findChildren looks at descendants only, so the view itself is added by hand when it carries
    // the name, as for the sheet's own row. Exactly one match is required: none means a missing
    // control, two a name used twice.
    QList<QWidget *> named = view.findChildren<QWidget *>(ControlName(control));
    if (view.objectName() == ControlName(control))
        named.append(&view);
    QCOMPARE(named.size(), 1);
    QWidget *widget = named.first();
    QCOMPARE(HelpContextOf(widget), HelpContext(control));
    // Without this a control with no topic would pass, since 0 on both sides compares equal.
    QVERIFY(HelpContext(control) > 0);
    // An empty fixed hint means there is no constant text to compare, so the tooltip is left
    // unchecked for that control.
    if (!FixedHint(control).isEmpty())
        QCOMPARE(widget->toolTip(), FixedHint(control));
}

void TestPDFSheet::distributionConfig_data() {
    QTest::addColumn<int>("entry");
    // Per field (Mean, SDev, Param3): its caption, hint and kind, empty or -1 where the row has
    // no parameter there (the field is hidden and keeps what it had).
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("hints");
    // Kept as plain numbers rather than TEditType, since -1 has to stand for a field without a
    // kind.
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<TEditType>("boundKind");

    const QString normalMean = QStringLiteral("The Mean of the Normal Distribution");
    const QString normalSDev = QStringLiteral("The Standard Deviation of the Normal Distribution");
    QTest::newRow("normal") << NormalEntry << QStringList{"Mean (^m):", "Standard Dev (^s):", ""}
                            << QStringList{normalMean, normalSDev, ""}
                            << QList<int>{etReal, etPosReal, -1} << etReal;
    // Same values as the row above, because the configuration depends on the table row and not on
    // whether a bound is asked for.
    QTest::newRow("inverse normal")
        << InverseEntry << QStringList{"Mean (^m):", "Standard Dev (^s):", ""}
        << QStringList{normalMean, normalSDev, ""} << QList<int>{etReal, etPosReal, -1} << etReal;
    // The first field is p and the second n, the reverse of the order in which the row holds these
    // parameters. Putting them in row order here would swap the two fields.
    QTest::newRow("binomial") << BinomialEntry << QStringList{"p :", "n :", ""}
                              << QStringList{"The Probability of Success. Must be in [0, 1]",
                                             "The Number of Trials. Must be a Positive Integer", ""}
                              << QList<int>{etPosReal, etPositive, -1} << etPositive;
    QTest::newRow("poisson") << PoissonEntry << QStringList{"Mean (^m):", "", ""}
                             << QStringList{"Average Number of Successes in given Time Period", "",
                                            ""}
                             << QList<int>{etPosReal, -1, -1} << etPositive;
    QTest::newRow("t") << EntryNamed("t") << QStringList{"Degrees of freedom (ν):", "", ""}
                       << QStringList{"The Degrees of Freedom ν. Must be above 0", "", ""}
                       << QList<int>{etPosReal, -1, -1} << etReal;
    QTest::newRow("uniform") << EntryNamed("uniform")
                             << QStringList{"Lower end (a):", "Upper end (b):", ""}
                             << QStringList{"The Lower End a of the Interval",
                                            "The Upper End b of the Interval. Must be above a", ""}
                             << QList<int>{etReal, etReal, -1} << etReal;
    QTest::newRow("lognormal") << EntryNamed("lognormal")
                               << QStringList{"Log mean (^m):", "Log std dev (^s):", ""}
                               << QStringList{"The Mean μ of the Logarithm of X",
                                              "The Standard Deviation σ of the Logarithm of X. "
                                              "Must be above 0",
                                              ""}
                               << QList<int>{etReal, etPosReal, -1} << etReal;
    QTest::newRow("negative binomial")
        << EntryNamed("negbinomial") << QStringList{"r :", "p :", ""}
        << QStringList{"The Number of Successes r. Must be above 0",
                       "The Probability of Success. Must be in (0, 1]", ""}
        << QList<int>{etPosReal, etPosReal, -1} << etPositive;
    // The one row here that fills all three fields. All three are counts, so they share the kind
    // of the bounds.
    QTest::newRow("hypergeometric")
        << EntryNamed("hypergeometric") << QStringList{"N :", "K :", "n :"}
        << QStringList{"The Size N of the Population. Must be a Positive Integer",
                       "The Number K of Successes in the Population. Must be from 0 to N",
                       "The Number n of Draws. Must be from 0 to N"}
        << QList<int>{etPositive, etPositive, etPositive} << etPositive;
}

void TestPDFSheet::distributionConfig() {
    QFETCH(int, entry);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, hints);
    QFETCH(QList<int>, kinds);
    QFETCH(TEditType, boundKind);

    // Only the row of the entry is passed on.
    const TDistributionConfig config = DistributionConfig(EntryFromIndex(entry)->Row);
    for (int i = 0; i < SheetFieldCount; ++i) {
        const TFieldConfig &field = config.Fields[i];
        // An absent caption, hint or kind is turned into the empty text or -1 of the data rows.
        // Visibility has no column of its own: a field is expected to show exactly when its
        // caption is not empty.
        QCOMPARE(field.Visible, !captions[i].isEmpty());
        QCOMPARE(field.Caption.value_or(QString()), captions[i]);
        QCOMPARE(field.Hint.value_or(QString()), hints[i]);
        QCOMPARE(field.Kind ? int(*field.Kind) : -1, kinds[i]);
    }
    QCOMPARE(config.BoundKind, boundKind);
}

// Every row's parameters go into fields of their own, and every row's caption and hint is there.
void TestPDFSheet::everyRowHasItsFields() {
    // Walks the table itself instead of a list of names, so a row added later is checked without
    // any change here.
    for (int row = 0; row < int(Distributions().size()); ++row) {
        const TDistribution &dist = Distributions()[row];
        const TDistributionConfig config = DistributionConfig(row);
        int shown = 0;
        for (const TFieldConfig &field : config.Fields)
            if (field.Visible) {
                // The optionals are read only for a visible field, since a hidden one may have
                // none. The message names the row at fault.
                ++shown;
                QVERIFY2(!field.Caption->isEmpty() && !field.Hint->isEmpty(), dist.Name);
            }
        // If two parameters were given the same field, fewer fields than parameters would be
        // visible, so equal counts show that each has its own.
        QCOMPARE(shown, int(dist.Parameters.size()));
        // Bounds of a discrete row are counts, those of a continuous one can be any real number.
        QCOMPARE(config.BoundKind, dist.Discrete ? etPositive : etReal);
    }
}

// Every distribution, range type and fixed end (including none selected).
// Every row asked for a probability and for a bound, every range type and fixed end (including
// none selected).
void TestPDFSheet::rangeConfig_data() {
    // The expected values are built by loops: 13 range types, 3 states of the fixed end and 2
    // questions make 78 rows for each distribution. TSheetEntry is written out by hand, so rows
    // without a bound entry in the chooser are also asked for a bound.
    QTest::addColumn<TSheetEntry>("entry");
    QTest::addColumn<TRangeType>("range");
    QTest::addColumn<std::optional<TFixEnd>>("fixEnd");
    QTest::addColumn<bool>("bVisible");
    QTest::addColumn<bool>("fixTypeVisible");
    QTest::addColumn<QString>("labelA");
    QTest::addColumn<std::optional<QString>>("labelB");
    QTest::addColumn<std::optional<QString>>("resultLabel");
    QTest::addColumn<int>("picture");

    const std::optional<TFixEnd> ends[] = {feFixA, feFixB, std::nullopt};
    for (int row = 0; row < int(Distributions().size()); ++row) {
        const TDistribution &dist = Distributions()[row];
        for (int r = 0; r < RangeTypeCount; ++r) {
            const auto range = static_cast<TRangeType>(r);
            // Range types 0 to 4 use A alone; the two-bound ones start with rtLtLt, number 5.
            const bool twoBounds = r >= 5;
            // The continuous pictures go by range class, the discrete ones by range type.
            const int picture = dist.Discrete ? r + 6 : ClassPicture[r];
            for (const std::optional<TFixEnd> &end : ends) {
                // A probability: the fixed end plays no part.
                QTest::addRow("%s r%d %s", dist.Name, r, FixName(end))
                    << TSheetEntry{row, false} << range << end << twoBounds << false << CaptionA
                    << std::optional<QString>(CaptionB) << std::optional<QString>(Probability)
                    << picture;
                // A bound: the probability goes into A; a two-bound range shows the fixed-end
                // group, B holds the fixed end and the answer is the other end.
                std::optional<QString> labelB = CaptionB;
                // The defaults fit a one-bound range and also a two-bound one with B fixed: B
                // keeps its caption and the answer is A. Only the other two cases need a change.
                std::optional<QString> result = CaptionA;
                // With A fixed, the second field takes in A and the answer is B, so both captions
                // swap.
                if (twoBounds && end == feFixA) {
                    labelB = CaptionA;
                    result = CaptionB;
                } else if (twoBounds && !end) {
                    // With no end selected it is open which end the field holds and which one is
                    // the answer, so the configuration gives neither caption.
                    labelB.reset();
                    result.reset();
                }
                QTest::addRow("%s bound r%d %s", dist.Name, r, FixName(end))
                    << TSheetEntry{row, true} << range << end << twoBounds << twoBounds
                    << Probability << labelB << result << picture;
            }
        }
    }
}

void TestPDFSheet::rangeConfig() {
    QFETCH(TSheetEntry, entry);
    QFETCH(TRangeType, range);
    QFETCH(std::optional<TFixEnd>, fixEnd);
    QFETCH(bool, bVisible);
    QFETCH(bool, fixTypeVisible);
    QFETCH(QString, labelA);
    QFETCH(std::optional<QString>, labelB);
    QFETCH(std::optional<QString>, resultLabel);
    QFETCH(int, picture);

    const TRangeConfig config = RangeConfig(entry, range, fixEnd);
    QVERIFY(config.BoundsEnabled);
    QVERIFY(config.CalcBtnEnabled);
    // Compared as optionals on purpose: an empty one differs from one that holds false, so a
    // setting left out cannot pass for "hidden".
    QCOMPARE(config.BVisible, std::optional<bool>(bVisible));
    QCOMPARE(config.FixTypeVisible, std::optional<bool>(fixTypeVisible));
    QCOMPARE(config.LabelACaption, std::optional<QString>(labelA));
    QCOMPARE(config.LabelBCaption, labelB);
    QCOMPARE(config.ResultLabelCaption, resultLabel);
    QCOMPARE(config.Picture, std::optional<int>(picture));
}

// With no range selected only the two enabled flags are given, both false. The other members are
// optionals, so the negation checks that they hold no value at all, not that they hold false or 0.
void TestPDFSheet::rangeConfigWithoutRange() {
    for (const TSheetEntry &entry : SheetEntries()) {
        const TRangeConfig config = RangeConfig(entry, std::nullopt, feFixA);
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
    // No call is made on the sheet, which makes this the state its constructor leaves with fresh
    // settings. It is the baseline that the tests below start from.
    const TPDFSheet sheet;
    QCOMPARE(sheet.PDFType(), NormalEntry);
    QVERIFY(!sheet.Bound());
    QCOMPARE(sheet.PDFRange(), rtEq);
    QCOMPARE(sheet.FixType(), feFixA);

    const TSheetView &view = sheet.View();
    QVERIFY(view.Fields[sfMean].Visible);
    QVERIFY(view.Fields[sfSDev].Visible);
    QVERIFY(!view.Fields[sfParam3].Visible);
    QCOMPARE(view.Fields[sfMean].Caption, QStringLiteral("Mean (^m):"));
    QCOMPARE(view.Fields[sfSDev].Caption, QStringLiteral("Standard Dev (^s):"));
    QCOMPARE(view.Fields[sfMean].Hint, QStringLiteral("The Mean of the Normal Distribution"));
    QCOMPARE(view.Fields[sfSDev].Hint,
             QStringLiteral("The Standard Deviation of the Normal Distribution"));
    QCOMPARE(view.Fields[sfMean].Kind, etReal);
    QCOMPARE(view.Fields[sfSDev].Kind, etPosReal);
    QCOMPARE(view.AKind, etReal);
    QCOMPARE(view.BKind, etReal);
    QCOMPARE(view.AnswerKind, etReal);
    QVERIFY(view.BoundsEnabled);
    QVERIFY(view.CalcBtnEnabled);
    // The starting range is P(X = A), a single bound, so B is hidden; its caption and kind are
    // filled in all the same.
    QVERIFY(!view.BVisible);
    QVERIFY(!view.FixTypeVisible);
    QCOMPARE(view.LabelACaption, CaptionA);
    QCOMPARE(view.LabelBCaption, CaptionB);
    QCOMPARE(view.ResultLabelCaption, Probability);
    QCOMPARE(view.Picture, 0);
}

void TestPDFSheet::binomialAndBack() {
    TPDFSheet sheet;
    // The range is chosen first and has to survive both changes of distribution. It is number 7,
    // so the binomial picture is 7 + 6 = 13 and the normal one is that of its class, 3.
    QVERIFY(sheet.PDFRangeClick(rtLeLt));
    QVERIFY(sheet.PDFTypeChange(BinomialEntry));
    const TSheetView binomial = sheet.View();
    QCOMPARE(binomial.Fields[sfMean].Caption, QStringLiteral("p :"));
    QCOMPARE(binomial.Fields[sfSDev].Caption, QStringLiteral("n :"));
    QVERIFY(binomial.Fields[sfSDev].Visible);
    QCOMPARE(binomial.Fields[sfMean].Kind, etPosReal);
    QCOMPARE(binomial.Fields[sfSDev].Kind, etPositive);
    // A change of distribution also changes the kind of the bound fields, to counts for a discrete
    // row and back to reals below.
    QCOMPARE(binomial.AKind, etPositive);
    QCOMPARE(binomial.BKind, etPositive);
    QCOMPARE(binomial.Picture, 13);
    QVERIFY(binomial.BVisible);

    QVERIFY(sheet.PDFTypeChange(NormalEntry));
    const TSheetView normal = sheet.View();
    QCOMPARE(normal.Fields[sfMean].Caption, QStringLiteral("Mean (^m):"));
    QCOMPARE(normal.Fields[sfSDev].Caption, QStringLiteral("Standard Dev (^s):"));
    QCOMPARE(normal.Fields[sfMean].Kind, etReal);
    QCOMPARE(normal.Fields[sfSDev].Kind, etPosReal);
    QCOMPARE(normal.AKind, etReal);
    QCOMPARE(normal.BKind, etReal);
    QCOMPARE(normal.Picture, 3);
    QCOMPARE(normal.Fields[sfMean].Hint, QStringLiteral("The Mean of the Normal Distribution"));
}

// The expected kind and hint are those of the distribution chosen before, because the Poisson row
// has no second parameter to replace them with.
void TestPDFSheet::poissonKeepsSDevSettings_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<TEditType>("sDevKind");
    QTest::addColumn<QString>("sDevHint");

    QTest::newRow("after binomial")
        << BinomialEntry << etPositive << "The Number of Trials. Must be a Positive Integer";
    QTest::newRow("after normal") << NormalEntry << etPosReal
                                  << "The Standard Deviation of the Normal Distribution";
    QTest::newRow("after inverse normal")
        << InverseEntry << etPosReal << "The Standard Deviation of the Normal Distribution";
}

// The Poisson distribution hides SDev and leaves its kind and hint as they were.
void TestPDFSheet::poissonKeepsSDevSettings() {
    QFETCH(int, before);
    QFETCH(TEditType, sDevKind);
    QFETCH(QString, sDevHint);

    TPDFSheet sheet;
    // The result is not checked, since a new sheet already stands on the normal entry and the call
    // then reports no change.
    sheet.PDFTypeChange(before);
    QVERIFY(sheet.PDFTypeChange(PoissonEntry));
    const TSheetView &view = sheet.View();
    QVERIFY(!view.Fields[sfSDev].Visible);
    QVERIFY(view.Fields[sfMean].Visible);
    QCOMPARE(view.Fields[sfMean].Caption, QStringLiteral("Mean (^m):"));
    QCOMPARE(view.Fields[sfSDev].Kind, sDevKind);
    QCOMPARE(view.Fields[sfSDev].Hint, sDevHint);
    QCOMPARE(view.Fields[sfMean].Hint,
             QStringLiteral("Average Number of Successes in given Time Period"));
    QCOMPARE(view.AKind, etPositive);
}

// The normal row is continuous, so rtGt shows the picture of its class, 2, for the bound question
// as well.
void TestPDFSheet::inverseNormalCaptions() {
    TPDFSheet sheet;
    QVERIFY(sheet.PDFTypeChange(InverseEntry));
    QVERIFY(sheet.PDFRangeClick(rtGt));
    const TSheetView &view = sheet.View();
    QCOMPARE(view.LabelACaption, Probability);
    QCOMPARE(view.ResultLabelCaption, CaptionA);
    QVERIFY(!view.BVisible);
    QVERIFY(!view.FixTypeVisible);
    QCOMPARE(view.Picture, 2);

    // Back to a probability distribution, the captions are the plain ones again.
    QVERIFY(sheet.PDFTypeChange(PoissonEntry));
    QCOMPARE(sheet.View().LabelACaption, CaptionA);
    QCOMPARE(sheet.View().ResultLabelCaption, Probability);
}

void TestPDFSheet::fixedEndSwapsCaptions() {
    TPDFSheet sheet;
    sheet.PDFTypeChange(InverseEntry);
    // The fixed end is set while the range still has one bound and its group is hidden. It counts
    // as a change and is remembered, and takes effect as soon as the two-bound range is chosen.
    QVERIFY(sheet.FixTypeClick(feFixB));
    QVERIFY(sheet.PDFRangeClick(rtOutLtGt));
    QVERIFY(sheet.View().FixTypeVisible);
    QVERIFY(sheet.View().BVisible);
    QCOMPARE(sheet.View().LabelBCaption, CaptionB);
    QCOMPARE(sheet.View().ResultLabelCaption, CaptionA);

    // Changing the fixed end is a change of configuration: the answer must go.
    QVERIFY(sheet.FixTypeClick(feFixA));
    QCOMPARE(sheet.View().LabelBCaption, CaptionA);
    QCOMPARE(sheet.View().ResultLabelCaption, CaptionB);
    // The first field holds the probability whichever end is fixed; only the other two captions
    // trade places.
    QCOMPARE(sheet.View().LabelACaption, Probability);
}

// The numbers in the row names are range types. The continuous rows expect the class, so 7 gives 3
// and 10 gives 4, and the discrete ones expect the type plus 6, so 0, 7 and 12 give 6, 13 and 18.
void TestPDFSheet::pictureFollowsDistributionAndRange_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<TRangeType>("range");
    QTest::addColumn<int>("picture");

    QTest::newRow("normal 7") << NormalEntry << rtLeLt << 3;
    QTest::newRow("binomial 7") << BinomialEntry << rtLeLt << 13;
    QTest::newRow("poisson 0") << PoissonEntry << rtEq << 6;
    QTest::newRow("poisson 12") << PoissonEntry << rtOutLeGe << 18;
    QTest::newRow("inverse 10") << InverseEntry << rtOutLtGe << 4;
    QTest::newRow("gamma 7") << EntryNamed("gamma") << rtLeLt << 3;
    QTest::newRow("hypergeometric 7") << EntryNamed("hypergeometric") << rtLeLt << 13;
}

void TestPDFSheet::pictureFollowsDistributionAndRange() {
    QFETCH(int, kind);
    QFETCH(TRangeType, range);
    QFETCH(int, picture);

    // Either order of choosing gives the same picture.
    TPDFSheet rangeFirst;
    // The return values are ignored because some rows choose what a new sheet already has, such as
    // the normal entry or rtEq, and these calls then report no change.
    rangeFirst.PDFRangeClick(range);
    rangeFirst.PDFTypeChange(kind);
    QCOMPARE(rangeFirst.View().Picture, picture);

    TPDFSheet kindFirst;
    kindFirst.PDFTypeChange(kind);
    kindFirst.PDFRangeClick(range);
    QCOMPARE(kindFirst.View().Picture, picture);
}

void TestPDFSheet::captionClick() {
    TPDFSheet sheet;
    // The click passes on the caption's tag, a plain number equal to the range type, here 12.
    QVERIFY(sheet.VKMLabel8Click(rtOutLeGe));
    QCOMPARE(sheet.PDFRange(), rtOutLeGe);
    QVERIFY(sheet.View().BVisible);

    // The caption "P(X = A)" carries tag 0.
    QVERIFY(sheet.VKMLabel8Click(0));
    QCOMPARE(sheet.PDFRange(), rtEq);
    QVERIFY(!sheet.View().BVisible);

    // The caption of the range already selected, and tags that name no range, change nothing.
    QVERIFY(!sheet.VKMLabel8Click(0));
    QVERIFY(!sheet.VKMLabel8Click(-1));
    // The count, 13, is the first number past the last range type.
    QVERIFY(!sheet.VKMLabel8Click(RangeTypeCount));
    QCOMPARE(sheet.PDFRange(), rtEq);
}

// A call returns true only if the selection really changed. Each choice is tested against the
// starting state first, then again after a real change, so comparing with the default alone would
// not be enough to pass.
void TestPDFSheet::unchangedSelectionChangesNothing() {
    TPDFSheet sheet;
    QVERIFY(!sheet.PDFTypeChange(NormalEntry));
    QVERIFY(!sheet.PDFRangeClick(rtEq));
    QVERIFY(!sheet.FixTypeClick(feFixA));
    QVERIFY(!sheet.QuestionChange(false));
    QVERIFY(sheet.PDFTypeChange(BinomialEntry));
    QVERIFY(!sheet.PDFTypeChange(BinomialEntry));
    QVERIFY(!sheet.PDFTypeChange(-1));
    // Indexes just outside the 15 entries are refused and leave the binomial selected.
    QVERIFY(!sheet.PDFTypeChange(int(SheetEntries().size())));
    QVERIFY(sheet.PDFRangeClick(rtLt));
    QVERIFY(!sheet.PDFRangeClick(rtLt));
}

// The question is one choice for every row; for the normal row it is the same choice as the
// chooser's bound entry, and the two stay in step.
void TestPDFSheet::questionChoice() {
    TPDFSheet sheet;
    // For the normal row the question moves the chooser to the bound entry, and below it works the
    // other way: choosing either entry sets the question to match.
    QVERIFY(sheet.QuestionChange(true));
    QCOMPARE(sheet.PDFType(), InverseEntry);
    QCOMPARE(sheet.View().LabelACaption, Probability);
    QVERIFY(sheet.PDFTypeChange(NormalEntry));
    QVERIFY(!sheet.Bound());
    QVERIFY(sheet.PDFTypeChange(InverseEntry));
    QVERIFY(sheet.Bound());

    // A row without a bound entry of its own keeps its entry; a discrete bound is a whole number.
    const int geometric = EntryNamed("geometric");
    // The sheet was asking for a bound until here. Choosing an entry without one puts the question
    // back to a probability, whose answer is a real number.
    QVERIFY(sheet.PDFTypeChange(geometric));
    QVERIFY(!sheet.Bound());
    QCOMPARE(sheet.View().AnswerKind, etReal);
    QVERIFY(sheet.QuestionChange(true));
    // There is no bound entry to move to, so the chooser stays where it is and only the question,
    // the captions and the kind of the answer change.
    QCOMPARE(sheet.PDFType(), geometric);
    QCOMPARE(sheet.View().LabelACaption, Probability);
    QCOMPARE(sheet.View().ResultLabelCaption, CaptionA);
    QCOMPARE(sheet.View().AnswerKind, etInteger);
    QVERIFY(sheet.PDFRangeClick(rtLeLe));
    QVERIFY(sheet.View().FixTypeVisible);
    // The range still has two bounds, so it is the question alone that hides the fixed-end group
    // again.
    QVERIFY(sheet.QuestionChange(false));
    QVERIFY(!sheet.View().FixTypeVisible);
    QCOMPARE(sheet.View().ResultLabelCaption, Probability);
}

// As the class is declared in a source file, the moc output is included after it.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFSheet)
#include "tst_pdfsheet.moc"
