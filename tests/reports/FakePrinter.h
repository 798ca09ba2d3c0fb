#pragma once
// A printer for the report tests: a sheet and unprintable borders of the test's choosing, a list
// of installed printers (none for "a machine without printers"), and a record of every job and of
// the pages it printed, in order.

#include "VKMPrinter.h"

class TFakePrinter : public TPrinterDevice {
public:
    struct TJob {
        QString name;
        bool duplex = false;
        QString outputFile;
        QVector<int> pages; // 1-based report page numbers, in print order
    };

    QStringList installed{QStringLiteral("Office Laser")};
    QString port = QStringLiteral("lpt1");
    TPageDescription page{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};
    bool valid = true;
    bool refuseJobs = false;
    int setupDialogs = 0;
    QVector<TJob> jobs;

    QStringList Printers() const override { return installed; }
    QString DeviceName() const override {
        return installed.isEmpty() ? QString() : installed.first();
    }
    QString Port() const override { return port; }
    QString Driver() const override { return QStringLiteral("Fake Driver"); }
    bool Valid() const override { return valid && !installed.isEmpty(); }
    TPageDescription Page() const override { return page; }
    bool SetupDialog(QWidget *) override {
        ++setupDialogs;
        return true;
    }
    bool BeginJob(const QString &jobName, bool duplex, const QString &outputFile) override {
        if (refuseJobs)
            return false;
        jobs.append({jobName, duplex, outputFile, {}});
        return true;
    }
    void PrintPage(const TReport &, int pageIndex) override {
        jobs.last().pages.append(pageIndex + 1);
    }
    void EndJob() override {}
};
