/*
 * Takes one report from setup to output. Execute records the pages on a canvas, moves them into
 * m_report, and then either shows them through the preview hook or prints them with TFilePrinter.
 * The canvas and the file printer register in turn as m_runningJob, which is where a Cancel finds
 * them. Scope guards and THookRun undo registrations and free windows on every way out.
 */
#include "VKMRepSys.h"

#include <QApplication>
#include <QScopeGuard>

#include <stdexcept>

namespace {

// One hook's window through the steps of a run; its free step runs when the run leaves the
// step's scope, whichever way it leaves.
class THookRun {
public:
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

    void Step(TOverrideMode Mode) {
        if (m_hook)
            m_hook(m_reportSystem, Mode, m_form);
    }
    void Free() {
        if (m_freed)
            return;
        // Set before the step, so that a free step that throws is not run again by the destructor.
        // Called directly, Free lets that error out; the destructor swallows it.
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

QString PrinterRefusedMessage(const QString &PrinterName) {
    return QStringLiteral("The printer %1 did not accept the report.").arg(PrinterName);
}

TFilePrinter::TFilePrinter(TReportSystem &ReportSystem) : m_reportSystem(ReportSystem) {}

void TFilePrinter::Print(const QString &OutputFile) {
    const TReport &report = m_reportSystem.m_report;
    const TSystemPrinter &stored = m_reportSystem.SystemPrinter;
    const QVector<int> sequence = PrintSequence(
        SelectPages(Selection, FirstPage, LastPage, int(report.Pages.size())),
        UseOwnSettings ? Copies : stored.Copies, UseOwnSettings ? Collate : stored.Collate);
    // With no page to print, no printer job is begun.
    if (sequence.isEmpty())
        return;
    TPrinterDevice &printer = m_reportSystem.m_printer;
    if (!printer.BeginJob(m_reportSystem.TitlePreview, UseOwnSettings ? Duplex : stored.Duplex,
                          OutputFile))
        throw std::runtime_error(PrinterRefusedMessage(printer.DeviceName()).toStdString());
    TReportJob *const previous = m_reportSystem.m_runningJob;
    m_reportSystem.m_runningJob = this;
    {
        // Made only after BeginJob succeeded, so EndJob always has a started job to end. The inner
        // block makes it run before CheckJob, also when a page throws.
        const auto restore = qScopeGuard([&] {
            m_reportSystem.m_runningJob = previous;
            printer.EndJob();
        });
        for (const int page : sequence) {
            // Comes before the abort test because the progress callback may handle a Cancel, which
            // then still spares this page.
            ShowStatus(page);
            if (Aborted())
                break;
            // The sequence counts pages from 1, the stored report from 0: page 1 is index 0.
            printer.PrintPage(report, page - 1);
        }
    }
    // The print service may still refuse or give up the job it was handed.
    printer.CheckJob();
}

TReportSystem::TReportSystem(TPrinterDevice &Printer) : m_printer(Printer) {}

void TReportSystem::Execute() {
    m_runOwner = Owner                               ? Owner.data()
                 : QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                     : QApplication::activeWindow();
    const auto noOwner = qScopeGuard([this] { m_runOwner = nullptr; });
    // Clears what the previous run left, so a run cancelled early ends with an empty report.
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
        // Read after the free step, so the hook may set it in any of its steps.
        if (Cancelled)
            return;
    }
    if (ReportDest == rdFile && OutputFileName.trimmed().isEmpty())
        throw std::runtime_error("No file name was given for the report.");

    TReportCanvas canvas(m_printer.Page());
    canvas.SetStatusFormat(SystemFiler.StatusFormat);
    m_runningJob = &canvas;
    // Declared after canvas and therefore run before canvas is destroyed, so m_runningJob never
    // points to a dead job.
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
        // The flag decides, not the exception: a Cancel handled during Finish throws nothing.
        if (canvas.Aborted())
            return;
        m_report = canvas.TakeReport();
        if (ReportDest == rdPreview) {
            status.Free();
        } else {
            TFilePrinter printer(*this);
            printer.FirstPage = SystemPrinter.FirstPage;
            printer.LastPage = SystemPrinter.LastPage;
            // Hands on the canvas's progress callback, so printing reports to the same receiver as
            // generation.
            printer.SetProgress(canvas.Progress());
            printer.SetStatusFormat(SystemPrinter.StatusFormat);
            printer.Print(ReportDest == rdFile ? OutputFileName : QString());
            // After a Cancel there is no end to confirm, so the window is freed at once.
            if (!printer.Aborted())
                status.Step(omWait);
            status.Free();
            return;
        }
    }

    THookRun preview(*this, OverridePreview);
    preview.Step(omCreate);
    preview.Step(omShow);
    preview.Step(omWait);
    preview.Free();
}
