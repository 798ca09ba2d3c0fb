// The choices of the report setup dialog as OK reads and writes them, without a window: whole
// numbers in the program's syntax, pages read strictly, copies from 1 to 999, the preview mode's
// pages and options, the run mode's destination and options, the files a report can be saved as,
// and page selections that name what they can.

#include "FakePrinter.h"
#include "ReportPages.h"
#include "VKMRPSetup.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

// Drives the code behind OK with hand-filled TSetupChoices, so no dialog has to open. Qt Test
// calls init and then a slot once for each row of its _data twin. Each slot builds its own
// TReportSystem on a fake printer, adds a TFilePrinter where the preview matters, calls
// ApplySetupChoices and then reads the fields of both. Starting values are picked to differ from
// the expected ones, so a field that was wrongly left alone, or wrongly written, shows up.
class TSetupChoicesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row too, so settings touched by one row do not reach the
    // next.
    void init() { TWidgetTestFixture::FreshSettings(); }

    // From 2, To 5 and the selection "odd" are filled in for all rows; the range alone decides
    // which of them counts. Only "pages" expects 2 to 5, the others expect the widest range, 1 to
    // 9999, and only "selection" keeps "odd".
    void previewModeWritesPagesAndOptions_data() {
        QTest::addColumn<int>("range");
        // Copies is text here because the choices hold what was typed; copiesAfter is the number
        // it must become.
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("copiesAfter");
        QTest::addRow("all") << int(TSetupChoices::srAll) << "3" << 1 << 9999 << "" << 3;
        QTest::addRow("selection")
            << int(TSetupChoices::srSelection) << "2" << 1 << 9999 << "odd" << 2;
        QTest::addRow("pages") << int(TSetupChoices::srPages) << "1" << 2 << 5 << "" << 1;
        // 999 is the upper limit and still accepted, and the blanks around it are ignored.
        QTest::addRow("the most copies")
            << int(TSetupChoices::srAll) << " 999 " << 1 << 9999 << "" << 999;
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
        // None of the rows expects 7, so copies that were not written fail the comparison below.
        system.SystemPrinter.Copies = 7;
        TFilePrinter filePrinter(system);
        filePrinter.Copies = 7;
        // An old selection must not survive a change of range: the "all" and "pages" rows expect
        // it to be emptied, not kept.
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
        // In preview mode one call writes copies, collate and duplex to two places, the file
        // printer and the system printer; the page range is checked on the file printer.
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
        // 4 matches neither row's From. In "to empty" From is a good 1, so finding 4 afterwards
        // proves that both pages are read before either is written.
        filePrinter.FirstPage = 4;
        TSetupChoices choices;
        choices.OpenedFromPreview = true;
        choices.Range = TSetupChoices::srPages;
        choices.From = from;
        choices.To = to;
        // Valid options that differ from the starting values: if they were written before the
        // pages were read, copies would be 5 below instead of 1.
        choices.Copies = QStringLiteral("5");
        choices.Duplex = true;
        try {
            ApplySetupChoices(choices, system, &filePrinter);
            // Reached only when nothing was thrown; without it a call that accepts bad pages would
            // go on to the checks below.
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

    // A file holds the report once: one copy, one-sided, whatever the options said.
    void runModeWritesDestinationAndOptions_data() {
        // The enum travels as an int and is cast back in the test, which spares declaring it as a
        // metatype.
        QTest::addColumn<int>("dest");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("duplex");
        // Duplex is expected to be true although the choices say false: the option is not allowed
        // in the first call, so the value set beforehand stays.
        QTest::addRow("printer") << int(rdPrinter) << "" << 2 << true << true;
        QTest::addRow("preview") << int(rdPreview) << "" << 2 << true << true;
        // The choices carry this file name in all rows, but only the file destination may take it
        // over; the other two expect an empty output name.
        QTest::addRow("file") << int(rdFile) << QDir::tempPath() + "/report.pdf" << 1 << false
                              << false;
    }
    void runModeWritesDestinationAndOptions() {
        QFETCH(int, dest);
        QFETCH(QString, file);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, duplex);
        TFakePrinter printer;
        TReportSystem system(printer);
        // Only the duplex flag is cleared; the other setup flags keep their state.
        system.SystemSetups &= ~TSystemSetups(ssAllowDuplex);
        system.SystemPrinter.Copies = 5;
        system.SystemPrinter.Collate = true;
        system.SystemPrinter.Duplex = true;
        TSetupChoices choices;
        choices.Dest = TReportDest(dest);
        // The folder must exist, since a file name that cannot be saved to makes the call throw
        // before anything is written.
        choices.FileName = QDir::tempPath() + "/report.pdf";
        choices.Copies = QStringLiteral("2");
        choices.Collate = true;
        choices.Duplex = false;
        // Outside the preview the call must manage without a file printer, so null is passed.
        ApplySetupChoices(choices, system, nullptr);
        QCOMPARE(system.ReportDest, TReportDest(dest));
        QCOMPARE(system.OutputFileName, file);
        QCOMPARE(system.SystemPrinter.Copies, copies);
        QCOMPARE(system.SystemPrinter.Collate, collate);
        // Duplex is not allowed: left alone, except that a file is one-sided.
        QCOMPARE(system.SystemPrinter.Duplex, duplex);
        // Duplex on in one run, off in the next: single-sided again.
        system.SystemSetups |= ssAllowDuplex;
        // The same system is used again, so this call starts from what the first one left. With
        // duplex allowed, printer and preview now take true, while a file stays one-sided.
        choices.Duplex = true;
        ApplySetupChoices(choices, system, nullptr);
        QCOMPARE(system.SystemPrinter.Duplex, dest != rdFile);
        // False has to overwrite the true of the call before; code that only ever switched duplex
        // on would fail here.
        choices.Duplex = false;
        ApplySetupChoices(choices, system, nullptr);
        QVERIFY(!system.SystemPrinter.Duplex);
    }

    // Copies are whole numbers from 1 to 999 in digits; anything else is refused with the one
    // message that names the field, and nothing at all is written.
    void copiesAreWholeNumbersFromOneTo999_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies"); // 0: refused
        QTest::addRow("one") << "1" << 1;
        QTest::addRow("blanks around") << " 12 " << 12;
        // Leading zeros are allowed and do not change the value.
        QTest::addRow("leading zero") << "007" << 7;
        QTest::addRow("the most") << "999" << 999;
        QTest::addRow("letters") << "abc" << 0;
        QTest::addRow("in words") << "two" << 0;
        QTest::addRow("empty") << "" << 0;
        QTest::addRow("zero") << "0" << 0;
        QTest::addRow("negative") << "-1" << 0;
        // A sign is refused even when the number behind it is in range; only digits count.
        QTest::addRow("signed") << "+2" << 0;
        QTest::addRow("a thousand") << "1000" << 0;
        QTest::addRow("99,999") << "99999" << 0;
        QTest::addRow("grouped") << "1,000" << 0;
        QTest::addRow("decimal") << "2.5" << 0;
        // As a hexadecimal number this would be 10 and in range, so it is the notation that gets
        // it refused.
        QTest::addRow("hexadecimal") << "$A" << 0;
        // Larger than a 32-bit int can hold: it must be refused, not wrapped or cut to some number
        // that fits.
        QTest::addRow("beyond int") << "99999999999" << 0;
    }
    void copiesAreWholeNumbersFromOneTo999() {
        QFETCH(QString, text);
        QFETCH(int, copies);
        // 0 can stand for "refused" because it is below the smallest allowed count, so no accepted
        // text gives it.
        QCOMPARE(ReadCopies(text).value_or(0), copies);
        // Both modes must follow the same rule. The printer, system and choices are made anew in
        // each pass, so the first pass cannot hide a failure in the second.
        for (const bool fromPreview : {false, true}) {
            TFakePrinter printer;
            TReportSystem system(printer);
            Generate(system, 2);
            TFilePrinter filePrinter(system);
            TSetupChoices choices;
            choices.OpenedFromPreview = fromPreview;
            // Differs from the rdPreview a new system starts with, so the check in the catch block
            // can tell whether a refused call wrote the destination.
            choices.Dest = rdPrinter;
            choices.Copies = text;
            choices.Collate = true;
            try {
                ApplySetupChoices(choices, system, &filePrinter);
                // Reached only if nothing was thrown; a row with 0 copies fails here.
                QVERIFY2(copies > 0, "refused copies were taken");
                QCOMPARE(system.SystemPrinter.Copies, copies);
                // The run mode leaves the file printer at its single copy even though a pointer to
                // it was passed.
                QCOMPARE(filePrinter.Copies, fromPreview ? copies : 1);
            } catch (const std::invalid_argument &error) {
                // The opposite case: a throw for text that should have been accepted fails here.
                QCOMPARE(copies, 0);
                QCOMPARE(QString::fromUtf8(error.what()),
                         QStringLiteral("Copies must be a whole number between 1 and 999"));
                QCOMPARE(system.SystemPrinter.Copies, 1);
                QVERIFY(!system.SystemPrinter.Collate);
                QCOMPARE(filePrinter.Copies, 1);
                QCOMPARE(system.ReportDest, rdPreview);
            }
        }
    }

    // The file a report is saved as: a full path whose folder exists and can be written to. Each
    // refusal names the file and says why; it is also what OK reports, writing nothing.
    void filesAReportCanBeSavedAs_data() {
        // An empty problem means that the name is accepted. The rows go from names refused by
        // their form alone to names refused for what is found on the disk.
        QTest::addColumn<QString>("name"); // "@" stands for the test's folder
        QTest::addColumn<QString>("problem");
        QTest::addRow("new file") << "@/report.pdf"
                                  << "";
        QTest::addRow("existing file") << "@/old.pdf"
                                       << "";
        QTest::addRow("blanks around") << "  @/report.pdf  "
                                       << "";
        QTest::addRow("no name") << "  "
                                 << "Choose the file the report is saved in.";
        QTest::addRow("relative") << "report.pdf"
                                  << "'report.pdf' is not a full path: give the whole path of "
                                     "the file, or choose it with the button beside the name.";
        QTest::addRow("a folder") << "@/folder"
                                  << "The report cannot be saved as @/folder: it is a folder.";
        QTest::addRow("missing folder")
            << "@/missing/report.pdf"
            << "The report cannot be saved as @/missing/report.pdf: the folder @/missing does "
               "not exist.";
        // old.pdf exists as a plain file, so the message must differ from the one for a missing
        // folder.
        QTest::addRow("a file as folder")
            << "@/old.pdf/report.pdf"
            << "The report cannot be saved as @/old.pdf/report.pdf: @/old.pdf is not a folder.";
    }
    void filesAReportCanBeSavedAs() {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        // Removed with all its contents when the test function ends, even after a failed check.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        QFile old(folder.filePath(QStringLiteral("old.pdf")));
        // Opening for writing creates the empty file that the rows "existing file" and "a file as
        // folder" depend on.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        const QString root = QDir::toNativeSeparators(folder.path());
        // QFETCH made local copies, so the placeholder is filled in without changing the data
        // table.
        name.replace(QLatin1Char('@'), folder.path());
        problem.replace(QLatin1Char('@'), root);
        QCOMPARE(OutputFileProblem(name), problem);

        TFakePrinter printer;
        TReportSystem system(printer);
        TSetupChoices choices;
        choices.Dest = rdFile;
        choices.FileName = name;
        // Copies must be valid, or the call would throw for them and the refused rows would pass
        // for the wrong reason.
        choices.Copies = QStringLiteral("1");
        if (problem.isEmpty()) {
            ApplySetupChoices(choices, system, nullptr);
            QCOMPARE(system.ReportDest, rdFile);
            // The name is stored without its surrounding blanks: "  @/report.pdf  " is saved as
            // "@/report.pdf".
            QCOMPARE(system.OutputFileName, name.trimmed());
        } else {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     ApplySetupChoices(choices, system, nullptr));
            // A refusal leaves the system as it was made: still set to preview, with no output
            // name.
            QCOMPARE(system.ReportDest, rdPreview);
            QVERIFY(system.OutputFileName.isEmpty());
        }
    }

    // A selection that names pages the report has prints them, whatever else it names.
    void selectionReadsWhatItCan_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QVector<int>>("pages");
        // A range written backwards is read as if it were forwards, so 3-2 gives pages 2 and 3,
        // and the blank after the comma does no harm.
        QTest::addRow("ranges either way") << "3-2, 5"
                                           << "" << QVector<int>{2, 3, 5};
        // A missing start means page 1 and a missing end means the last page, so with five pages
        // "4-" gives 4 and 5.
        QTest::addRow("open ranges") << "-2,4-"
                                     << "" << QVector<int>{1, 2, 4, 5};
        QTest::addRow("words") << "even"
                               << "" << QVector<int>{2, 4};
        QTest::addRow("empty items") << "1,,3,"
                                     << "" << QVector<int>{1, 3};
        // The unreadable item is reported, yet page 1 is still selected.
        QTest::addRow("word") << "1,two"
                              << "two" << QVector<int>{1};
        QTest::addRow("signed") << "+2"
                                << "+2" << QVector<int>{};
        // A dash needs a number on at least one side; alone it is unreadable and does not mean all
        // pages.
        QTest::addRow("dash alone") << "-"
                                    << "-" << QVector<int>{};
    }
    void selectionReadsWhatItCan() {
        QFETCH(QString, selection);
        QFETCH(QString, bad);
        QFETCH(QVector<int>, pages);
        QCOMPARE(UnreadablePageItem(selection), bad);
        // The report has 5 pages and the limits 1 to 9999 are wider than that, so the selection
        // alone decides the result.
        QCOMPARE(SelectPages(selection, 1, 9999, 5), pages);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the class has no meta-object code to link.
ZEVIRA_WIDGET_TEST_MAIN(TSetupChoicesTest)

#include "tst_setup_choices.moc"
