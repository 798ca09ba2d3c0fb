/*
 * Runs a window that pages through, zooms, prints and saves a generated report. Commands, fields
 * and keys lead to the page view, which keeps each requested page or zoom within its limits and
 * signals the result; the form's handlers for those signals write the accepted value back into the
 * fields. Parsing a field and choosing a scroll action are free functions that touch no widget.
 * The view draws no page until the first show event starts it, and closing the window stops it and
 * ends the event loop a modal call is waiting in. Printing uses the form's own file printer, while
 * saving a PDF makes a separate one.
 */
#include "VKMRPPreview.h"

#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMMessages.h"
#include "VKMRPSetup.h"
#include "VKMWait.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <stdexcept>

// Normalises the text step by step, then parses it in the C locale, so the user's locale has no
// say: " 62,5 % " loses its spaces and sign, becomes "62.5" and gives 62.5. Empty text fails the
// conversion and gives no value.
std::optional<double> ReadZoomField(const QString &Text) {
    QString text = Text.trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text = text.chopped(1).trimmed();
    // After this a comma is a decimal point and not a thousands separator: "1,000.5" turns into
    // "1.000.5", which does not parse.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double zoom = QLocale::c().toDouble(text, &ok);
    // The finite test is needed beside the range: every comparison with NaN is false, so NaN would
    // pass both limits.
    if (!ok || !std::isfinite(zoom) || zoom < MinZoom || zoom > MaxZoom)
        return std::nullopt;
    return zoom;
}

QString ZoomRangeMessage() {
    return TVKMRPPreviewForm::tr("Zoom must be between %1 and %2").arg(MinZoom).arg(MaxZoom);
}

// The length limit comes before the conversion because nine digits (at most 999999999) fit an int,
// while ten may not. Leading zeros are accepted, so "02" gives 2. With a PageCount of 0 no number
// is accepted.
std::optional<int> ReadPageField(const QString &Text, int PageCount) {
    const QString digits = Text.trimmed();
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    // Checked digit by digit because toInt alone would also take a sign, as in "+3".
    for (const QChar digit : digits)
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return std::nullopt;
    const int page = digits.toInt();
    if (page < 1 || page > PageCount)
        return std::nullopt;
    return page;
}

QString PageRangeMessage(int PageCount) {
    // For a report without pages the message still names a possible range, 1 to 1 rather than 1 to
    // 0.
    return TVKMRPPreviewForm::tr("Page must be between 1 and %1").arg(qMax(1, PageCount));
}

// With a whole-page factor of 60 and a page-width factor of 110, a Value of 150 stays 150, 250
// becomes 200, -1 gives 60 and -2 gives 110.
double LimitZoom(double Value, double WholePageFactor, double PageWidthFactor) {
    // Page width is tested first, since a value of -1.9 or less would also satisfy the test for
    // the whole page.
    if (Value <= -1.9)
        Value = PageWidthFactor;
    else if (Value <= 0)
        Value = WholePageFactor;
    // The fitted factors pass through the limits too: a whole-page factor of 7 in a tiny view
    // becomes 10.
    return qBound(MinZoom, Value, MaxZoom);
}

// Only Shift, Ctrl and Alt decide; other modifier bits, such as the one for the numeric keypad,
// are masked out so that they do not spoil the comparison. Alt combinations match nothing here.
TScrollAction ScrollKeyAction(int Key, Qt::KeyboardModifiers Modifiers) {
    const Qt::KeyboardModifiers mods =
        Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool plainOrCtrl = mods == Qt::NoModifier || mods == Qt::ControlModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (Key) {
    case Qt::Key_PageUp:
        return plainOrCtrl ? saPageUp : saNone;
    case Qt::Key_PageDown:
        return plainOrCtrl ? saPageDown : saNone;
    case Qt::Key_Home:
        return plainOrCtrl ? saTop : saNone;
    case Qt::Key_End:
        return plainOrCtrl ? saBottom : saNone;
    case Qt::Key_Up:
        return plainOrCtrl ? saLineUp : saNone;
    case Qt::Key_Down:
        return plainOrCtrl ? saLineDown : saNone;
    // Plain Left and Right return saNone, so the caret in the zoom and page fields can still be
    // moved with them.
    case Qt::Key_Left:
        return ctrl ? saLineLeft : ctrlShift ? saPageLeft : saNone;
    case Qt::Key_Right:
        return ctrl ? saLineRight : ctrlShift ? saPageRight : saNone;
    default:
        return saNone;
    }
}

// Computes a free target first and limits it once at the end. At position 90 of 100 with a page
// step of 50, saPageDown aims at 140 and ends at 100.
int ScrolledPosition(TScrollAction Action, int Position, int Maximum, int PageStep, int LineStep) {
    int target = Position;
    switch (Action) {
    case saNone:
        break;
    case saPageUp:
    case saPageLeft:
        target = Position - PageStep;
        break;
    case saPageDown:
    case saPageRight:
        target = Position + PageStep;
        break;
    case saTop:
        target = 0;
        break;
    case saBottom:
        target = Maximum;
        break;
    case saLineUp:
    case saLineLeft:
        target = Position - LineStep;
        break;
    case saLineDown:
    case saLineRight:
        target = Position + LineStep;
        break;
    }
    // qBound needs a lower limit that is not above the upper one, hence the qMax around Maximum.
    return qBound(0, target, qMax(0, Maximum));
}

// A page that fits the view has Position and Maximum both 0, so either page key turns at once. On
// page 3 of 3 saPageDown returns 3, which tells FormKeyDown to scroll instead.
int TurnedPage(TScrollAction Action, int Position, int Maximum, int Current, int PageCount) {
    if (Action == saPageDown && Position >= Maximum && Current < PageCount)
        return Current + 1;
    if (Action == saPageUp && Position <= 0 && Current > 1)
        return Current - 1;
    return Current;
}

// Keeps references to the report and the scroll area, so both must outlive the view. The widget
// gets its size for the initial zoom here, but paints only the background until Start.
TFilePreview::TFilePreview(const TReport &Report, QScrollArea &ScrollArea)
    : m_report(Report), m_scrollArea(ScrollArea) {
    setObjectName(QStringLiteral("FilePreview1"));
    Relayout();
}

void TFilePreview::Start() {
    m_started = true;
    // Page 0 never equals the page asked for, so ShowPage(1) cannot return early and OnPageChange
    // is emitted; the form fills its page field and label from that.
    m_page = 0;
    ShowPage(1);
}

// Takes out-of-range pages because PrevPage and NextPage simply add their step: from page 9 of 10
// with a step of 5, page 14 is asked for and page 10 shown. Asking for the current page neither
// repaints nor signals.
void TFilePreview::ShowPage(int Page) {
    const int page = qBound(1, Page, qMax(1, PageCount()));
    if (page == m_page)
        return;
    m_page = page;
    update();
    emit OnPageChange();
}

// Accepts the negative requests of LimitZoom as well as percentages. The signal is emitted even
// when the zoom stays the same, so the zoom field is rewritten after each call.
void TFilePreview::SetZoomFactor(double Value) {
    m_zoom = LimitZoom(Value, ZoomPageFactor(), ZoomPageWidthFactor());
    Relayout();
    emit OnZoomChange();
}

// The fitted factors are measured against the view as it is without scroll bars, so that they do
// not depend on whether the current zoom happens to show a bar.
double TFilePreview::WidthFactor(double Room) const {
    // PageSize is in inches, so the divisor is the page's width in pixels at 100 per cent. For 8.5
    // inches at 96 dpi that is 816: a room of 1224 pixels without margins gives 150.
    return 100 * (Room - 2 * MarginPixels()) / (m_report.PageSize.width() * logicalDpiX());
}

// Tries the full width first and gives up the scroll bar's share only if the page then proves too
// tall. A page of 8.5 by 11 inches at 96 dpi in a view of 816 by 700 gets 100 at first, but is
// 1056 pixels high; with a bar 16 pixels wide the result is about 98.
double TFilePreview::ZoomPageWidthFactor() const {
    const QSize room = m_scrollArea.maximumViewportSize();
    const double factor = WidthFactor(room.width());
    const double height = m_report.PageSize.height() * logicalDpiY() * factor / 100;
    if (height + 2 * MarginPixels() <= room.height())
        return factor;
    // The page will be taller than the view: the vertical bar takes its share of the width, or
    // the page would reach under it and bring up a horizontal bar as well.
    const QScrollBar *bar = m_scrollArea.verticalScrollBar();
    // Transient scroll bars are drawn over the content and take no width, so nothing is subtracted
    // for them.
    const bool overlaid =
        m_scrollArea.style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar) != 0;
    return WidthFactor(room.width() - (overlaid ? 0 : bar->sizeHint().width()));
}

// The smaller of the two fits wins, so that neither direction needs scrolling. In a view of 816 by
// 528, a page of 8.5 by 11 inches at 96 dpi fits the width at 100 and the height at 50, so the
// result is 50.
double TFilePreview::ZoomPageFactor() const {
    const QSize room = m_scrollArea.maximumViewportSize();
    const double height = room.height() - 2 * MarginPixels();
    return qMin(WidthFactor(room.width()),
                100 * height / (m_report.PageSize.height() * logicalDpiY()));
}

double TFilePreview::PixelsPerInch() const {
    // One scale serves both directions, which keeps the page's proportions: 96 dpi at 150 per cent
    // gives 144 pixels per inch.
    return logicalDpiX() * m_zoom / 100;
}

double TFilePreview::MarginPixels() const {
    // The margin is a share of the width also above and below the page: 5 per cent of an 800 pixel
    // view is 40 pixels on every side.
    return m_scrollArea.maximumViewportSize().width() * MarginPercent / 100;
}

// Gives the widget the size of the page plus margins, from which the scroll area works out its
// bars. It has to run after every change of the zoom.
void TFilePreview::Relayout() {
    const QSizeF page = m_report.PageSize * PixelsPerInch();
    const int margin = qRound(MarginPixels());
    // A fitted factor gives the room's width up to rounding; that must not cost a scroll bar.
    constexpr double Rounding = 1e-3;
    // Without the allowance a computed width of 816.0000001 would be rounded up to 817, one pixel
    // more than the view has.
    resize(qCeil(page.width() - Rounding) + 2 * margin,
           qCeil(page.height() - Rounding) + 2 * margin);
    update();
}

void TFilePreview::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    // The range test also protects the index m_page - 1 below, since an empty report still has 1
    // as its current page.
    if (!m_started || m_page < 1 || m_page > PageCount())
        return;
    const double margin = MarginPixels();
    const QRectF sheet(QPointF(margin, margin), m_report.PageSize * PixelsPerInch());
    painter.fillRect(sheet, Qt::white);
    // The page content gets the same scale and corner as the white sheet, so the two stay aligned
    // at each zoom.
    RenderPage(painter, m_report.Pages.at(m_page - 1), PixelsPerInch(), sheet.topLeft());
}

// The order matters: the actions come first because menus and buttons share them, and CommandBar
// must exist before MakeButton adds to it. The form keeps a reference to Glyphs and a pointer to
// System, so both must outlive it.
TVKMRPPreviewForm::TVKMRPPreviewForm(const TDataGlyphs &Glyphs, TReportSystem &System,
                                     QWidget *Parent)
    : QMainWindow(Parent), ReportSystem(&System),
      FilePrinter1(std::make_unique<TFilePrinter>(System)), m_glyphs(Glyphs) {
    setObjectName(QStringLiteral("VKMRPPreviewForm"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    AddHelpKey(*this, PreviewHelpContext);

    InItem = MakeCommand(QStringLiteral("InItem"), tr("Zoom &In"), TDataGlyph::ZoomIn,
                         &TVKMRPPreviewForm::SBZoomInClick);
    OutItem = MakeCommand(QStringLiteral("OutItem"), tr("Zoom &Out"), TDataGlyph::ZoomOut,
                          &TVKMRPPreviewForm::SBZoomOutClick);
    WidthItem = MakeCommand(QStringLiteral("WidthItem"), tr("Page &Width"),
                            TDataGlyph::ZoomPageWidth, &TVKMRPPreviewForm::SBZoomPageWidthClick);
    PageItem = MakeCommand(QStringLiteral("PageItem"), tr("W&hole Page"), TDataGlyph::ZoomWholePage,
                           &TVKMRPPreviewForm::SBZoomPageClick);
    PrevItem = MakeCommand(QStringLiteral("PrevItem"), tr("&Prev Page"), TDataGlyph::PrevPage,
                           &TVKMRPPreviewForm::SBPrevPageClick);
    NextItem = MakeCommand(QStringLiteral("NextItem"), tr("&Next Page"), TDataGlyph::NextPage,
                           &TVKMRPPreviewForm::SBNextPageClick);
    PrintItem = MakeCommand(QStringLiteral("PrintItem"), tr("&Print"), TDataGlyph::Print,
                            &TVKMRPPreviewForm::SBPrintClick);
    SetupItem = MakeCommand(QStringLiteral("SetupItem"), tr("Print &Setup"),
                            TDataGlyph::PrinterOptions, &TVKMRPPreviewForm::SBOptionsClick);
    // Made by hand because MakeCommand requires a glyph, and this command has none; it appears in
    // the File menu but not on the toolbar.
    SaveItem = new QAction(tr("Save as P&DF\u2026"), this);
    SaveItem->setObjectName(QStringLiteral("SaveItem"));
    ConnectCommand(SaveItem, &QAction::triggered, this, &TVKMRPPreviewForm::SaveItemClick);
    ExitItem = MakeCommand(QStringLiteral("ExitItem"), tr("E&Xit"), TDataGlyph::Done,
                           &TVKMRPPreviewForm::SBDoneClick);
    for (QAction *print : {PrintItem, SetupItem})
        DisableWhileRunning(System, print);

    // The keys of the commands, wherever the focus is in the window.
    ExitItem->setShortcut(QKeySequence(Qt::Key_Escape));
    PrintItem->setShortcut(QKeySequence::Print);
    // On keyboards where plus is the shifted equals key, Ctrl+Equal zooms in without Shift.
    InItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    OutItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    addActions({InItem, OutItem, PrintItem, ExitItem});

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *fileMenu = MainMenu1->addMenu(tr("&File"));
    fileMenu->addActions({PrintItem, SetupItem, SaveItem});
    fileMenu->addSeparator();
    fileMenu->addAction(ExitItem);
    QMenu *viewMenu = MainMenu1->addMenu(tr("&View"));
    viewMenu->addActions({PrevItem, NextItem});
    viewMenu->addSeparator();
    viewMenu->addActions({InItem, OutItem, WidthItem, PageItem});
    setMenuBar(MainMenu1);

    CommandBar = new QToolBar(tr("Commands"), this);
    CommandBar->setObjectName(QStringLiteral("CommandBar"));
    CommandBar->setIconSize(QSize(16, 16));
    SBZoomIn = MakeButton(QStringLiteral("SBZoomIn"), InItem, tr("Zoom In"));
    SBZoomOut = MakeButton(QStringLiteral("SBZoomOut"), OutItem, tr("Zoom Out"));
    SBZoomPageWidth =
        MakeButton(QStringLiteral("SBZoomPageWidth"), WidthItem, tr("Zoom Page Width"));
    SBZoomPage = MakeButton(QStringLiteral("SBZoomPage"), PageItem, tr("Zoom Whole Page"));
    CommandBar->addSeparator();
    SBPrevPage = MakeButton(QStringLiteral("SBPrevPage"), PrevItem, tr("Prev Page"));
    SBNextPage = MakeButton(QStringLiteral("SBNextPage"), NextItem, tr("Next Page"));
    CommandBar->addSeparator();
    SBPrint = MakeButton(QStringLiteral("SBPrint"), PrintItem, tr("Print Now!"));
    SBOptions =
        MakeButton(QStringLiteral("SBOptions"), SetupItem, tr("Printer Options\nthen Print"));
    CommandBar->addSeparator();
    SBDone = MakeButton(QStringLiteral("SBDone"), ExitItem, tr("Done"));

    PageBar = new QToolBar(tr("Page and Zoom"), this);
    PageBar->setObjectName(QStringLiteral("PageBar"));
    auto *zoomLabel = new QLabel(tr("&Zoom %"), PageBar);
    ZoomEdit = new TVKMEdit3(PageBar);
    ZoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
    // The field holds free text, because a per cent sign or comma may be typed; ReadZoomField
    // judges it in ZoomEditExit.
    ZoomEdit->SetEditType(etString);
    ZoomEdit->setToolTip(tr("Enter Zoom Percentage"));
    ZoomEdit->setFixedWidth(60);
    zoomLabel->setBuddy(ZoomEdit);
    auto *pageLabel = new QLabel(tr("P&age #"), PageBar);
    PageEdit = new TVKMEdit3(PageBar);
    PageEdit->setObjectName(QStringLiteral("PageEdit"));
    PageEdit->SetEditType(etString);
    PageEdit->setToolTip(tr("Enter Page Number"));
    PageEdit->setFixedWidth(50);
    pageLabel->setBuddy(PageEdit);
    PageLabel = new QLabel(tr("Page 1 of 1"), PageBar);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    CopiesLabel = new QLabel(PageBar);
    CopiesLabel->setObjectName(QStringLiteral("CopiesLabel"));
    CopiesLabel->setToolTip(tr("The copies that Print Now! makes"));
    PageBar->addWidget(zoomLabel);
    PageBar->addWidget(ZoomEdit);
    PageBar->addWidget(pageLabel);
    PageBar->addWidget(PageEdit);
    PageBar->addSeparator();
    PageBar->addWidget(PageLabel);
    PageBar->addSeparator();
    PageBar->addWidget(CopiesLabel);
    for (QToolBar *bar : {CommandBar, PageBar}) {
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
    }

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAccessibleName(tr("Page preview"));
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    FilePreview1 = new TFilePreview(ReportSystem->Report(), *ScrollBox1);
    // The scroll area takes ownership of the view here.
    ScrollBox1->setWidget(FilePreview1);
    setCentralWidget(ScrollBox1);

    SaveDialog1 = NewPdfSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));

    ConnectCommand(FilePreview1, &TFilePreview::OnZoomChange, this,
                   &TVKMRPPreviewForm::FilePreview1ZoomChange);
    ConnectCommand(FilePreview1, &TFilePreview::OnPageChange, this,
                   &TVKMRPPreviewForm::FilePreview1PageChange);
    ConnectCommand(ZoomEdit, &TVKMEdit2::OnExit, this, &TVKMRPPreviewForm::ZoomEditExit);
    ConnectCommand(PageEdit, &TVKMEdit2::OnExit, this, &TVKMRPPreviewForm::PageEditExit);
    // Enter applies a field: it moves the focus on (which runs the exit handler) or, where Enter
    // does not move the focus, arrives here as the character 13.
    ConnectCommand(ZoomEdit, &TVKMEdit2::OnKeyPress, this, [this](QChar key) {
        if (key == QChar(13))
            ZoomEditExit();
    });
    ConnectCommand(PageEdit, &TVKMEdit2::OnKeyPress, this, [this](QChar key) {
        if (key == QChar(13))
            PageEditExit();
    });
    // A focused child gets a key before the form does and might use it up, so the scroll keys are
    // caught at each of these widgets first.
    for (QObject *watched : std::initializer_list<QObject *>{ZoomEdit, PageEdit, ScrollBox1,
                                                             ScrollBox1->viewport(), FilePreview1})
        watched->installEventFilter(this);
    // No signal has been emitted since the connections were made, so the zoom field and the copies
    // label are filled by direct calls. The page field follows when the view starts.
    FilePreview1ZoomChange();
    UpdateCopiesLabel();
}

TVKMRPPreviewForm::~TVKMRPPreviewForm() = default;

// Menu entry and button trigger this one action, so enabling, shortcut and handler are set in a
// single place. The form owns the action.
QAction *TVKMRPPreviewForm::MakeCommand(const QString &Name, const QString &Text, TDataGlyph Glyph,
                                        void (TVKMRPPreviewForm::*Handler)()) {
    auto *action = new QAction(m_glyphs.Glyph(Glyph), Text, this);
    action->setObjectName(Name);
    ConnectCommand(action, &QAction::triggered, this, Handler);
    return action;
}

// Appends to CommandBar, so the order of the calls is the order on the bar.
QToolButton *TVKMRPPreviewForm::MakeButton(const QString &Name, QAction *Command,
                                           const QString &Hint) {
    auto *button = new QToolButton(CommandBar);
    button->setObjectName(Name);
    button->setDefaultAction(Command);
    // Set after the default action, which gives the button its own tool tip.
    button->setToolTip(Hint);
    button->setFixedSize(25, 25);
    button->setAutoRaise(true);
    CommandBar->addWidget(button);
    return button;
}

// The margin is set before the zoom, because a fitted factor depends on it. A ZoomFactor of 0 or
// less asks for a fit, as in LimitZoom.
void TVKMRPPreviewForm::ApplyPreviewSettings(const TSystemPreview &Settings) {
    FilePreview1->ZoomInc = Settings.ZoomInc;
    FilePreview1->PageInc = Settings.PageInc;
    FilePreview1->MarginPercent = 0;
    FilePreview1->SetZoomFactor(Settings.ZoomFactor);
}

void TVKMRPPreviewForm::ShowModal() {
    QEventLoop loop;
    m_modalLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    show();
    // If the window was closed while it was being shown, closeEvent has already called quit, and a
    // loop started now would have nothing left to end it.
    if (isVisible())
        loop.exec();
    // The loop lives on this stack frame, so closeEvent must not find the pointer after the
    // return.
    m_modalLoop = nullptr;
}

void TVKMRPPreviewForm::showEvent(QShowEvent *Event) {
    QMainWindow::showEvent(Event);
    // A window can be shown more than once; only a view that is not started goes to page 1, so
    // restoring the window keeps the current page.
    if (!FilePreview1->Started())
        FilePreview1->Start();
}

void TVKMRPPreviewForm::closeEvent(QCloseEvent *Event) {
    if (FilePreview1->Started())
        FilePreview1->Finish();
    PreviewClosed = true;
    QMainWindow::closeEvent(Event);
    // The quit takes effect once control is back in the loop, so FormClosed is emitted before
    // ShowModal returns.
    if (m_modalLoop)
        m_modalLoop->quit();
    emit FormClosed();
}

void TVKMRPPreviewForm::SBZoomInClick() {
    FilePreview1->ZoomIn();
}

void TVKMRPPreviewForm::SBZoomOutClick() {
    FilePreview1->ZoomOut();
}

// Fits the view as it is at the click; resizing the window later does not fit the page again.
void TVKMRPPreviewForm::SBZoomPageWidthClick() {
    FilePreview1->SetZoomFactor(FilePreview1->ZoomPageWidthFactor());
}

void TVKMRPPreviewForm::SBZoomPageClick() {
    FilePreview1->SetZoomFactor(FilePreview1->ZoomPageFactor());
}

void TVKMRPPreviewForm::SBPrevPageClick() {
    FilePreview1->PrevPage();
}

void TVKMRPPreviewForm::SBNextPageClick() {
    FilePreview1->NextPage();
}

void TVKMRPPreviewForm::SBPrintClick() {
    if (!(ReportSystem->SystemOptions & soAllowPrintFromPreview))
        return;
    ReportSystem->PrintAgain(*FilePrinter1);
}

// There are three outcomes: nothing if printing from the preview is not allowed, an immediate
// print if only the setup is not allowed, otherwise the dialog and a print after OK.
void TVKMRPPreviewForm::SBOptionsClick() {
    if (!(ReportSystem->SystemOptions & soAllowPrintFromPreview))
        return;
    if (!(ReportSystem->SystemSetups & ssAllowPreviewSetup)) {
        SBPrintClick();
        return;
    }
    bool confirmed = false;
    {
        // The inner block destroys the dialog before the print starts.
        TVKMRPSetupForm setup(m_glyphs, this);
        setup.OpenedFromPreview = true;
        setup.ReportSystem = ReportSystem;
        setup.PreviewPrinter = FilePrinter1.get();
        confirmed = setup.exec() == QDialog::Accepted;
    }
    FilePrinter1->UseOwnSettings = true;
    UpdateCopiesLabel();
    if (confirmed)
        SBPrintClick();
}

void TVKMRPPreviewForm::SaveItemClick() {
    SuggestPdfName(*SaveDialog1, ReportSystem->TitlePreview);
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    const QString file = SaveDialog1->selectedFiles().first();
    // The name is checked before any output begins; a problem leaves this method as an exception
    // carrying the text for the user.
    if (const QString problem = OutputFileProblem(file); !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    // The whole report once, whatever the printer options say.
    TFilePrinter pdf(*ReportSystem);
    pdf.UseOwnSettings = true;
    pdf.Print(file);
}

// Has to be called after whatever may change the count; the constructor and SBOptionsClick do so.
void TVKMRPPreviewForm::UpdateCopiesLabel() {
    const int copies = CopiesToPrint(*FilePrinter1, ReportSystem->SystemPrinter);
    CopiesLabel->setText(copies == 1 ? tr("Prints 1 copy") : tr("Prints %1 copies").arg(copies));
}

void TVKMRPPreviewForm::SBDoneClick() {
    close();
}

void TVKMRPPreviewForm::ZoomEditExit() {
    const std::optional<double> zoom = ReadZoomField(ZoomEdit->Text());
    if (!zoom) {
        // The field shows the zoom again, so that leaving it once more does not repeat the
        // message; the box waits until the focus has settled, so it takes no typed keys.
        FilePreview1ZoomChange();
        ErrorBoxLater(ZoomRangeMessage());
        return;
    }
    if (*zoom != FilePreview1->ZoomFactor())
        FilePreview1->SetZoomFactor(*zoom);
}

void TVKMRPPreviewForm::PageEditExit() {
    const std::optional<int> page = ReadPageField(PageEdit->Text(), FilePreview1->PageCount());
    if (!page) {
        // As with the zoom, the field goes back to the current page before the message is queued.
        FilePreview1PageChange();
        ErrorBoxLater(PageRangeMessage(FilePreview1->PageCount()));
        return;
    }
    // ShowPage does not signal when the page is already the current one, so the field is rewritten
    // by the direct call below.
    FilePreview1->ShowPage(*page);
    // The field in the form the label uses ("02" becomes 2).
    FilePreview1PageChange();
}

void TVKMRPPreviewForm::FilePreview1ZoomChange() {
    // One decimal is shown, so a fitted zoom of 98.039 reads "98.0".
    ZoomEdit->SetText(QString::number(FilePreview1->ZoomFactor(), 'f', 1).left(10));
}

void TVKMRPPreviewForm::FilePreview1PageChange() {
    PageEdit->SetText(QString::number(FilePreview1->CurrentPage()));
    PageLabel->setText(
        tr("Page %1 of %2").arg(FilePreview1->CurrentPage()).arg(FilePreview1->PageCount()));
}

// Asks first whether the key turns the page and scrolls only if it does not. Horizontal actions
// are measured on the horizontal bar and never turn a page.
bool TVKMRPPreviewForm::FormKeyDown(QKeyEvent *Event) {
    const TScrollAction action = ScrollKeyAction(Event->key(), Event->modifiers());
    if (action == saNone)
        return false;
    const bool horizontal = action == saLineLeft || action == saLineRight || action == saPageLeft ||
                            action == saPageRight;
    QScrollBar *bar =
        horizontal ? ScrollBox1->horizontalScrollBar() : ScrollBox1->verticalScrollBar();
    const int turned = TurnedPage(action, bar->value(), bar->maximum(), FilePreview1->CurrentPage(),
                                  FilePreview1->PageCount());
    if (turned != FilePreview1->CurrentPage()) {
        FilePreview1->ShowPage(turned);
        // Both directions start at the top of the new page, also after Page Up.
        bar->setValue(0);
        return true;
    }
    // A page step is the whole visible width or height, with no overlap.
    const int page =
        horizontal ? ScrollBox1->viewport()->width() : ScrollBox1->viewport()->height();
    bar->setValue(ScrolledPosition(action, bar->value(), bar->maximum(), page, bar->singleStep()));
    return true;
}

void TVKMRPPreviewForm::keyPressEvent(QKeyEvent *Event) {
    if (!FormKeyDown(Event))
        QMainWindow::keyPressEvent(Event);
}

// Returning true keeps the key from the watched widget, so Home pressed in the zoom field moves
// the page and not the caret. The cast is valid only after the type test.
bool TVKMRPPreviewForm::eventFilter(QObject *Watched, QEvent *Event) {
    if (Event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent *>(Event)))
        return true;
    return QMainWindow::eventFilter(Watched, Event);
}

void TVKMRPPreviewForm::changeEvent(QEvent *Event) {
    QMainWindow::changeEvent(Event);
    // The same event also reports maximizing and restoring, hence the second test.
    if (Event->type() == QEvent::WindowStateChange && isMinimized())
        MinimizeApplication();
}
