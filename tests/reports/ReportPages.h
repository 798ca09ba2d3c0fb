#pragma once
// The reports of the run and setup tests: frames on a number of pages, logged as they are drawn,
// and a report system that has generated a number of pages; and the texts a recorded page holds.

#include "StatPrint.h"

#include <QStringList>

#include <utility>

// The texts on page Page (from 1) of Report, in the order they were drawn.
inline QStringList TextsOf(const TReport &report, int page) {
    QStringList texts;
    for (const TReportItem &item : report.Pages.at(page - 1).Items)
        if (item.Kind == TReportItem::ikText)
            texts.append(item.Text);
    return texts;
}

// Draws Pages frames; a Cancel pressed while page CancelOn is drawn aborts the run.
inline TReportPrintEvent Pages(int pages, QStringList &log, int cancelOn = 0) {
    return [pages, &log, cancelOn](TReportCanvas &canvas) {
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                canvas.NewPage();
            log.append(QStringLiteral("page %1").arg(page));
            PrintPageFrame(canvas, QStringLiteral("Run"));
            if (page == cancelOn)
                canvas.Abort();
        }
    };
}

// A report system whose last run generated Pages pages, as if for the preview (no windows).
inline void Generate(TReportSystem &system, int pages) {
    const auto keep = [&](TReportSystemEvent &hook) { return std::exchange(hook, nullptr); };
    TReportSystemEvent setup = keep(system.OverrideSetup);
    TReportSystemEvent status = keep(system.OverrideStatus);
    TReportSystemEvent preview = keep(system.OverridePreview);
    RunReport(system, QStringLiteral("Pages"), [pages](TReportCanvas &canvas) {
        for (int page = 2; page <= pages; ++page)
            canvas.NewPage();
    });
    system.OverrideSetup = setup;
    system.OverrideStatus = status;
    system.OverridePreview = preview;
}
