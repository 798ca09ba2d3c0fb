/*
 * Carries the printer, sheet and orientation between the device, a TPrinterChoice and the settings
 * file. Restoring checks the stored names against what is installed now and then selects through
 * SelectPrinterChoice, the same path as for a choice held in memory.
 */
#include "VKMPrintChoices.h"

#include "VKMSettingsFile.h"

#include <QCoreApplication>

namespace {

const QString PrinterKey = QStringLiteral("Printing/Printer");
const QString PaperKey = QStringLiteral("Printing/Paper");
const QString OrientationKey = QStringLiteral("Printing/Orientation");
// These words are stored in the settings and compared on reading, so they must not be translated.
const QString Landscape = QStringLiteral("Landscape");
const QString Portrait = QStringLiteral("Portrait");

} // namespace

TPrinterChoice CurrentPrinterChoice(const TPrinterDevice &Printer) {
    TPrinterChoice choice;
    // The name stays empty without printers, which SavePrinterChoice takes as nothing to save and
    // SelectPrinterChoice as no printer to change.
    if (Printer.HasPrinters())
        choice.Printer = Printer.DeviceName();
    choice.Paper = Printer.PageSize();
    choice.Orientation = Printer.Orientation();
    return choice;
}

void SelectPrinterChoice(TPrinterDevice &Printer, const TPrinterChoice &Choice) {
    // The printer goes first, because the sheets looked through below are those of the printer
    // then selected.
    if (!Choice.Printer.isEmpty() && Choice.Printer != Printer.DeviceName())
        Printer.SelectPrinter(Choice.Printer);
    // The selected printer's current sheet is kept when none of its sheets matches the choice.
    QPageSize paper = Printer.PageSize();
    if (Choice.Paper.isValid())
        for (const QPageSize &size : Printer.PageSizes(Printer.DeviceName()))
            if (size.isEquivalentTo(Choice.Paper))
                paper = size;
    Printer.SetPaper(paper, Choice.Orientation);
}

void SavePrinterChoice(const TPrinterChoice &Choice) {
    if (Choice.Printer.isEmpty())
        return;
    const auto settings = OpenSettings();
    settings->setValue(PrinterKey, Choice.Printer);
    // An invalid sheet is stored as an empty text.
    settings->setValue(PaperKey, Choice.Paper.isValid() ? Choice.Paper.key() : QString());
    settings->setValue(OrientationKey,
                       Choice.Orientation == QPageLayout::Landscape ? Landscape : Portrait);
}

QString RestorePrinterChoice(TPrinterDevice &Printer) {
    const auto settings = OpenSettings();
    const QString printer = settings->value(PrinterKey).toString();
    if (printer.isEmpty() || !Printer.HasPrinters())
        return QString();
    if (!Printer.Printers().contains(printer)) {
        // With the three values gone, the next start does not repeat the note.
        for (const QString &key : {PrinterKey, PaperKey, OrientationKey})
            settings->remove(key);
        return QCoreApplication::translate(
                   "VKMPrintChoices",
                   "The printer %1, chosen last time, is no longer installed: the reports go to "
                   "%2, the default printer.")
            .arg(printer, Printer.DeviceName());
    }
    TPrinterChoice choice;
    choice.Printer = printer;
    const QString paper = settings->value(PaperKey).toString();
    // A stored sheet the printer does not list leaves Paper invalid, and SelectPrinterChoice then
    // keeps the printer's current one.
    for (const QPageSize &size : Printer.PageSizes(printer))
        if (size.key() == paper)
            choice.Paper = size;
    // A missing or unknown text gives Portrait.
    choice.Orientation = settings->value(OrientationKey).toString() == Landscape
                             ? QPageLayout::Landscape
                             : QPageLayout::Portrait;
    SelectPrinterChoice(Printer, choice);
    return QString();
}
