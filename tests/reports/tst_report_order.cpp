// One report run as the report system orders it, through hooks that only record their steps: the
// order of the hooks and the callback for a preview run, a printer run, a cancelled setup and a
// Cancel during generation; the copies a printer run prints; a refused print job and an error in
// the callback, each ending the run with every window freed.

#include "FakePrinter.h"
#include "ReportPages.h"
#include "StatPrint.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// The hook keeps a reference to log, so the list must outlive the run, while the hook name and
// onShow are copied into it. Each call appends one entry such as "setup create". The widget
// reference stays untouched, so a recorded hook never hands a window back to the report system.
TReportSystemEvent Recorder(const QString &hook, QStringList &log,
                            std::function<void(TReportSystem &)> onShow = {}) {
    return [hook, &log, onShow](TReportSystem &system, TOverrideMode mode, QWidget *&) {
        // The mode is used directly as the index, so these names have to stand in the order of the
        // TOverrideMode values.
        static const char *const names[] = {"create", "show", "wait", "free"};
        log.append(hook + QLatin1Char(' ') + QLatin1String(names[mode]));
        // An empty std::function tests false here; calling one would throw std::bad_function_call.
        if (mode == omShow && onShow)
            onShow(system);
    };
}

} // namespace

class TReportOrderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well, not just once per test function.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void callingOrder_data() {
        QTest::addColumn<int>("dest");
        QTest::addColumn<bool>("cancelSetup");
        QTest::addColumn<int>("cancelOnPage");
        QTest::addColumn<QStringList>("order");
        // An empty list means that no job may reach the printer at all, not a job without pages.
        QTest::addColumn<QVector<int>>("printed");
        // The status window is freed before the preview is created, and a preview run has no
        // "status wait".
        QTest::addRow("preview run")
            << int(rdPreview) << false << 0
            << QStringList{"setup create",  "setup show",  "setup wait",     "setup free",
                           "status create", "status show", "page 1",         "page 2",
                           "page 3",        "status free", "preview create", "preview show",
                           "preview wait",  "preview free"}
            << QVector<int>{};
        // The status window outlives the last page here: its wait comes after page 3, and only
        // then is it freed. No preview step may appear.
        QTest::addRow("printer run")
            << int(rdPrinter) << false << 0
            << QStringList{"setup create",  "setup show",  "setup wait", "setup free",
                           "status create", "status show", "page 1",     "page 2",
                           "page 3",        "status wait", "status free"}
            << QVector<int>{1, 2, 3};
        // A cancelled setup still goes through its wait and free steps; what must be missing is
        // any status step and any page.
        QTest::addRow("cancelled setup")
            << int(rdPreview) << true << 0
            << QStringList{"setup create", "setup show", "setup wait", "setup free"}
            << QVector<int>{};
        // The page on which the cancel falls is still logged, page 3 is not, and the status window
        // is freed without a preview following.
        QTest::addRow("cancel while generating a preview")
            << int(rdPreview) << false << 2
            << QStringList{"setup create", "setup show",    "setup wait",
                           "setup free",   "status create", "status show",
                           "page 1",       "page 2",        "status free"}
            << QVector<int>{};
        // Cancelling on the last page is the edge case: all three pages have been generated, yet
        // nothing may be printed and the status wait is skipped.
        QTest::addRow("cancel while generating for the printer")
            << int(rdPrinter) << false << 3
            << QStringList{"setup create",  "setup show",  "setup wait", "setup free",
                           "status create", "status show", "page 1",     "page 2",
                           "page 3",        "status free"}
            << QVector<int>{};
    }
    void callingOrder() {
        QFETCH(int, dest);
        QFETCH(bool, cancelSetup);
        QFETCH(int, cancelOnPage);
        QFETCH(QStringList, order);
        QFETCH(QVector<int>, printed);
        TFakePrinter printer;
        TReportSystem system(printer);
        QStringList log;
        // The show step plays the user's part, setting the destination and the cancel flag before
        // the setup wait. Capturing by reference works because the hook runs inside RunReport,
        // while the fetched values are still alive.
        system.OverrideSetup = Recorder(QStringLiteral("setup"), log, [&](TReportSystem &rs) {
            rs.ReportDest = TReportDest(dest);
            rs.Cancelled = cancelSetup;
        });
        system.OverrideStatus = Recorder(QStringLiteral("status"), log);
        system.OverridePreview = Recorder(QStringLiteral("preview"), log);
        RunReport(system, QStringLiteral("Run"), Pages(3, log, cancelOnPage));
        QCOMPARE(log, order);
        // Both sides must agree on emptiness, so a preview run that prints something fails here.
        // The size check below then guards first(), since a failed QCOMPARE leaves the function.
        QCOMPARE(printer.jobs.isEmpty(), printed.isEmpty());
        if (!printed.isEmpty()) {
            QCOMPARE(printer.jobs.size(), 1);
            QCOMPARE(printer.jobs.first().pages, printed);
            QCOMPARE(printer.jobs.first().name, QStringLiteral("Run"));
        }
    }

    void printerRunPrintsTheChosenCopies() {
        TFakePrinter printer;
        TReportSystem system(printer);
        system.DefaultDest = rdPrinter;
        system.SystemPrinter.Copies = 2;
        system.SystemPrinter.Duplex = true;
        QStringList log;
        RunReport(system, QStringLiteral("Run"), Pages(2, log));
        QCOMPARE(printer.jobs.size(), 1);
        // Without Collate the copies of one page follow each other: 2 pages in 2 copies give 1, 1,
        // 2, 2.
        QCOMPARE(printer.jobs.first().pages, (QVector<int>{1, 1, 2, 2}));
        QVERIFY(printer.jobs.first().duplex);
        // The second run reuses the same system, so Copies = 2 has to survive the first run for
        // four pages to come out. last() picks the newer of the two jobs.
        system.SystemPrinter.Collate = true;
        RunReport(system, QStringLiteral("Run"), Pages(2, log));
        QCOMPARE(printer.jobs.last().pages, (QVector<int>{1, 2, 1, 2}));
    }

    // A job the printer will not start, a printer that refuses jobs before the first page, and a
    // job the print service gives up after it was handed over: each an error, never success.
    void refusedPrintJobIsAnErrorNotSuccess_data() {
        QTest::addColumn<bool>("refuseJobs");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("jobError");
        QTest::addColumn<QString>("message");
        // The number of jobs the printer holds afterwards: 0 when it is refused up front, 1 when
        // the failure comes after the hand-over.
        QTest::addColumn<int>("handedOver");
        QTest::addRow("job does not start")
            << true << ""
            << ""
            << "The printer Office Laser did not accept the report." << 0;
        QTest::addRow("printer refuses jobs")
            << false << "The printer Office Laser does not accept jobs: Out of paper."
            << ""
            << "The printer Office Laser does not accept jobs: Out of paper." << 0;
        QTest::addRow("job given up after hand-over")
            << false << ""
            << "The printer Office Laser gave up the report: filter failed."
            << "The printer Office Laser gave up the report: filter failed." << 1;
    }
    void refusedPrintJobIsAnErrorNotSuccess() {
        QFETCH(bool, refuseJobs);
        QFETCH(QString, refusal);
        QFETCH(QString, jobError);
        QFETCH(QString, message);
        QFETCH(int, handedOver);
        TFakePrinter printer;
        printer.refuseJobs = refuseJobs;
        // An empty refusal adds no entry, so the printer is left unlisted instead of being listed
        // with an empty reason.
        if (!refusal.isEmpty())
            printer.refusals.insert(QStringLiteral("Office Laser"), refusal);
        printer.jobError = jobError;
        TReportSystem system(printer);
        system.DefaultDest = rdPrinter;
        QStringList log;
        system.OverrideStatus = Recorder(QStringLiteral("status"), log);
        // QFAIL records the failure and by default returns instead of throwing, so the catch below
        // does not swallow it. An exception of another type passes the catch and fails the test as
        // unexpected.
        try {
            RunReport(system, QStringLiteral("Run"), Pages(1, log));
            QFAIL("the run reported success");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        QCOMPARE(printer.jobs.size(), handedOver);
        // The exception has to leave RunReport only after the status window is freed, so "free" is
        // the last step in the log.
        QCOMPARE(log.last(), QStringLiteral("status free"));
    }

    void errorInTheCallbackStillFreesTheWindows() {
        TFakePrinter printer;
        TReportSystem system(printer);
        QStringList log;
        system.OverrideSetup = Recorder(QStringLiteral("setup"), log);
        system.OverrideStatus = Recorder(QStringLiteral("status"), log);
        // The check names the derived type, so the callback's own exception must come through
        // RunReport; a plain std::runtime_error put in its place would fail.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                                 RunReport(system, QStringLiteral("Run"), [](TReportCanvas &) {
                                     throw std::overflow_error("overflow");
                                 }));
        // Setup had ended normally before the callback threw, so its four steps are complete. The
        // status window goes straight from show to free, with no wait between.
        QCOMPARE(log, (QStringList{"setup create", "setup show", "setup wait", "setup free",
                                   "status create", "status show", "status free"}));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TReportOrderTest)

#include "tst_report_order.moc"
