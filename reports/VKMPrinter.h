#pragma once
// The printer as the reports see it, behind a small interface: QPrinter and QPrinterInfo in the
// program (TQtPrinterDevice), a fake in the tests. Printing replays pages of a stored report; the
// copies and their order are worked out here (PrintSequence), so every printer gets one copy of
// each page in the order the user asked for.

#include "VKMReport.h"

#include <QPrinter>
#include <QStringList>

#include <memory>

class QWidget;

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
    // Whether the printer can describe the selected printer (false for one that went away).
    virtual bool Valid() const = 0;
    virtual TPageDescription Page() const = 0;

    // The system's printer setup dialog for the selected printer; true when the user confirmed.
    virtual bool SetupDialog(QWidget *Parent) = 0;

    // One print job: Begin, the pages in print order, End. An empty OutputFile prints on the
    // selected printer, otherwise into that PDF file. Begin is false when the job cannot start.
    virtual bool BeginJob(const QString &JobName, bool Duplex, const QString &OutputFile) = 0;
    virtual void PrintPage(const TReport &Report, int PageIndex) = 0;
    virtual void EndJob() = 0;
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
    bool SetupDialog(QWidget *Parent) override;
    bool BeginJob(const QString &JobName, bool Duplex, const QString &OutputFile) override;
    void PrintPage(const TReport &Report, int PageIndex) override;
    void EndJob() override;

private:
    QPrinter m_printer;
    std::unique_ptr<class QPainter> m_painter;
    bool m_firstPage = true;
};

// The pages a page selection text takes from a report of PageCount pages, ascending. Items are
// separated by commas: a page number, a range "a-b" (either way round), an open range "a-" (to the
// end) or "-b" (from page 1), or the words ALL, EVEN, ODD or their first letters, in any letter
// case; blanks around items do not matter, items that mean nothing take no page. An empty text
// takes First to Last.
QVector<int> SelectPages(const QString &Selection, int First, int Last, int PageCount);

// The pages as they go to the printer: each selected page Copies times, collated (1 2 3 1 2 3) or
// not (1 1 2 2 3 3). A count below 1 prints one copy.
QVector<int> PrintSequence(const QVector<int> &Pages, int Copies, bool Collate);
