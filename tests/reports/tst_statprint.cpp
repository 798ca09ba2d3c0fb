// The page frame of every printout and the two-column list reports, read from the display list:
// margins from the printer's borders, title, the three footers, the body area, the boxed heading
// row on every page and how list rows are split. Also a list report printed into a real PDF file.

#include "FakePrinter.h"
#include "ReportPages.h"
#include "StatPrint.h"
#include "VKMData.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

// Pages are counted from 1 here, while the report's list starts at 0. Ruled lines are dropped and
// the texts keep the order in which they were recorded, which the tests rely on: 0 is the title, 1
// the date, 2 the owner, 3 the page number, 4 and 5 the headings of a list, and its cells start at
// 6.
QVector<TReportItem> Texts(const TReport &report, int page) {
    QVector<TReportItem> texts;
    for (const TReportItem &item : report.Pages.at(page - 1).Items)
        if (item.Kind == TReportItem::ikText)
            texts.append(item);
    return texts;
}

// A report drawn by Draw on the fake printer's sheet.
template <typename TDraw>
TReport Draw(const TPageDescription &page, TDraw draw) {
    // The canvas is begun before the callback draws and finished before the report is taken out.
    // Begin already opens page 1, so a callback calls NewPage only between pages.
    TReportCanvas canvas(page);
    canvas.Begin();
    draw(canvas);
    canvas.Finish();
    return canvas.TakeReport();
}

// Row k reads "k|7k", so a cell's text shows which row it came from: Rows(200) ends with
// "199|1393". Neither cell is ever empty, which lets a test count rows by counting texts.
QStringList Rows(int count) {
    QStringList rows;
    for (int k = 0; k < count; ++k)
        rows.append(QStringLiteral("%1|%2").arg(k).arg(k * 7));
    return rows;
}

// Sheet size and unprintable borders are in inches. Quarter-inch borders give half-inch margins,
// hence the 0.5, 8.0 and 10.5 in the checks on this sheet.
const TPageDescription Letter{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};

// Where a recorded text's ink runs across the sheet, in inches: its box and alignment place it,
// its width is measured here as a 1200 dpi printer sets the face.
struct TInk {
    double left;
    double right;
};
TInk InkOf(const TReportItem &text) {
    // The one-pixel image is never drawn on; it only lends its resolution to the font metrics. Qt
    // wants dots per metre, so 1200 dpi becomes 1200 / 0.0254, rounded to 47244. It is built once
    // and shared by later calls.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(qRound(1200 / 0.0254));
        image.setDotsPerMeterY(qRound(1200 / 0.0254));
        return image;
    }();
    QFont font(text.Font.Face);
    font.setPointSizeF(text.Font.Size);
    font.setBold(text.Font.Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The advance comes back in dots of the 1200 dpi device, so dividing by 1200 gives inches:
    // 2400 dots are 2 inches.
    const double width = QFontMetricsF(font, &device).horizontalAdvance(text.Text) / 1200;
    // The ink is not clipped to the box, so a text wider than its box is seen to run out of it.
    // Centred in a box from 0.5 to 8.0, a text 2 inches wide covers 3.25 to 5.25. Right alignment
    // leaves the switch and is handled by the last return.
    switch (text.Justify) {
    case pjLeft:
        return {text.Rect.left(), text.Rect.left() + width};
    case pjCenter:
        return {text.Rect.center().x() - width / 2, text.Rect.center().x() + width / 2};
    case pjRight:
        break;
    }
    return {text.Rect.right() - width, text.Rect.right()};
}

} // namespace

// Each case draws into a canvas or runs a report, then checks the recorded items by position, text
// and font. A slot whose name ends in _data feeds its rows to the slot of the same name without
// that ending. The owner's name is shared by the cases, so one that changes it has to put it back.
class TStatPrintTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first case; frameTitleAndFooters expects this name in the footer. The
    // init slot below runs before each case and each data row, so no settings carry over.
    void initTestCase() { SetOwnerName(QStringLiteral("Ada Lovelace")); }
    void init() { TWidgetTestFixture::FreshSettings(); }

    void marginsComeFromTheUnprintableBorders_data() {
        QTest::addColumn<QMarginsF>("borders");
        QTest::addColumn<QMarginsF>("margins"); // left, top, right, bottom
        // The rows pin down one rule: a margin is the border plus 0.01 inch, but not less than
        // half an inch. A border of 0.6 gives 0.61 and one of 0.25 gives 0.5. At 0.49 both parts
        // of the rule meet, since 0.49 + 0.01 is 0.5.
        QTest::addRow("quarter inch everywhere")
            << QMarginsF(0.25, 0.25, 0.25, 0.25) << QMarginsF(0.5, 0.5, 0.5, 0.5);
        QTest::addRow("wide left border")
            << QMarginsF(0.6, 0, 0, 0) << QMarginsF(0.61, 0.5, 0.5, 0.5);
        QTest::addRow("every side its own")
            << QMarginsF(0.7, 0.8, 0.9, 1.0) << QMarginsF(0.71, 0.81, 0.91, 1.01);
        QTest::addRow("just at half an inch")
            << QMarginsF(0.49, 0.49, 0.49, 0.49) << QMarginsF(0.5, 0.5, 0.5, 0.5);
    }
    void marginsComeFromTheUnprintableBorders() {
        QFETCH(QMarginsF, borders);
        QFETCH(QMarginsF, margins);
        TReportCanvas canvas({QSizeF(8.5, 11), borders});
        canvas.Begin();
        PrintPageFrame(canvas, QStringLiteral("Title"));
        // QCOMPARE compares doubles with a small relative tolerance, so sums such as 0.7 + 0.01
        // need not match to the last bit.
        QCOMPARE(LeftMargin, margins.left());
        QCOMPARE(TopMargin, margins.top());
        QCOMPARE(RightMargin, margins.right());
        QCOMPARE(BottomMargin, margins.bottom());
        QCOMPARE(SideMargins, margins.left() + margins.right());
        // The body the frame leaves: half an inch below the title's top, just above the footer.
        QCOMPARE(canvas.BodyLeft(), margins.left());
        // With quarter-inch borders the body runs from 0.5 to 8.0 across and from 1.0 to 10.45
        // down.
        QCOMPARE(canvas.BodyRight(), 8.5 - margins.right());
        QCOMPARE(canvas.BodyTop(), margins.top() + 0.5);
        QCOMPARE(canvas.BodyBottom(), 11 - (margins.bottom() + 0.05));
        QCOMPARE(canvas.CursorY(), canvas.BodyTop());
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between the macro's arguments.
        QCOMPARE(canvas.Font(), (TReportFont{QStringLiteral("Arial"), 10, false, false}));
        QCOMPARE(canvas.TabCount(), 0);
    }

    void frameTitleAndFooters() {
        // 300 letters exceed both limits on the title. For 255 of them to fit the 7.5 inches
        // between the margins, each could be only about 2 points wide, far less than a bold
        // 14-point T, so the width has to cut the text below 255.
        const QString title(300, QLatin1Char('T'));
        const TReport report = Draw(Letter, [&](TReportCanvas &canvas) {
            for (int page = 1; page <= 3; ++page) {
                if (page > 1)
                    canvas.NewPage();
                PrintPageFrame(canvas, title);
            }
        });
        // The last of the three pages is examined, so the page number must have counted up with
        // NewPage. Four texts mean a title and three footers, with nothing left over from the
        // pages before.
        const QVector<TReportItem> texts = Texts(report, 3);
        QCOMPARE(texts.size(), 4);
        const TReportItem &head = texts.at(0);
        // At most 255 characters, and only as many as fit between the margins.
        QVERIFY(!head.Text.isEmpty() && head.Text.size() < 255 && title.startsWith(head.Text));
        QCOMPARE(head.Font, (TReportFont{QStringLiteral("Arial"), 14, true, false}));
        QCOMPARE(head.Justify, pjCenter);
        QCOMPARE(head.Rect.top(), 0.5);
        QCOMPARE(head.Rect.left(), 0.5);
        QCOMPARE(head.Rect.right(), 8.0);

        const TReportItem &date = texts.at(1);
        const TReportItem &owner = texts.at(2);
        const TReportItem &pageNumber = texts.at(3);
        QCOMPARE(owner.Text, QStringLiteral("Printed by Ada Lovelace"));
        QCOMPARE(pageNumber.Text, QStringLiteral("Page 3."));
        // The clock is read after the report was drawn, and the minute may have changed in
        // between. A footer printed at 14:05:59 and checked at 14:06:00 still matches through the
        // second comparison, which goes back 60 seconds.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY2(date.Text == FooterDateText(now, QLocale::system()) ||
                     date.Text == FooterDateText(now.addSecs(-60), QLocale::system()),
                 qPrintable(date.Text));
        for (const TReportItem *footer : {&date, &owner, &pageNumber}) {
            QCOMPARE(footer->Font, (TReportFont{QStringLiteral("Arial"), 8, false, false}));
            QCOMPARE(footer->Rect.bottom(), 10.5);
        }
        QCOMPARE(date.Justify, pjLeft);
        QCOMPARE(owner.Justify, pjCenter);
        QCOMPARE(pageNumber.Justify, pjRight);
    }

    // Date, "Printed by ..." and the page number stand apart on every sheet: a name too long for
    // the room between the other two is shortened with an ellipsis, one that fits is printed
    // whole.
    void footersNeverTouch_data() {
        QTest::addColumn<QSizeF>("sheet");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("shortened");
        const QString longName = QStringLiteral(
            "Maximiliane Ottilie Friederike von Hohenzollern-Sigmaringen, Department of Applied "
            "Statistics and Operations Research");
        const QString name = QStringLiteral("Maximiliane Ottilie Friederike von Hohenzollern");
        // Room decides, not length alone: the same name is cut on upright A5, with 4.83 inches
        // between the margins, and printed whole on landscape A5, with 7.27.
        QTest::addRow("A5, very long name") << QSizeF(5.83, 8.27) << longName << true;
        QTest::addRow("A6, long name") << QSizeF(4.13, 5.83) << longName << true;
        QTest::addRow("Letter, long name") << QSizeF(8.5, 11) << longName << true;
        QTest::addRow("A5, short name") << QSizeF(5.83, 8.27) << "Ada Lovelace" << false;
        QTest::addRow("A5, long name") << QSizeF(5.83, 8.27) << name << true;
        QTest::addRow("A5 landscape, long name") << QSizeF(8.27, 5.83) << name << false;
    }
    void footersNeverTouch() {
        QFETCH(QSizeF, sheet);
        QFETCH(QString, owner);
        QFETCH(bool, shortened);
        const QString saved = OwnerName;
        SetOwnerName(owner);
        const TReport report =
            Draw({sheet, QMarginsF(0.25, 0.25, 0.25, 0.25)}, [](TReportCanvas &canvas) {
                PrintPageFrame(canvas, QStringLiteral("PDF Details"));
                canvas.NewPage();
                PrintPageFrame(canvas, QStringLiteral("PDF Details"));
            });
        // The name is restored before the first check, because a failing QCOMPARE or QVERIFY
        // returns from the function at once and would leave the changed name to later cases.
        SetOwnerName(saved);
        for (int page = 1; page <= 2; ++page) {
            const QVector<TReportItem> texts = Texts(report, page);
            QCOMPARE(texts.size(), 4);
            const TInk date = InkOf(texts.at(1));
            const TInk by = InkOf(texts.at(2));
            const TInk number = InkOf(texts.at(3));
            QCOMPARE(texts.at(3).Text, QStringLiteral("Page %1.").arg(page));
            QVERIFY2(by.left - date.right >= 0.05,
                     qPrintable(QStringLiteral("%1 | %2").arg(date.right).arg(by.left)));
            QVERIFY2(number.left - by.right >= 0.05,
                     qPrintable(QStringLiteral("%1 | %2").arg(by.right).arg(number.left)));
            // The outer footers may reach the margins but not cross them; 1e-9 absorbs rounding in
            // the sums.
            QVERIFY(date.left >= 0.5 - 1e-9 && number.right <= sheet.width() - 0.5 + 1e-9);
            const QString printedBy = texts.at(2).Text;
            if (shortened) {
                QVERIFY2(printedBy.endsWith(QChar(0x2026)), qPrintable(printedBy));
                // The ellipsis is a single character, so chopping one leaves the kept part, which
                // must be an unchanged beginning of the full text.
                QVERIFY((QStringLiteral("Printed by ") + owner).startsWith(printedBy.chopped(1)));
            } else {
                QCOMPARE(printedBy, QStringLiteral("Printed by ") + owner);
            }
        }
    }

    void emptyOwnerNameLeavesPrintedByAlone() {
        const QString saved = OwnerName;
        SetOwnerName(QString());
        const TReport report =
            Draw(Letter, [](TReportCanvas &canvas) { PrintPageFrame(canvas, QString()); });
        SetOwnerName(saved);
        // The list is searched for a whole entry, not for part of one, so the text must end right
        // after the blank.
        QVERIFY(TextsOf(report, 1).contains(QStringLiteral("Printed by ")));
    }

    void footerDate_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        // Only the names of weekday and month follow the locale. The order stays day, month, year,
        // the day has no leading zero and the time is in 24 hours with two digits each, even for
        // the United States: 07:09.
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 << QDateTime(QDate(1998, 3, 3), QTime(14, 5))
                                 << QStringLiteral("Tue, 3 Mar 1998 14:05");
        QTest::addRow("morning, two-digit day") << QLocale(QLocale::English, QLocale::UnitedStates)
                                                << QDateTime(QDate(2024, 12, 24), QTime(7, 9))
                                                << QStringLiteral("Tue, 24 Dec 2024 07:09");
        QTest::addRow("German abbreviations") << QLocale(QLocale::German, QLocale::Germany)
                                              << QDateTime(QDate(1998, 3, 3), QTime(23, 59))
                                              << QStringLiteral("Di., 3 März 1998 23:59");
    }
    void footerDate() {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(FooterDateText(when, locale), text);
    }

    // The footer names the account the program runs under, read when the program starts: the
    // full name from the account's record, or its login name when the record gives none.
    void footerNamesTheAccountFromTheStart() {
#ifdef Q_OS_UNIX
        const passwd *account = getpwuid(getuid());
        QVERIFY(account);
        // The full name is the part before the first comma: "Ada Lovelace,Room 12" gives "Ada
        // Lovelace", while ",,," gives nothing and leads to the login name. The text is copied at
        // once, since getpwuid returns storage that a later call may overwrite.
        QString expected = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "")
                               .section(QLatin1Char(','), 0, 0)
                               .trimmed();
        if (expected.isEmpty())
            expected = QString::fromLocal8Bit(account->pw_name);
#else
        QSKIP("the account's record is read from the password database here");
#endif
        const QString saved = OwnerName;
        // With this name set first, the check can pass only if constructing TVKMData replaces it.
        SetOwnerName(QStringLiteral("nobody from before the start"));
        TFakePrinter printer;
        const TVKMData data(printer);
        const TReport report =
            Draw(Letter, [](TReportCanvas &canvas) { PrintPageFrame(canvas, QString()); });
        SetOwnerName(saved);
        QVERIFY(TextsOf(report, 1).contains(QStringLiteral("Printed by ") + expected));
    }

    void listWithoutRowsHasFrameAndHeadings_data() {
        QTest::addColumn<bool>("factorials");
        QTest::addColumn<QString>("heading");
        QTest::addRow("coefficients") << false << QStringLiteral("Coefficient");
        QTest::addRow("factorials") << true << QStringLiteral("Factorials");
    }
    void listWithoutRowsHasFrameAndHeadings() {
        QFETCH(bool, factorials);
        QFETCH(QString, heading);
        const TReport report = Draw(Letter, [&](TReportCanvas &canvas) {
            if (factorials)
                PrintFactorialList(canvas, {}, QStringLiteral("List"));
            else
                PrintCoefficientList(canvas, {}, QStringLiteral("List"));
        });
        QCOMPARE(report.Pages.size(), 1);
        const QVector<TReportItem> texts = Texts(report, 1);
        // Four texts of the frame and two headings; the list functions print the frame themselves.
        QCOMPARE(texts.size(), 6);
        const TReportItem &value = texts.at(4);
        const TReportItem &second = texts.at(5);
        QCOMPARE(value.Text, QStringLiteral("Value"));
        QCOMPARE(second.Text, heading);
        QVERIFY(value.Font.Bold && second.Font.Bold);
        // Two boxed cells: 1.5 inch, then the rest up to the right margin, 0.05 inch inside.
        QCOMPARE(value.Rect.left(), 0.55);
        // The cells span 0.5 to 2.0 and 2.0 to 8.0; taking 0.05 off each side gives the four edges
        // checked here.
        QCOMPARE(value.Rect.right(), 1.95);
        QCOMPARE(second.Rect.left(), 2.05);
        QVERIFY(qAbs(second.Rect.right() - 7.95) < 1e-9);
        QCOMPARE(value.Rect.top(), 1.0);
        int lines = 0;
        for (const TReportItem &item : report.Pages.first().Items)
            lines += item.Kind == TReportItem::ikLine;
        // Four sides for each of the two cells, so the edge they share counts twice.
        QCOMPARE(lines, 8);
    }

    void longListRepeatsFrameAndHeadingsOnEveryPage() {
        const QStringList rows = Rows(200);
        const TReport report = Draw(Letter, [&](TReportCanvas &canvas) {
            PrintCoefficientList(canvas, rows, QStringLiteral("Binomial Coefficients for N = 199"));
        });
        // Three pages ensure that one is neither first nor last. The exact number depends on the
        // height of the font's lines.
        QVERIFY(report.Pages.size() >= 3);
        int printedRows = 0;
        for (int page = 1; page <= report.Pages.size(); ++page) {
            const QVector<TReportItem> texts = Texts(report, page);
            QCOMPARE(texts.at(0).Text, QStringLiteral("Binomial Coefficients for N = 199"));
            QCOMPARE(texts.at(3).Text, QStringLiteral("Page %1.").arg(page));
            QCOMPARE(texts.at(4).Text, QStringLiteral("Value"));
            QCOMPARE(texts.at(5).Text, QStringLiteral("Coefficient"));
            // Every row lies inside the body, which ends just above the footer.
            for (const TReportItem &text : texts.mid(4))
                QVERIFY(text.Rect.bottom() <= 11 - 0.55 + 1e-9);
            // Six texts are frame and headings, and each row adds two: 118 texts would be 56 rows.
            printedRows += (texts.size() - 6) / 2;
        }
        QCOMPARE(printedRows, 200);
        // Rows follow each other in order across the page break.
        const QStringList last = TextsOf(report, report.Pages.size());
        QCOMPARE(last.at(last.size() - 2), QStringLiteral("199"));
        QCOMPARE(last.last(), QStringLiteral("1393"));
    }

    void rowsAreSplitAtTheFirstDelimiter() {
        const TReport report = Draw(Letter, [](TReportCanvas &canvas) {
            PrintFactorialList(canvas,
                               {QStringLiteral("5|120"), QStringLiteral("no delimiter"),
                                QStringLiteral("12|345|6"), QStringLiteral("|"),
                                QStringLiteral("7|")},
                               QStringLiteral("Factorials up to N = 30"));
        });
        const QVector<TReportItem> texts = Texts(report, 1);
        QStringList body;
        for (const TReportItem &text : texts.mid(6))
            body.append(text.Text);
        // Empty cells print nothing; the row "|" still takes its line.
        QCOMPARE(body,
                 (QStringList{QStringLiteral("5"), QStringLiteral("120"), QStringLiteral("12"),
                              QStringLiteral("345|6"), QStringLiteral("7")}));
        // The row without delimiter leaves no empty line: 12|345|6 is the very next line.
        const double line = texts.at(6).Rect.height();
        QVERIFY(qAbs(texts.at(8).Rect.top() - (texts.at(6).Rect.top() + line)) < 1e-9);
        // Text 10 is the "7", three lines below the "5": after "12" comes the blank line of the
        // row "|".
        QVERIFY(qAbs(texts.at(10).Rect.top() - (texts.at(6).Rect.top() + 3 * line)) < 1e-9);
    }

    void runReportSetsTheTitlesAndGenerates() {
        TFakePrinter printer;
        TReportSystem system(printer);
        // Without this flag the run opens no setup window, which would wait for someone to close
        // it.
        system.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        RunReport(system, QStringLiteral("PDF Details"), [](TReportCanvas &canvas) {
            PrintPageFrame(canvas,
                           QStringLiteral("VKM Probability Distribution Function Analysis"));
        });
        QCOMPARE(system.TitlePreview, QStringLiteral("PDF Details"));
        QCOMPARE(system.TitleStatus, QStringLiteral("Report Status for PDF Details"));
        QCOMPARE(system.Report().Pages.size(), 1);
        QCOMPARE(Texts(system.Report(), 1).first().Text,
                 QStringLiteral("VKM Probability Distribution Function Analysis"));
    }

    void listReportPrintsIntoAPdfFile() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("list.pdf"));
        TQtPrinterDevice printer;
        TReportSystem system(printer);
        system.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        system.DefaultDest = rdFile;
        system.OverrideSetup = nullptr;
        // The file destination takes its name from the setup step; without a setup window the
        // run must refuse rather than print somewhere unasked.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunReport(system, QStringLiteral("x"), {}));
        system.SystemSetups |= ssAllowSetup;
        // The callback stands in for the setup window and supplies the file name when asked to
        // show it.
        system.OverrideSetup = [&](TReportSystem &rs, TOverrideMode mode, QWidget *&) {
            if (mode == omShow)
                rs.OutputFileName = file;
        };
        RunReport(system, QStringLiteral("Factorials"), [](TReportCanvas &canvas) {
            PrintFactorialList(canvas, Rows(150), QStringLiteral("Factorials up to N = 149"));
        });
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF"));
        // The line end belongs to the pattern: without it "/Type /Pages", the node that groups the
        // pages, would be counted as well.
        QCOMPARE(content.count("/Type /Page\n") + content.count("/Type /Page\r"),
                 system.Report().Pages.size());
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TStatPrintTest)

#include "tst_statprint.moc"
