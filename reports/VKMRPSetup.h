#pragma once
// The "Report Setup" dialog. Run mode (at the start of every report run): destination, copies,
// collate and duplex, written into the report system. Preview mode (printer options from the
// preview window): the pages to print and the same options, written into the preview's file
// printer and the report system. Both show the selected printer and offer the printer setup.
//
// What the OK button writes is decided by ApplySetupChoices, which a test calls without a window.
// The Setup button opens TVKMPrinterSetupForm (VKMPrinterSetup): the printer, the sheet and its
// orientation, the only printer settings a report takes from outside this dialog. OK keeps them
// for the next start of the program (VKMPrintChoices); Cancel puts back what was selected when
// the dialog opened.
//
// The file destination saves the report as a PDF, with or without a printer; its name comes from
// the name field or, when that is empty, from the save dialog that OK opens.

#include "VKMGlyphs.h"
#include "VKMPrintChoices.h"
#include "VKMRepSys.h"

#include <QDialog>
#include <QString>

#include <optional>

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

constexpr int MaxCopies = 999;

// The copies field's count: a whole number from 1 to MaxCopies, written in digits; none for any
// other text.
std::optional<int> ReadCopies(const QString &Text);
// What the copies field says about a text it does not take.
QString CopiesRangeMessage();

// The copies a print from the preview makes: the file printer's own count once the printer
// options have been confirmed or cancelled there, the report system's before.
int CopiesToPrint(const TFilePrinter &PreviewPrinter, const TSystemPrinter &SystemPrinter);

// Why the report cannot be saved as FileName (empty when it can): no name, a folder, a read-only
// file, a folder that does not exist or cannot be written to.
QString OutputFileProblem(const QString &FileName);

// The save dialog of a report saved as a PDF, and its first guess for the file: Title with what a
// file name cannot hold replaced, and ".pdf".
QFileDialog *NewPdfSaveDialog(QWidget *Parent);
void SuggestPdfName(QFileDialog &Dialog, const QString &Title);

// Writes the choices: in preview mode the pages and options into PreviewPrinter, in run mode the
// destination and file name into the report system, in both the options into its SystemPrinter.
// Options not allowed by SystemSetups stay unchanged; a report saved as a file is one copy, one-
// sided. Before anything is written it throws, so that the dialog stays open for the correction:
// - copies that ReadCopies does not take: CopiesRangeMessage;
// - pages read strictly: a From or To that is not a whole number, "'%s' is not a valid integer
//   value";
// - pages that would print nothing: a selection item that means nothing, From after To, or pages
//   the generated report does not have;
// - a file the report cannot be saved as: OutputFileProblem;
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
    // Shown once the window is up: what became of the printer remembered from the last run.
    QString PrinterNote;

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
    // The save dialog; true when a file was chosen and is now in the name field.
    bool FileNameSBClick();
    // A typed name of a file that is there already: true when the user lets it be replaced.
    bool ConfirmReplace() const;
    void PrinterRBClick();
    void FileRBClick();
    void AllRBClick();
    void SelectionRBClick();
    void PagesRBClick();
    void UpdatePrinterLabel();
    // Cancel, Escape and the close box: the printer, sheet and orientation are put back as they
    // were when the dialog opened, and nothing else was written.
    void reject() override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void AddPrinterStateLine();
    void FormCreate();
    void FormShow();
    // Enables what the selected printer allows; Described is false for one that went away.
    void EnableForPrinter(bool Described);
    // Copies, collate and duplex: for a printer that can take them, not for a file.
    void EnableOptions();

    const TDataGlyphs &m_glyphs;
    TPrinterChoice m_printerBefore;
    bool m_described = false;
    bool m_shown = false;
    // The file the save dialog chose (and asked about replacing) last.
    QString m_chosenFile;
};
