// One report run as the report system orders it, through hooks that only record their steps: the
// order of the hooks and the callback for a preview run, a printer run, a cancelled setup and a
// Cancel during generation; the copies a printer run prints, by the program or by the print
// service; a refused print job and an error in the callback, each ending the run with every window
// freed; what is told about a job handed over, at once or after it was followed in the background;
// the run under way that disables the print commands; the counted progress.

#include "FakePrinter.h"
#include "MessageScript.h"
#include "ReportPages.h"
#include "StatPrint.h"
#include "WidgetTestFixture.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// Builds the status a test feeds in. Reason and PrinterReason stay separate: the fixed "Paper jam"
// is filled in only with printerStopped, so an expected text shows which of the two reasons was
// quoted.
TJobStatus State(TJobStatus::TState state, const QString &reason = QString(),
                 bool printerStopped = false) {
    TJobStatus status;
    status.State = state;
    status.Reason = reason;
    status.PrinterStopped = printerStopped;
    status.PrinterReason = printerStopped ? QStringLiteral("Paper jam") : QString();
    return status;
}

// Returns a hook that writes its name and the step to the log and leaves the window pointer alone.
// The log is held by reference and must live as long as the hook can be called; the name and
// onShow are copied into the hook.
TReportSystemEvent Recorder(const QString &hook, QStringList &log,
                            std::function<void(TReportSystem &)> onShow = {}) {
    return [hook, &log, onShow](TReportSystem &system, TOverrideMode mode, QWidget *&) {
        // Indexed by the mode itself, so the entries must stand in the order of the TOverrideMode
        // values, counted from 0. A mode added or moved there has to be added or moved here too.
        static const char *const names[] = {"create", "show", "wait", "free"};
        log.append(hook + QLatin1Char(' ') + QLatin1String(names[mode]));
        // onShow is optional, and calling an empty std::function throws, hence the second test. It
        // runs after the entry is logged, so whatever it causes comes later in the log than
        // "show".
        if (mode == omShow && onShow)
            onShow(system);
    };
}

} // namespace

// Qt Test calls a slot ending in _data once to fill the table, then the slot of the same name once
// for each row. The names and types given to QFETCH must match the columns. A failed QCOMPARE or
// QVERIFY leaves only the function it stands in.
class TReportOrderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just before each test function, so rows do not
    // share the settings they start from.
    void init() { TWidgetTestFixture::FreshSettings(); }

    // Pages count from 1, so a cancelOnPage of 0 cancels nowhere. An empty "printed" means that no
    // job at all may reach the printer. Destinations are stored as int, which spares registering
    // the enum as a metatype.
    void callingOrder_data() {
        QTest::addColumn<int>("dest");
        QTest::addColumn<bool>("cancelSetup");
        QTest::addColumn<int>("cancelOnPage");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QVector<int>>("printed");
        // The status window is freed before the preview is created, so the two are never open
        // together. It gets no "wait" here; that step belongs to the printer run.
        QTest::addRow("preview run")
            << int(rdPreview) << false << 0
            << QStringList{"setup create",  "setup show",  "setup wait",     "setup free",
                           "status create", "status show", "page 1",         "page 2",
                           "page 3",        "status free", "preview create", "preview show",
                           "preview wait",  "preview free"}
            << QVector<int>{};
        QTest::addRow("printer run")
            << int(rdPrinter) << false << 0
            << QStringList{"setup create",  "setup show",  "setup wait", "setup free",
                           "status create", "status show", "page 1",     "page 2",
                           "page 3",        "status wait", "status free"}
            << QVector<int>{1, 2, 3};
        // The cancel is set while the setup is shown, yet the setup still goes through "wait" and
        // "free". Nothing of the status window or the pages may follow.
        QTest::addRow("cancelled setup")
            << int(rdPreview) << true << 0
            << QStringList{"setup create", "setup show", "setup wait", "setup free"}
            << QVector<int>{};
        // The page on which Cancel comes is still logged, as its callback has already begun; page
        // 3 is never asked for. The status window is freed and no preview hook runs.
        QTest::addRow("cancel while generating a preview")
            << int(rdPreview) << false << 2
            << QStringList{"setup create", "setup show",    "setup wait",
                           "setup free",   "status create", "status show",
                           "page 1",       "page 2",        "status free"}
            << QVector<int>{};
        // Cancel comes on the last page, when no page is left to skip. It must still count: all
        // three pages are in the log, but "status wait" is missing and no job is printed.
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
        // Stands in for the user: the destination and the cancel are chosen while the setup is
        // shown, so the run has to read them after that step and not before.
        system.OverrideSetup = Recorder(QStringLiteral("setup"), log, [&](TReportSystem &rs) {
            rs.ReportDest = TReportDest(dest);
            rs.Cancelled = cancelSetup;
        });
        system.OverrideStatus = Recorder(QStringLiteral("status"), log);
        system.OverridePreview = Recorder(QStringLiteral("preview"), log);
        // The page callback writes to the same log as the hooks, which is what makes the order
        // between pages and windows comparable in one list.
        RunReport(system, QStringLiteral("Run"), Pages(3, log, cancelOnPage));
        QCOMPARE(log, order);
        // Compares first whether there is a job at all. A missing job fails here, before first()
        // could be called on an empty list below.
        QCOMPARE(printer.jobs.isEmpty(), printed.isEmpty());
        if (!printed.isEmpty()) {
            QCOMPARE(printer.jobs.size(), 1);
            QCOMPARE(printer.jobs.first().pages, printed);
            QCOMPARE(printer.jobs.first().name, QStringLiteral("Run"));
        }
    }

    // Copies made by the program come as often as they are printed, two-sided each copy on
    // sheets of its own and uncollated by whole sheets; a print service gets one copy and makes
    // the copies itself. Duplex only where the printer has it.
    void printerRunPrintsTheChosenCopies_data() {
        // "printed" lists the page sides in the order they reach the printer, with 0 for a blank
        // side. "duplex" is what the user asks for, "jobDuplex" what the job gets once
        // "printerDuplex" is taken into account.
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("duplex");
        QTest::addColumn<bool>("printerDuplex");
        QTest::addColumn<bool>("service");
        QTest::addColumn<QVector<int>>("printed");
        QTest::addColumn<bool>("jobDuplex");
        using P = QVector<int>;
        QTest::addRow("uncollated")
            << 2 << 2 << false << false << true << false << P{1, 1, 2, 2} << false;
        QTest::addRow("collated") << 2 << 2 << true << false << true << false << P{1, 2, 1, 2}
                                  << false;
        // Three pages fill one and a half sheets: 1 and 2, then 3 and a blank. Without the 0, page
        // 1 of the second copy would land on the back of page 3.
        QTest::addRow("duplex, collated, odd pages")
            << 3 << 2 << true << true << true << false << P{1, 2, 3, 0, 1, 2, 3, 0} << true;
        // The unit repeated is the sheet, not the page: sheet 1/2 twice, then sheet 3/blank twice.
        // Repeating single pages as 1, 1, 2, 2 would put the same page on both sides of a sheet.
        QTest::addRow("duplex, uncollated: whole sheets")
            << 3 << 2 << false << true << true << false << P{1, 2, 1, 2, 3, 0, 3, 0} << true;
        QTest::addRow("duplex, even pages")
            << 2 << 2 << true << true << true << false << P{1, 2, 1, 2} << true;
        // Blank sides depend on what the printer can do, not on what was asked: printed one-sided,
        // a 0 would come out as an empty sheet.
        QTest::addRow("duplex asked, printer one-sided")
            << 3 << 2 << true << true << false << false << P{1, 2, 3, 1, 2, 3} << false;
        // Four copies are asked for, but each page is sent once and without a blank side for the
        // odd page. Repeating pages here as well would give 4 times 4 copies.
        QTest::addRow("print service makes the copies")
            << 3 << 4 << true << true << true << true << P{1, 2, 3} << true;
    }
    void printerRunPrintsTheChosenCopies() {
        QFETCH(int, pages);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, duplex);
        QFETCH(bool, printerDuplex);
        QFETCH(bool, service);
        QFETCH(QVector<int>, printed);
        QFETCH(bool, jobDuplex);
        TFakePrinter printer;
        printer.duplex = printerDuplex;
        printer.service = service;
        TReportSystem system(printer);
        // No hook chooses the destination in this test, so it is set before the run.
        system.DefaultDest = rdPrinter;
        system.SystemPrinter.Copies = copies;
        system.SystemPrinter.Collate = collate;
        system.SystemPrinter.Duplex = duplex;
        QStringList log;
        RunReport(system, QStringLiteral("Run"), Pages(pages, log));
        QCOMPARE(printer.jobs.size(), 1);
        QCOMPARE(printer.jobs.first().pages, printed);
        QCOMPARE(printer.jobs.first().duplex, jobDuplex);
        // The job carries the chosen number even when the program has already repeated the pages:
        // the "uncollated" row expects copies 2 along with pages 1, 1, 2, 2. Who makes the copies
        // shows only in the page list.
        QCOMPARE(printer.jobs.first().copies, copies);
        QCOMPARE(printer.jobs.first().collate, collate);
        QVERIFY(printer.jobs.first().handedOver);
    }

    // What is told about a job the print service took, by where it stands: the good end in the
    // status bar, a held job or one still waiting when nobody follows it any more as a warning,
    // everything else that went wrong as an error.
    void followedJobReport_data() {
        // Each row is checked with the reason "filter failed", including those whose text must not
        // mention it. "followEnded" and "watchEnded" are separate: the first alone leaves an
        // ordinary waiting job untold, both together give a warning.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("printerStopped");
        QTest::addColumn<bool>("followEnded");
        QTest::addColumn<bool>("watchEnded");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("printed") << int(TJobStatus::jsDone) << false << false << false
                                 << int(TJobReport::jrMessage)
                                 << "Sent to Office (job 12, 3 pages, 2 copies)";
        QTest::addRow("given up") << int(TJobStatus::jsGivenUp) << false << false << false
                                  << int(TJobReport::jrError)
                                  << "The printer Office gave up the report: filter failed.";
        QTest::addRow("stopped") << int(TJobStatus::jsStopped) << false << false << false
                                 << int(TJobReport::jrError)
                                 << "The printer Office stopped the report: filter failed.";
        QTest::addRow("held") << int(TJobStatus::jsHeld) << false << false << false
                              << int(TJobReport::jrWarning)
                              << "The report (job 12) waits in the queue of Office: it is held "
                                 "(filter failed). Release it there to have it printed.";
        QTest::addRow("service gone")
            << int(TJobStatus::jsUnknown) << false << false << false << int(TJobReport::jrError)
            << "The printer Office took the report (job 12), but what became of it is not known: "
               "filter failed";
        QTest::addRow("waiting") << int(TJobStatus::jsWaiting) << false << false << false
                                 << int(TJobReport::jrNone) << "";
        QTest::addRow("waiting on a stopped printer, followed")
            << int(TJobStatus::jsWaiting) << true << false << false << int(TJobReport::jrNone)
            << "";
        // Differs from the row before only in followEnded, which turns silence into an error. The
        // text quotes the printer's reason, "Paper jam", and not the job's own "filter failed".
        QTest::addRow("waiting on a stopped printer, let go")
            << int(TJobStatus::jsWaiting) << true << true << false << int(TJobReport::jrError)
            << "The report waits on the printer Office, which has stopped: Paper jam.";
        QTest::addRow("waiting, let go") << int(TJobStatus::jsWaiting) << false << true << false
                                         << int(TJobReport::jrNone) << "";
        QTest::addRow("still waiting at the end of the watch")
            << int(TJobStatus::jsWaiting) << false << true << true << int(TJobReport::jrWarning)
            << "The report for Office (job 12) is still waiting: the printer may not exist or is "
               "unavailable. The print service says: filter failed.";
    }
    void followedJobReport() {
        QFETCH(int, state);
        QFETCH(bool, printerStopped);
        QFETCH(bool, followEnded);
        QFETCH(bool, watchEnded);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The fields go in by position: job number, printer, pages, copies. With 2 copies the text
        // names them; a single copy is left out, as the "2 pages" texts of the next test show.
        const TFollowedJob job{12, QStringLiteral("Office"), 3, 2};
        const TJobReport report = FollowedJobReport(
            job, State(TJobStatus::TState(state), QStringLiteral("filter failed"), printerStopped),
            followEnded, watchEnded);
        QCOMPARE(int(report.Kind), kind);
        QCOMPARE(report.Text, text);
    }

    // A job the print service took is followed: told at once when it is printed or held; left
    // to the background when it still waits after the follow window, which tells the failure
    // that comes later in an error box. Print commands are enabled again as soon as the run ends.
    void jobHandedOverIsFollowedToItsEnd_data() {
        // "states" is the list of answers the fake printer is given for the job. A boxKind of -1
        // means no box is expected.
        QTest::addColumn<QVector<int>>("states");
        QTest::addColumn<QString>("statusBar");
        QTest::addColumn<int>("boxKind");
        QTest::addColumn<QString>("box");
        using S = QVector<int>;
        const int waiting = TJobStatus::jsWaiting;
        QTest::addRow("printed at once")
            << S{int(TJobStatus::jsDone)} << "Sent to Office Laser (job 12, 2 pages)" << -1 << "";
        QTest::addRow("printed after a wait")
            << S{waiting, waiting, int(TJobStatus::jsDone)}
            << "Sent to Office Laser (job 12, 2 pages)" << -1 << "";
        QTest::addRow("held") << S{int(TJobStatus::jsHeld)} << "" << int(mkWarning)
                              << "The report (job 12) waits in the queue of Office Laser: it is "
                                 "held (no reason given). Release it there to have it printed.";
        // Forty waiting answers outlast the follow window, so the run ends with "waiting for the
        // printer" in the status bar and the failure is told by a box afterwards. Too few would
        // let the run see the failure itself.
        S late(40, waiting);
        late.append(int(TJobStatus::jsGivenUp));
        QTest::addRow("given up later")
            << late << "Sent to Office Laser (job 12, 2 pages): waiting for the printer"
            << int(mkError) << "The printer Office Laser gave up the report: no reason given.";
    }
    void jobHandedOverIsFollowedToItsEnd() {
        QFETCH(QVector<int>, states);
        QFETCH(QString, statusBar);
        QFETCH(int, boxKind);
        QFETCH(QString, box);
        TFakePrinter printer;
        printer.service = true;
        for (const int state : states)
            printer.jobStates.append(State(TJobStatus::TState(state)));
        TReportSystem system(printer);
        system.DefaultDest = rdPrinter;
        system.JobFollow = {200, 5000, 10};
        QStringList messages;
        QObject::connect(&system.Notices, &TReportNotices::JobMessage,
                         [&messages](const QString &text) { messages << text; });
        TMessageScript script;
        if (boxKind >= 0)
            script.Answer(mbOk);
        QStringList log;
        RunReport(system, QStringLiteral("Run"), Pages(2, log));
        // Checked before any event loop is run here: a job left to the background must not keep
        // the run marked as under way, or the print commands would stay disabled until the printer
        // is done.
        QVERIFY(!system.Notices.Running());
        // The background follow needs the event loop, which this macro keeps running until the
        // count fits or 5 seconds pass. Rows without a box fit at once.
        QTRY_COMPARE_WITH_TIMEOUT(script.Messages().size(), boxKind >= 0 ? 1 : 0, 5000);
        QVERIFY(script.Finished());
        QCOMPARE(system.FollowedJobs(), 0);
        // Only the first message is compared. The held job sends none, and the empty list then
        // stands for the empty text its row expects.
        QCOMPARE(messages.isEmpty() ? QString() : messages.first(), statusBar);
        if (boxKind >= 0) {
            QCOMPARE(int(script.Messages().first().kind), boxKind);
            QCOMPARE(script.Messages().first().text, box);
        }
    }

    // A run is under way from its start until the preview opens: print commands are disabled
    // meanwhile, and again while the preview prints.
    void printCommandsDisabledWhileARunIsUnderWay() {
        TFakePrinter printer;
        TReportSystem system(printer);
        QAction print;
        DisableWhileRunning(system, &print);
        QWidget button;
        DisableWhileRunning(system, &button);
        QStringList seen;
        // Notes the moment and both states as digits: "generating 0 0" means that action and
        // button are both disabled.
        const auto note = [&](const QString &when) {
            seen << QStringLiteral("%1 %2 %3")
                        .arg(when)
                        .arg(print.isEnabled())
                        .arg(button.isEnabled());
        };
        // Prints from within the preview's show step, while the outer RunReport has not yet
        // returned. The commands must be enabled on entry and disabled again by this inner print.
        system.OverridePreview = [&](TReportSystem &rs, TOverrideMode mode, QWidget *&) {
            if (mode != omShow)
                return;
            note(QStringLiteral("preview"));
            TFilePrinter fromPreview(rs);
            // The progress callback is the one place to look at the commands in the middle of a
            // print. Limiting the print to page 1 keeps it to a single "printing" entry.
            fromPreview.SetProgress([&](const QString &, int, int) { note("printing"); });
            fromPreview.LastPage = 1;
            fromPreview.Print();
        };
        const QSignalSpy changes(&system.Notices, &TReportNotices::RunningChanged);
        RunReport(system, QStringLiteral("Run"),
                  [&](TReportCanvas &) { note(QStringLiteral("generating")); });
        note(QStringLiteral("after"));
        QCOMPARE(seen, (QStringList{"generating 0 0", "preview 1 1", "printing 0 0", "after 1 1"}));
        // Two pairs of on and off: one for generating, one for the print from the preview. The
        // noted states alone would not show a further change between two notes.
        QCOMPARE(changes.count(), 4);
    }

    // "done" and "total" count over all copies: 28 pages in 100 copies make 2,800, and 35 finished
    // copies are 980 pages, so page 1,003 is the 23rd page of copy 36. With one copy the part in
    // brackets is dropped.
    void printProgressCounts_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("copy");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("text");
        QTest::addRow("copies") << 1003 << 2800 << 36 << 100
                                << "Page 1,003 of 2,800 (copy 36 of 100)";
        QTest::addRow("one copy") << 3 << 28 << 1 << 1 << "Page 3 of 28";
    }
    void printProgressCounts() {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(int, copy);
        QFETCH(int, copies);
        QFETCH(QString, text);
        QCOMPARE(PrintProgressText(done, total, copy, copies), text);
    }

    // A job the printer will not start, a printer that refuses jobs before the first page, and a
    // job the print service gives up after it was handed over: each an error, never success.
    void refusedPrintJobIsAnErrorNotSuccess_data() {
        // Each row sets just one of the three ways to fail. "handedOver" is the number of jobs the
        // printer has recorded at the end.
        QTest::addColumn<bool>("refuseJobs");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("jobError");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("handedOver");
        QTest::addRow("job does not start")
            << true << ""
            << ""
            << "The printer Office Laser did not accept the report." << 0;
        QTest::addRow("printer refuses jobs")
            << false << "The printer Office Laser does not accept jobs: Out of paper."
            << ""
            << "The printer Office Laser does not accept jobs: Out of paper." << 0;
        // The job is recorded, hence the 1, and the run must still end in an error: having handed
        // a job over is not enough for success.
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
        // Refusals are looked up by printer name, so the key has to be the name the fake printer
        // goes by, as seen in the messages.
        if (!refusal.isEmpty())
            printer.refusals.insert(QStringLiteral("Office Laser"), refusal);
        printer.jobError = jobError;
        TReportSystem system(printer);
        system.DefaultDest = rdPrinter;
        QStringList log;
        system.OverrideStatus = Recorder(QStringLiteral("status"), log);
        // RunReport tells failure by throwing, so getting past the call is itself the failure. The
        // text must reach the caller unchanged, since it is compared in full.
        try {
            RunReport(system, QStringLiteral("Run"), Pages(1, log));
            QFAIL("the run reported success");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        QCOMPARE(printer.jobs.size(), handedOver);
        // The status hook writes to the same log as the page, so this last entry shows that the
        // window is freed on the way out, after whatever the run did before the error.
        QCOMPARE(log.last(), QStringLiteral("status free"));
    }

    void errorInTheCallbackStillFreesTheWindows() {
        TFakePrinter printer;
        TReportSystem system(printer);
        QStringList log;
        system.OverrideSetup = Recorder(QStringLiteral("setup"), log);
        system.OverrideStatus = Recorder(QStringLiteral("status"), log);
        // std::overflow_error is itself a std::runtime_error, so the exact type matters: an error
        // caught and thrown again as a plain runtime_error would fail here. The callback's
        // exception has to arrive as it was thrown.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                                 RunReport(system, QStringLiteral("Run"), [](TReportCanvas &) {
                                     throw std::overflow_error("overflow");
                                 }));
        // The status window goes from "show" straight to "free": an error skips the wait but not
        // the release. The setup had been freed before the callback was called.
        QCOMPARE(log, (QStringList{"setup create", "setup show", "setup wait", "setup free",
                                   "status create", "status show", "status free"}));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc file has to be included below it;
// without that the meta-object code is undefined when linking.
ZEVIRA_WIDGET_TEST_MAIN(TReportOrderTest)

#include "tst_report_order.moc"
