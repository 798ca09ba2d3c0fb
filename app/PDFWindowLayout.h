#pragma once
// The main window's frame around the sheet: where it opens, the size it keeps around its bars,
// and the bars' places from one run to the next.
//
// The window has a fixed size. Whatever a bar does (moves to another row or dock, floats, docks
// back, hides), the window takes the size it needs again, so no empty band is left where a bar
// was.
//
// The bars' places live in the settings group "ToolBars/Main" beside "Defaults": one group per bar,
// named after the bar's objectName, with the string values "Rev" (the layout's revision, "2"),
// "Visible" ("0" or "1"), "DockedTo" ("Dock971" the top dock, "Dock972" the bottom dock, "+"
// floating), "DockRow" (0 for the dock's first row), "DockPos" (pixels from the dock's start),
// "FloatLeft" and "FloatTop" (the floating bar's place on the screen). The value "State" beside
// them is the window's own record of every bar, from which they are restored.

#include <QObject>
#include <QString>

#include <optional>

class QMainWindow;
class QToolBar;
class QWidget;

// Widens Control to the width its contents need, and moves the controls on its right (the other
// children of its parent that start right of it) by as much, so that they keep their distance
// from it. The parent widens only where its right margin cannot take up the difference.
void GrowToContents(QWidget &Control);

// A bar's place as it is stored.
struct TToolbarPlace {
    bool Visible = true;
    QString DockedTo;
    int DockRow = 0;
    int DockPos = 0;
    int FloatLeft = 0;
    int FloatTop = 0;
};

// Where Bar is now. A floating bar has no dock row or position: they stay those of LastDocked.
TToolbarPlace ToolbarPlace(const QMainWindow &Window, const QToolBar &Bar,
                           const TToolbarPlace &LastDocked = TToolbarPlace());

// Writes the places of Bars; the warning for the user when the settings file did not take them.
std::optional<QString> StoreToolbarPositions(const QMainWindow &Window,
                                             const QList<QToolBar *> &Bars);
// Puts Bars back where they were stored, when every one was stored under the current revision;
// otherwise they keep the places they were built with. The bars dock at the top or the bottom
// only: those are the two docks a stored place can name. A bar stored floating where no screen
// shows its grip (a screen that has gone, a hand-edited place) docks at the top instead, in a row
// of its own above the others, so that no bar is ever out of reach.
void RestoreToolbarPositions(QMainWindow &Window, const QList<QToolBar *> &Bars);

// Whether a floating bar at Place can be taken by its grip (its first pixels from the left) on
// one of Screens.
bool GripOnAScreen(const QRect &Place, const QList<QRect> &Screens);

// Keeps Window at the size its contents need whenever one of Bars changes its place. A bar being
// dragged is followed once the mouse lets go of it.
class TToolbarFit : public QObject {
    Q_OBJECT

public:
    TToolbarFit(QMainWindow &Window, const QList<QToolBar *> &Bars);

    // Gives the window the size its contents need now.
    void Fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FitLater();

    QMainWindow &m_window;
    bool m_pending = false;
};
