/*
 * Takes one report from the setup window through generation into memory to the printer, a file or
 * the preview, and then keeps asking the print service what became of the job. Execute drives the
 * run and hands the stored report to TFilePrinter, which PrintAgain also uses for a print from the
 * preview. Both show the program's windows through hooks whose free step is tied to a scope. The
 * job that a Cancel must reach is kept in m_runningJob, so each stage puts itself there and
 * restores the former value when it ends. A job still waiting when the status window stops
 * following it moves to a timer-driven list, which judges it by the same function.
 */
#include "VKMRepSys.h"

#include "VKMConvert.h"
#include "VKMMessages.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QScopeGuard>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace {

// One hook's window through the steps of a run; its free step runs when the run leaves the
// step's scope, whichever way it leaves.
class THookRun {
public:
    // Both arguments are kept by reference: the hook has to live until the destructor, which may
    // still call it.
    THookRun(TReportSystem &ReportSystem, const TReportSystemEvent &Hook)
        : m_reportSystem(ReportSystem), m_hook(Hook) {}
    THookRun(const THookRun &) = delete;
    THookRun &operator=(const THookRun &) = delete;
    ~THookRun() {
        // Freeing only destroys the window; when an error is on its way out already, that error
        // is the one the caller must see.
        try {
            Free();
        } catch (...) {
        }
    }

    // The hook gets m_form by reference, so the window it stores at omCreate comes back to it at
    // every later step. A hook that was never set is an empty function and is skipped; calling it
    // would throw.
    void Step(TOverrideMode Mode) {
        if (m_hook)
            m_hook(m_reportSystem, Mode, m_form);
    }
    // Called directly, it lets an error of the free step reach the caller, which the destructor
    // swallows.
    void Free() {
        if (m_freed)
            return;
        // Set before the step, so that a free step that throws is not run a second time by the
        // destructor.
        m_freed = true;
        Step(omFree);
    }

private:
    TReportSystem &m_reportSystem;
    const TReportSystemEvent &m_hook;
    QWidget *m_form = nullptr;
    bool m_freed = false;
};

} // namespace

namespace {

// One run (or a print from the preview) under way, from its start to its end.
class TRunning {
public:
    // Runs nest through the counter in TReportNotices: a print inside Execute raises it from 1 to
    // 2 and back without any window noticing. The class cannot be copied, because a second
    // destructor would count the same run down twice.
    explicit TRunning(TReportNotices &Notices) : m_notices(Notices) { m_notices.SetRunning(true); }
    ~TRunning() { m_notices.SetRunning(false); }
    TRunning(const TRunning &) = delete;
    TRunning &operator=(const TRunning &) = delete;

private:
    TReportNotices &m_notices;
};

QString PagesText(int Pages) {
    return Pages == 1 ? QCoreApplication::translate("TReportSystem", "1 page")
                      : QCoreApplication::translate("TReportSystem", "%1 pages")
                            .arg(IntToGroupedText(Pages));
}

// Pages are those of one copy, so 3 pages printed 4 times as job 12 read "job 12, 3 pages, 4
// copies".
QString JobText(const TFollowedJob &Job) {
    QString text = QCoreApplication::translate("TReportSystem", "job %1, %2")
                       .arg(Job.Id)
                       .arg(PagesText(Job.Pages));
    if (Job.Copies > 1)
        text += QCoreApplication::translate("TReportSystem", ", %1 copies")
                    .arg(IntToGroupedText(Job.Copies));
    return text;
}

// Serves the window messages for Ms milliseconds, sleeping between them.
void Pause(int Ms) {
    // A local event loop rather than a plain sleep: a click on Cancel has to be delivered while a
    // job is being followed.
    QEventLoop loop;
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Tell(TReportNotices &Notices, const TJobReport &Report) {
    switch (Report.Kind) {
    case TJobReport::jrNone:
        break;
    case TJobReport::jrMessage:
        emit Notices.JobMessage(Report.Text);
        break;
    case TJobReport::jrWarning:
        WarningBox(Report.Text);
        break;
    case TJobReport::jrError:
        ErrorBox(Report.Text);
        break;
    }
}

} // namespace

// The jobs followed after the status window let them go: each is asked after at every tick until
// there is something to tell, or until its watch has ended.
class TJobWatch {
public:
    explicit TJobWatch(TReportSystem &ReportSystem) : m_reportSystem(ReportSystem) {
        // The timer is a member, so the connection ends with this object and the captured pointer
        // cannot outlive it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { RunCommand([this] { Tick(); }); });
    }

    // Each job gets its own deadline, counted from this call. Starting a timer that already runs
    // restarts its interval, so the jobs already on the list wait up to one full PollMs more. The
    // lower bound of 1 keeps an interval of 0 from firing on every pass of the event loop.
    void Add(const TFollowedJob &Job) {
        m_jobs.append({Job, QDeadlineTimer(m_reportSystem.JobFollow.WatchMs)});
        m_timer.start(qMax(1, m_reportSystem.JobFollow.PollMs));
    }
    int Count() const { return int(m_jobs.size()); }

private:
    struct TWatched {
        TFollowedJob Job;
        QDeadlineTimer Until;
    };

    void Tick() {
        // A box shown below lets the timer tick again: a job is taken off the list first.
        for (int index = 0; index < m_jobs.size();) {
            // A copy, because the entry is removed before its values are used for the last time,
            // and a nested tick may change the list.
            const TWatched watched = m_jobs.at(index);
            const TJobReport report =
                FollowedJobReport(watched.Job, m_reportSystem.Printer().JobStatus(watched.Job.Id),
                                  true, watched.Until.hasExpired());
            if (report.Kind == TJobReport::jrNone) {
                ++index;
                continue;
            }
            // The index stays where it is, since the next job moves into this place. The loop
            // reads the size anew each time, so it also ends properly when a nested tick has
            // shortened the list while a box was open.
            m_jobs.removeAt(index);
            if (m_jobs.isEmpty())
                m_timer.stop();
            Tell(m_reportSystem.Notices, report);
        }
    }

    TReportSystem &m_reportSystem;
    QVector<TWatched> m_jobs;
    QTimer m_timer;
};

QString PrinterRefusedMessage(const QString &PrinterName) {
    return QCoreApplication::translate("TReportSystem", "The printer %1 did not accept the report.")
        .arg(PrinterName);
}

// Decides by the job's state first: everything but jsWaiting is told at once, whatever the two
// flags say. Only a waiting job depends on them, and it yields jrNone until one applies.
// TFilePrinter::Follow passes WatchEnded as false, while the background watch passes FollowEnded
// as true.
TJobReport FollowedJobReport(const TFollowedJob &Job, const TJobStatus &Status, bool FollowEnded,
                             bool WatchEnded) {
    const QString reason = Status.Reason.isEmpty()
                               ? QCoreApplication::translate("TReportSystem", "no reason given")
                               : Status.Reason;
    switch (Status.State) {
    case TJobStatus::jsDone:
        // The values go in through one arg() call, which replaces all places in a single pass;
        // with chained calls a "%2" inside a printer's name would be taken for a place to fill.
        return {TJobReport::jrMessage,
                QCoreApplication::translate("TReportSystem", "Sent to %1 (%2)")
                    .arg(Job.Printer, JobText(Job))};
    case TJobStatus::jsGivenUp:
        return {TJobReport::jrError, QCoreApplication::translate(
                                         "TReportSystem", "The printer %1 gave up the report: %2.")
                                         .arg(Job.Printer, reason)};
    case TJobStatus::jsStopped:
        return {TJobReport::jrError, QCoreApplication::translate(
                                         "TReportSystem", "The printer %1 stopped the report: %2.")
                                         .arg(Job.Printer, reason)};
    case TJobStatus::jsHeld:
        return {TJobReport::jrWarning,
                QCoreApplication::translate(
                    "TReportSystem",
                    "The report (job %1) waits in the queue of %2: it is held (%3). Release it "
                    "there to have it printed.")
                    .arg(QString::number(Job.Id), Job.Printer, reason)};
    case TJobStatus::jsUnknown:
        return {TJobReport::jrError,
                QCoreApplication::translate(
                    "TReportSystem",
                    "The printer %1 took the report (job %2), but what became of it is not known: "
                    "%3")
                    .arg(Job.Printer, QString::number(Job.Id), reason)};
    case TJobStatus::jsWaiting:
        break;
    }
    // A stopped printer is no error while the status window still follows the job, so one that is
    // started again in that time causes no alarm. This comes before the WatchEnded check, so the
    // definite reason wins over the general "still waiting" text.
    if (FollowEnded && Status.PrinterStopped)
        return {TJobReport::jrError,
                QCoreApplication::translate(
                    "TReportSystem", "The report waits on the printer %1, which has stopped: %2.")
                    .arg(Job.Printer,
                         Status.PrinterReason.isEmpty()
                             ? QCoreApplication::translate("TReportSystem", "no reason given")
                             : Status.PrinterReason)};
    if (WatchEnded) {
        QString text = QCoreApplication::translate(
                           "TReportSystem",
                           "The report for %1 (job %2) is still waiting: the printer may not exist "
                           "or is unavailable.")
                           .arg(Job.Printer, QString::number(Job.Id));
        // The printer's own reason is preferred to the job's; when both are empty the sentence is
        // left out.
        if (const QString why =
                Status.PrinterReason.isEmpty() ? Status.Reason : Status.PrinterReason;
            !why.isEmpty())
            text += QCoreApplication::translate("TReportSystem", " The print service says: %1.")
                        .arg(why);
        return {TJobReport::jrWarning, text};
    }
    return {};
}

QString PrintProgressText(int Done, int Total, int Copy, int Copies) {
    QString text = QCoreApplication::translate("TReportSystem", "Page %1 of %2")
                       .arg(IntToGroupedText(Done), IntToGroupedText(Total));
    if (Copies > 1)
        text += QCoreApplication::translate("TReportSystem", " (copy %1 of %2)")
                    .arg(IntToGroupedText(Copy), IntToGroupedText(Copies));
    return text;
}

// Counts instead of storing a flag and signals only the change between none and some: 0 to 1 emits
// true, 1 to 2 and 2 to 1 emit nothing, 1 to 0 emits false. Calls must come in pairs, which
// TRunning sees to.
void TReportNotices::SetRunning(bool Running) {
    const bool before = this->Running();
    m_running += Running ? 1 : -1;
    if (this->Running() != before)
        emit RunningChanged(this->Running());
}

void DisableWhileRunning(TReportSystem &ReportSystem, QAction *Command) {
    // The signal tells only of changes, so the present state is set here for a command made while
    // a run is under way. The enabled state is set outright both ways: a command disabled for
    // another reason too would be enabled when the run ends.
    Command->setEnabled(!ReportSystem.Notices.Running());
    // Command is the context object, so the connection goes when the command is destroyed.
    QObject::connect(&ReportSystem.Notices, &TReportNotices::RunningChanged, Command,
                     [Command](bool running) { Command->setEnabled(!running); });
}

void DisableWhileRunning(TReportSystem &ReportSystem, QWidget *Command) {
    Command->setEnabled(!ReportSystem.Notices.Running());
    QObject::connect(&ReportSystem.Notices, &TReportNotices::RunningChanged, Command,
                     [Command](bool running) { Command->setEnabled(!running); });
}

TFilePrinter::TFilePrinter(TReportSystem &ReportSystem) : m_reportSystem(ReportSystem) {}

void TFilePrinter::Print(const QString &OutputFile) {
    const TReport &report = m_reportSystem.m_report;
    const TSystemPrinter &stored = m_reportSystem.SystemPrinter;
    TPrinterDevice &printer = m_reportSystem.m_printer;
    // Page numbers count from 1. With no page selected the method returns before any job is begun,
    // without a message or an error.
    const QVector<int> pages =
        SelectPages(Selection, FirstPage, LastPage, int(report.Pages.size()));
    if (pages.isEmpty())
        return;
    TJobSettings settings;
    settings.OutputFile = OutputFile;
    settings.Copies = qMax(1, UseOwnSettings ? Copies : stored.Copies);
    settings.Collate = UseOwnSettings ? Collate : stored.Collate;
    // Two-sided only where the printer prints so; a PDF file has no sheets to turn.
    settings.Duplex = (UseOwnSettings ? Duplex : stored.Duplex) && OutputFile.isEmpty() &&
                      printer.SupportsDuplex(printer.DeviceName());
    // When the printer device makes the copies, the sequence holds one copy and settings.Copies
    // carries the number. Otherwise the program repeats the pages itself, and only then does the
    // progress text name a copy.
    const bool serviceCopies = printer.MakesCopies(settings);
    const int copies = serviceCopies ? 1 : settings.Copies;
    const QVector<int> sequence =
        PrintSequence(pages, copies, settings.Collate, settings.Duplex && !serviceCopies);

    const TRunning running(m_reportSystem.Notices);
    if (!printer.BeginJob(m_reportSystem.TitlePreview, settings))
        throw std::runtime_error(PrinterRefusedMessage(printer.DeviceName()).toStdString());
    // Cancel aborts whatever RunningJob returns, so this printer takes the place of the canvas
    // during Execute. The guard puts the former job back also when an error leaves the method.
    TReportJob *const previous = m_reportSystem.m_runningJob;
    m_reportSystem.m_runningJob = this;
    const auto restore = qScopeGuard([&] { m_reportSystem.m_runningJob = previous; });
    bool handedOver = false;
    {
        // Whatever leaves the loop, the job is either handed over whole or dropped.
        const auto end = qScopeGuard([&] {
            if (!handedOver)
                printer.AbortJob();
        });
        // Counts how often each page has come up, which gives the copy number in either order: in
        // 1, 2, 1, 2 the third entry is page 1 for the second time, so copy 2; in 1, 1, 2, 2 the
        // third is page 2 for the first time, so copy 1. An entry that is not positive leaves the
        // number as it was.
        QHash<int, int> printed;
        int copy = 1;
        for (int index = 0; index < sequence.size(); ++index) {
            const int page = sequence.at(index);
            if (page > 0)
                copy = ++printed[page];
            ShowProgress(PrintProgressText(index + 1, int(sequence.size()), copy, copies),
                         index + 1, int(sequence.size()));
            // Asked after the progress is shown and before the page is printed, so a Cancel that
            // arrives with the progress keeps this page from being sent.
            if (Aborted())
                break;
            printer.PrintPage(report, page - 1);
        }
        if (!Aborted()) {
            printer.EndJob();
            // Set only after EndJob has returned: if it throws, the guard still aborts the job.
            handedOver = true;
        }
    }
    if (!handedOver) {
        ShowProgress(QCoreApplication::translate("TReportSystem", "Printing cancelled"), 0, 0);
        emit m_reportSystem.Notices.JobMessage(
            QCoreApplication::translate("TReportSystem", "Printing cancelled"));
        return;
    }
    // The print service may still refuse or give up the job it was handed.
    const int job = printer.CheckJob();
    // Without a job number there is nothing to ask the print service about, so the success message
    // is given here and nothing is followed.
    if (job == 0) {
        emit m_reportSystem.Notices.JobMessage(
            OutputFile.isEmpty()
                ? QCoreApplication::translate("TReportSystem", "Sent to %1 (%2)")
                      .arg(printer.DeviceName(), PagesText(int(sequence.size())))
                : QCoreApplication::translate("TReportSystem", "Saved as %1 (%2)")
                      .arg(QDir::toNativeSeparators(OutputFile), PagesText(int(pages.size()))));
        return;
    }
    // settings.Copies, not the local copies, which is 1 when the printer device makes them: the
    // messages name the number the user asked for.
    const TFollowedJob followed{job, printer.DeviceName(), int(pages.size()), settings.Copies};
    if (Follow(followed))
        m_reportSystem.FollowInBackground(followed);
}

// Each round looks for a Cancel first, then asks for the state, and pauses only if neither settled
// the matter. Even with a FollowMs of 0 the job is asked after once, so one already done is
// reported as such.
bool TFilePrinter::Follow(const TFollowedJob &Job) {
    TPrinterDevice &printer = m_reportSystem.m_printer;
    const QDeadlineTimer follow(m_reportSystem.JobFollow.FollowMs);
    for (;;) {
        if (Aborted()) {
            CancelHandedOver(Job);
            return false;
        }
        const TJobStatus status = printer.JobStatus(Job.Id);
        // Read once, so that the report and the decision below to leave the job to the background
        // rest on the same answer.
        const bool ended = follow.hasExpired();
        const TJobReport report = FollowedJobReport(Job, status, ended, false);
        // An error leaves as an exception through Print to the caller, so the job is not passed on
        // to the background watch as well.
        if (report.Kind == TJobReport::jrError)
            throw std::runtime_error(report.Text.toStdString());
        if (report.Kind != TJobReport::jrNone) {
            Tell(m_reportSystem.Notices, report);
            return false;
        }
        if (ended) {
            emit m_reportSystem.Notices.JobMessage(
                QCoreApplication::translate("TReportSystem",
                                            "Sent to %1 (%2): waiting for the printer")
                    .arg(Job.Printer, JobText(Job)));
            return true;
        }
        ShowProgress(QCoreApplication::translate("TReportSystem", "Waiting for the printer\u2026"),
                     0, 0);
        // Cancel is noticed only when the pause is over, so by default up to half a second after
        // the click.
        Pause(qMax(1, m_reportSystem.JobFollow.PollMs));
    }
}

void TFilePrinter::CancelHandedOver(const TFollowedJob &Job) {
    TPrinterDevice &printer = m_reportSystem.m_printer;
    // An empty answer means the job was cancelled; any other text is the reason why it was not,
    // and is shown only if nothing is known to have been printed.
    const QString refused = printer.CancelJob(Job.Id);
    ShowProgress(QCoreApplication::translate("TReportSystem", "Printing cancelled"), 0, 0);
    emit m_reportSystem.Notices.JobMessage(
        QCoreApplication::translate("TReportSystem", "Printing cancelled"));
    if (refused.isEmpty())
        return;
    // The service could not cancel it: say what has been printed all the same.
    const TJobStatus status = printer.JobStatus(Job.Id);
    if (status.State == TJobStatus::jsDone)
        WarningBox(
            QCoreApplication::translate(
                "TReportSystem", "Printing cancelled, but %1 had already printed the report (%2).")
                .arg(Job.Printer, JobText(Job)));
    else if (status.PagesPrinted > 0)
        WarningBox(QCoreApplication::translate(
                       "TReportSystem",
                       "Printing cancelled, but %1 had already printed %2 of the report (job %3).")
                       .arg(Job.Printer, PagesText(status.PagesPrinted), QString::number(Job.Id)));
    else
        WarningBox(QCoreApplication::translate(
                       "TReportSystem",
                       "Printing cancelled, but the print service could not cancel job %1 on %2: "
                       "%3.")
                       .arg(QString::number(Job.Id), Job.Printer, refused));
}

TReportSystem::TReportSystem(TPrinterDevice &Printer)
    : m_printer(Printer), m_watch(std::make_unique<TJobWatch>(*this)) {}

// Defined here because the header only declares TJobWatch, and deleting it needs the whole class.
// m_watch is the last member and so is destroyed first, while the settings and Notices it refers
// to still exist. Jobs still on its list are dropped without a message.
TReportSystem::~TReportSystem() = default;

int TReportSystem::FollowedJobs() const {
    return m_watch->Count();
}

void TReportSystem::FollowInBackground(const TFollowedJob &Job) {
    m_watch->Add(Job);
}

void TReportSystem::PrintAgain(const TFilePrinter &Printer) {
    // The preview may be open inside Execute, which still needs its own owner afterwards. The
    // guard restores it only at the very end, after the window printed from has been activated.
    const QPointer<QWidget> owner = m_runOwner;
    m_runOwner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                   : QApplication::activeWindow();
    const auto restoreOwner = qScopeGuard([&] { m_runOwner = owner; });
    // A print of its own, so that a Cancel ends this print and not the next one.
    TFilePrinter printer(Printer);
    TReportJob *const previous = m_runningJob;
    // Set before the status window is made, so that its Cancel already finds this print; Print
    // sets the same job again and restores it.
    m_runningJob = &printer;
    const auto restoreJob = qScopeGuard([&] { m_runningJob = previous; });
    {
        // The inner block frees the status window before the window below it is activated.
        THookRun status(*this, OverrideStatus);
        status.Step(omCreate);
        status.Step(omShow);
        printer.Print();
        if (!printer.Aborted())
            status.Step(omWait);
    }
    // The keys go to the window printed from again, as before the status window took them.
    if (m_runOwner)
        m_runOwner->activateWindow();
}

void TReportSystem::Execute() {
    m_runOwner = Owner                               ? Owner.data()
                 : QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                     : QApplication::activeWindow();
    const auto noOwner = qScopeGuard([this] { m_runOwner = nullptr; });
    // Until the preview opens: its own print commands are the only ones a user may use then.
    std::optional<TRunning> running(std::in_place, Notices);
    // Whatever the last run left is cleared, since the setup hook reports its choices through
    // these members. When the setup step is off, the defaults set here stand.
    m_report = TReport();
    Cancelled = false;
    ReportDest = DefaultDest;
    OutputFileName.clear();

    if (SystemSetups & ssAllowSetup) {
        THookRun setup(*this, OverrideSetup);
        setup.Step(omCreate);
        setup.Step(omShow);
        setup.Step(omWait);
        setup.Free();
        if (Cancelled)
            return;
    }
    // OutputFileName was cleared above, so only the setup step can supply it: a DefaultDest of
    // rdFile with ssAllowSetup off ends here.
    if (ReportDest == rdFile && OutputFileName.trimmed().isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("TReportSystem", "No file name was given for the report.")
                .toStdString());

    // The page is read after the setup step, so that a change made to the printer there counts for
    // the layout.
    TReportCanvas canvas(m_printer.Page());
    canvas.SetStatusFormat(
        QCoreApplication::translate("TReportSystem", qUtf8Printable(SystemFiler.StatusFormat)));
    m_runningJob = &canvas;
    const auto noJob = qScopeGuard([this] { m_runningJob = nullptr; });
    {
        THookRun status(*this, OverrideStatus);
        status.Step(omCreate);
        status.Step(omShow);
        try {
            canvas.Begin();
            if (OnPrint)
                OnPrint(canvas);
            canvas.Finish();
        } catch (const TReportAborted &) {
        }
        // The flag is asked instead of relying on the exception, which is thrown only when a page
        // starts: a Cancel during the last page ends OnPrint normally.
        if (canvas.Aborted()) {
            if (ReportDest != rdPreview)
                emit Notices.JobMessage(
                    QCoreApplication::translate("TReportSystem", "Printing cancelled"));
            return;
        }
        // Has to come before any printing, because TFilePrinter takes its pages from m_report. It
        // stays there after the run for the preview and for later prints.
        m_report = canvas.TakeReport();
        if (ReportDest == rdPreview) {
            status.Free();
        } else {
            TFilePrinter printer(*this);
            printer.FirstPage = SystemPrinter.FirstPage;
            printer.LastPage = SystemPrinter.LastPage;
            // The printer reports through the canvas's progress function, so the same status
            // window goes on from generating to printing.
            printer.SetProgress(canvas.Progress());
            printer.Print(ReportDest == rdFile ? OutputFileName : QString());
            if (!printer.Aborted())
                status.Step(omWait);
            status.Free();
            return;
        }
    }

    // Comes before the preview's create step, so that print commands made there start out enabled.
    // On every other way out of Execute the optional ends the run itself.
    running.reset();
    THookRun preview(*this, OverridePreview);
    preview.Step(omCreate);
    preview.Step(omShow);
    preview.Step(omWait);
    preview.Free();
}
