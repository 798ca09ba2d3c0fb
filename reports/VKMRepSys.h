#pragma once
// The report system: its settings, the order of one report run (setup, generation with status,
// printer or preview), the three hooks through which the program shows its own windows, and the
// file printer that prints the generated report again from the preview.
//
// A run (Execute):
//   1. setup hook create, show, wait (when ssAllowSetup); free always; a cancelled setup ends it
//   2. status hook create, show; OnPrint draws every page into memory; a Cancel ends the run
//      (preview: status free right away)
//   3. printer or file: the stored pages are printed, the status counting them ("Page 3 of 28
//      (copy 2 of 4)"); a job handed to the print service is followed ("Waiting for the
//      printer…") until it is printed, refused or given up, or for JobFollow.FollowMs, and then in
//      the background (TReportNotices says how it ended, a failure gets its error box); status
//      wait unless cancelled; status free always
//   4. preview: preview hook create, show, wait; free always
// A print from the preview (PrintAgain) has steps 2 and 3 without the generation: the status
// window above the preview counts and follows it, and its Cancel stops it.
// A hook's free step runs also when one of its other steps throws. Cancel in the status window
// drops the pages not yet handed over and cancels a job already handed over; nothing more is
// printed. While steps 1 to 3 (or a print from the preview) run, Notices says a run is under way,
// and the print commands of every window are disabled.

#include "VKMPrinter.h"
#include "VKMReport.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;

enum TSystemSetup {
    ssAllowSetup = 0x1,
    ssAllowCopies = 0x2,
    ssAllowCollate = 0x4,
    ssAllowDuplex = 0x8,
    ssAllowDestPreview = 0x10,
    ssAllowDestPrinter = 0x20,
    ssAllowDestFile = 0x40,
    ssAllowPrinterSetup = 0x80,
    ssAllowPreviewSetup = 0x100
};
Q_DECLARE_FLAGS(TSystemSetups, TSystemSetup)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSystemSetups)

enum TSystemOption {
    soShowStatus = 0x1,
    soAllowPrintFromPreview = 0x2,
    soPreviewModal = 0x4,
    soWaitForOK = 0x8
};
Q_DECLARE_FLAGS(TSystemOptions, TSystemOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSystemOptions)

enum TReportDest { rdPreview, rdPrinter, rdFile };

enum TOverrideMode { omCreate, omShow, omWait, omFree };

class TReportSystem;

// The message for a printer that would not start a report's print job: the one text wherever a
// print is refused without a reason.
QString PrinterRefusedMessage(const QString &PrinterName);

// A hook: the running report system, the step, and the window the hook made at its create step
// (kept by the report system and handed back at every later step).
using TReportSystemEvent =
    std::function<void(TReportSystem &ReportSystem, TOverrideMode Mode, QWidget *&OverrideForm)>;
using TReportPrintEvent = std::function<void(TReportCanvas &Report)>;

struct TSystemFiler {
    QString StatusFormat = QStringLiteral(QT_TRANSLATE_NOOP("TReportSystem", "Generating page %p"));
};

struct TSystemPreview {
    Qt::WindowState FormState = Qt::WindowMaximized;
    double ZoomFactor = 100;
    int FormWidth = 615;
    int FormHeight = 450;
    double ZoomInc = 10;
    int PageInc = 1;
};

struct TSystemPrinter {
    int Copies = 1;
    bool Collate = false;
    bool Duplex = false;
    int FirstPage = 1;
    int LastPage = 9999;
};

// How a job handed to the print service is followed: with the status window for FollowMs (Cancel
// still cancels it there), then in the background until WatchMs have passed since it was handed
// over, asking the service every PollMs.
struct TJobFollow {
    int FollowMs = 5000;
    int WatchMs = 10 * 60 * 1000;
    int PollMs = 500;
};

// A job the print service was handed, as the report system follows it.
struct TFollowedJob {
    int Id = 0;
    QString Printer;
    int Pages = 0; // in one copy
    int Copies = 1;
};

// What is to be told about a followed job, given where it stands. FollowEnded: the status window
// no longer follows it; WatchEnded: nobody does any more. Nothing (jrNone) while it is still to
// be followed.
struct TJobReport {
    enum TKind { jrNone, jrMessage, jrWarning, jrError };
    TKind Kind = jrNone;
    QString Text;
};
TJobReport FollowedJobReport(const TFollowedJob &Job, const TJobStatus &Status, bool FollowEnded,
                             bool WatchEnded);

// The progress of a print: "Page 1,003 of 2,800 (copy 36 of 100)"; the copy only when the
// program itself makes more than one.
QString PrintProgressText(int Done, int Total, int Copy, int Copies);

// What the report system tells the windows between and after its runs.
class TReportNotices : public QObject {
    Q_OBJECT

public:
    bool Running() const { return m_running > 0; }
    // A run starts (true) or ends (false); runs nest.
    void SetRunning(bool Running);

signals:
    // A run (or a print from the preview) started or ended: no second one while one is under way.
    void RunningChanged(bool Running);
    // How a print ended, when it ended well or was cancelled, for the status bar: "Sent to Office
    // (job 12, 3 pages)", "Saved as /home/you/PDF Details.pdf (1 page)", "Printing cancelled".
    void JobMessage(const QString &Text);

private:
    int m_running = 0;
};

// Keeps a print command disabled while a run of ReportSystem is under way.
void DisableWhileRunning(TReportSystem &ReportSystem, QAction *Command);
void DisableWhileRunning(TReportSystem &ReportSystem, QWidget *Command);

// Prints pages of the generated report: FirstPage to LastPage or its page selection text, with
// the report system's copies, collate and duplex, or with its own once UseOwnSettings is on.
class TFilePrinter : public TReportJob {
public:
    explicit TFilePrinter(TReportSystem &ReportSystem);

    int FirstPage = 1;
    int LastPage = 9999;
    QString Selection;
    int Copies = 1;
    bool Collate = false;
    bool Duplex = false;
    bool UseOwnSettings = false;

    // Prints into OutputFile (a PDF) when it is not empty. Throws when the job cannot be printed:
    // PrinterRefusedMessage when the printer could not start it; a printer's refusal, or a job the
    // print service gave up, with its reason. A job the user cancelled is dropped, or cancelled on
    // the print service once handed over; that counts as done.
    void Print(const QString &OutputFile = QString());

private:
    // Follows a job handed over with the status window; true when it is left to the background.
    bool Follow(const TFollowedJob &Job);
    void CancelHandedOver(const TFollowedJob &Job);

    TReportSystem &m_reportSystem;
};

class TReportSystem {
public:
    explicit TReportSystem(TPrinterDevice &Printer);

    QString TitleSetup = QStringLiteral(QT_TRANSLATE_NOOP("TReportSystem", "Report Setup"));
    QString TitleStatus = QStringLiteral(QT_TRANSLATE_NOOP("TReportSystem", "Report Status"));
    QString TitlePreview = QStringLiteral(QT_TRANSLATE_NOOP("TReportSystem", "Report Preview"));
    TSystemSetups SystemSetups = TSystemSetups(ssAllowSetup) | ssAllowCopies | ssAllowCollate |
                                 ssAllowDuplex | ssAllowDestPreview | ssAllowDestPrinter |
                                 ssAllowPrinterSetup | ssAllowPreviewSetup;
    TSystemOptions SystemOptions =
        TSystemOptions(soShowStatus) | soAllowPrintFromPreview | soPreviewModal;
    TReportDest DefaultDest = rdPreview;
    TJobFollow JobFollow;
    TSystemFiler SystemFiler;
    TSystemPreview SystemPreview;
    TSystemPrinter SystemPrinter;

    TReportSystemEvent OverrideSetup;
    TReportSystemEvent OverrideStatus;
    TReportSystemEvent OverridePreview;
    TReportPrintEvent OnPrint;
    // The window that starts the next runs, when the caller names it: the windows of a run belong
    // to it and stand above it, and a modal window that started the run does not block them.
    // Without one, the run's owner is the window that is active when it starts.
    QPointer<QWidget> Owner;

    // What the setup step chose for this run.
    TReportDest ReportDest = rdPreview;
    QString OutputFileName;
    bool Cancelled = false;

    // Runs one report. Errors of the callback or of a hook's window end the run and go on to the
    // caller once every window of the run is freed.
    void Execute();
    // Prints the report the last run generated once more, as Printer says (the preview's print),
    // with the status window of a run above the window active now: it counts the pages and follows
    // the job, and its Cancel stops the print as it stops a run.
    void PrintAgain(const TFilePrinter &Printer);

    TPrinterDevice &Printer() { return m_printer; }
    // The report the last run generated.
    const TReport &Report() const { return m_report; }
    // The generation or printing going on now (what Cancel aborts); none between them.
    TReportJob *RunningJob() const { return m_runningJob; }
    // The window that started the run going on now (Owner, or the window active at its start);
    // the hooks make their windows its children. Null when no window was active.
    QWidget *RunOwner() const { return m_runOwner; }

    TReportNotices Notices;
    // Jobs followed in the background, each until it is printed, refused or given up, or until
    // JobFollow.WatchMs have passed.
    int FollowedJobs() const;

    TReportSystem(const TReportSystem &) = delete;
    TReportSystem &operator=(const TReportSystem &) = delete;
    ~TReportSystem();

private:
    friend class TFilePrinter;
    void FollowInBackground(const TFollowedJob &Job);

    TPrinterDevice &m_printer;
    TReport m_report;
    TReportJob *m_runningJob = nullptr;
    QPointer<QWidget> m_runOwner;
    std::unique_ptr<class TJobWatch> m_watch;
};
