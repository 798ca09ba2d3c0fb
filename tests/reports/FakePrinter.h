#pragma once
// A printer for the report tests: a sheet and unprintable borders of the test's choosing, a list
// of installed printers (none for "a machine without printers"), refusals per printer, and a
// record of every job and of the pages it printed, in order.

#include "VKMPrinter.h"

#include <QMap>
#include <QVector>

#include <stdexcept>

class TFakePrinter : public TPrinterDevice {
public:
    struct TJob {
        QString name;
        QString printer;
        bool duplex = false;
        QString outputFile;
        QVector<int> pages; // 1-based report page numbers in print order, 0 for a blank side
        int copies = 1;
        bool collate = false;
        bool handedOver = false;
        bool cancelled = false; // on the print service, after it was handed over
    };

    QStringList installed{QStringLiteral("Office Laser")};
    QString selected; // empty: the first installed printer
    QString port = QStringLiteral("lpt1");
    TPageDescription page{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};
    QList<QPageSize> sizes{QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4)};
    QPageSize size{QPageSize::Letter};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool valid = true;
    bool reachable = true;
    bool refuseJobs = false;
    bool duplex = true;
    QMap<QString, QString> refusals; // printer name -> why it takes no job
    QMap<QString, TPrinterStatus> statuses;
    QString jobError; // what the print service says after the job was handed over
    // A print service: it makes the copies, numbers the jobs it takes (from 12) and answers where
    // each stands with the next of jobStates (printed once they are used up).
    bool service = false;
    QVector<TJobStatus> jobStates;
    QString cancelRefusal; // why the service cannot cancel a job; empty: it can
    mutable int statusAsked = 0;
    QVector<TJob> jobs;

    QStringList Printers() const override { return reachable ? installed : QStringList(); }
    bool ServiceReachable() const override { return reachable; }
    QString DeviceName() const override {
        if (!selected.isEmpty())
            return selected;
        return installed.isEmpty() ? QString() : installed.first();
    }
    QString Port() const override { return port; }
    QString Driver() const override { return QStringLiteral("Fake Driver"); }
    bool Valid() const override { return valid && installed.contains(DeviceName()); }
    TPageDescription Page() const override { return page; }
    QString Refusal(const QString &printer) const override { return refusals.value(printer); }
    TPrinterStatus Status(const QString &printer) const override { return statuses.value(printer); }
    bool SupportsDuplex(const QString &) const override { return duplex; }
    void SelectPrinter(const QString &printer) override { selected = printer; }
    QList<QPageSize> PageSizes(const QString &) const override { return sizes; }
    QPageSize PageSize() const override { return size; }
    QPageLayout::Orientation Orientation() const override { return orientation; }
    void SetPaper(const QPageSize &newSize, QPageLayout::Orientation newOrientation) override {
        size = newSize;
        orientation = newOrientation;
        const QSizeF inches = newSize.size(QPageSize::Inch);
        page.Size = newOrientation == QPageLayout::Portrait ? inches : inches.transposed();
    }
    bool MakesCopies(const TJobSettings &settings) const override {
        return service && settings.OutputFile.isEmpty();
    }
    bool BeginJob(const QString &jobName, const TJobSettings &settings) override {
        if (settings.OutputFile.isEmpty() && !Refusal(DeviceName()).isEmpty())
            throw std::runtime_error(Refusal(DeviceName()).toStdString());
        if (refuseJobs)
            return false;
        TJob job;
        job.name = jobName;
        job.printer = DeviceName();
        job.duplex = settings.Duplex;
        job.outputFile = settings.OutputFile;
        job.copies = settings.Copies;
        job.collate = settings.Collate;
        jobs.append(job);
        return true;
    }
    void PrintPage(const TReport &, int pageIndex) override {
        jobs.last().pages.append(pageIndex + 1);
    }
    void EndJob() override { jobs.last().handedOver = true; }
    void AbortJob() override {}
    int CheckJob() override {
        if (!jobError.isEmpty())
            throw std::runtime_error(jobError.toStdString());
        return service ? 11 + int(jobs.size()) : 0;
    }
    TJobStatus JobStatus(int) const override {
        const int asked = statusAsked++;
        if (asked < jobStates.size())
            return jobStates.at(asked);
        TJobStatus done;
        done.State = TJobStatus::jsDone;
        return done;
    }
    QString CancelJob(int job) override {
        if (cancelRefusal.isEmpty())
            jobs[job - 12].cancelled = true;
        return cancelRefusal;
    }
};
