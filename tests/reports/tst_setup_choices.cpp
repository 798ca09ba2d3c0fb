// The choices of the report setup dialog as OK reads and writes them, without a window: whole
// numbers in the program's syntax, pages read strictly and copies leniently, the preview mode's
// pages and options, the run mode's destination and options, and page selections that name what
// they can.

#include "FakePrinter.h"
#include "ReportPages.h"
#include "VKMRPSetup.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

// Fills a TSetupChoices by hand, passes it to ApplySetupChoices and reads the outcome from the
// TReportSystem and, for the preview mode, from a TFilePrinter as well; the run mode passes a null
// pointer in its place. Where a field may have to stay untouched, it is preset to a value that
// differs from the one offered, so that keeping it and rewriting it can be told apart. The data
// functions hold one row per case, and Qt Test runs init before each row, so settings do not carry
// over. The last test leaves the choices aside and checks the reading of page selections directly.
class TSetupChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void previewModeWritesPagesAndOptions_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("copiesAfter");
        // The test offers the selection "odd" and the pages 2 to 5 in every row, so the columns
        // show what each range lets through. With srAll neither arrives: the pages open up to 1 to
        // 9999 and the selection becomes empty.
        QTest::addRow("all") << int(TSetupChoices::srAll) << "3" << 1 << 9999 << "" << 3;
        QTest::addRow("selection")
            << int(TSetupChoices::srSelection) << "2" << 1 << 9999 << "odd" << 2;
        QTest::addRow("pages") << int(TSetupChoices::srPages) << "1" << 2 << 5 << "" << 1;
        // "two" cannot be read as a number, which is no error for copies: the 7 set beforehand
        // survives in both the file printer and the system printer.
        QTest::addRow("copies in letters keep the count")
            << int(TSetupChoices::srAll) << "two" << 1 << 9999 << "" << 7;
    }
    void previewModeWritesPagesAndOptions() {
        QFETCH(int, range);
        QFETCH(QString, copies);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, selection);
        QFETCH(int, copiesAfter);
        TFakePrinter printer;
        TReportSystem system(printer);
        Generate(system, 5);
        system.SystemPrinter.Copies = 7;
        TFilePrinter filePrinter(system);
        filePrinter.Copies = 7;
        // An old selection must be cleared when the range is not srSelection. Starting from an
        // empty string would not show whether that happens.
        filePrinter.Selection = QStringLiteral("stale");
        TSetupChoices choices;
        choices.OpenedFromPreview = true;
        choices.Range = TSetupChoices::TRange(range);
        choices.Selection = QStringLiteral("odd");
        choices.From = QStringLiteral("2");
        choices.To = QStringLiteral("5");
        choices.Copies = copies;
        choices.Collate = true;
        choices.Duplex = true;
        ApplySetupChoices(choices, system, &filePrinter);
        QCOMPARE(filePrinter.FirstPage, first);
        QCOMPARE(filePrinter.LastPage, last);
        QCOMPARE(filePrinter.Selection, selection);
        QCOMPARE(filePrinter.Copies, copiesAfter);
        QVERIFY(filePrinter.Collate && filePrinter.Duplex);
        QCOMPARE(system.SystemPrinter.Copies, copiesAfter);
        QVERIFY(system.SystemPrinter.Collate && system.SystemPrinter.Duplex);
        // The preview mode never changes the run's destination.
        QCOMPARE(system.ReportDest, rdPreview);
    }

    void pagesAreReadStrictly_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addRow("from") << "abc"
                              << "3"
                              << "'abc' is not a valid integer value";
        // The first page is readable here and only the last one fails. Had the 1 been stored
        // before the second field was read, FirstPage would no longer be 4.
        QTest::addRow("to empty") << "1"
                                  << ""
                                  << "'' is not a valid integer value";
    }
    void pagesAreReadStrictly() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        TFakePrinter printer;
        TReportSystem system(printer);
        TFilePrinter filePrinter(system);
        filePrinter.FirstPage = 4;
        TSetupChoices choices;
        choices.OpenedFromPreview = true;
        choices.Range = TSetupChoices::srPages;
        choices.From = from;
        choices.To = to;
        // Copies and duplex are valid, yet they must not arrive either: the page numbers have to
        // be read before anything is written.
        choices.Copies = QStringLiteral("5");
        choices.Duplex = true;
        try {
            ApplySetupChoices(choices, system, &filePrinter);
            // QFAIL leaves the test function, so the checks after the catch block run only once
            // the expected exception has been caught.
            QFAIL("no error");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        // Nothing at all was written.
        QCOMPARE(filePrinter.FirstPage, 4);
        QCOMPARE(filePrinter.Copies, 1);
        QCOMPARE(system.SystemPrinter.Copies, 1);
        QVERIFY(!system.SystemPrinter.Duplex);
    }

    void runModeWritesDestinationAndOptions_data() {
        QTest::addColumn<int>("dest");
        QTest::addColumn<QString>("file");
        QTest::addRow("printer") << int(rdPrinter) << "";
        QTest::addRow("preview") << int(rdPreview) << "";
        QTest::addRow("file") << int(rdFile) << "/tmp/report.pdf";
    }
    void runModeWritesDestinationAndOptions() {
        QFETCH(int, dest);
        QFETCH(QString, file);
        TFakePrinter printer;
        TReportSystem system(printer);
        // Removes this one flag and keeps the others. The choices still ask for duplex, so the
        // first run shows that the request alone does not switch it on.
        system.SystemSetups &= ~TSystemSetups(ssAllowDuplex);
        TSetupChoices choices;
        choices.Dest = TReportDest(dest);
        // The name is filled in for each destination, but the data expects it in OutputFileName
        // only for rdFile; printer and preview leave that empty.
        choices.FileName = QStringLiteral("/tmp/report.pdf");
        choices.Copies = QStringLiteral("2");
        choices.Collate = true;
        choices.Duplex = true;
        ApplySetupChoices(choices, system, nullptr);
        QCOMPARE(system.ReportDest, TReportDest(dest));
        QCOMPARE(system.OutputFileName, file);
        QCOMPARE(system.SystemPrinter.Copies, 2);
        QVERIFY(system.SystemPrinter.Collate);
        QVERIFY(!system.SystemPrinter.Duplex); // not allowed, left alone
        // Duplex on in one run, off in the next: single-sided again.
        system.SystemSetups |= ssAllowDuplex;
        ApplySetupChoices(choices, system, nullptr);
        QVERIFY(system.SystemPrinter.Duplex);
        // The same system is used again and still has Duplex set from the run before, so the false
        // has to be written and not merely skipped.
        choices.Duplex = false;
        ApplySetupChoices(choices, system, nullptr);
        QVERIFY(!system.SystemPrinter.Duplex);
    }

    // A selection that names pages the report has prints them, whatever else it names.
    void selectionReadsWhatItCan_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QVector<int>>("pages");
        // A range may be given backwards: "3-2" yields pages 2 and 3 in ascending order.
        QTest::addRow("ranges either way") << "3-2, 5"
                                           << "" << QVector<int>{2, 3, 5};
        // A missing end is filled from the report: "-2" starts at page 1 and "4-" runs to page 5,
        // the last one.
        QTest::addRow("open ranges") << "-2,4-"
                                     << "" << QVector<int>{1, 2, 4, 5};
        QTest::addRow("words") << "even"
                               << "" << QVector<int>{2, 4};
        // Nothing between two commas, or after the last, is passed over and not reported as
        // unreadable.
        QTest::addRow("empty items") << "1,,3,"
                                     << "" << QVector<int>{1, 3};
        QTest::addRow("word") << "1,two"
                              << "two" << QVector<int>{1};
        // A usual integer conversion would accept the sign, but a page item must not carry one, so
        // "+2" selects nothing.
        QTest::addRow("signed") << "+2"
                                << "+2" << QVector<int>{};
        QTest::addRow("dash alone") << "-"
                                    << "-" << QVector<int>{};
    }
    void selectionReadsWhatItCan() {
        QFETCH(QString, selection);
        QFETCH(QString, bad);
        QFETCH(QVector<int>, pages);
        QCOMPARE(UnreadablePageItem(selection), bad);
        // The limits 1 to 9999 are wider than the report, so the 5 given last is what ends an open
        // range.
        QCOMPARE(SelectPages(selection, 1, 9999, 5), pages);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TSetupChoicesTest)

#include "tst_setup_choices.moc"
