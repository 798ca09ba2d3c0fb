#pragma once
// A printer for the report tests: a sheet and unprintable borders of the test's choosing, a list
// of installed printers (none for "a machine without printers"), refusals per printer, and a
// record of every job and of the pages it printed, in order.

#include "VKMPrinter.h"

#include <QMap>

#include <stdexcept>

class TFakePrinter : public TPrinterDevice {
public:
    struct TJob {
        QString name;
        QString printer;
        bool duplex = false;
        QString outputFile;
        QVector<int> pages; // 1-based report page numbers, in print order
    };

    QStringList installed{QStringLiteral("Office Laser")};
    QString selected; // empty: the first installed printer
    QString port = QStringLiteral("lpt1");
    TPageDescription page{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};
    QList<QPageSize> sizes{QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4)};
    QPageSize size{QPageSize::Letter};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool valid = true;
    bool refuseJobs = false;
    QMap<QString, QString> refusals; // printer name -> why it takes no job
    QString jobError;                // what the print service says after the job was handed over
    QVector<TJob> jobs;

    QStringList Printers() const override { return installed; }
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
    bool BeginJob(const QString &jobName, bool duplex, const QString &outputFile) override {
        if (outputFile.isEmpty() && !Refusal(DeviceName()).isEmpty())
            throw std::runtime_error(Refusal(DeviceName()).toStdString());
        if (refuseJobs)
            return false;
        jobs.append({jobName, DeviceName(), duplex, outputFile, {}});
        return true;
    }
    void PrintPage(const TReport &, int pageIndex) override {
        jobs.last().pages.append(pageIndex + 1);
    }
    void EndJob() override {}
    void CheckJob() override {
        if (!jobError.isEmpty())
            throw std::runtime_error(jobError.toStdString());
    }
};
