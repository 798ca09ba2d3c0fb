#pragma once
// The report engine's core: a canvas that lays a report out in inches and records every page as a
// display list, and the renderer that paints a recorded page on any QPainter.
//
// What flows through the reports layer:
//   report callback --draws on--> TReportCanvas --records--> TReport (pages of TReportItem)
//   TReport --RenderPage--> preview widget at any zoom, QPrinter, PDF file
//   TReportSystem (VKMRepSys) runs setup, generation and output and calls the program's windows
//   TPrinterDevice (VKMPrinter) is the printer: QPrinter in the program, a fake in the tests
//
// All positions and sizes are inches from the top-left corner of the sheet. Text is measured at a
// fixed high resolution, so a report lays out the same on every screen; each text item carries the
// box it is aligned in, and a text too long for its box is cut to whole glyphs when it is recorded,
// so no text can leave its cell or the body area. The renderer sets every text at that same
// resolution, scaled to the device, so what was measured is what is painted.

#include <QColor>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>
#include <stdexcept>

class QFont;

class QPainter;

enum TPrintJustify { pjLeft, pjCenter, pjRight };

// The sides of a tab cell's box that are drawn.
enum TBoxLine { blNone = 0, blLeft = 1, blRight = 2, blTop = 4, blBottom = 8, blAll = 15 };

struct TReportFont {
    QString Face = QStringLiteral("Arial");
    double Size = 10; // points
    bool Bold = false;
    bool Underline = false;

    bool operator==(const TReportFont &Other) const {
        return Face == Other.Face && Size == Other.Size && Bold == Other.Bold &&
               Underline == Other.Underline;
    }
};

// The QFont of a report font, for drawing at PointScale times its size.
QFont ReportQFont(const TReportFont &Font, double PointScale = 1.0);

// A picture's own painting routine: draws the picture scaled into the rectangle it is given.
using TReportPicture = std::function<void(QPainter &Painter, const QRectF &Rect)>;

// One drawing of a page.
struct TReportItem {
    enum TKind { ikText, ikLine, ikFill, ikPicture };
    TKind Kind = ikText;
    QRectF Rect;  // text: the box it is aligned in and fits; fill: the area
    QLineF Line;  // line: its two ends
    QString Text; // text only
    TReportFont Font;
    TPrintJustify Justify = pjLeft;
    QColor Colour;          // fill only
    TReportPicture Picture; // picture only, painted into Rect at every zoom and on paper
};

struct TReportPage {
    QVector<TReportItem> Items;
};

// The generated report, held in memory: every page's display list and the sheet they were laid
// out for.
struct TReport {
    QSizeF PageSize; // inches
    QVector<TReportPage> Pages;
};

// A sheet as the printer offers it.
struct TPageDescription {
    QSizeF Size{8.5, 11};  // inches
    QMarginsF Unprintable; // inches the printer cannot print on, per side
};

// Paints Page with its top-left sheet corner at Origin, PixelsPerInch device pixels to the inch.
// Texts keep the widths they were laid out with at every scale.
void RenderPage(QPainter &Painter, const TReportPage &Page, double PixelsPerInch,
                QPointF Origin = {});

// Thrown out of the report callback when the user cancelled the run; the run catches it.
class TReportAborted : public std::runtime_error {
public:
    TReportAborted() : std::runtime_error("Report aborted") {}
};

// What a job tells while it runs: its progress text, once a page is started and once the last
// one is done, with how far it is (Done of Total; Total 0 when the end is not known). Whoever
// shows it (the status window) also lets the window messages through there, so that the user's
// Cancel reaches the job; the job itself serves no window messages.
using TReportProgress = std::function<void(const QString &Status, int Done, int Total)>;

// What generation and printing have in common: the progress they report at every page and the
// abort flag that Cancel sets.
class TReportJob {
public:
    virtual ~TReportJob() = default;

    void SetProgress(TReportProgress Progress) { m_progress = std::move(Progress); }
    const TReportProgress &Progress() const { return m_progress; }
    // "%p" stands for the page number.
    void SetStatusFormat(const QString &Format) { m_statusFormat = Format; }
    QString StatusFormat() const { return m_statusFormat; }

    void Abort() { m_aborted = true; }
    bool Aborted() const { return m_aborted; }

protected:
    // Reports the progress of Page, as the status format says.
    void ShowStatus(int Page);
    void ShowProgress(const QString &Status, int Done, int Total) const {
        if (m_progress)
            m_progress(Status, Done, Total);
    }

private:
    TReportProgress m_progress;
    QString m_statusFormat;
    bool m_aborted = false;
};

// The canvas the report callbacks draw on.
class TReportCanvas : public TReportJob {
public:
    // A tab cell's position that follows the previous cell directly.
    static constexpr double AfterPrevious = -1.0;

    explicit TReportCanvas(const TPageDescription &Page);

    // The sheet.
    double PageWidth() const { return m_page.Size.width(); }
    double PageHeight() const { return m_page.Size.height(); }
    double UnprintableLeft() const { return m_page.Unprintable.left(); }
    double UnprintableRight() const { return m_page.Unprintable.right(); }
    double UnprintableTop() const { return m_page.Unprintable.top(); }
    double UnprintableBottom() const { return m_page.Unprintable.bottom(); }

    // The body area, absolute positions.
    double BodyLeft() const { return m_body.left(); }
    double BodyRight() const { return m_body.right(); }
    double BodyTop() const { return m_body.top(); }
    double BodyBottom() const { return m_body.bottom(); }
    void SetBodyLeft(double Value) { m_body.setLeft(Value); }
    void SetBodyRight(double Value) { m_body.setRight(Value); }
    void SetBodyTop(double Value) { m_body.setTop(Value); }
    void SetBodyBottom(double Value) { m_body.setBottom(Value); }

    // Cursor to the first line and first column of the body area.
    void Home();
    double CursorX() const { return m_x; }
    double CursorY() const { return m_y; } // top of the current line

    const TReportFont &Font() const { return m_font; }
    void SetFont(const QString &Face, double Size);
    void SetBold(bool Value) { m_font.Bold = Value; }
    void SetUnderline(bool Value) { m_font.Underline = Value; }
    // Height of one line in the current font.
    double LineHeight() const;
    double TextWidth(const QString &Text) const;

    // Text on the first (header) or last (footer) line of the body area, aligned between its left
    // and right edges; the cursor stays where it is.
    void PrintHeader(const QString &Text, TPrintJustify Justify);
    void PrintFooter(const QString &Text, TPrintJustify Justify);

    // Text at the cursor; the cursor moves on behind it.
    void Print(const QString &Text);
    void PrintLn(const QString &Text);
    // Cursor to the left edge of the next line, the next tab cell being the first again.
    void NewLine();

    // Adds a cell to the tab cells; Position AfterPrevious puts it right after the last one.
    // Shade is the percentage of grey behind the cell, 0 for none.
    void SetTab(double Position, TPrintJustify Justify, double Width, double Margin, int BoxLines,
                int Shade);
    void ClearTabs();
    int TabCount() const { return m_tabs.size(); }
    // Text into the next cell of the current line (plain Print when every cell is used).
    void PrintTab(const QString &Text);

    // A picture in Rect (inches), painted by Picture whenever the page is shown or printed.
    void DrawPicture(const QRectF &Rect, TReportPicture Picture);

    // Whole lines of the current font that still fit between the cursor and the body's bottom.
    int LinesLeft() const;

    // Ends the current page and starts the next; throws TReportAborted once the user cancelled.
    void NewPage();
    int CurrentPage() const { return m_report.Pages.size(); }

    // Starts page 1 (Begin) and closes the last page (Finish, which reports its progress once
    // more, so that a Cancel pressed while it was drawn still counts); the report system calls
    // them around the report callback.
    void Begin();
    void Finish();

    const TReport &Report() const { return m_report; }
    TReport TakeReport() { return std::move(m_report); }

private:
    struct TTab {
        double Left;
        double Width;
        TPrintJustify Justify;
        double Margin;
        int BoxLines;
        int Shade;
    };

    void StartPage();
    void AddText(const QString &Text, QRectF Box, TPrintJustify Justify);
    void AddLine(QPointF From, QPointF To);
    void NoteLineHeight() { m_lineHeight = qMax(m_lineHeight, LineHeight()); }

    TPageDescription m_page;
    QRectF m_body;
    TReportFont m_font;
    double m_x = 0;
    double m_y = 0;
    double m_lineHeight = 0; // tallest text printed on the current line
    QVector<TTab> m_tabs;
    int m_nextTab = 0;
    TReport m_report;
};
