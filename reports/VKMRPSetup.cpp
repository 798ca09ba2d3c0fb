#include "VKMRPSetup.h"

#include "VKMCBox.h"
#include "VKMConvert.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMLabel.h"
#include "VKMMessages.h"
#include "VKMPrinterSetup.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>

#include <initializer_list>

#include <stdexcept>

namespace {

using TWidgets = std::initializer_list<QWidget *>;

template <typename TWidget>
TWidget *Place(TWidget *Widget, const QString &Name, int X, int Y, int Width, int Height) {
    Widget->setObjectName(Name);
    Widget->setGeometry(X, Y, Width, Height);
    return Widget;
}

TVKMEdit3 *TextField(QWidget *Parent, const QString &Name, int X, int Y, int Width) {
    auto *edit = Place(new TVKMEdit3(Parent), Name, X, Y, Width, 21);
    edit->SetEditType(etString);
    return edit;
}

TVKMLabel *Label(QWidget *Parent, const QString &Name, const QString &Caption, int X, int Y,
                 int Width) {
    return Place(new TVKMLabel(Caption, Parent), Name, X, Y, Width, 16);
}

int Strict(const QString &Text) {
    const std::optional<int> value = TryTextToInt(Text);
    if (!value)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(Text).toStdString());
    return *value;
}

// Throws why a print from the preview would print nothing, in the voice of the page fields.
void CheckPagesToPrint(const TSetupChoices &Choices, int First, int Last, int PageCount) {
    const auto none = [PageCount](const QString &What) {
        throw std::invalid_argument(QStringLiteral("%1 selects no page: the report has %2.")
                                        .arg(What, PageCount == 1
                                                       ? QStringLiteral("1 page")
                                                       : QStringLiteral("%1 pages").arg(PageCount))
                                        .toStdString());
    };
    if (Choices.Range == TSetupChoices::srSelection) {
        if (const QString item = UnreadablePageItem(Choices.Selection); !item.isEmpty())
            throw std::invalid_argument(
                QStringLiteral("'%1' is not a valid page selection").arg(item).toStdString());
        if (SelectPages(Choices.Selection, 1, 9999, PageCount).isEmpty())
            none(QStringLiteral("'%1'").arg(Choices.Selection.trimmed()));
    } else if (Choices.Range == TSetupChoices::srPages) {
        if (First > Last)
            throw std::invalid_argument(
                QStringLiteral("From %1 is after To %2").arg(First).arg(Last).toStdString());
        if (SelectPages(QString(), First, Last, PageCount).isEmpty())
            none(QStringLiteral("From %1 to %2").arg(First).arg(Last));
    }
}

// A print that is about to go to the selected printer: the printer must be there and take it.
void CheckPrinter(TPrinterDevice &Printer) {
    if (!Printer.HasPrinters())
        throw std::runtime_error("No printers installed!");
    if (const QString refusal = Printer.Refusal(Printer.DeviceName()); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
}

} // namespace

void ApplySetupChoices(const TSetupChoices &Choices, TReportSystem &ReportSystem,
                       TFilePrinter *PreviewPrinter) {
    const TSystemSetups allowed = ReportSystem.SystemSetups;
    const std::optional<int> copies = TryTextToInt(Choices.Copies);
    const bool fromPreview = Choices.OpenedFromPreview && PreviewPrinter;
    int first = 1;
    int last = 9999;
    if (fromPreview) {
        if (Choices.Range == TSetupChoices::srPages) {
            first = Strict(Choices.From);
            last = Strict(Choices.To);
        }
        CheckPagesToPrint(Choices, first, last, int(ReportSystem.Report().Pages.size()));
    }
    if (fromPreview || Choices.Dest == rdPrinter)
        CheckPrinter(ReportSystem.Printer());

    if (fromPreview) {
        PreviewPrinter->FirstPage = first;
        PreviewPrinter->LastPage = last;
        PreviewPrinter->Selection =
            Choices.Range == TSetupChoices::srSelection ? Choices.Selection : QString();
        if ((allowed & ssAllowCopies) && copies)
            PreviewPrinter->Copies = *copies;
        if (allowed & ssAllowCollate)
            PreviewPrinter->Collate = Choices.Collate;
        if (allowed & ssAllowDuplex)
            PreviewPrinter->Duplex = Choices.Duplex;
    } else {
        ReportSystem.ReportDest = Choices.Dest;
        ReportSystem.OutputFileName = Choices.Dest == rdFile ? Choices.FileName : QString();
    }
    TSystemPrinter &printer = ReportSystem.SystemPrinter;
    if ((allowed & ssAllowCopies) && copies)
        printer.Copies = *copies;
    if (allowed & ssAllowCollate)
        printer.Collate = Choices.Collate;
    if (allowed & ssAllowDuplex)
        printer.Duplex = Choices.Duplex;
}

TVKMRPSetupForm::TVKMRPSetupForm(const TDataGlyphs &Glyphs, QWidget *Parent)
    : QDialog(Parent), m_glyphs(Glyphs) {
    setObjectName(QStringLiteral("VKMRPSetupForm"));
    setWindowTitle(QStringLiteral("Report Setup"));
    AddHelpKey(*this, ReportSetupHelpContext);
    setFixedSize(287, 218);
    setFont(QFont(QStringLiteral("Arial"), 8));

    GroupBox1 = Place(new QGroupBox(QStringLiteral("Selected Printer"), this),
                      QStringLiteral("GroupBox1"), 8, 4, 271, 44);
    PrinterLabel =
        Label(GroupBox1, QStringLiteral("PrinterLabel"), QStringLiteral("(none)"), 10, 20, 251);
    PrinterLabel->SetShowAccelChar(false);

    DestGB = Place(new QGroupBox(QStringLiteral("Report Destination"), this),
                   QStringLiteral("DestGB"), 8, 52, 271, 76);
    PrinterRB = Place(new QRadioButton(QStringLiteral("&Printer"), DestGB),
                      QStringLiteral("PrinterRB"), 10, 20, 80, 18);
    PreviewRB = Place(new QRadioButton(QStringLiteral("Pre&view"), DestGB),
                      QStringLiteral("PreviewRB"), 100, 20, 80, 18);
    FileRB = Place(new QRadioButton(QStringLiteral("&File"), DestGB), QStringLiteral("FileRB"), 10,
                   47, 50, 18);
    FileNameED = TextField(DestGB, QStringLiteral("FileNameED"), 62, 45, 172);
    FileNameSB = Place(new QToolButton(DestGB), QStringLiteral("FileNameSB"), 238, 45, 23, 21);
    FileNameSB->setText(QStringLiteral("..."));
    FileNameSB->setToolTip(QStringLiteral("Choose the output file"));

    RangeGB = Place(new QGroupBox(QStringLiteral("Print Range"), this), QStringLiteral("RangeGB"),
                    8, 52, 271, 76);
    AllRB = Place(new QRadioButton(QStringLiteral("All"), RangeGB), QStringLiteral("AllRB"), 10, 20,
                  60, 18);
    AllRB->setChecked(true);
    SelectionRB = Place(new QRadioButton(QStringLiteral("Selection"), RangeGB),
                        QStringLiteral("SelectionRB"), 80, 20, 88, 18);
    PagesRB = Place(new QRadioButton(QStringLiteral("Pages"), RangeGB), QStringLiteral("PagesRB"),
                    170, 20, 70, 18);
    SelectionLabel =
        Label(RangeGB, QStringLiteral("SelectionLabel"), QStringLiteral("Selection"), 10, 49, 60);
    SelectionED = TextField(RangeGB, QStringLiteral("SelectionED"), 72, 45, 189);
    FromLabel = Label(RangeGB, QStringLiteral("FromLabel"), QStringLiteral("From"), 10, 49, 40);
    FromED = TextField(RangeGB, QStringLiteral("FromED"), 66, 45, 60);
    ToLabel = Label(RangeGB, QStringLiteral("ToLabel"), QStringLiteral("to"), 140, 49, 20);
    ToED = TextField(RangeGB, QStringLiteral("ToED"), 166, 45, 60);

    GroupBox2 = Place(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("GroupBox2"),
                      8, 132, 271, 46);
    CopiesLabel =
        Label(GroupBox2, QStringLiteral("CopiesLabel"), QStringLiteral("&Copies"), 10, 22, 44);
    CopiesED = TextField(GroupBox2, QStringLiteral("CopiesED"), 54, 18, 40);
    CopiesLabel->setBuddy(CopiesED);
    CollateCK = Place(new TVKMCheckBox(QStringLiteral("C&ollate"), GroupBox2),
                      QStringLiteral("CollateCK"), 110, 20, 70, 18);
    DuplexCK = Place(new TVKMCheckBox(QStringLiteral("&Duplex"), GroupBox2),
                     QStringLiteral("DuplexCK"), 190, 20, 70, 18);

    OKBB = Place(new QPushButton(m_glyphs.Glyph(TDataGlyph::OK), QStringLiteral("   OK   "), this),
                 QStringLiteral("OKBB"), 8, 185, 85, 25);
    OKBB->setDefault(true);
    CancelBB =
        Place(new QPushButton(m_glyphs.Glyph(TDataGlyph::Cancel), QStringLiteral("Cancel"), this),
              QStringLiteral("CancelBB"), 101, 185, 85, 25);
    SetupBB = Place(
        new QPushButton(m_glyphs.Glyph(TDataGlyph::PrinterSetup), QStringLiteral("&Setup"), this),
        QStringLiteral("SetupBB"), 194, 185, 85, 25);
    for (QPushButton *button : {CancelBB, SetupBB})
        button->setAutoDefault(false);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setNameFilter(QStringLiteral("All Files (*)"));

    ConnectCommand(OKBB, &QPushButton::clicked, this, &TVKMRPSetupForm::OKBBClick);
    ConnectCommand(CancelBB, &QPushButton::clicked, this, &QDialog::reject);
    ConnectCommand(SetupBB, &QPushButton::clicked, this, &TVKMRPSetupForm::SetupBBClick);
    ConnectCommand(FileNameSB, &QToolButton::clicked, this, &TVKMRPSetupForm::FileNameSBClick);
    ConnectCommand(PrinterRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::PrinterRBClick);
    ConnectCommand(PreviewRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::PrinterRBClick);
    ConnectCommand(FileRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::FileRBClick);
    ConnectCommand(AllRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::AllRBClick);
    ConnectCommand(SelectionRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::SelectionRBClick);
    ConnectCommand(PagesRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::PagesRBClick);
    FormCreate();
}

TVKMRPSetupForm::~TVKMRPSetupForm() = default;

void TVKMRPSetupForm::FormCreate() {
    for (QWidget *widget : TWidgets{FromLabel, FromED, ToLabel, ToED, RangeGB, DestGB})
        widget->hide();
    RangeGB->setEnabled(false);
    DestGB->setEnabled(false);
    for (QWidget *widget : TWidgets{SelectionLabel, SelectionED, FileNameED, FileNameSB})
        widget->setEnabled(false);
}

void TVKMRPSetupForm::showEvent(QShowEvent *Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous())
        RunCommand([this] { FormShow(); });
}

void TVKMRPSetupForm::FormShow() {
    if (!ReportSystem)
        return;
    // The printer line first: a printer that cannot be described must not stop the rest.
    const bool described = RunCommand([this] { UpdatePrinterLabel(); });

    if (OpenedFromPreview) {
        RangeGB->setEnabled(true);
        RangeGB->show();
        const QString pages = IntToText(int(ReportSystem->Report().Pages.size()));
        FromED->SetText(QStringLiteral("1"));
        ToED->SetText(pages);
        SelectionED->SetText(QStringLiteral("1-") + pages);
    } else {
        DestGB->setEnabled(true);
        DestGB->show();
    }
    CopiesED->SetText(IntToText(ReportSystem->SystemPrinter.Copies));
    CollateCK->setChecked(false);
    DuplexCK->setChecked(false);
    EnableForPrinter(described);
    if (!OpenedFromPreview && described && ReportSystem->Printer().HasPrinters()) {
        switch (ReportSystem->DefaultDest) {
        case rdPreview:
            PreviewRB->setChecked(true);
            break;
        case rdPrinter:
            PrinterRB->setChecked(true);
            break;
        case rdFile:
            FileRB->setChecked(true);
            FileRBClick();
            break;
        }
    }
}

void TVKMRPSetupForm::EnableForPrinter(bool Described) {
    const TSystemSetups allowed = ReportSystem->SystemSetups;
    const bool printers = ReportSystem->Printer().HasPrinters();
    const bool usable = printers && Described;
    if (!OpenedFromPreview) {
        if (!usable) {
            PrinterRB->setEnabled(false);
            FileRB->setEnabled(false);
            if (allowed & ssAllowDestPreview)
                PreviewRB->setChecked(true);
            else
                PreviewRB->setEnabled(false);
        } else {
            PrinterRB->setEnabled(bool(allowed & ssAllowDestPrinter));
            PreviewRB->setEnabled(bool(allowed & ssAllowDestPreview));
            FileRB->setEnabled(bool(allowed & ssAllowDestFile));
        }
    }
    CollateCK->setEnabled(usable && bool(allowed & ssAllowCollate));
    CopiesED->setEnabled(usable && bool(allowed & ssAllowCopies));
    CopiesLabel->setEnabled(usable && bool(allowed & ssAllowCopies));
    DuplexCK->setEnabled(usable && bool(allowed & ssAllowDuplex));
    // A printer that went away can be replaced by another one.
    SetupBB->setEnabled(printers && bool(allowed & ssAllowPrinterSetup));
}

void TVKMRPSetupForm::UpdatePrinterLabel() {
    TPrinterDevice &printer = ReportSystem->Printer();
    if (!printer.HasPrinters()) {
        PrinterLabel->setText(QStringLiteral("No printers installed!"));
        return;
    }
    if (!printer.Valid()) {
        PrinterLabel->setText(
            printer.Printers().contains(printer.DeviceName())
                ? QStringLiteral("%1 cannot be reached").arg(printer.DeviceName())
                : QStringLiteral("%1 is not installed").arg(printer.DeviceName()));
        throw std::runtime_error(QStringLiteral("Invalid Printer - %1 on %2 (%3)")
                                     .arg(printer.DeviceName(), printer.Port(), printer.Driver())
                                     .toStdString());
    }
    PrinterLabel->setText(QStringLiteral("%1 on %2").arg(printer.DeviceName(), printer.Port()));
}

TSetupChoices TVKMRPSetupForm::Choices() {
    TSetupChoices choices;
    choices.OpenedFromPreview = OpenedFromPreview;
    choices.Dest = PrinterRB->isChecked() ? rdPrinter : PreviewRB->isChecked() ? rdPreview : rdFile;
    choices.FileName = FileNameED->Text();
    choices.Range = SelectionRB->isChecked() ? TSetupChoices::srSelection
                    : PagesRB->isChecked()   ? TSetupChoices::srPages
                                             : TSetupChoices::srAll;
    choices.Selection = SelectionED->Text();
    choices.From = FromED->Text();
    choices.To = ToED->Text();
    choices.Copies = CopiesED->Text();
    choices.Collate = CollateCK->isChecked();
    choices.Duplex = DuplexCK->isChecked();
    return choices;
}

void TVKMRPSetupForm::OKBBClick() {
    // What would print nothing, or go to a printer that takes no job, is reported and the dialog
    // stays open for the correction.
    ApplySetupChoices(Choices(), *ReportSystem, PreviewPrinter);
    accept();
}

void TVKMRPSetupForm::SetupBBClick() {
    TVKMPrinterSetupForm setup(ReportSystem->Printer(), this);
    if (setup.exec() != QDialog::Accepted)
        return;
    const bool described = RunCommand([this] { UpdatePrinterLabel(); });
    EnableForPrinter(described);
}

void TVKMRPSetupForm::FileNameSBClick() {
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    const QString file = SaveDialog1->selectedFiles().first();
    const QFileInfo info(file);
    if (info.exists() && !info.isWritable()) {
        WarningBox(QStringLiteral("%1 is read-only.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    FileNameED->SetText(QDir::toNativeSeparators(file));
}

void TVKMRPSetupForm::PrinterRBClick() {
    FileNameED->setEnabled(false);
    FileNameSB->setEnabled(false);
}

void TVKMRPSetupForm::FileRBClick() {
    FileNameED->setEnabled(true);
    FileNameSB->setEnabled(true);
}

void TVKMRPSetupForm::AllRBClick() {
    for (QWidget *widget : TWidgets{SelectionLabel, SelectionED, FromLabel, FromED, ToLabel, ToED})
        widget->setEnabled(false);
}

void TVKMRPSetupForm::SelectionRBClick() {
    if (!SelectionRB->isChecked())
        return;
    for (QWidget *widget : TWidgets{FromLabel, FromED, ToLabel, ToED})
        widget->hide();
    for (QWidget *widget : TWidgets{SelectionLabel, SelectionED}) {
        widget->setEnabled(true);
        widget->show();
    }
}

void TVKMRPSetupForm::PagesRBClick() {
    if (!PagesRB->isChecked())
        return;
    SelectionLabel->hide();
    SelectionED->hide();
    for (QWidget *widget : TWidgets{FromLabel, FromED, ToLabel, ToED}) {
        widget->setEnabled(true);
        widget->show();
    }
}
