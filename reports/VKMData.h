#pragma once
// The two data modules the program creates at start and keeps to its end: TVKMDataLite with the
// small glyph list, TVKMData with the large glyph list and the report system RepSys, whose setup,
// status and preview steps open the program's own windows through the three hooks.

#include "VKMRepSys.h"

#include <QIcon>
#include <QObject>
#include <QVector>

#include <memory>

class TVKMDataLite : public QObject {
    Q_OBJECT

public:
    explicit TVKMDataLite(QObject *Parent = nullptr);

    // The pictures by index: 1 exit, 4 cancel, 7 OK, 8 context help, 9 about.
    QVector<QIcon> Bmps;
    // A null icon for an index without a picture.
    QIcon Glyph(int Index) const { return Bmps.value(Index); }
};

class TVKMData : public QObject {
    Q_OBJECT

public:
    // Reports go to the system's printers.
    explicit TVKMData(QObject *Parent = nullptr);
    // Reports go to Printer, which must outlive the module.
    explicit TVKMData(TPrinterDevice &Printer, QObject *Parent = nullptr);
    ~TVKMData() override;

    // The pictures by index (see PaintDataGlyph), 128 places.
    QVector<QIcon> Bmps;
    QIcon Glyph(int Index) const { return Bmps.value(Index); }

    TReportSystem RepSys;

    // The hooks: create, show, wait and free the program's windows of a report run.
    void RepSysOverrideSetup(TReportSystem &ReportSystem, TOverrideMode OverrideMode,
                             QWidget *&OverrideForm);
    void RepSysOverrideStatus(TReportSystem &ReportSystem, TOverrideMode OverrideMode,
                              QWidget *&OverrideForm);
    void RepSysOverridePreview(TReportSystem &ReportSystem, TOverrideMode OverrideMode,
                               QWidget *&OverrideForm);

private:
    TVKMData(std::unique_ptr<TPrinterDevice> OwnPrinter, QObject *Parent);

    std::unique_ptr<TPrinterDevice> m_ownPrinter;
};
