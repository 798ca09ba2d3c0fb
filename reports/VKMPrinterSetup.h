#pragma once
// The printer setup behind the report setup's Setup button.

#include "VKMPrinter.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Printer and paper: the installed printers with what the print system says about each, the
// sheets the chosen one takes, and the orientation. OK selects them on the printer device.
class TVKMPrinterSetupForm : public QDialog {
    Q_OBJECT

public:
    explicit TVKMPrinterSetupForm(TPrinterDevice &Printer, QWidget *Parent = nullptr);

    QComboBox *PrinterCB;
    QLabel *StateLabel;
    QComboBox *PaperCB;
    QRadioButton *PortraitRB;
    QRadioButton *LandscapeRB;
    QPushButton *OKBB;
    QPushButton *CancelBB;

    // Shows the state and the sheets of the printer chosen in PrinterCB.
    void PrinterCBChange();
    void OKBBClick();

private:
    TPrinterDevice &m_printer;
    // The user picked a sheet here: it stays when another printer is chosen and takes it.
    bool m_paperPicked = false;
};
