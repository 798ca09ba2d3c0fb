#pragma once
// The "Report Setup" dialog. Run mode (at the start of every report run): destination, copies,
// collate and duplex, written into the report system. Preview mode (printer options from the
// preview window): the pages to print and the same options, written into the preview's file
// printer and the report system. Both show the selected printer and offer the printer setup.
//
// What the OK button writes is decided by ApplySetupChoices, which a test calls without a window.
// The Setup button opens TVKMPrinterSetupForm (VKMPrinterSetup): the printer, the sheet and its
// orientation, the only printer settings a report takes from outside this dialog.

#include "VKMGlyphs.h"
#include "VKMRepSys.h"

#include <QDialog>
#include <QString>

class QFileDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TVKMCheckBox;
class TVKMEdit3;
class TVKMLabel;

// What the dialog's controls hold when OK is pressed.
struct TSetupChoices {
    enum TRange { srAll, srSelection, srPages };
    bool OpenedFromPreview = false;
    TReportDest Dest = rdPreview;
    QString FileName;
    TRange Range = srAll;
    QString Selection;
    QString From;
    QString To;
    QString Copies;
    bool Collate = false;
    bool Duplex = false;
};

// Writes the choices: in preview mode the pages and options into PreviewPrinter, in run mode the
// destination and file name into the report system, in both the options into its SystemPrinter.
// Copies are read leniently: a text that is not a whole number leaves the count as it was.
// Options not allowed by SystemSetups stay unchanged. Before anything is written it throws, so
// that the dialog stays open for the correction:
// - pages read strictly: a From or To that is not a whole number, "'%s' is not a valid integer
//   value";
// - pages that would print nothing: a selection item that means nothing, From after To, or pages
//   the generated report does not have;
// - a print about to go to a printer that is gone or does not accept jobs: its refusal.
void ApplySetupChoices(const TSetupChoices &Choices, TReportSystem &ReportSystem,
                       TFilePrinter *PreviewPrinter);

class TVKMRPSetupForm : public QDialog {
    Q_OBJECT

public:
    explicit TVKMRPSetupForm(const TDataGlyphs &Glyphs, QWidget *Parent = nullptr);
    ~TVKMRPSetupForm() override;

    // Set by the opener before the window is shown.
    TReportSystem *ReportSystem = nullptr;
    TFilePrinter *PreviewPrinter = nullptr;
    bool OpenedFromPreview = false;

    QGroupBox *GroupBox1;
    TVKMLabel *PrinterLabel;
    // The selected printer's state and reason, or why it cannot print, before anything is printed.
    TVKMLabel *PrinterStateLabel;
    QGroupBox *DestGB;
    QRadioButton *PrinterRB;
    QRadioButton *PreviewRB;
    QRadioButton *FileRB;
    TVKMEdit3 *FileNameED;
    QToolButton *FileNameSB;
    QGroupBox *RangeGB;
    QRadioButton *AllRB;
    QRadioButton *SelectionRB;
    QRadioButton *PagesRB;
    TVKMLabel *SelectionLabel;
    TVKMEdit3 *SelectionED;
    TVKMLabel *FromLabel;
    TVKMEdit3 *FromED;
    TVKMLabel *ToLabel;
    TVKMEdit3 *ToED;
    QGroupBox *GroupBox2;
    TVKMLabel *CopiesLabel;
    TVKMEdit3 *CopiesED;
    TVKMCheckBox *CollateCK;
    TVKMCheckBox *DuplexCK;
    QPushButton *OKBB;
    QPushButton *CancelBB;
    QPushButton *SetupBB;
    QFileDialog *SaveDialog1;

    // What the controls hold now.
    TSetupChoices Choices();

    void OKBBClick();
    void SetupBBClick();
    void FileNameSBClick();
    void PrinterRBClick();
    void FileRBClick();
    void AllRBClick();
    void SelectionRBClick();
    void PagesRBClick();
    void UpdatePrinterLabel();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void AddPrinterStateLine();
    void FormCreate();
    void FormShow();
    // Enables what the selected printer allows; Described is false for one that went away.
    void EnableForPrinter(bool Described);

    const TDataGlyphs &m_glyphs;
};
