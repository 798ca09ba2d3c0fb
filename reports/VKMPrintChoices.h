#pragma once
// The printer, its sheet and the orientation as the user last confirmed them, kept from one run
// of the program to the next in the settings file (group "Printing": the values "Printer",
// "Paper" and "Orientation", all texts). The report setup saves them on OK and puts them back on
// Cancel; the data module restores them when the program starts.

#include "VKMPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

struct TPrinterChoice {
    QString Printer; // empty: no printer installed
    QPageSize Paper;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};

// What Printer has selected now.
TPrinterChoice CurrentPrinterChoice(const TPrinterDevice &Printer);
// Selects Choice's printer, then its sheet (when that printer takes it) and orientation.
void SelectPrinterChoice(TPrinterDevice &Printer, const TPrinterChoice &Choice);

// Keeps Choice in the settings; a choice without printer is not kept, so that a machine whose
// print service is down for a while does not forget the printer.
void SavePrinterChoice(const TPrinterChoice &Choice);

// Selects the remembered printer, sheet and orientation on Printer. A remembered printer that is
// no longer installed is forgotten, Printer keeps the default one, and the note that says so is
// returned (empty otherwise). With no printer installed at all nothing is changed or forgotten.
QString RestorePrinterChoice(TPrinterDevice &Printer);
