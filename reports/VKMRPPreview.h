#pragma once
// The preview window: a generated report page by page, zoomed from 10 to 200 per cent, with two
// toolbars and a menu sharing nine commands, page and zoom fields, scroll keys, and printing
// either at once or after the setup dialog in its preview mode; the File menu also saves the
// report as a PDF. Esc closes, Ctrl+P prints, Ctrl++ and Ctrl+- zoom; Page Down at the end of a
// page and Page Up at its top turn to the next and previous page.
//
// The decisions are plain functions a test calls without a window: LimitZoom (the commands'
// limits), ReadZoomField and ReadPageField (what the two fields take), ScrollKeyAction,
// ScrolledPosition and TurnedPage (the scroll keys).

#include "VKMGlyphs.h"
#include "VKMRepSys.h"

#include <QMainWindow>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QEventLoop;
class QFileDialog;
class QLabel;
class QMenuBar;
class QScrollArea;
class QToolBar;
class QToolButton;
class TVKMEdit3;

constexpr double MinZoom = 10;
constexpr double MaxZoom = 200;

// The zoom factor a requested value gives: kept within 10 to 200 per cent; a value of -1.9 or
// less asks for the page-width factor, one above -1.9 up to 0 for the whole-page factor.
double LimitZoom(double Value, double WholePageFactor, double PageWidthFactor);

// The zoom field's value: a number from 10 to 200, with a decimal point or comma and an optional
// per cent sign; none for any other text.
std::optional<double> ReadZoomField(const QString &Text);
QString ZoomRangeMessage();
// The page field's value: a whole number from 1 to PageCount in digits; none for any other text.
std::optional<int> ReadPageField(const QString &Text, int PageCount);
QString PageRangeMessage(int PageCount);

enum TScrollAction {
    saNone,
    saPageUp,
    saPageDown,
    saTop,
    saBottom,
    saLineUp,
    saLineDown,
    saLineLeft,
    saLineRight,
    saPageLeft,
    saPageRight
};

// What a key does to the page view; saNone leaves the key to the focused control.
TScrollAction ScrollKeyAction(int Key, Qt::KeyboardModifiers Modifiers);
// The scroll bar position after Action (the vertical bar for up, down, top and bottom, the
// horizontal one for left and right), kept within 0 to Maximum.
int ScrolledPosition(TScrollAction Action, int Position, int Maximum, int PageStep, int LineStep);
// The page a page key turns to: the next one for saPageDown at the end of the page (Position at
// Maximum), the previous one for saPageUp at its top; Current for every other key, where the view
// can still scroll that way, or where there is no such page.
int TurnedPage(TScrollAction Action, int Position, int Maximum, int Current, int PageCount);

// Draws one page of the report at the zoom factor; the preview window's page view.
class TFilePreview : public QWidget {
    Q_OBJECT

public:
    TFilePreview(const TReport &Report, QScrollArea &ScrollArea);

    double ZoomInc = 10;
    int PageInc = 1;
    // Room around the page, in per cent of the view's width.
    double MarginPercent = 0;

    bool Started() const { return m_started; }
    void Start();
    void Finish() { m_started = false; }

    int PageCount() const { return int(m_report.Pages.size()); }
    int CurrentPage() const { return m_page; }
    // Shows Page, kept within the report's pages.
    void ShowPage(int Page);
    void PrevPage() { ShowPage(m_page - PageInc); }
    void NextPage() { ShowPage(m_page + PageInc); }

    double ZoomFactor() const { return m_zoom; }
    void SetZoomFactor(double Value);
    // One step, held within the limits (a step down from 10 must not ask for the whole page).
    void ZoomIn() { SetZoomFactor(qBound(MinZoom, m_zoom + ZoomInc, MaxZoom)); }
    void ZoomOut() { SetZoomFactor(qBound(MinZoom, m_zoom - ZoomInc, MaxZoom)); }
    double ZoomPageWidthFactor() const;
    double ZoomPageFactor() const;

signals:
    void OnZoomChange();
    void OnPageChange();

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    double PixelsPerInch() const;
    double MarginPixels() const;
    // The factor at which the page, margins included, is Room pixels wide.
    double WidthFactor(double Room) const;
    void Relayout();

    const TReport &m_report;
    QScrollArea &m_scrollArea;
    bool m_started = false;
    int m_page = 1;
    double m_zoom = 100;
};

class TVKMRPPreviewForm : public QMainWindow {
    Q_OBJECT

public:
    TVKMRPPreviewForm(const TDataGlyphs &Glyphs, TReportSystem &ReportSystem,
                      QWidget *Parent = nullptr);
    ~TVKMRPPreviewForm() override;

    TReportSystem *ReportSystem;
    bool PreviewClosed = false;

    QMenuBar *MainMenu1;
    QToolBar *CommandBar;
    QToolBar *PageBar;
    QToolButton *SBZoomIn, *SBZoomOut, *SBZoomPageWidth, *SBZoomPage, *SBPrevPage, *SBNextPage,
        *SBPrint, *SBOptions, *SBDone;
    QAction *InItem, *OutItem, *WidthItem, *PageItem, *PrevItem, *NextItem, *PrintItem, *SetupItem,
        *SaveItem, *ExitItem;
    TVKMEdit3 *ZoomEdit;
    TVKMEdit3 *PageEdit;
    QLabel *PageLabel;
    // How many copies "Print Now!" makes.
    QLabel *CopiesLabel;
    // Asks for the file of "Save as PDF...".
    QFileDialog *SaveDialog1;
    QScrollArea *ScrollBox1;
    TFilePreview *FilePreview1;
    std::unique_ptr<TFilePrinter> FilePrinter1;

    // Takes the report system's preview settings: zoom, zoom step, page step.
    void ApplyPreviewSettings(const TSystemPreview &Settings);
    // Shows the window and returns when it has closed.
    void ShowModal();

    void SBZoomInClick();
    void SBZoomOutClick();
    void SBZoomPageWidthClick();
    void SBZoomPageClick();
    void SBPrevPageClick();
    void SBNextPageClick();
    void SBPrintClick();
    void SBOptionsClick();
    void SBDoneClick();
    void SaveItemClick();
    void UpdateCopiesLabel();
    void ZoomEditExit();
    void PageEditExit();
    void FilePreview1ZoomChange();
    void FilePreview1PageChange();
    // The scroll keys; true when Event was one and has been used.
    bool FormKeyDown(QKeyEvent *Event);

signals:
    // The window closed: PreviewClosed is set.
    void FormClosed();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QAction *MakeCommand(const QString &Name, const QString &Text, TDataGlyph Glyph,
                         void (TVKMRPPreviewForm::*Handler)());
    QToolButton *MakeButton(const QString &Name, QAction *Command, const QString &Hint);

    const TDataGlyphs &m_glyphs;
    QEventLoop *m_modalLoop = nullptr;
};
