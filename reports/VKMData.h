#pragma once
// The two data modules the program creates at start and keeps to its end: TVKMDataLite with the
// small glyph list, TVKMData with the large glyph list and the report system RepSys, whose setup,
// status and preview steps open the program's own windows through the three hooks. The windows
// are handed the large list; they know nothing of the modules.

#include "VKMGlyphs.h"
#include "VKMRepSys.h"

#include <QIcon>
#include <QObject>

#include <memory>

class TVKMDataLite : public QObject {
    Q_OBJECT

public:
    explicit TVKMDataLite(QObject *Parent = nullptr);

    const TLiteGlyphs Bmps;
    QIcon Glyph(TLiteGlyph Name) const { return Bmps.Glyph(Name); }
};

class TVKMData : public QObject {
    Q_OBJECT

public:
    // Reports go to the system's printers, the one remembered from the last run selected.
    explicit TVKMData(QObject *Parent = nullptr);
    // Reports go to Printer, which must outlive the module.
    explicit TVKMData(TPrinterDevice &Printer, QObject *Parent = nullptr);
    ~TVKMData() override;

    const TDataGlyphs Bmps;
    QIcon Glyph(TDataGlyph Name) const { return Bmps.Glyph(Name); }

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
    // What became of the printer remembered from the last run, for the next report setup.
    QString m_printerNote;
};
