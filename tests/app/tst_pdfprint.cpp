// The printed answer, read from the report's display list: its lines for every distribution,
// range type and fixed end, the range texts with their signs, the fonts and the empty lines.

#include "PDFPrint.h"
#include "StatPrint.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QMap>
#include <QTest>

// Draws answer reports from fixed field texts and checks the resulting display list, not a printed
// page. Draw runs the canvas from Begin to TakeReport, BodyItems groups the 12 point text items by
// their top edge, and BodyLines turns the groups into plain lines, with empty ones worked out from
// the gaps. The expected lines are put together from Head, the parameter lines and Tail, so a row
// in the data tables states only what differs. The enums are declared as metatypes because QFETCH
// passes them through QVariant.
Q_DECLARE_METATYPE(TDistributionKind)
Q_DECLARE_METATYPE(TRangeType)
Q_DECLARE_METATYPE(TFixEnd)

namespace {

const TPageDescription Letter{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};
const QString Title = QStringLiteral("VKM Probability Distribution Function Analysis");

// The report can be taken only after Finish, and each call uses a canvas of its own, so nothing
// carries over between reports.
TReport Draw(const TAnswerReportData &data) {
    TReportCanvas canvas(Letter);
    canvas.Begin();
    PrintAnswerReport(canvas, data);
    canvas.Finish();
    return canvas.TakeReport();
}

// The body's text items, line by line from the body's top (title and footers left out).
QMap<double, QVector<TReportItem>> BodyItems(const TReport &report) {
    // The key is the exact top edge, so pieces of one line must share the very same value to be
    // joined. The map sorts lines from top to bottom, while items within a line keep the order in
    // which they were drawn.
    QMap<double, QVector<TReportItem>> lines;
    for (const TReportItem &item : report.Pages.first().Items)
        if (item.Kind == TReportItem::ikText && item.Font.Size == 12)
            lines[item.Rect.top()].append(item);
    return lines;
}

// The body as the reader sees it: one text per line, "" for an empty line.
QStringList BodyLines(const TReport &report) {
    // The map is held in a local because the iterators below point into it.
    const QMap<double, QVector<TReportItem>> lines = BodyItems(report);
    QStringList body;
    double y = TopMargin + 0.5; // where the frame starts the body
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        // A key exists only because an item was appended under it, so first() always finds one.
        // Empty lines above are taken to be as high as this line.
        const double height = line.value().first().Rect.height();
        // Here y is where the next line is expected. With a height of 0.2, y at 1.0 and text at
        // 1.4, the gaps 0.4 and 0.2 both exceed 0.1, so two empty lines are added and the loop
        // stops at 1.4. Half a height of tolerance absorbs rounding.
        while (line.key() - y > height / 2) {
            body.append(QString());
            y += height;
        }
        QString text;
        for (const TReportItem &item : line.value())
            text += item.Text;
        body.append(text);
        // Continuing from the real position, not the counted one, keeps small errors from adding
        // up down the page. Empty space after the last text is not reported.
        y = line.key() + height;
    }
    return body;
}

// The values need not fit together, since the report prints the texts as given. They differ from
// each other so that a field printed on the wrong line is noticed. The same Mean and SDev also
// serve as p and n for the binomial distribution.
TAnswerReportData Data(TDistributionKind kind, TRangeType range, TFixEnd fix) {
    TAnswerReportData data;
    data.DistributionText = DistributionCaption(kind);
    data.Distribution = kind;
    data.Range = range;
    data.FixEnd = fix;
    data.Mean = QStringLiteral("0.5000000");
    data.SDev = QStringLiteral("10");
    data.A = QStringLiteral("1.2500000");
    data.B = QStringLiteral("2.7500000");
    data.Answer = QStringLiteral("0.8413447");
    return data;
}

// Six lines, two of them empty at the top, so the first parameter is at index 6 of the body.
QStringList Head(const QString &distribution, const QString &range) {
    return {QString(),
            QString(),
            QStringLiteral("Distribution Type: ") + distribution,
            QString(),
            QStringLiteral("Range: ") + range,
            QString()};
}

// Four lines, which makes a normal report with one bound 6 + 3 + 4 = 13 lines long.
QStringList Tail(const QString &result) {
    return {QString(), QStringLiteral("Result"), QString(), result};
}

} // namespace

class TestPDFPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetOwnerName(QStringLiteral("Ada Lovelace")); }
    void init() { TWidgetTestFixture::FreshSettings(); }

    void bodyLines_data() {
        QTest::addColumn<TDistributionKind>("kind");
        QTest::addColumn<TRangeType>("range");
        QTest::addColumn<TFixEnd>("fix");
        QTest::addColumn<QStringList>("body");
        const QString normal = QStringLiteral("Normal Distribution");
        const QString inverse = QStringLiteral("Inverse Normal Distribution");
        const QStringList normalParameters{QStringLiteral("Mean (μ): 0.5000000"),
                                           QStringLiteral("Standard Deviation (σ): 10")};
        QTest::addRow("normal, one bound")
            << dkNormal << rtLt << feFixA
            << Head(normal, QStringLiteral("P (X < A)")) + normalParameters +
                   QStringList{QStringLiteral("A: 1.2500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"));
        QTest::addRow("normal, outside with both signs")
            << dkNormal << rtOutLeGe << feFixB
            << Head(normal, QStringLiteral("P (X ≤ A or X ≥ B)")) + normalParameters +
                   QStringList{QStringLiteral("A: 1.2500000"), QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"));
        // The missing blank applies to p and n only; the bounds keep theirs.
        QTest::addRow("binomial: no blank after the colons")
            << dkBinomial << rtLeLe << feFixA
            << Head(QStringLiteral("Binomial Distribution"), QStringLiteral("P (A ≤ X ≤ B)")) +
                   QStringList{QStringLiteral("Probability of Success (p):0.5000000"),
                               QStringLiteral("Number of Tests (n):10"),
                               QStringLiteral("A: 1.2500000"), QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"));
        // Data still fills SDev here, and the report must leave it out.
        QTest::addRow("poisson: one parameter")
            << dkPoisson << rtOutLtGe << feFixA
            << Head(QStringLiteral("Poisson Distribution"), QStringLiteral("P (X < A or X≥ B)")) +
                   QStringList{QStringLiteral("Average Number of Successes in a given period (μ): "
                                              "0.5000000"),
                               QStringLiteral("A: 1.2500000"), QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("Probability: 0.8413447"));
        // For the inverse normal the fields change their meaning: A holds the probability, B the
        // fixed end and the answer is the other end. With A fixed, 1.2500000 is printed as the
        // probability, 2.7500000 as A and 0.8413447 as B.
        QTest::addRow("inverse, two bounds, fix A")
            << dkInverseNormal << rtLtLe << feFixA
            << Head(inverse, QStringLiteral("P (A < X ≤ B)")) + normalParameters +
                   QStringList{QStringLiteral("Probability: 1.2500000"),
                               QStringLiteral("A: 2.7500000")} +
                   Tail(QStringLiteral("B: 0.8413447"));
        QTest::addRow("inverse, two bounds, fix B")
            << dkInverseNormal << rtLtLe << feFixB
            << Head(inverse, QStringLiteral("P (A < X ≤ B)")) + normalParameters +
                   QStringList{QStringLiteral("Probability: 1.2500000"),
                               QStringLiteral("B: 2.7500000")} +
                   Tail(QStringLiteral("A: 0.8413447"));
        // With one bound there is no end to choose, so both settings must print the same lines: no
        // B, and A as the result.
        for (TFixEnd fix : {feFixA, feFixB})
            QTest::addRow("inverse, one bound, fix %s", fix == feFixA ? "A" : "B")
                << dkInverseNormal << rtGt << fix
                << Head(inverse, QStringLiteral("P (X > A)")) + normalParameters +
                       QStringList{QStringLiteral("Probability: 1.2500000")} +
                       Tail(QStringLiteral("A: 0.8413447"));
    }
    void bodyLines() {
        QFETCH(TDistributionKind, kind);
        QFETCH(TRangeType, range);
        QFETCH(TFixEnd, fix);
        QFETCH(QStringList, body);
        const TReport report = Draw(Data(kind, range, fix));
        QCOMPARE(report.Pages.size(), 1);
        QCOMPARE(BodyLines(report), body);
        // The title is the first item drawn, and its size of 14 is what keeps it out of BodyItems.
        const QVector<TReportItem> &items = report.Pages.first().Items;
        QCOMPARE(items.first().Text, Title);
        QCOMPARE(items.first().Font.Size, 14.0);
        QVERIFY(items.first().Font.Bold);
    }

    // The Calculate command rejected the inputs: the page is printed all the same, with whatever
    // the fields show, an empty answer included.
    void emptyAnswerIsPrintedAsShown() {
        TAnswerReportData data = Data(dkBinomial, rtEq, feFixA);
        data.Mean = QStringLiteral("1.5000000");
        data.Answer.clear();
        const QStringList body = BodyLines(Draw(data));
        // The blank after the colon stays even though nothing follows it.
        QCOMPARE(body.last(), QStringLiteral("Probability: "));
        // A probability of 1.5 lies outside [0, 1], and the page still shows it unchanged.
        QCOMPARE(body.at(6), QStringLiteral("Probability of Success (p):1.5000000"));
    }

    void exactAnswerSaysSo() {
        TAnswerReportData data = Data(dkPoisson, rtLe, feFixA);
        // Exact is left at its default here, so the extra line must be absent. Joining the lines
        // lets one search cover the whole body.
        QVERIFY(!BodyLines(Draw(data)).join('|').contains(QStringLiteral("Values")));
        data.Exact = true;
        const QStringList body = BodyLines(Draw(data));
        QCOMPARE(body.mid(body.size() - 2), QStringList({QStringLiteral("Probability: 0.8413447"),
                                                         QStringLiteral("Values: exact")}));
    }

    // Ranges written with only <, > and = are a single piece. Each ≤ or ≥ is a piece of its own
    // and splits the text around it, and with two bounds the closing bracket is then separate too.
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
        QCOMPARE(RangePieces(range), pieces);
        const TReport report = Draw(Data(dkNormal, range, feFixA));
        QVector<TReportItem> line;
        // The range line is known by its first item. If none is found, the line stays empty and
        // the last comparison fails.
        for (const QVector<TReportItem> &items : BodyItems(report))
            if (items.first().Text == QLatin1String("Range: "))
                line = items;
        QStringList printed;
        for (int i = 0; i < line.size(); ++i) {
            printed.append(line.at(i).Text);
            // The outer brackets are needed because the macro would otherwise split its arguments
            // at the commas inside the braces.
            QCOMPARE(line.at(i).Font, (TReportFont{QStringLiteral("Arial"), 12, false, false}));
            if (i > 0)
                QVERIFY(line.at(i).Rect.left() >= line.at(i - 1).Rect.right() - 1e-9);
        }
        QCOMPARE(printed, QStringList{QStringLiteral("Range: ")} + pieces);
    }

    // The report font draws the signs and Greek letters itself.
    void reportFontHasTheSigns() {
        // The metrics come from the font that ReportQFont returns, so a substitute for Arial is
        // what gets checked if the system has no Arial.
        const QFontMetricsF metrics(ReportQFont(TReportFont{QStringLiteral("Arial"), 12}));
        for (char16_t sign : {u'≤', u'≥', u'μ', u'σ'})
            QVERIFY2(metrics.inFont(QChar(sign)), qPrintable(QString(QChar(sign))));
    }

    void fonts() {
        const TReport report = Draw(Data(dkNormal, rtLt, feFixA));
        // Fonts are looked up by an item's whole text, so only complete pieces can be asked for; a
        // text printed twice keeps its last font.
        QMap<QString, TReportFont> fonts;
        for (const QVector<TReportItem> &items : BodyItems(report))
            for (const TReportItem &item : items)
                fonts[item.Text] = item.Font;
        const TReportFont plain{QStringLiteral("Arial"), 12, false, false};
        QCOMPARE(fonts.value(QStringLiteral("Distribution Type: Normal Distribution")), plain);
        // The Greek letter is a separate item, as the range signs are, and must not differ in font
        // from the words around it.
        QCOMPARE(fonts.value(QStringLiteral("μ")), plain);
        QCOMPARE(fonts.value(QStringLiteral("A: 1.2500000")), plain);
        // The heading sets both style flags, the answer line only the first.
        QCOMPARE(fonts.value(QStringLiteral("Result")),
                 (TReportFont{QStringLiteral("Arial"), 12, true, true}));
        QCOMPARE(fonts.value(QStringLiteral("Probability: 0.8413447")),
                 (TReportFont{QStringLiteral("Arial"), 12, true, false}));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestPDFPrint)

#include "tst_pdfprint.moc"
