#pragma once
// The "Distribution Graph" window: the graph of the sheet's current distribution, kept beside the
// main window and redrawn whenever the main window calls ShowFor. "Cumulative" shows the
// distribution function instead of the density or the probabilities; the choice is kept in the
// settings from one run to the next. Its picture goes to the
// clipboard (as an image and as SVG), to PNG, SVG and PDF files and through the report run to
// paper, always painted by DrawGraph.

#include "PDFGraph.h"

#include <QMainWindow>
#include <QRect>

#include <optional>

class QAction;
class QIcon;
class QMimeData;
class TReportCanvas;
class TReportSystem;
class TGraphCanvas;

// The help context of the graph's page.
constexpr int GraphHelpContext = 5500;

// The title of the print run, which captions the preview and the status window.
QString GraphReportRunTitle();

// The place of a window of Size beside the main window's frame MainFrame on Screen: right of it
// where there is room, else left of it, else as far right as the screen allows.
QRect GraphWindowPlace(const QRect &MainFrame, const QSize &Size, const QRect &Screen);

// Writes Plan to FileName as PNG, SVG or PDF by its extension (case aside); the reason in words
// for the user when it cannot. A PNG has DevicePixelRatio device pixels to the plan's pixel.
std::optional<QString> SaveGraph(const TGraphPlan &Plan, const QString &FileName,
                                 qreal DevicePixelRatio = 2);

// Whether the window shows the distribution function, as the settings keep it (false until the
// user chooses it), and keeping it; the reason in words where the settings file does not take it.
bool LoadGraphCumulative();
std::optional<QString> SaveGraphCumulative(bool Cumulative);

// The picture for the clipboard: an image and the same picture as SVG (image/svg+xml).
QMimeData *GraphMimeData(const TGraphPlan &Plan, qreal DevicePixelRatio);

// The toolbar's glyph for the graph, in the flat style of the program's other glyphs: bars over
// an axis, the middle ones shaded.
QIcon GraphGlyph();

// Draws the graph page: the page frame and the picture across the body's width.
void PrintGraphReport(TReportCanvas &Report, const TGraphInput &Input);

class TPDFGraphForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TPDFGraphForm(TReportSystem &RepSys, QWidget *parent = nullptr);

    // Draws the graph of Input from now on, in the view the window's toggle chooses.
    void ShowFor(const TGraphInput &Input);
    const TGraphInput &Input() const { return m_input; }
    // The plan of the picture as the window shows it now.
    TGraphPlan Plan() const;

    // Commands.
    void CopyItemClick();
    void SaveItemClick();
    void PrintItemClick();
    void HelpItemClick();
    // Shows the distribution function (or the density) and keeps the choice.
    void CumulativeItemToggled(bool Cumulative);
    // Writes the picture to FileName; a file that cannot be written gets an error box.
    bool SaveAs(const QString &FileName);

private:
    TReportSystem &m_repSys;
    TGraphInput m_input;
    TGraphCanvas *m_canvas = nullptr;
    QAction *m_cumulative = nullptr;
};
