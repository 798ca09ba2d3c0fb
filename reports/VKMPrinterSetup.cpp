/*
 * Lets the user choose printer, sheet and orientation, and hands the choice to the printer device
 * only when OK is pressed, so Cancel leaves the device as it was. The constructor builds the
 * window from the device's current settings. A change of printer then refreshes the state line and
 * refills the sheet list, since each printer takes its own sheets. A sheet picked by hand is
 * carried over to the next printer that takes it.
 */
#include "VKMPrinterSetup.h"

#include "VKMMessages.h"
#include "VKMScale.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Printer is held by reference, so it must outlive the dialog.
TVKMPrinterSetupForm::TVKMPrinterSetupForm(TPrinterDevice &Printer, QWidget *Parent)
    : QDialog(Parent), m_printer(Printer) {
    setObjectName(QStringLiteral("VKMPrinterSetupForm"));
    setWindowTitle(tr("Printer Setup"));
    setFont(QFont(QStringLiteral("Arial"), 8));

    auto *printerGB = new QGroupBox(tr("Printer"), this);
    PrinterCB = new QComboBox(printerGB);
    PrinterCB->setObjectName(QStringLiteral("PrinterCB"));
    PrinterCB->addItems(m_printer.Printers());
    // findText gives -1 when the selected printer is no longer installed; qMax turns that into 0,
    // so the first printer shows. With no printers at all the box stays empty.
    PrinterCB->setCurrentIndex(qMax(0, PrinterCB->findText(m_printer.DeviceName())));
    // A list is read by what it chooses, not by the entry it shows.
    PrinterCB->setAccessibleName(tr("Printer"));
    StateLabel = new QLabel(printerGB);
    StateLabel->setObjectName(QStringLiteral("StateLabel"));
    // Word wrap is also what makes heightForWidth usable in PrinterCBChange.
    StateLabel->setWordWrap(true);
    // Room for a refusal with its reason, so that the window does not jump between printers.
    StateLabel->setMinimumHeight(3 * StateLabel->fontMetrics().lineSpacing());
    StateLabel->setAccessibleName(tr("Printer state"));
    StateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *printerBox = new QVBoxLayout(printerGB);
    printerBox->addWidget(PrinterCB);
    printerBox->addWidget(StateLabel);

    auto *paperGB = new QGroupBox(tr("Paper"), this);
    PaperCB = new QComboBox(paperGB);
    PaperCB->setObjectName(QStringLiteral("PaperCB"));
    auto *paperLabel = new QLabel(tr("Si&ze"), paperGB);
    paperLabel->setBuddy(PaperCB);
    PaperCB->setAccessibleName(tr("Paper size"));
    PortraitRB = new QRadioButton(tr("P&ortrait"), paperGB);
    PortraitRB->setObjectName(QStringLiteral("PortraitRB"));
    LandscapeRB = new QRadioButton(tr("&Landscape"), paperGB);
    LandscapeRB->setObjectName(QStringLiteral("LandscapeRB"));
    (m_printer.Orientation() == QPageLayout::Landscape ? LandscapeRB : PortraitRB)
        ->setChecked(true);
    auto *paperBox = new QGridLayout(paperGB);
    paperBox->addWidget(paperLabel, 0, 0);
    paperBox->addWidget(PaperCB, 0, 1, 1, 2);
    paperBox->addWidget(PortraitRB, 1, 1);
    paperBox->addWidget(LandscapeRB, 1, 2);

    OKBB = new QPushButton(tr("OK"), this);
    OKBB->setObjectName(QStringLiteral("OKBB"));
    OKBB->setDefault(true);
    CancelBB = new QPushButton(tr("Cancel"), this);
    CancelBB->setObjectName(QStringLiteral("CancelBB"));
    CancelBB->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBB);
    buttons->addWidget(CancelBB);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerGB);
    layout->addWidget(paperGB);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    ConnectCommand(PrinterCB, &QComboBox::currentIndexChanged, this,
                   &TVKMPrinterSetupForm::PrinterCBChange);
    ConnectCommand(OKBB, &QPushButton::clicked, this, &TVKMPrinterSetupForm::OKBBClick);
    ConnectCommand(CancelBB, &QPushButton::clicked, this, &QDialog::reject);
    // activated comes only from the user's own choice, not from setCurrentIndex, so filling the
    // list does not count as a pick.
    ConnectCommand(PaperCB, &QComboBox::activated, this, [this] { m_paperPicked = true; });
    // Fills the sheet list, so it has to run before the loop that looks for the sheet in use.
    PrinterCBChange();
    // The sheet in use stays chosen when the printer takes it.
    for (int index = 0; index < PaperCB->count(); ++index)
        if (PaperCB->itemData(index).value<QPageSize>().isEquivalentTo(m_printer.PageSize()))
            PaperCB->setCurrentIndex(index);
    ScaleWindow(*this);
}

// The window only grows, and only once it is shown: a label 39 pixels high whose text needs 52
// adds 13.
void TVKMPrinterSetupForm::PrinterCBChange() {
    const QString printer = PrinterCB->currentText();
    StateLabel->setText(PrinterStateLine(m_printer, printer));
    // A state longer than the room kept for it makes the window taller by what it lacks, so
    // that it is never cut.
    if (const int lacking = StateLabel->heightForWidth(StateLabel->width()) - StateLabel->height();
        isVisible() && lacking > 0)
        resize(width(), height() + lacking);
    // Read before clear, which drops the item's data with it.
    const QPageSize current = PaperCB->currentData().value<QPageSize>();
    PaperCB->clear();
    if (printer.isEmpty())
        return;
    // The printer's own sheet comes first; a sheet the user picked here stays when it takes it.
    for (const QPageSize &size : m_printer.PageSizes(printer))
        PaperCB->addItem(size.name(), QVariant::fromValue(size));
    // Without a pick the first entry, the printer's default, stays current.
    if (!m_paperPicked)
        return;
    // If the new printer lacks the picked sheet, its default stays, and that is what the next
    // change tries to keep: A5 picked, then a printer defaulting to A4 without A5, carries A4
    // onward.
    for (int index = 0; index < PaperCB->count(); ++index)
        if (PaperCB->itemData(index).value<QPageSize>().isEquivalentTo(current))
            PaperCB->setCurrentIndex(index);
}

void TVKMPrinterSetupForm::OKBBClick() {
    // With no printer to choose, OK closes the dialog and changes nothing.
    if (!PrinterCB->currentText().isEmpty()) {
        // The printer goes first, because SetPaper weighs the sheet against the selected printer's
        // default.
        m_printer.SelectPrinter(PrinterCB->currentText());
        // The index is -1 when the printer lists no sheets; the orientation is then not passed on
        // either.
        if (PaperCB->currentIndex() >= 0)
            m_printer.SetPaper(PaperCB->currentData().value<QPageSize>(),
                               LandscapeRB->isChecked() ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
    }
    accept();
}
