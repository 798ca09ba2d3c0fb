// The printed answer, read from the report's display list: its lines for every distribution,
// range type and fixed end, the range texts with their signs, the fonts and the empty lines.

#include "PDFPrint.h"
#include "StatPrint.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QMap>
#include <QTest>

// Draws an answer report into a display list and compares what the page says with the expected
// lines and fonts. A test builds a question with Shown or its short forms Normal, Binomial and
// Poisson, passes it through Draw, and reads the first page back with BodyItems or BodyLines. The
// expected body is put together from Head, the parameter and bound lines, Tail and Moments, so a
// blank line too many fails just as a wrong word does. The metatype declarations let the data
// functions use these types as test columns.
Q_DECLARE_METATYPE(TRangeType)
Q_DECLARE_METATYPE(TFixEnd)
Q_DECLARE_METATYPE(TShownQuestion)

namespace {

// Letter paper in inches with a quarter inch of margin on each side. The tests read line positions
// back from the report, so they share this one page description.
const TPageDescription Letter{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};
const QString Title = QStringLiteral("VKM Probability Distribution Function Analysis");

// The canvas is filled between Begin and Finish, and the report is taken out of it only after
// Finish. The canvas is local, so each call starts from a blank one and the caller gets a report
// that does not depend on it.
TReport Draw(const TAnswerReportData &data) {
    TReportCanvas canvas(Letter);
    canvas.Begin();
    PrintAnswerReport(canvas, data);
    canvas.Finish();
    return canvas.TakeReport();
}

// The body's text items, line by line from the body's top (title and footers left out).
QMap<double, QVector<TReportItem>> BodyItems(const TReport &report) {
    // The key is the top edge of an item, so the map sorts the lines from top to bottom. Pieces
    // share a line only if their tops are exactly equal; within a line they keep the order in
    // which they were drawn. The size 12 is what separates the body from the title, which is drawn
    // in 14.
    QMap<double, QVector<TReportItem>> lines;
    for (const TReportItem &item : report.Pages.first().Items)
        if (item.Kind == TReportItem::ikText && item.Font.Size == 12)
            lines[item.Rect.top()].append(item);
    return lines;
}

// The body as the reader sees it: one text per line, "" for an empty line.
QStringList BodyLines(const TReport &report) {
    // Empty lines leave no item behind, so they are worked out from the gaps between the lines
    // that do have text. Empty lines after the last text cannot be seen this way.
    const QMap<double, QVector<TReportItem>> lines = BodyItems(report);
    QStringList body;
    // Must agree with the place where the report starts its body, or the leading empty lines that
    // Head expects are counted wrongly.
    double y = TopMargin + 0.5; // where the frame starts the body
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        const double height = line.value().first().Rect.height();
        // Each step of one line height that still leaves the text more than half a line below y
        // counts as one empty line; the half absorbs rounding. With the first text two heights
        // below the start, the gaps are 2, 1 and 0 heights, which gives two empty strings.
        while (line.key() - y > height / 2) {
            body.append(QString());
            y += height;
        }
        QString text;
        // The pieces are joined without a separator, so a blank between a caption and its sign has
        // to be in the pieces themselves.
        for (const TReportItem &item : line.value())
            text += item.Text;
        body.append(text);
        // The next gap is measured from the bottom of this line, so lines that follow directly
        // have a gap near 0 and add no empty string.
        y = line.key() + height;
    }
    return body;
}

int RowNamed(const char *name) {
    // The index is the distance of the found row from the start of the table, so the name has to
    // be one that the table holds.
    return static_cast<int>(FindDistribution(name) - Distributions().data());
}

// A question of the row named Name as the sheet shows it: the parameters' values and texts in
// the row's order, A and B, and the answer's text.
TShownQuestion Shown(const char *name, bool bound, TRangeType range, TFixEnd fix,
                     const QVector<QPair<Extended, QString>> &params, bool exact = false) {
    // Numbers and texts are set independently and nothing is calculated here: the answer is the
    // same fixed text for each question. The report takes its lines from the texts and its moments
    // from the numbers, so a test that changes a parameter and looks at the moments must change
    // the number as well.
    TShownQuestion shown;
    shown.Question.Row = RowNamed(name);
    shown.Question.Bound = bound;
    shown.Question.Range = range;
    shown.Question.FixEnd = fix;
    shown.Question.Exact = exact;
    // Values go in by position, so the caller has to list them in the row's own order, which need
    // not be the order in which the report prints them.
    for (int i = 0; i < params.size(); ++i) {
        shown.Question.Params[std::size_t(i)] = params[i].first;
        shown.Params[std::size_t(i)].Text = params[i].second;
    }
    // Fixed bounds with a text for each. When the question asks for a bound, the same two fields
    // hold the probability and the fixed end, and the report only changes their captions.
    shown.Question.A = 1.25L;
    shown.Question.B = 2.75L;
    shown.A.Text = QStringLiteral("1.2500000");
    shown.B.Text = QStringLiteral("2.7500000");
    shown.Answer = QStringLiteral("0.8413447");
    return shown;
}

// The sheet's four entries with the fields' texts of the page's examples: the mean field 0.5
// (the normal mean, the binomial p, the Poisson mean), the deviation field 10 (the normal
// deviation, the binomial n).
TShownQuestion Normal(TRangeType range, TFixEnd fix, bool bound = false) {
    return Shown("normal", bound, range, fix, {{0.5L, "0.5000000"}, {10, "10"}});
}
// The row's order is n and then p, while the report prints p first; the binomial row of
// bodyLines_data checks that turn.
TShownQuestion Binomial(TRangeType range, TFixEnd fix) {
    return Shown("binomial", false, range, fix, {{10, "10"}, {0.5L, "0.5000000"}});
}
TShownQuestion Poisson(TRangeType range, TFixEnd fix) {
    return Shown("poisson", false, range, fix, {{0.5L, "0.5000000"}});
}

// Six lines come before the first parameter, which is why other tests find that parameter at index
// 6 of the body.
QStringList Head(const QString &distribution, const QString &range) {
    return {QString(),
            QString(),
            QStringLiteral("Distribution Type: ") + distribution,
            QString(),
            QStringLiteral("Range: ") + range,
            QString()};
}

// The result, then the moments (exact: mean n p = 5, variance n p (1 - p) = 2.5 and its root
// 1.58113883; the normal's 0.5, 100 and 10; the Poisson's 0.5, 0.5 and 0.70710678).
QStringList Tail(const QString &result, const QStringList &moments) {
    // The result stands two lines below its heading. With no moments the list ends there, and rows
    // that print "Values: exact" pass an empty list and add that line and the moments themselves,
    // since it belongs between the two.
    QStringList tail{QString(), QStringLiteral("Result"), QString(), result};
    if (!moments.isEmpty())
        tail += QStringList{QString(), QStringLiteral("Moments"), QString()} + moments;
    return tail;
}

QStringList Moments(const QString &mean, const QString &variance, const QString &sd) {
    return {QStringLiteral("Mean: ") + mean, QStringLiteral("Variance: ") + variance,
            QStringLiteral("Standard Deviation: ") + sd};
}

// The variance is the square of the deviation field: 10 gives 100. Neither the range nor the
// question affects it, so the probability and the inverse rows share this list.
const QStringList NormalMoments = Moments("0.5000000", "100.0000000", "10.0000000");

} // namespace

// Qt Test pairs each function with the _data function of the same name and runs it once per row. A
// _data function runs before init does, so its rows should not depend on settings.
class TestPDFPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetOwnerName(QStringLiteral("Ada Lovelace")); }
    // Runs before each row as well as before each plain test, so settings changed by one cannot
    // reach the next.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void bodyLines_data() {
        QTest::addColumn<TShownQuestion>("shown");
        QTest::addColumn<QStringList>("body");
        const QString normal = QStringLiteral("Normal Distribution");
        const QString inverse = QStringLiteral("Inverse Normal Distribution");
        const QStringList normalParameters{QStringLiteral("Mean (μ): 0.5000000"),
                                           QStringLiteral("Standard Deviation (σ): 10")};
        // With one bound the B field has a text but gets no line.
        QTest::addRow("normal, one bound")
            << Normal(rtLt, feFixA)
            << Head(normal, QStringLiteral("P (X < A)")) + normalParameters +
                   QStringList{QStringLiteral("A: 1.2500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"), NormalMoments);
        QTest::addRow("normal, outside with both signs")
            << Normal(rtOutLeGe, feFixB)
            << Head(normal, QStringLiteral("P (X ≤ A or X ≥ B)")) + normalParameters +
                   QStringList{QStringLiteral("A: 1.2500000"), QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"), NormalMoments);
        QTest::addRow("binomial: no blank after the colons, p before n")
            << Binomial(rtLeLe, feFixA)
            << Head(QStringLiteral("Binomial Distribution"), QStringLiteral("P (A ≤ X ≤ B)")) +
                   QStringList{QStringLiteral("Probability of Success (p):0.5000000"),
                               QStringLiteral("Number of Tests (n):10"),
                               QStringLiteral("A: 1.2500000"), QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"),
                        Moments("5.0000000", "2.5000000", "1.5811388"));
        // The range text has no blank before the ≥ here, unlike the one for rtOutLeGe above;
        // rangePieces_data holds the same spacing.
        QTest::addRow("poisson: one parameter")
            << Poisson(rtOutLtGe, feFixA)
            << Head(QStringLiteral("Poisson Distribution"), QStringLiteral("P (X < A or X≥ B)")) +
                   QStringList{QStringLiteral("Average Number of Successes in a given period (μ): "
                                              "0.5000000"),
                               QStringLiteral("A: 1.2500000"), QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"),
                        Moments("0.5000000", "0.5000000", "0.7071068"));
        // The sheet reuses its fields for a bound: the text in A is the probability, the one in B
        // is the fixed end, and the answer is the other end. With A fixed, 2.7500000 is therefore
        // printed as A and the answer as B; the next row swaps the two.
        QTest::addRow("inverse, two bounds, fix A")
            << Normal(rtLtLe, feFixA, true)
            << Head(inverse, QStringLiteral("P (A < X ≤ B)")) + normalParameters +
                   QStringList{QStringLiteral("Probability: 1.2500000"),
                               QStringLiteral("A: 2.7500000")} +
                   Tail(QStringLiteral("B: 0.8413447"), NormalMoments);
        QTest::addRow("inverse, two bounds, fix B")
            << Normal(rtLtLe, feFixB, true)
            << Head(inverse, QStringLiteral("P (A < X ≤ B)")) + normalParameters +
                   QStringList{QStringLiteral("Probability: 1.2500000"),
                               QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("A: 0.8413447"), NormalMoments);
        // A one-bound range has a single end to ask for, so the fixed end must make no difference
        // and no line for B may appear.
        for (TFixEnd fix : {feFixA, feFixB})
            QTest::addRow("inverse, one bound, fix %s", fix == feFixA ? "A" : "B")
                << Normal(rtGt, fix, true)
                << Head(inverse, QStringLiteral("P (X > A)")) + normalParameters +
                       QStringList{QStringLiteral("Probability: 1.2500000")} +
                       Tail(QStringLiteral("A: 0.8413447"), NormalMoments);

        // The other rows: a line per parameter with its caption and symbol from the table, and
        // always "Values: exact" (they have no classic formulas). Moments from mpmath: the t
        // distribution with 5 degrees of freedom has variance 5/3, deviation 1.29099444873581;
        // the hypergeometric N = 50, K = 10, n = 5 mean n K / N = 1, variance
        // n (K/N) (1 - K/N) (N - n) / (N - 1) = 36/49 = 0.734693877551, deviation 6/7.
        TShownQuestion t = Shown("t", false, rtGt, feFixA, {{5, "5.0000000"}});
        t.Question.A = 2;
        t.A.Text = QStringLiteral("2.0000000");
        t.Answer = QStringLiteral("0.0509697");
        QTest::addRow("Student t, a probability")
            << t
            << Head(QStringLiteral("Student t Distribution"), QStringLiteral("P (X > A)")) +
                   QStringList{QStringLiteral("Degrees of freedom (ν): 5.0000000"),
                               QStringLiteral("A: 2.0000000")} +
                   Tail(QStringLiteral("Probability: 0.0509697"), {}) +
                   QStringList{QStringLiteral("Values: exact"), QString(),
                               QStringLiteral("Moments"), QString()} +
                   Moments("0.0000000", "1.6666667", "1.2909944");
        // Bound is true, so A holds the probability 0.9 and B the fixed end 1, printed as "A: 1",
        // while the answer 3 is printed as B.
        TShownQuestion hyper =
            Shown("hypergeometric", true, rtLeLe, feFixA, {{50, "50"}, {10, "10"}, {5, "5"}});
        hyper.Question.A = 0.9L;
        hyper.A.Text = QStringLiteral("0.9000000");
        hyper.Question.B = 1;
        hyper.B.Text = QStringLiteral("1");
        hyper.Answer = QStringLiteral("3");
        QTest::addRow("hypergeometric, a bound with A fixed")
            << hyper
            << Head(QStringLiteral("Hypergeometric Distribution"),
                    QStringLiteral("P (A ≤ X ≤ B)")) +
                   QStringList{QStringLiteral("Population (N): 50"),
                               QStringLiteral("Successes in the population (K): 10"),
                               QStringLiteral("Draws (n): 5"),
                               QStringLiteral("Probability: 0.9000000"), QStringLiteral("A: 1")} +
                   Tail(QStringLiteral("B: 3"), {}) +
                   QStringList{QStringLiteral("Values: exact"), QString(),
                               QStringLiteral("Moments"), QString()} +
                   Moments("1.0000000", "0.7346939", "0.8571429");
    }
    void bodyLines() {
        QFETCH(TShownQuestion, shown);
        QFETCH(QStringList, body);
        // The second value is the number of decimals for the moments. The page count is checked
        // first because the body is read from the first page alone.
        const TReport report = Draw({shown, 7});
        QCOMPARE(report.Pages.size(), 1);
        QCOMPARE(BodyLines(report), body);
        const QVector<TReportItem> &items = report.Pages.first().Items;
        // The title has to be the first item on the page. Its size of 14 is also what keeps it out
        // of BodyItems.
        QCOMPARE(items.first().Text, Title);
        QCOMPARE(items.first().Font.Size, 14.0);
        QVERIFY(items.first().Font.Bold);
    }

    // A moment that does not exist has no line; an infinite one says so; the moments follow the
    // sheet's decimals.
    void moments_data() {
        QTest::addColumn<Extended>("df");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<QStringList>("moments");
        // The variance of the t distribution is df / (df - 2) above 2, so 5 gives 5/3, cut to
        // three decimals as 1.667. From above 1 up to 2 the mean is 0 and the variance infinite;
        // at 1 neither exists.
        QTest::addRow("variance 5/3") << Extended(5) << 3 << Moments("0.000", "1.667", "1.291");
        QTest::addRow("infinite variance")
            << Extended(2) << 7 << Moments("0.0000000", "infinite", "infinite");
        QTest::addRow("no mean, no variance") << Extended(1) << 7 << QStringList();
    }
    void moments() {
        QFETCH(Extended, df);
        QFETCH(int, accuracy);
        QFETCH(QStringList, moments);
        const TShownQuestion t = Shown("t", false, rtGt, feFixA, {{df, "df"}}, true);
        const QStringList body = BodyLines(Draw({t, accuracy}));
        const int heading = body.indexOf(QStringLiteral("Moments"));
        // No moment at all means no heading either, so the body has to end with the line on exact
        // values.
        if (moments.isEmpty()) {
            QCOMPARE(heading, -1);
            QCOMPARE(body.last(), QStringLiteral("Values: exact"));
            return;
        }
        // Skips the heading and the empty line beneath it and takes the rest of the body, so an
        // extra line at the end would fail too.
        QCOMPARE(body.mid(heading + 2), moments);
    }

    // A field that holds an expression prints it with the value it gave.
    void expressions() {
        // Index 1 is p in the row's order. An entry holds the value's text first and the
        // expression second, and the line shows them as expression, equals sign, value. A's number
        // stays 1.25 although its text says 6: the bound lines come from the texts.
        TShownQuestion shown = Binomial(rtLe, feFixA);
        shown.Params[1] = {QStringLiteral("0.1666667"), QStringLiteral("1/6")};
        shown.Question.Params[1] = 1 / 6.0L;
        shown.A = {QStringLiteral("6"), QStringLiteral("2*3")};
        const QStringList body = BodyLines(Draw({shown, 7}));
        QCOMPARE(body.mid(6, 3), QStringList({QStringLiteral("Probability of Success (p):1/6 = "
                                                             "0.1666667"),
                                              QStringLiteral("Number of Tests (n):10"),
                                              QStringLiteral("A: 2*3 = 6")}));
        // For a bound question the A field is the probability, so its expression 95% has to appear
        // on the "Probability" line.
        TShownQuestion t = Shown("t", true, rtLe, feFixA, {{5, "5.0000000"}});
        t.Params[0].Expression = QStringLiteral("10/2");
        t.A = {QStringLiteral("0.9500000"), QStringLiteral("95%")};
        const QStringList tBody = BodyLines(Draw({t, 7}));
        QCOMPARE(tBody.mid(6, 2), QStringList({QStringLiteral("Degrees of freedom (ν): 10/2 = "
                                                              "5.0000000"),
                                               QStringLiteral("Probability: 95% = 0.9500000")}));
    }

    // The Calculate command rejected the inputs: the page is printed all the same, with whatever
    // the fields show, an empty answer included, and no moments.
    void emptyAnswerIsPrintedAsShown() {
        // A probability of success of 1.5 is outside [0, 1]. Both the text and the number are set,
        // so the lines and the moments see the same bad value.
        TShownQuestion shown = Binomial(rtEq, feFixA);
        shown.Params[1].Text = QStringLiteral("1.5000000");
        shown.Question.Params[1] = 1.5L;
        shown.Answer.clear();
        const QStringList body = BodyLines(Draw({shown, 7}));
        // The result line being last shows that neither "Values: exact" nor the moments follow it.
        QCOMPARE(body.last(), QStringLiteral("Probability: "));
        QCOMPARE(body.at(6), QStringLiteral("Probability of Success (p):1.5000000"));
    }

    // An answer of the exact routines says so; the classic formulas' answers do not, and a row
    // without classic formulas answers in exact values whatever the mode.
    void exactAnswerSaysSo_data() {
        QTest::addColumn<TShownQuestion>("shown");
        QTest::addColumn<bool>("says");
        QTest::addRow("Poisson, classic") << Poisson(rtLe, feFixA) << false;
        TShownQuestion exact = Poisson(rtLe, feFixA);
        exact.Question.Exact = true;
        QTest::addRow("Poisson, exact") << exact << true;
        QTest::addRow("inverse normal, classic") << Normal(rtLe, feFixA, true) << false;
        QTest::addRow("t, classic mode") << Shown("t", false, rtLe, feFixA, {{5, "5"}}) << true;
        // A copy with the exact flag still set, so only the missing answer can be what removes the
        // line.
        TShownQuestion none = exact;
        none.Answer.clear();
        QTest::addRow("no answer") << none << false;
    }
    void exactAnswerSaysSo() {
        QFETCH(TShownQuestion, shown);
        QFETCH(bool, says);
        const QStringList body = BodyLines(Draw({shown, 7}));
        const int result = body.indexOf(QStringLiteral("Result"));
        // Beneath the result line.
        QCOMPARE(body.value(result + 3) == QStringLiteral("Values: exact"), says);
        QCOMPARE(body.contains(QStringLiteral("Values: exact")), says);
    }

    // A text without ≤ or ≥ is one piece. Otherwise each sign is a piece of its own, and in the
    // two-bound texts the closing bracket is one as well: range 8 has the six pieces "P (A ", "≤",
    // " X ", "≤", " B" and ")".
    void rangePieces_data() {
        QTest::addColumn<TRangeType>("range");
        QTest::addColumn<QStringList>("pieces");
        const QString le = QStringLiteral("≤");
        const QString ge = QStringLiteral("≥");
        QTest::addRow("0") << rtEq << QStringList{"P (X = A)"};
        QTest::addRow("1") << rtLt << QStringList{"P (X < A)"};
        QTest::addRow("2") << rtLe << QStringList{"P (X ", le, " A)"};
        QTest::addRow("3") << rtGt << QStringList{"P (X > A)"};
        QTest::addRow("4") << rtGe << QStringList{"P (X ", ge, " A)"};
        QTest::addRow("5") << rtLtLt << QStringList{"P (A < X < B)"};
        QTest::addRow("6") << rtLtLe << QStringList{"P (A < X ", le, " B", ")"};
        QTest::addRow("7") << rtLeLt << QStringList{"P (A ", le, " X < B", ")"};
        QTest::addRow("8") << rtLeLe << QStringList{"P (A ", le, " X ", le, " B", ")"};
        QTest::addRow("9") << rtOutLtGt << QStringList{"P (X < A or X > B)"};
        QTest::addRow("10") << rtOutLtGe << QStringList{"P (X < A or X", ge, " B", ")"};
        QTest::addRow("11") << rtOutLeGt << QStringList{"P (X ", le, " A or X > B", ")"};
        QTest::addRow("12") << rtOutLeGe << QStringList{"P (X ", le, " A or X ", ge, " B", ")"};
    }
    // Each piece is printed on its own, in the report font, one after the other on the range line.
    void rangePieces() {
        QFETCH(TRangeType, range);
        QFETCH(QStringList, pieces);
        // The function is checked by itself first, then the page, so a failure tells whether the
        // pieces or their drawing is wrong.
        QCOMPARE(RangePieces(range), pieces);
        const TReport report = Draw({Normal(range, feFixA), 7});
        QVector<TReportItem> line;
        // If no line starts with "Range: ", the list stays empty and the last comparison fails.
        for (const QVector<TReportItem> &items : BodyItems(report))
            if (items.first().Text == QLatin1String("Range: "))
                line = items;
        QStringList printed;
        for (int i = 0; i < line.size(); ++i) {
            printed.append(line.at(i).Text);
            QCOMPARE(line.at(i).Font, (TReportFont{QStringLiteral("Arial"), 12, false, false}));
            if (i > 0)
                QVERIFY(line.at(i).Rect.left() >= line.at(i - 1).Rect.right() - 1e-9);
        }
        QCOMPARE(printed, QStringList{QStringLiteral("Range: ")} + pieces);
    }

    // The report font draws the signs and Greek letters itself.
    void reportFontHasTheSigns() {
        const QFontMetricsF metrics(ReportQFont(TReportFont{QStringLiteral("Arial"), 12}));
        // These are the signs of the range texts and the normal distribution's symbols. The ν and
        // θ that other rows print are not covered here.
        for (char16_t sign : {u'≤', u'≥', u'μ', u'σ'})
            QVERIFY2(metrics.inFont(QChar(sign)), qPrintable(QString(QChar(sign))));
    }

    void fonts() {
        const TReport report = Draw({Normal(rtLt, feFixA), 7});
        // Keyed by the text of a piece, not of a line, so "μ" can be looked up alone. A text that
        // was not printed yields a default font and fails its comparison.
        QMap<QString, TReportFont> fonts;
        for (const QVector<TReportItem> &items : BodyItems(report))
            for (const TReportItem &item : items)
                fonts[item.Text] = item.Font;
        const TReportFont plain{QStringLiteral("Arial"), 12, false, false};
        QCOMPARE(fonts.value(QStringLiteral("Distribution Type: Normal Distribution")), plain);
        QCOMPARE(fonts.value(QStringLiteral("μ")), plain);
        QCOMPARE(fonts.value(QStringLiteral("A: 1.2500000")), plain);
        // Headings have both flags set, the result line only the first of them, and the other
        // lines neither.
        QCOMPARE(fonts.value(QStringLiteral("Result")),
                 (TReportFont{QStringLiteral("Arial"), 12, true, true}));
        QCOMPARE(fonts.value(QStringLiteral("Probability: 0.8413447")),
                 (TReportFont{QStringLiteral("Arial"), 12, true, false}));
        QCOMPARE(fonts.value(QStringLiteral("Moments")),
                 (TReportFont{QStringLiteral("Arial"), 12, true, true}));
        QCOMPARE(fonts.value(QStringLiteral("Variance: 100.0000000")), plain);
    }

    // The symbol of a parameter from the table is a piece of its own, as the sheet's mu is.
    void symbolsArePiecesOfTheirOwn() {
        const TReport report =
            Draw({Shown("gamma", false, rtLe, feFixA, {{2, "2.0000000"}, {3, "3.0000000"}}), 7});
        QStringList pieces;
        // The line is found by its first piece, which ends at the bracket because the symbol after
        // it is separate. The second parameter, 3, is the one printed here.
        for (const QVector<TReportItem> &items : BodyItems(report))
            if (items.first().Text == QLatin1String("Scale ("))
                for (const TReportItem &item : items)
                    pieces.append(item.Text);
        QCOMPARE(pieces, QStringList({QStringLiteral("Scale ("), QStringLiteral("θ"),
                                      QStringLiteral("): 3.0000000")}));
    }
};

// The test class is declared in this source file, so the moc output has to be included below for
// its slots to be known.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFPrint)

#include "tst_pdfprint.moc"
