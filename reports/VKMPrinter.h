#pragma once
// The printer as the reports see it, behind a small interface: QPrinter and QPrinterInfo in the
// program (TQtPrinterDevice), a fake in the tests. Printing replays pages of a stored report. A
// print service gets one copy and makes the copies itself; elsewhere the copies and their order
// are worked out here (PrintSequence), so every printer gets each page in the order the user asked
// for, and a two-sided copy never starts on the back of the one before.
//
// A job never ends in silence: a printer that is gone or refuses jobs is an error before the
// first page (BeginJob), and once the job is handed over its fate is read back (CheckJob, then
// JobStatus as long as it is followed). Where the CUPS client library is found, all of it comes
// from the print service itself, which also makes the copies and can cancel a job it was handed;
// elsewhere from what QPrinter reports.

#include "VKMReport.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <QVector>

#include <memory>

class QTemporaryDir;

// What a print job carries beside its pages. An empty OutputFile prints on the selected printer,
// otherwise into that PDF file.
struct TJobSettings {
    QString OutputFile;
    int Copies = 1;
    bool Collate = false;
    bool Duplex = false;
};

// A printer as the print service describes it now.
struct TPrinterStatus {
    enum TState { psReady, psPrinting, psStopped };
    TState State = psReady;
    QString Reason; // why it is in its state, when the service says
};

// The state line of the setups: "Ready", "Printing", "Stopped: paper jam in tray 2".
QString PrinterStateText(const TPrinterStatus &Status);

// The one text for a print service that is down.
QString PrintServiceDownText();

// A job handed over, as the print service has it now.
struct TJobStatus {
    enum TState {
        jsWaiting, // queued or being printed
        jsHeld,    // kept in the queue until someone releases it
        jsDone,    // printed
        jsStopped, // stopped by the service
        jsGivenUp, // aborted or cancelled by the service
        jsUnknown  // the service does not answer
    };
    TState State = jsWaiting;
    QString Reason;
    int PagesPrinted = 0;
    // The printer itself has stopped; the job waits for it.
    bool PrinterStopped = false;
    QString PrinterReason;
};

class TPrinterDevice;

// What the setups show under a printer's name before anything is printed: its state and reason,
// its refusal, or why there is no printer at all.
QString PrinterStateLine(const TPrinterDevice &Device, const QString &Printer);

class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;

    // Names of the installed printers; empty when there are none.
    virtual QStringList Printers() const = 0;
    bool HasPrinters() const { return !Printers().isEmpty(); }
    // False when the print service is not running or cannot be reached (then no printer shows).
    virtual bool ServiceReachable() const = 0;

    // The selected printer.
    virtual QString DeviceName() const = 0;
    virtual QString Port() const = 0;
    virtual QString Driver() const = 0;
    // Whether the print system still knows the selected printer (false for one that went away).
    virtual bool Valid() const = 0;
    virtual TPageDescription Page() const = 0;

    // Why Printer cannot take a job now, in a sentence naming it and saying what to do (none
    // chosen, no longer installed, not accepting jobs and why, print service out of reach); empty
    // when it can.
    virtual QString Refusal(const QString &Printer) const = 0;
    virtual TPrinterStatus Status(const QString &Printer) const = 0;
    // Whether Printer prints on both sides of the sheet.
    virtual bool SupportsDuplex(const QString &Printer) const = 0;

    // Printer and paper, the choices of the printer setup. A printer keeps the sheet the user
    // chose when it takes it; otherwise it prints on its own default sheet.
    virtual void SelectPrinter(const QString &Printer) = 0;
    // The sheets Printer takes, its default first.
    virtual QList<QPageSize> PageSizes(const QString &Printer) const = 0;
    virtual QPageSize PageSize() const = 0;
    virtual QPageLayout::Orientation Orientation() const = 0;
    // The user's choice; a sheet equal to the printer's default counts as no choice.
    virtual void SetPaper(const QPageSize &Size, QPageLayout::Orientation Orientation) = 0;

    // One print job: Begin, the pages in print order, then End and Check, or Abort. Begin throws
    // the printer's refusal, and is false when the job cannot start for another reason.
    // MakesCopies says whether the job takes one copy of the pages and the print service makes
    // the copies (then Settings' Copies and Collate go with the job); otherwise the pages come as
    // often as they are to be printed. PageIndex -1 is a blank side. End hands the job over and
    // never throws; Abort drops it, nothing of it is printed. Check throws when the job was not
    // taken, and gives the print service's number of the job to follow, 0 when there is none.
    virtual bool MakesCopies(const TJobSettings &Settings) const = 0;
    virtual bool BeginJob(const QString &JobName, const TJobSettings &Settings) = 0;
    virtual void PrintPage(const TReport &Report, int PageIndex) = 0;
    virtual void EndJob() = 0;
    virtual void AbortJob() = 0;
    virtual int CheckJob() = 0;

    // A job handed over: where it stands, and cancelling it on the print service (empty when it
    // is cancelled, otherwise why not).
    virtual TJobStatus JobStatus(int Job) const = 0;
    virtual QString CancelJob(int Job) = 0;
};

// The printer of the program.
class TQtPrinterDevice : public TPrinterDevice {
public:
    TQtPrinterDevice();
    ~TQtPrinterDevice() override;

    QStringList Printers() const override;
    bool ServiceReachable() const override;
    QString DeviceName() const override;
    QString Port() const override;
    QString Driver() const override;
    bool Valid() const override;
    TPageDescription Page() const override;
    QString Refusal(const QString &Printer) const override;
    TPrinterStatus Status(const QString &Printer) const override;
    bool SupportsDuplex(const QString &Printer) const override;
    void SelectPrinter(const QString &Printer) override;
    QList<QPageSize> PageSizes(const QString &Printer) const override;
    QPageSize PageSize() const override;
    QPageLayout::Orientation Orientation() const override;
    void SetPaper(const QPageSize &Size, QPageLayout::Orientation Orientation) override;
    bool MakesCopies(const TJobSettings &Settings) const override;
    bool BeginJob(const QString &JobName, const TJobSettings &Settings) override;
    void PrintPage(const TReport &Report, int PageIndex) override;
    void EndJob() override;
    void AbortJob() override;
    int CheckJob() override;
    TJobStatus JobStatus(int Job) const override;
    QString CancelJob(int Job) override;

private:
    // Where the pages of the job in progress are painted: the selected printer itself, or a PDF
    // (the output file, or with the print service the document handed to it).
    QPrinter &Target() { return m_pdf ? *m_pdf : m_printer; }

    QPrinter m_printer;
    // The sheet the user chose, when it is not the printer's own default.
    bool m_paperChosen = false;
    std::unique_ptr<QPrinter> m_pdf;
    std::unique_ptr<QTemporaryDir> m_spool;
    std::unique_ptr<class QPainter> m_painter;
    bool m_firstPage = true;
    // The job in progress and, once handed over, its print-service number and what went wrong.
    QString m_jobName;
    QString m_jobPrinter;
    QString m_jobFile;
    TJobSettings m_jobSettings;
    int m_jobId = 0;
    QString m_jobError;
};

// The pages a page selection text takes from a report of PageCount pages, ascending. Items are
// separated by commas: a page number, a range "a-b" (either way round), an open range "a-" (to the
// end) or "-b" (from page 1), or the words ALL, EVEN, ODD or their first letters, in any letter
// case; blanks around items do not matter, items that mean nothing take no page. An empty text
// takes First to Last.
QVector<int> SelectPages(const QString &Selection, int First, int Last, int PageCount);

// The first item of a page selection text that means nothing (as SelectPages reads it, empty
// items aside), or an empty text when every item means something.
QString UnreadablePageItem(const QString &Selection);

// The pages as they go to the printer: each selected page Copies times, collated (1 2 3 1 2 3) or
// not (1 1 2 2 3 3). A count below 1 prints one copy. Two-sided, every copy starts on a sheet of
// its own: a copy of an odd number of pages ends in a blank side (0) when more copies follow, and
// uncollated copies repeat whole sheets (1 2 1 2 3 0 3 0), never one page on both sides of a
// sheet.
QVector<int> PrintSequence(const QVector<int> &Pages, int Copies, bool Collate,
                           bool Duplex = false);
