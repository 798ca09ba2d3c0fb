// The report engine: what the canvas records for each operation, that no text leaves its cell or
// the body area, the status text and Cancel, the renderer's pixels (every glyph whole at every
// zoom, light rules at small zooms), and the page selection.

#include "FakePrinter.h"
#include "StatPrint.h"
#include "VKMPrinter.h"
#include "VKMReport.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const TPageDescription Letter{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};

QVector<TReportItem> Items(const TReportCanvas &canvas, TReportItem::TKind kind, int page = 1) {
    QVector<TReportItem> found;
    for (const TReportItem &item : canvas.Report().Pages.at(page - 1).Items)
        if (item.Kind == kind)
            found.append(item);
    return found;
}

TReportItem TextItem(const TReportCanvas &canvas, const QString &text, int page = 1) {
    for (const TReportItem &item : Items(canvas, TReportItem::ikText, page))
        if (item.Text == text)
            return item;
    return {};
}

// The item showing the start of a text too long for its box.
TReportItem CutTextItem(const TReportCanvas &canvas, const QString &text) {
    for (const TReportItem &item : Items(canvas, TReportItem::ikText))
        if (!item.Text.isEmpty() && item.Text.size() < text.size() && text.startsWith(item.Text))
            return item;
    return {};
}

// A canvas with page 1 started and a body area of 1 inch margins.
struct TStartedCanvas {
    TReportCanvas canvas{Letter};
    TStartedCanvas() {
        canvas.Begin();
        canvas.SetBodyLeft(1);
        canvas.SetBodyRight(7.5);
        canvas.SetBodyTop(1);
        canvas.SetBodyBottom(10);
        canvas.Home();
    }
};

// Pixels with any ink on them, antialiased edges included.
int InkedPixels(const QImage &image, const QRect &area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 240)
                ++dark;
    return dark;
}

// A screen's resolution; the preview shows a page at this many pixels to the inch at 100 %.
constexpr double ScreenDpi = 96;

// Pages as the program prints them: an answer page in its 12 point face, with the range and the
// parameters in pieces, and a page of a factorial list in boxed 10 point cells.
TReport SamplePages() {
    TReportCanvas canvas(Letter);
    canvas.Begin();
    PrintPageFrame(canvas, QStringLiteral("VKM Probability Distribution Function Analysis"));
    canvas.SetFont(QStringLiteral("Arial"), 12);
    canvas.NewLine();
    canvas.PrintLn(QStringLiteral("Distribution Type: Binomial"));
    canvas.Print(QStringLiteral("Range: "));
    for (const QString &piece :
         {QStringLiteral("P (A "), QString(QChar(0x2264)), QStringLiteral(" X "),
          QString(QChar(0x2264)), QStringLiteral(" B"), QStringLiteral(")")})
        canvas.Print(piece);
    canvas.NewLine();
    canvas.PrintLn(QStringLiteral("Probability of Success (p):0.5"));
    canvas.PrintLn(QStringLiteral("Number of Tests (n):10"));
    canvas.Print(QStringLiteral("Standard Deviation ("));
    canvas.Print(QString(QChar(0x03C3)));
    canvas.PrintLn(QStringLiteral("): 1.0000000"));
    canvas.SetBold(true);
    canvas.SetUnderline(true);
    canvas.PrintLn(QStringLiteral("Result"));
    canvas.SetBold(false);
    canvas.SetUnderline(false);
    canvas.PrintLn(QStringLiteral("Probability: 0.6230469"));
    canvas.NewPage();
    QStringList rows;
    for (int k = 0; k < 6; ++k)
        rows.append(QStringLiteral("%1|%2").arg(1540 + k).arg(
            QStringLiteral("1.2345678901234568E4%1").arg(k)));
    PrintFactorialList(canvas, rows, QStringLiteral("Factorials up to N = 1547"));
    canvas.Finish();
    return canvas.TakeReport();
}

// Item alone, painted at PixelsPerInch into an image of the area around Around (inches).
QImage RenderAlone(const TReportItem &item, double pixelsPerInch, const QRectF &around) {
    const int pad = 4;
    QImage image(qCeil(around.width() * pixelsPerInch) + 2 * pad,
                 qCeil(around.height() * pixelsPerInch) + 2 * pad, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(ScreenDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    TReportPage page;
    page.Items.append(item);
    QPainter painter(&image);
    RenderPage(painter, page, pixelsPerInch, QPointF(pad, pad) - around.topLeft() * pixelsPerInch);
    return image;
}

// The smallest rectangle holding every pixel with ink, in the image's pixels.
QRect InkBounds(const QImage &image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(line[x]) < 240)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

} // namespace

class TReportEngineTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void printMovesTheCursorAndRecordsTheFont() {
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        canvas.SetFont(QStringLiteral("Arial"), 12);
        canvas.SetBold(true);
        canvas.Print(QStringLiteral("Range: "));
        const double afterFirst = canvas.CursorX();
        QVERIFY(afterFirst > 1.3 && afterFirst < 1.9);
        canvas.SetBold(false);
        canvas.SetUnderline(true);
        canvas.PrintLn(QStringLiteral("P (X = A)"));

        const TReportItem first = TextItem(canvas, QStringLiteral("Range: "));
        QCOMPARE(first.Rect.left(), 1.0);
        QCOMPARE(first.Rect.top(), 1.0);
        QVERIFY(first.Font.Bold);
        QCOMPARE(first.Font.Size, 12.0);
        const TReportItem second = TextItem(canvas, QStringLiteral("P (X = A)"));
        QCOMPARE(second.Rect.left(), afterFirst);
        QVERIFY(!second.Font.Bold);
        QVERIFY(second.Font.Underline);
        // Print line ended the line: the cursor is at the left edge, one 12 point line lower.
        QCOMPARE(canvas.CursorX(), 1.0);
        QVERIFY(qAbs(canvas.CursorY() - (1.0 + canvas.LineHeight())) < 1e-9);
        QVERIFY(canvas.LineHeight() > 12.0 / 72 && canvas.LineHeight() < 1.5 * 12.0 / 72);
    }

    void lineHeightFollowsTheFont() {
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        canvas.SetFont(QStringLiteral("Arial"), 10);
        const double small = canvas.LineHeight();
        canvas.NewLine();
        QVERIFY(qAbs(canvas.CursorY() - (1 + small)) < 1e-9);
        canvas.SetFont(QStringLiteral("Arial"), 20);
        QVERIFY(canvas.LineHeight() > 1.8 * small);
        // A line that held 20 point text is as high as that text even when the font was made
        // smaller before it ended.
        const double top = canvas.CursorY();
        canvas.Print(QStringLiteral("Big"));
        const double big = canvas.LineHeight();
        canvas.SetFont(QStringLiteral("Arial"), 10);
        canvas.NewLine();
        QVERIFY(qAbs(canvas.CursorY() - (top + big)) < 1e-9);
    }

    void headerAndFooterAreAlignedInTheBody_data() {
        QTest::addColumn<int>("justify");
        QTest::addRow("left") << int(pjLeft);
        QTest::addRow("centre") << int(pjCenter);
        QTest::addRow("right") << int(pjRight);
    }
    void headerAndFooterAreAlignedInTheBody() {
        QFETCH(int, justify);
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        canvas.SetFont(QStringLiteral("Arial"), 8);
        canvas.PrintHeader(QStringLiteral("Head"), TPrintJustify(justify));
        canvas.PrintFooter(QStringLiteral("Foot"), TPrintJustify(justify));
        const TReportItem head = TextItem(canvas, QStringLiteral("Head"));
        const TReportItem foot = TextItem(canvas, QStringLiteral("Foot"));
        QCOMPARE(head.Rect, QRectF(1, 1, 6.5, canvas.LineHeight()));
        QCOMPARE(head.Justify, TPrintJustify(justify));
        QVERIFY(qAbs(foot.Rect.bottom() - 10) < 1e-9);
        QCOMPARE(foot.Rect.left(), 1.0);
        QCOMPARE(foot.Rect.right(), 7.5);
        QCOMPARE(foot.Justify, TPrintJustify(justify));
        // Neither moves the cursor.
        QCOMPARE(canvas.CursorY(), 1.0);
    }

    void tabCellsDrawBoxesShadingAndClippedText() {
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        canvas.SetTab(1.5, pjLeft, 1.5, 0.05, blAll, 0);
        canvas.SetTab(TReportCanvas::AfterPrevious, pjRight, 2, 0.1, blTop | blBottom, 25);
        QCOMPARE(canvas.TabCount(), 2);
        canvas.PrintTab(QStringLiteral("12"));
        canvas.PrintTab(QString(200, QLatin1Char('9')));
        QCOMPARE(canvas.CursorX(), 5.0);
        canvas.NewLine();

        const TReportItem first = TextItem(canvas, QStringLiteral("12"));
        QCOMPARE(first.Rect.left(), 1.55);
        QCOMPARE(first.Rect.right(), 2.95);
        const TReportItem second = CutTextItem(canvas, QString(200, QLatin1Char('9')));
        // Cut at whole characters: what is left fits the box, one more digit would not.
        QVERIFY(canvas.TextWidth(second.Text) <= second.Rect.width());
        QVERIFY(canvas.TextWidth(second.Text + QLatin1Char('9')) > second.Rect.width());
        // The second cell starts where the first ends; its text stays inside its inner margin.
        QCOMPARE(second.Rect.left(), 3.1);
        QCOMPARE(second.Rect.right(), 4.9);
        QCOMPARE(second.Justify, pjRight);
        QCOMPARE(Items(canvas, TReportItem::ikLine).size(), 4 + 2);
        const QVector<TReportItem> fills = Items(canvas, TReportItem::ikFill);
        QCOMPARE(fills.size(), 1);
        QCOMPARE(fills.first().Rect.left(), 3.0);
        QCOMPARE(fills.first().Colour, QColor(192, 192, 192));

        // The next line starts at the first cell again; after clearing, a tab prints as text.
        canvas.PrintTab(QStringLiteral("again"));
        QCOMPARE(TextItem(canvas, QStringLiteral("again")).Rect.left(), 1.55);
        canvas.ClearTabs();
        canvas.NewLine();
        canvas.PrintTab(QStringLiteral("plain"));
        QCOMPARE(TextItem(canvas, QStringLiteral("plain")).Rect.left(), 1.0);
    }

    void noTextLeavesTheBodyArea() {
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        canvas.Print(QString(400, QLatin1Char('W')));
        QCOMPARE(CutTextItem(canvas, QString(400, QLatin1Char('W'))).Rect.right(), 7.5);
        // A cell reaching past the right edge is cut back to it.
        canvas.NewLine();
        canvas.SetTab(6, pjLeft, 3, 0, blAll, 0);
        canvas.PrintTab(QStringLiteral("wide"));
        QCOMPARE(TextItem(canvas, QStringLiteral("wide")).Rect.right(), 7.5);
        for (const TReportItem &line : Items(canvas, TReportItem::ikLine))
            QVERIFY(line.Line.p1().x() <= 7.5 && line.Line.p2().x() <= 7.5);
        // Below the last whole line nothing is printed at all.
        while (canvas.LinesLeft() > 0)
            canvas.NewLine();
        const int before = canvas.Report().Pages.first().Items.size();
        canvas.Print(QStringLiteral("lost"));
        canvas.PrintTab(QStringLiteral("lost"));
        QCOMPARE(canvas.Report().Pages.first().Items.size(), before);
    }

    void linesLeftCountsWholeLines() {
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        const int lines = canvas.LinesLeft();
        QCOMPARE(lines, int(9.0 / canvas.LineHeight()));
        for (int line = 0; line < lines - 1; ++line)
            canvas.NewLine();
        QCOMPARE(canvas.LinesLeft(), 1);
        canvas.PrintLn(QStringLiteral("last"));
        QVERIFY(TextItem(canvas, QStringLiteral("last")).Rect.bottom() <= 10 + 1e-9);
        QCOMPARE(canvas.LinesLeft(), 0);
    }

    void newPageNumbersPagesAndShowsTheStatus() {
        QString shown;
        TReportCanvas canvas(Letter);
        canvas.SetProgress([&shown](const QString &status, int, int) { shown = status; });
        canvas.SetStatusFormat(QStringLiteral("Generating page %p"));
        canvas.Begin();
        QCOMPARE(canvas.CurrentPage(), 1);
        QCOMPARE(shown, QStringLiteral("Generating page 1"));
        canvas.SetBodyTop(2);
        canvas.NewPage();
        canvas.NewPage();
        QCOMPARE(canvas.CurrentPage(), 3);
        QCOMPARE(shown, QStringLiteral("Generating page 3"));
        QCOMPARE(canvas.Report().Pages.size(), 3);
        // The new page starts at the top of the body.
        QCOMPARE(canvas.CursorY(), 2.0);
        canvas.Abort();
        QVERIFY_THROWS_EXCEPTION(TReportAborted, canvas.NewPage());
    }

    // Recording pages serves no window messages: a message waiting when the report starts is
    // still waiting when it ends. Only whoever shows the progress may let them through.
    void recordingServesNoWindowMessages() {
        bool served = false;
        QMetaObject::invokeMethod(
            qApp, [&served] { served = true; }, Qt::QueuedConnection);
        TReportCanvas canvas(Letter);
        canvas.SetStatusFormat(QStringLiteral("Generating page %p"));
        canvas.Begin();
        canvas.NewPage();
        canvas.Finish();
        QVERIFY(!served);
        QCoreApplication::processEvents();
        QVERIFY(served);
    }

    void rendererPaintsAtAnyScaleInsideTheBoxes_data() {
        QTest::addColumn<double>("pixelsPerInch");
        QTest::addRow("zoom 10") << 9.6;
        QTest::addRow("zoom 100") << 96.0;
        QTest::addRow("zoom 200") << 192.0;
    }
    void rendererPaintsAtAnyScaleInsideTheBoxes() {
        QFETCH(double, pixelsPerInch);
        // A display list as a page may hold it: a text far longer than its one-inch box.
        TReportItem text;
        text.Kind = TReportItem::ikText;
        text.Rect = QRectF(1, 1, 1, 0.4);
        text.Text = QString(50, QLatin1Char('M'));
        text.Font.Size = 24;
        TReportPage page;
        page.Items.append(text);
        QImage image(QSize(8.5 * pixelsPerInch, 11 * pixelsPerInch), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPage(painter, page, pixelsPerInch);
        painter.end();
        const int inch = int(pixelsPerInch);
        QVERIFY(InkedPixels(image, QRect(inch, inch, inch, int(0.4 * pixelsPerInch))) > 0);
        // Nothing outside the box.
        QCOMPARE(InkedPixels(image, QRect(QPoint(2 * inch + 1, 0),
                                          QPoint(image.width() - 1, image.height() - 1))),
                 0);
    }

    // At every whole zoom of the preview each text of a page is painted whole and within the box
    // it was laid out in: painting it with its box widened gives the same pixels (nothing was
    // cut off), and its ink stays inside the box (it is no wider than measured, so pieces set
    // one after the other keep their gaps).
    void everyGlyphShowsAtEveryZoom() {
        const TReport report = SamplePages();
        QStringList faults;
        for (int zoom = 10; zoom <= 200; ++zoom) {
            const double ppi = ScreenDpi * zoom / 100;
            for (const TReportPage &page : report.Pages) {
                for (const TReportItem &item : page.Items) {
                    if (item.Kind != TReportItem::ikText)
                        continue;
                    const QRectF around = item.Rect.adjusted(-1, -0.2, 1, 0.2);
                    const QImage shown = RenderAlone(item, ppi, around);
                    TReportItem roomy = item;
                    roomy.Rect.adjust(item.Justify == pjLeft ? 0 : -1, 0,
                                      item.Justify == pjRight ? 0 : 1, 0);
                    if (item.Justify == pjCenter)
                        roomy.Rect = item.Rect.adjusted(-1, 0, 1, 0);
                    const QImage unbounded = RenderAlone(roomy, ppi, around);
                    const QRectF cell((item.Rect.topLeft() - around.topLeft()) * ppi +
                                          QPointF(4, 4),
                                      item.Rect.size() * ppi);
                    const QRect ink = InkBounds(shown);
                    // Antialiasing may shade the pixels along the box's edges.
                    const QRectF allowed = cell.adjusted(-1.5, -1.5, 1.5, 1.5);
                    if (shown != unbounded)
                        faults.append(
                            QStringLiteral("%1 %: \"%2\" cut off").arg(zoom).arg(item.Text));
                    else if (!ink.isNull() && !allowed.contains(QRectF(ink)))
                        faults.append(QStringLiteral("%1 %: \"%2\" wider than its box")
                                          .arg(zoom)
                                          .arg(item.Text));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
    }

    // At small zooms the rules of a table are lighter than black, so the rows of a list do not
    // fuse into one dark block; at full size they are black.
    void tableRulesStayApartAtSmallZooms() {
        const TReport report = SamplePages();
        const auto table = [&](double ppi) {
            QImage image(qCeil(8.5 * ppi), qCeil(11 * ppi), QImage::Format_RGB32);
            const int dotsPerMeter = qRound(ScreenDpi / 0.0254);
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            image.fill(Qt::white);
            QPainter painter(&image);
            TReportPage rules;
            for (const TReportItem &item : report.Pages.at(1).Items)
                if (item.Kind == TReportItem::ikLine)
                    rules.Items.append(item);
            RenderPage(painter, rules, ppi);
            painter.end();
            // From the heading row to the last row, across both columns.
            return image.copy(qRound(0.5 * ppi), qRound(1.0 * ppi), qRound(7.5 * ppi) - 1,
                              qRound(0.9 * ppi));
        };
        const QImage small = table(ScreenDpi * 0.1);
        double grey = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                grey += qGray(small.pixel(x, y));
        QVERIFY2(grey / (small.width() * small.height()) > 160,
                 qPrintable(QString::number(grey / (small.width() * small.height()))));
        const QImage full = table(ScreenDpi);
        QVERIFY(qGray(full.pixel(full.width() / 2, 0)) < 32); // the heading row's top rule
    }

    void rendererDrawsBoxLines() {
        TStartedCanvas started;
        TReportCanvas &canvas = started.canvas;
        canvas.SetTab(1, pjLeft, 2, 0.05, blAll, 0);
        canvas.PrintTab(QString());
        QImage image(QSize(850, 1100), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        RenderPage(painter, canvas.Report().Pages.first(), 100);
        painter.end();
        const int bottom = qRound((1 + canvas.LineHeight()) * 100);
        QVERIFY(qGray(image.pixel(200, 100)) < 128);    // top line
        QVERIFY(qGray(image.pixel(200, bottom)) < 128); // bottom line
        QVERIFY(qGray(image.pixel(100, 108)) < 128);    // left line
        QVERIFY(qGray(image.pixel(300, 108)) < 128);    // right line
        QVERIFY(qGray(image.pixel(200, 108)) > 128);    // inside stays white
    }

    void selectPages_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QVector<int>>("pages");
        using P = QVector<int>;
        QTest::addRow("empty: first to last") << "" << 2 << 4 << P{2, 3, 4};
        QTest::addRow("empty: last beyond the end") << "  " << 1 << 9999 << P{1, 2, 3, 4, 5, 6};
        QTest::addRow("empty: from after to") << "" << 4 << 2 << P{};
        QTest::addRow("single pages") << "1,3,6" << 1 << 9999 << P{1, 3, 6};
        QTest::addRow("range") << "2-4" << 1 << 1 << P{2, 3, 4};
        QTest::addRow("range the other way round") << "4-2" << 1 << 1 << P{2, 3, 4};
        QTest::addRow("open to the end") << "5-" << 1 << 1 << P{5, 6};
        QTest::addRow("open from page 1") << "-2" << 1 << 1 << P{1, 2};
        QTest::addRow("preview's default") << "1-6" << 1 << 9999 << P{1, 2, 3, 4, 5, 6};
        QTest::addRow("ALL") << "ALL" << 3 << 3 << P{1, 2, 3, 4, 5, 6};
        QTest::addRow("a") << "a" << 3 << 3 << P{1, 2, 3, 4, 5, 6};
        QTest::addRow("even") << "even" << 1 << 1 << P{2, 4, 6};
        QTest::addRow("E") << "E" << 1 << 1 << P{2, 4, 6};
        QTest::addRow("Odd") << "Odd" << 1 << 1 << P{1, 3, 5};
        QTest::addRow("o") << "o" << 1 << 1 << P{1, 3, 5};
        QTest::addRow("items overlap, once each") << "odd, 2-3 ,3" << 1 << 1 << P{1, 2, 3, 5};
        QTest::addRow("beyond the report") << "5-99,42" << 1 << 1 << P{5, 6};
        QTest::addRow("nonsense takes nothing") << "x,1-y,--,+2,0" << 1 << 1 << P{};
        QTest::addRow("nonsense beside sense") << "odds,4" << 1 << 1 << P{4};
    }
    void selectPages() {
        QFETCH(QString, selection);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QVector<int>, pages);
        QCOMPARE(SelectPages(selection, first, last, 6), pages);
    }

    void printSequence_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QVector<int>>("sequence");
        using P = QVector<int>;
        QTest::addRow("one copy") << 1 << false << P{1, 2, 3};
        QTest::addRow("collated") << 2 << true << P{1, 2, 3, 1, 2, 3};
        QTest::addRow("not collated") << 2 << false << P{1, 1, 2, 2, 3, 3};
        QTest::addRow("zero copies print one") << 0 << true << P{1, 2, 3};
    }
    void printSequence() {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QVector<int>, sequence);
        QCOMPARE(PrintSequence({1, 2, 3}, copies, collate), sequence);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TReportEngineTest)

#include "tst_report_engine.moc"
