/*
 * Asks where a report goes and how it is printed, then hands the answers to the report system or
 * to the preview's printer. The dialog has two modes: before a run it offers the destination, and
 * from the preview a page range in the same place. The caller sets the report system, the mode and
 * the preview printer before showing it, because the show event fills the controls from them. OK
 * copies the controls into a plain structure, which is checked completely before anything is
 * stored. The printer setup works directly on the shared printer device, so cancelling puts back
 * the printer remembered at the start. The helpers for copies and PDF names also serve the preview
 * window.
 */
#include "VKMRPSetup.h"

#include "VKMCBox.h"
#include "VKMConvert.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMLabel.h"
#include "VKMMessages.h"
#include "VKMPrinterSetup.h"
#include "VKMScale.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStandardPaths>
#include <QToolButton>

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace {

using TWidgets = std::initializer_list<QWidget *>;

// Returns the widget with its own type, so that creating, naming and placing it is one expression.
// The coordinates are relative to the parent and unscaled; the constructor scales the whole window
// at its end.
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

// Turns a missing value into an exception that quotes the text as typed, for fields where no
// default would be right.
int Strict(const QString &Text) {
    const std::optional<int> value = TryTextToInt(Text);
    if (!value)
        throw std::invalid_argument(
            TVKMRPSetupForm::tr("'%1' is not a valid integer value").arg(Text).toStdString());
    return *value;
}

// Throws why a print from the preview would print nothing, in the voice of the page fields.
void CheckPagesToPrint(const TSetupChoices &Choices, int First, int Last, int PageCount) {
    // Never returns: it throws with the report's length in the message, such as "From 5 to 9
    // selects no page: the report has 3 pages."
    const auto none = [PageCount](const QString &What) {
        throw std::invalid_argument(
            TVKMRPSetupForm::tr("%1 selects no page: the report has %2.")
                .arg(What, PageCount == 1 ? TVKMRPSetupForm::tr("1 page")
                                          : TVKMRPSetupForm::tr("%1 pages").arg(PageCount))
                .toStdString());
    };
    // The range "all" matches neither branch and passes without a check.
    if (Choices.Range == TSetupChoices::srSelection) {
        // An unreadable item is looked for first, so a typing error is reported as such and not as
        // a selection without pages.
        if (const QString item = UnreadablePageItem(Choices.Selection); !item.isEmpty())
            throw std::invalid_argument(
                TVKMRPSetupForm::tr("'%1' is not a valid page selection").arg(item).toStdString());
        if (SelectPages(Choices.Selection, 1, 9999, PageCount).isEmpty())
            none(QStringLiteral("'%1'").arg(Choices.Selection.trimmed()));
    } else if (Choices.Range == TSetupChoices::srPages) {
        // Reversed bounds, such as 5 to 3, have their own message and are caught before the
        // report's length matters.
        if (First > Last)
            throw std::invalid_argument(
                TVKMRPSetupForm::tr("From %1 is after To %2").arg(First).arg(Last).toStdString());
        if (SelectPages(QString(), First, Last, PageCount).isEmpty())
            none(TVKMRPSetupForm::tr("From %1 to %2").arg(First).arg(Last));
    }
}

// Shows Text in Label, word-wrapped as the label draws it. A text too long for the label is cut
// with "…" and is whole in the label's tool tip and accessible description, so that no part of it
// is lost below the label's edge.
void SetFittedText(TVKMLabel &Label, const QString &Text) {
    const QRect room = Label.contentsRect();
    const QFontMetrics metrics(Label.font());
    // Measures with the wrapping and alignment flags of the drawn label, so the height counts
    // wrapped lines. The width is tested too, since a single long word cannot be wrapped.
    const auto fits = [&](const QString &text) {
        const QRect needed = metrics.boundingRect(
            room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, text);
        return needed.height() <= room.height() && needed.width() <= room.width();
    };
    QString shown = Text;
    if (!fits(Text)) {
        // Binary search for the longest beginning that fits together with the ellipsis. Low is a
        // length known to fit, or 0, and lengths above high are ruled out.
        int low = 0;
        int high = int(Text.size());
        while (low < high) {
            // Rounded up so that the search ends: with low 4 and high 5 the middle is 5, and
            // either branch closes the gap. Rounded down it would be 4, and low could stay at 4
            // forever.
            const int middle = (low + high + 1) / 2;
            if (fits(Text.left(middle).trimmed() + QChar(0x2026)))
                low = middle;
            else
                high = middle - 1;
        }
        shown = Text.left(low).trimmed() + QChar(0x2026);
    }
    Label.setText(shown);
    // A text that fits clears the tool tip and description, so none is left over from a longer
    // text shown before.
    Label.setToolTip(shown == Text ? QString() : Text);
    Label.setAccessibleDescription(shown == Text ? QString() : Text);
}

// A print that is about to go to the selected printer: the printer must be there and take it.
void CheckPrinter(TPrinterDevice &Printer) {
    // Without printers there is no device name to ask about, so this case is settled first with
    // the general state line.
    if (!Printer.HasPrinters())
        throw std::runtime_error(PrinterStateLine(Printer, QString()).toStdString());
    if (const QString refusal = Printer.Refusal(Printer.DeviceName()); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
}

} // namespace

// The limit is on the characters typed: "007" gives 7, but "0012" is refused. The caller decides
// what a missing value means: OKBBClick moves the focus to the field, and ApplySetupChoices
// throws.
std::optional<int> ReadCopies(const QString &Text) {
    const QString digits = Text.trimmed();
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    for (const QChar digit : digits)
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return std::nullopt;
    const int copies = digits.toInt();
    if (copies < 1 || copies > MaxCopies)
        return std::nullopt;
    return copies;
}

QString CopiesRangeMessage() {
    return TVKMRPSetupForm::tr("Copies must be a whole number between 1 and %1").arg(MaxCopies);
}

// The preview printer's count applies only while it uses its own settings. A stored count of 0
// still gives 1. The preview's label and the dialog's copies field both use this, so they show the
// same number.
int CopiesToPrint(const TFilePrinter &PreviewPrinter, const TSystemPrinter &SystemPrinter) {
    return qMax(1, PreviewPrinter.UseOwnSettings ? PreviewPrinter.Copies : SystemPrinter.Copies);
}

// Returns an empty string when the file can be written as far as can be seen beforehand. It only
// looks at the file system and creates nothing.
QString OutputFileProblem(const QString &FileName) {
    const QString name = FileName.trimmed();
    if (name.isEmpty())
        return TVKMRPSetupForm::tr("Choose the file the report is saved in.");
    // A relative name would depend on the folder the program currently runs in, so it is refused
    // rather than completed.
    if (QDir::isRelativePath(name))
        return TVKMRPSetupForm::tr("'%1' is not a full path: give the whole path of the file, or "
                                   "choose it with the button beside the name.")
            .arg(name);
    const QFileInfo file(name);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const QFileInfo folder(file.absolutePath());
    const QString folderShown = QDir::toNativeSeparators(folder.absoluteFilePath());
    QString why;
    // The first reason that applies is the one shown, going from the name itself to its folder and
    // then to write access. An existing file must be writable itself; for a new one the folder has
    // to be.
    if (file.isDir())
        why = TVKMRPSetupForm::tr("it is a folder");
    else if (!folder.exists())
        why = TVKMRPSetupForm::tr("the folder %1 does not exist").arg(folderShown);
    else if (!folder.isDir())
        why = TVKMRPSetupForm::tr("%1 is not a folder").arg(folderShown);
    else if (file.exists() && !file.isWritable())
        why = TVKMRPSetupForm::tr("the file is read-only");
    else if (!file.exists() && !folder.isWritable())
        why = TVKMRPSetupForm::tr("the folder %1 cannot be written to").arg(folderShown);
    if (why.isEmpty())
        return QString();
    return TVKMRPSetupForm::tr("The report cannot be saved as %1: %2.").arg(shown, why);
}

QFileDialog *NewPdfSaveDialog(QWidget *Parent) {
    auto *dialog = new QFileDialog(Parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(
        {TVKMRPSetupForm::tr("PDF Files (*.pdf)"), TVKMRPSetupForm::tr("All Files (*)")});
    // A name typed without an extension gets this one: "sales" becomes "sales.pdf".
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setWindowTitle(TVKMRPSetupForm::tr("Save the Report as PDF"));
    // The documents folder where the desktop has one, else the home folder; never the folder
    // the program happened to start in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    return dialog;
}

void SuggestPdfName(QFileDialog &Dialog, const QString &Title) {
    QString name = Title;
    // These characters separate folders or are not allowed in file names on Windows. "Sales 3/4:
    // North" is suggested as "Sales 3-4- North.pdf".
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    Dialog.selectFile(name.trimmed() + QStringLiteral(".pdf"));
}

// Works in two halves: first everything is read and checked, then it is stored. Every throw
// happens in the first half, so refused choices leave the report system and the preview printer as
// they were. A new check belongs before the first assignment.
void ApplySetupChoices(const TSetupChoices &Choices, TReportSystem &ReportSystem,
                       TFilePrinter *PreviewPrinter) {
    const TSystemSetups allowed = ReportSystem.SystemSetups;
    // Without a preview printer the choices are treated as those of an ordinary run, even if the
    // dialog was opened from the preview.
    const bool fromPreview = Choices.OpenedFromPreview && PreviewPrinter;
    const bool toFile = !fromPreview && Choices.Dest == rdFile;
    int copies = 1;
    // The copies text is not even read for a file or where copies are not allowed, so bad text in
    // a disabled field cannot block OK.
    if (!toFile && (allowed & ssAllowCopies)) {
        const std::optional<int> typed = ReadCopies(Choices.Copies);
        if (!typed)
            throw std::invalid_argument(CopiesRangeMessage().toStdString());
        copies = *typed;
    }
    // These bounds stand for the whole report and stay in place for "all" and for a selection,
    // which is given by its own text.
    int first = 1;
    int last = 9999;
    if (fromPreview) {
        if (Choices.Range == TSetupChoices::srPages) {
            first = Strict(Choices.From);
            last = Strict(Choices.To);
        }
        CheckPagesToPrint(Choices, first, last, int(ReportSystem.Report().Pages.size()));
    }
    // Only a job that goes straight to the printer needs one that accepts it; a preview or a file
    // can be made without.
    if (fromPreview || Choices.Dest == rdPrinter)
        CheckPrinter(ReportSystem.Printer());
    if (toFile)
        if (const QString problem = OutputFileProblem(Choices.FileName); !problem.isEmpty())
            throw std::invalid_argument(problem.toStdString());

    if (fromPreview) {
        PreviewPrinter->FirstPage = first;
        PreviewPrinter->LastPage = last;
        // Emptied for the other ranges, so a selection from an earlier print does not limit this
        // one.
        PreviewPrinter->Selection =
            Choices.Range == TSetupChoices::srSelection ? Choices.Selection : QString();
        // An option the setup does not allow keeps its earlier value, here and in the lines below.
        if (allowed & ssAllowCopies)
            PreviewPrinter->Copies = copies;
        if (allowed & ssAllowCollate)
            PreviewPrinter->Collate = Choices.Collate;
        if (allowed & ssAllowDuplex)
            PreviewPrinter->Duplex = Choices.Duplex;
    } else {
        ReportSystem.ReportDest = Choices.Dest;
        // Cleared for the other destinations, so a name typed before the user changed to the
        // printer is not kept.
        ReportSystem.OutputFileName = toFile ? Choices.FileName.trimmed() : QString();
    }
    // This part runs in both modes, so options chosen from the preview are stored in the report
    // system as well.
    TSystemPrinter &printer = ReportSystem.SystemPrinter;
    // A file holds the report once; sides and copies are the business of whoever prints it.
    if (toFile || (allowed & ssAllowCopies))
        printer.Copies = copies;
    // For a file this stores false even where the option is not allowed, so a setting left from an
    // earlier print is switched off.
    if (toFile || (allowed & ssAllowCollate))
        printer.Collate = !toFile && Choices.Collate;
    if (toFile || (allowed & ssAllowDuplex))
        printer.Duplex = !toFile && Choices.Duplex;
}

// Builds the controls at unscaled positions. The last three calls depend on that order: the state
// line shifts widgets that already exist, FormCreate sets the initial visibility, and scaling
// comes last so that it sees the final layout.
TVKMRPSetupForm::TVKMRPSetupForm(const TDataGlyphs &Glyphs, QWidget *Parent)
    : QDialog(Parent), m_glyphs(Glyphs) {
    setObjectName(QStringLiteral("VKMRPSetupForm"));
    setWindowTitle(tr("Report Setup"));
    AddHelpKey(*this, ReportSetupHelpContext);
    setFixedSize(287, 218);
    setFont(QFont(QStringLiteral("Arial"), 8));

    GroupBox1 = Place(new QGroupBox(tr("Selected Printer"), this), QStringLiteral("GroupBox1"), 8,
                      4, 271, 44);
    PrinterLabel = Label(GroupBox1, QStringLiteral("PrinterLabel"), tr("(none)"), 10, 20, 251);
    // A printer's name may contain an ampersand, which must appear as it is and not mark a
    // shortcut key.
    PrinterLabel->SetShowAccelChar(false);

    DestGB = Place(new QGroupBox(tr("Report Destination"), this), QStringLiteral("DestGB"), 8, 52,
                   271, 76);
    PrinterRB = Place(new QRadioButton(tr("&Printer"), DestGB), QStringLiteral("PrinterRB"), 10, 20,
                      80, 18);
    PreviewRB = Place(new QRadioButton(tr("Pre&view"), DestGB), QStringLiteral("PreviewRB"), 100,
                      20, 80, 18);
    FileRB = Place(new QRadioButton(tr("&File"), DestGB), QStringLiteral("FileRB"), 10, 47, 50, 18);
    FileNameED = TextField(DestGB, QStringLiteral("FileNameED"), 62, 45, 172);
    FileNameSB = Place(new QToolButton(DestGB), QStringLiteral("FileNameSB"), 238, 45, 23, 21);
    FileNameSB->setText(QStringLiteral("..."));
    FileNameSB->setToolTip(tr("Choose the output file"));
    // Neither has a caption of its own that a screen reader could say.
    FileNameED->setAccessibleName(tr("Output file name"));
    FileNameSB->setAccessibleName(tr("Choose the output file"));

    // Takes exactly the place of DestGB; FormShow makes only one of the two visible.
    RangeGB =
        Place(new QGroupBox(tr("Print Range"), this), QStringLiteral("RangeGB"), 8, 52, 271, 76);
    AllRB = Place(new QRadioButton(tr("All"), RangeGB), QStringLiteral("AllRB"), 10, 20, 60, 18);
    AllRB->setChecked(true);
    SelectionRB = Place(new QRadioButton(tr("Selection"), RangeGB), QStringLiteral("SelectionRB"),
                        80, 20, 88, 18);
    PagesRB =
        Place(new QRadioButton(tr("Pages"), RangeGB), QStringLiteral("PagesRB"), 170, 20, 70, 18);
    // The selection field and the From and To fields share one row, so the range buttons show one
    // set and hide the other.
    SelectionLabel = Label(RangeGB, QStringLiteral("SelectionLabel"), tr("Selection"), 10, 49, 60);
    SelectionED = TextField(RangeGB, QStringLiteral("SelectionED"), 72, 45, 189);
    FromLabel = Label(RangeGB, QStringLiteral("FromLabel"), tr("From"), 10, 49, 40);
    FromED = TextField(RangeGB, QStringLiteral("FromED"), 66, 45, 60);
    ToLabel = Label(RangeGB, QStringLiteral("ToLabel"), tr("to"), 140, 49, 20);
    ToED = TextField(RangeGB, QStringLiteral("ToED"), 166, 45, 60);
    // Screen readers read each field by its caption.
    SelectionLabel->setBuddy(SelectionED);
    FromLabel->setBuddy(FromED);
    ToLabel->setBuddy(ToED);

    GroupBox2 =
        Place(new QGroupBox(tr("Options"), this), QStringLiteral("GroupBox2"), 8, 132, 271, 46);
    CopiesLabel = Label(GroupBox2, QStringLiteral("CopiesLabel"), tr("&Copies"), 10, 22, 44);
    CopiesED = TextField(GroupBox2, QStringLiteral("CopiesED"), 54, 18, 40);
    CopiesLabel->setBuddy(CopiesED);
    CollateCK = Place(new TVKMCheckBox(tr("C&ollate"), GroupBox2), QStringLiteral("CollateCK"), 110,
                      20, 70, 18);
    DuplexCK = Place(new TVKMCheckBox(tr("&Duplex"), GroupBox2), QStringLiteral("DuplexCK"), 190,
                     20, 70, 18);

    OKBB = Place(new QPushButton(m_glyphs.Glyph(TDataGlyph::OK), QStringLiteral("   OK   "), this),
                 QStringLiteral("OKBB"), 8, 185, 85, 25);
    OKBB->setDefault(true);
    CancelBB = Place(new QPushButton(m_glyphs.Glyph(TDataGlyph::Cancel), tr("Cancel"), this),
                     QStringLiteral("CancelBB"), 101, 185, 85, 25);
    SetupBB = Place(new QPushButton(m_glyphs.Glyph(TDataGlyph::PrinterSetup), tr("&Setup"), this),
                    QStringLiteral("SetupBB"), 194, 185, 85, 25);
    // An auto-default button becomes the default while it has the focus; switching that off keeps
    // Enter with OK.
    for (QPushButton *button : {CancelBB, SetupBB})
        button->setAutoDefault(false);

    SaveDialog1 = NewPdfSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));

    ConnectCommand(OKBB, &QPushButton::clicked, this, &TVKMRPSetupForm::OKBBClick);
    ConnectCommand(CancelBB, &QPushButton::clicked, this, &QDialog::reject);
    ConnectCommand(SetupBB, &QPushButton::clicked, this, &TVKMRPSetupForm::SetupBBClick);
    // The lambda drops the result, which only OKBBClick needs.
    ConnectCommand(FileNameSB, &QToolButton::clicked, this, [this] { FileNameSBClick(); });
    // The radio buttons are connected by clicked, which setChecked does not emit. Code that checks
    // a button itself must therefore update the dependent controls, as FormShow does through
    // EnableForPrinter.
    ConnectCommand(PrinterRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::PrinterRBClick);
    ConnectCommand(PreviewRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::PrinterRBClick);
    ConnectCommand(FileRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::FileRBClick);
    ConnectCommand(AllRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::AllRBClick);
    ConnectCommand(SelectionRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::SelectionRBClick);
    ConnectCommand(PagesRB, &QRadioButton::clicked, this, &TVKMRPSetupForm::PagesRBClick);
    AddPrinterStateLine();
    FormCreate();
    ScaleWindow(*this);
}

void TVKMRPSetupForm::AddPrinterStateLine() {
    // Two lines under the printer's name; everything below the printer group moves down for them.
    constexpr int room = 28;
    // Read before the group grows, because it decides which widgets lie below it.
    const int below = GroupBox1->geometry().bottom();
    // Direct children only: the controls inside a group move along with it and would otherwise be
    // shifted twice. The OK button, for example, goes from 185 to 213.
    for (QWidget *widget : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (widget != GroupBox1 && widget->geometry().top() > below)
            widget->move(widget->x(), widget->y() + room);
    GroupBox1->resize(GroupBox1->width(), GroupBox1->height() + room);
    setFixedSize(width(), height() + room);
    PrinterStateLabel =
        Label(GroupBox1, QStringLiteral("PrinterStateLabel"), QString(), 10, 36, 251);
    PrinterStateLabel->resize(251, room + 2);
    PrinterStateLabel->setWordWrap(true);
    PrinterStateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PrinterStateLabel->SetShowAccelChar(false);
}

TVKMRPSetupForm::~TVKMRPSetupForm() = default;

// Hides both groups that share a place and disables the fields until a button or FormShow calls
// for them. The selection field is the one visible in the range row at first.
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
    // A spontaneous event comes from the window system, for instance when the window is restored;
    // filling the controls again then would discard what the user has entered.
    if (!Event->spontaneous())
        RunCommand([this] { FormShow(); });
}

void TVKMRPSetupForm::FormShow() {
    if (!ReportSystem)
        return;
    // What reject restores; m_shown tells it that this value has been filled.
    m_printerBefore = CurrentPrinterChoice(ReportSystem->Printer());
    m_shown = true;
    // The printer line first: a printer that cannot be described must not stop the rest.
    const bool described = RunCommand([this] { UpdatePrinterLabel(); });

    if (OpenedFromPreview) {
        RangeGB->setEnabled(true);
        RangeGB->show();
        const QString pages = IntToText(int(ReportSystem->Report().Pages.size()));
        // The ranges start out covering the whole report: with 12 pages, From is 1, To is 12 and
        // the selection is "1-12".
        FromED->SetText(QStringLiteral("1"));
        ToED->SetText(pages);
        SelectionED->SetText(QStringLiteral("1-") + pages);
    } else {
        DestGB->setEnabled(true);
        DestGB->show();
    }
    // Every run starts at one copy; from the preview the count its Print button would make.
    CopiesED->SetText(OpenedFromPreview && PreviewPrinter
                          ? IntToText(CopiesToPrint(*PreviewPrinter, ReportSystem->SystemPrinter))
                          : QStringLiteral("1"));
    CollateCK->setChecked(false);
    DuplexCK->setChecked(false);
    // The default destination is taken only with a printer that could be described; otherwise
    // EnableForPrinter turns to the preview where that is allowed.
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
            break;
        }
    }
    // Comes after the destination is checked, because it enables the file fields according to
    // FileRB.
    EnableForPrinter(described);
    // The note is emptied as it is handed over, so it appears once and not at the next showing.
    if (!PrinterNote.isEmpty())
        InfoBox(std::exchange(PrinterNote, QString()));
}

// Remembers whether the printer could be described, because clicks on the destination buttons call
// EnableOptions later without that knowledge. It runs at each showing and after another printer
// was chosen.
void TVKMRPSetupForm::EnableForPrinter(bool Described) {
    m_described = Described;
    const TSystemSetups allowed = ReportSystem->SystemSetups;
    const bool printers = ReportSystem->Printer().HasPrinters();
    if (!OpenedFromPreview) {
        const bool usable = printers && Described;
        PrinterRB->setEnabled(usable && bool(allowed & ssAllowDestPrinter));
        PreviewRB->setEnabled(bool(allowed & ssAllowDestPreview));
        // A file needs no printer: it is written on the sheet the printer setup chose last.
        FileRB->setEnabled(bool(allowed & ssAllowDestFile));
        // Moves the choice off a printer that cannot be used. A chosen file stays, since it needs
        // no printer.
        if (!usable && !FileRB->isChecked() && (allowed & ssAllowDestPreview))
            PreviewRB->setChecked(true);
        FileNameED->setEnabled(FileRB->isChecked());
        FileNameSB->setEnabled(FileRB->isChecked());
    }
    EnableOptions();
    // A printer that went away can be replaced by another one.
    SetupBB->setEnabled(printers && bool(allowed & ssAllowPrinterSetup));
}

// Copies, collating and duplex mean something only for a usable printer. For a file they are
// disabled, matching the fixed values ApplySetupChoices stores then.
void TVKMRPSetupForm::EnableOptions() {
    const TSystemSetups allowed = ReportSystem->SystemSetups;
    const bool toFile = !OpenedFromPreview && FileRB->isChecked();
    const bool usable = ReportSystem->Printer().HasPrinters() && m_described && !toFile;
    CollateCK->setEnabled(usable && bool(allowed & ssAllowCollate));
    CopiesED->setEnabled(usable && bool(allowed & ssAllowCopies));
    CopiesLabel->setEnabled(usable && bool(allowed & ssAllowCopies));
    // Duplex also depends on the chosen printer, so this has to be evaluated again after each
    // change of printer.
    DuplexCK->setEnabled(
        usable && bool(allowed & ssAllowDuplex) &&
        ReportSystem->Printer().SupportsDuplex(ReportSystem->Printer().DeviceName()));
}

// Throws for a printer that is not valid, but only after both labels are set, so the dialog still
// shows what is wrong. Having no printers at all is a normal return, which is why callers test
// HasPrinters in addition to the result.
void TVKMRPSetupForm::UpdatePrinterLabel() {
    TPrinterDevice &printer = ReportSystem->Printer();
    SetFittedText(
        *PrinterStateLabel,
        PrinterStateLine(printer, printer.HasPrinters() ? printer.DeviceName() : QString()));
    if (!printer.HasPrinters()) {
        SetFittedText(*PrinterLabel, printer.ServiceReachable() ? tr("No printers installed!")
                                                                : tr("No print service"));
        return;
    }
    if (!printer.Valid()) {
        // A name still in the list belongs to an installed printer that does not answer; otherwise
        // the printer has been removed.
        SetFittedText(*PrinterLabel, printer.Printers().contains(printer.DeviceName())
                                         ? tr("%1 cannot be reached").arg(printer.DeviceName())
                                         : tr("%1 is not installed").arg(printer.DeviceName()));
        throw std::runtime_error(tr("Invalid Printer - %1 on %2 (%3)")
                                     .arg(printer.DeviceName(), printer.Port(), printer.Driver())
                                     .toStdString());
    }
    SetFittedText(*PrinterLabel, tr("%1 on %2").arg(printer.DeviceName(), printer.Port()));
}

// Collects the controls as they are, with the texts unchecked; ApplySetupChoices does the
// checking.
TSetupChoices TVKMRPSetupForm::Choices() {
    TSetupChoices choices;
    choices.OpenedFromPreview = OpenedFromPreview;
    // The file is what remains when neither button is checked. In a print from the preview no
    // destination was offered, and ApplySetupChoices ignores this value.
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

// The questions come first, then the checks and the storing, and accept comes last. A thrown error
// or a refused question leaves before accept, so the dialog stays open with its entries.
void TVKMRPSetupForm::OKBBClick() {
    // A report saved as a file without a name asks for one; cancelling that keeps this dialog.
    if (!OpenedFromPreview && FileRB->isChecked() && FileNameED->Text().trimmed().isEmpty() &&
        !FileNameSBClick())
        return;
    if (!OpenedFromPreview && FileRB->isChecked() && !ConfirmReplace())
        return;
    // Only puts the cursor on the wrong entry; the message comes from ApplySetupChoices below,
    // which reads the same text and throws.
    if (CopiesED->isEnabled() && !ReadCopies(CopiesED->Text())) {
        CopiesED->setFocus();
        CopiesED->selectAll();
    }
    // What would print nothing, or go to a printer that takes no job, is reported and the dialog
    // stays open for the correction.
    ApplySetupChoices(Choices(), *ReportSystem, PreviewPrinter);
    // Reached only when the choices were accepted, so a refused OK does not save the printer.
    SavePrinterChoice(CurrentPrinterChoice(ReportSystem->Printer()));
    accept();
}

bool TVKMRPSetupForm::ConfirmReplace() const {
    const QString name = FileNameED->Text().trimmed();
    // A name OK refuses anyway is refused without a question first; the save dialog asked
    // already about the file it chose.
    if (name == m_chosenFile || !OutputFileProblem(name).isEmpty() || !QFileInfo::exists(name))
        return true;
    return ConfirmBox(tr("The file %1 exists already. Replace it?")
                          .arg(QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath())));
}

// Cancel, Esc and the window's close button all end here. The printer is selected again only if
// name, sheet or orientation really changed, and a failure while doing so does not keep the dialog
// open.
void TVKMRPSetupForm::reject() {
    if (m_shown && ReportSystem)
        RunCommand([this] {
            TPrinterDevice &printer = ReportSystem->Printer();
            const TPrinterChoice now = CurrentPrinterChoice(printer);
            if (now.Printer != m_printerBefore.Printer ||
                !now.Paper.isEquivalentTo(m_printerBefore.Paper) ||
                now.Orientation != m_printerBefore.Orientation)
                SelectPrinterChoice(printer, m_printerBefore);
        });
    QDialog::reject();
}

void TVKMRPSetupForm::SetupBBClick() {
    TVKMPrinterSetupForm setup(ReportSystem->Printer(), this);
    // The inner dialog has already selected the printer on the device when it is accepted, so here
    // only the labels and the enabled controls have to catch up.
    if (setup.exec() != QDialog::Accepted)
        return;
    const bool described = RunCommand([this] { UpdatePrinterLabel(); });
    EnableForPrinter(described);
}

// Returns true only when a usable name has been put into the field, which OKBBClick relies on to
// continue. A title is suggested only while the field is empty, so a typed name does not lose to
// it.
bool TVKMRPSetupForm::FileNameSBClick() {
    if (ReportSystem && FileNameED->Text().trimmed().isEmpty())
        SuggestPdfName(*SaveDialog1, ReportSystem->TitlePreview);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return false;
    const QString file = SaveDialog1->selectedFiles().first();
    // Checked before the field is touched, so the earlier name survives a refused one.
    if (const QString problem = OutputFileProblem(file); !problem.isEmpty()) {
        ErrorBox(problem);
        return false;
    }
    // Kept in the same form as the field's text, because ConfirmReplace compares the two as
    // strings.
    m_chosenFile = QDir::toNativeSeparators(file);
    FileNameED->SetText(m_chosenFile);
    return true;
}

// Serves the printer and the preview button alike: neither needs a file name, and the options may
// become available again.
void TVKMRPSetupForm::PrinterRBClick() {
    FileNameED->setEnabled(false);
    FileNameSB->setEnabled(false);
    EnableOptions();
}

void TVKMRPSetupForm::FileRBClick() {
    FileNameED->setEnabled(true);
    FileNameSB->setEnabled(true);
    EnableOptions();
}

// Disables both sets of fields without hiding them, so the row keeps its look and the entered
// values remain.
void TVKMRPSetupForm::AllRBClick() {
    for (QWidget *widget : TWidgets{SelectionLabel, SelectionED, FromLabel, FromED, ToLabel, ToED})
        widget->setEnabled(false);
}

// Swaps the shared row to the selection field; the hidden From and To keep their text for a later
// change back.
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

// The counterpart of SelectionRBClick: it brings From and To into the row. Their order and values
// are checked on OK.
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
