#pragma once
// The printer as the reports see it, behind a small interface: QPrinter and QPrinterInfo in the
// program (TQtPrinterDevice), a fake in the tests. Printing replays pages of a stored report; the
// copies and their order are worked out here (PrintSequence), so every printer gets one copy of
// each page in the order the user asked for.
//
// A job never ends in silence: a printer that is gone or refuses jobs is an error before the
// first page (BeginJob), and once the job is handed over its fate is read back (CheckJob). Where
// the CUPS client library is found, both come from the print service itself; elsewhere from what
// QPrinter reports.

#include "VKMReport.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <memory>

class QTemporaryDir;

class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;

    // Names of the installed printers; empty when there are none.
    virtual QStringList Printers() const = 0;
    bool HasPrinters() const { return !Printers().isEmpty(); }

    // The selected printer.
    virtual QString DeviceName() const = 0;
    virtual QString Port() const = 0;
    virtual QString Driver() const = 0;
    // Whether the print system still knows the selected printer (false for one that went away).
    virtual bool Valid() const = 0;
    virtual TPageDescription Page() const = 0;

    // Why Printer cannot take a job now, in a sentence naming it (not installed, not accepting
    // jobs and why, print service out of reach); empty when it can.
    virtual QString Refusal(const QString &Printer) const = 0;

    // Printer and paper, the choices of the printer setup.
    virtual void SelectPrinter(const QString &Printer) = 0;
    // The sheets Printer takes, its default first.
    virtual QList<QPageSize> PageSizes(const QString &Printer) const = 0;
    virtual QPageSize PageSize() const = 0;
    virtual QPageLayout::Orientation Orientation() const = 0;
    virtual void SetPaper(const QPageSize &Size, QPageLayout::Orientation Orientation) = 0;

    // One print job: Begin, the pages in print order, End, then Check. An empty OutputFile prints
    // on the selected printer, otherwise into that PDF file. Begin throws the printer's refusal,
    // and is false when the job cannot start for another reason. End hands the job over and never
    // throws; Check throws when the job was refused or given up after it was handed over.
    virtual bool BeginJob(const QString &JobName, bool Duplex, const QString &OutputFile) = 0;
    virtual void PrintPage(const TReport &Report, int PageIndex) = 0;
    virtual void EndJob() = 0;
    virtual void CheckJob() = 0;
};

// The printer of the program.
class TQtPrinterDevice : public TPrinterDevice {
public:
    TQtPrinterDevice();
    ~TQtPrinterDevice() override;

    QStringList Printers() const override;
    QString DeviceName() const override;
    QString Port() const override;
    QString Driver() const override;
    bool Valid() const override;
    TPageDescription Page() const override;
    QString Refusal(const QString &Printer) const override;
    void SelectPrinter(const QString &Printer) override;
    QList<QPageSize> PageSizes(const QString &Printer) const override;
    QPageSize PageSize() const override;
    QPageLayout::Orientation Orientation() const override;
    void SetPaper(const QPageSize &Size, QPageLayout::Orientation Orientation) override;
    bool BeginJob(const QString &JobName, bool Duplex, const QString &OutputFile) override;
    void PrintPage(const TReport &Report, int PageIndex) override;
    void EndJob() override;
    void CheckJob() override;

private:
    // Where the pages of the job in progress are painted: the selected printer itself, or a PDF
    // (the output file, or with the print service the document handed to it).
    QPrinter &Target() { return m_pdf ? *m_pdf : m_printer; }

    QPrinter m_printer;
    std::unique_ptr<QPrinter> m_pdf;
    std::unique_ptr<QTemporaryDir> m_spool;
    std::unique_ptr<class QPainter> m_painter;
    bool m_firstPage = true;
    // The job in progress and, once handed over, its print-service number and what went wrong.
    QString m_jobName;
    QString m_jobPrinter;
    QString m_jobFile;
    bool m_jobDuplex = false;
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
// not (1 1 2 2 3 3). A count below 1 prints one copy.
QVector<int> PrintSequence(const QVector<int> &Pages, int Copies, bool Collate);
