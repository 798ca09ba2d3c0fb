/*
 * Keeps the toolbars where the user left them from one run to the next, and the main window
 * exactly as large as its contents need. Storing writes a readable place for each bar and then
 * Qt's own state of the whole window; restoring reads back only the revision and that state, then
 * fetches floating bars that no screen shows. TToolbarFit watches the bars and refits the window
 * once their events have been handled. GrowToContents stands apart and widens a single control,
 * shifting its neighbours.
 */
#include "PDFWindowLayout.h"

#include "VKMMessages.h"
#include "VKMStatOptions.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace {

const QString ToolbarGroup = QStringLiteral("ToolBars/Main");
// The layout's revision: bars stored under another one keep the places they were built with.
const QString ToolbarRevision = QStringLiteral("2");
// Passed to both saveState and restoreState: Qt refuses a state saved under another number and
// leaves the bars as they are.
constexpr int StateVersion = 2;

const QString RevName = QStringLiteral("Rev");
const QString VisibleName = QStringLiteral("Visible");
const QString DockedToName = QStringLiteral("DockedTo");
const QString DockRowName = QStringLiteral("DockRow");
const QString DockPosName = QStringLiteral("DockPos");
const QString FloatLeftName = QStringLiteral("FloatLeft");
const QString FloatTopName = QStringLiteral("FloatTop");
const QString StateName = QStringLiteral("State");

const QString TopDock = QStringLiteral("Dock971");
const QString BottomDock = QStringLiteral("Dock972");
const QString Floating = QStringLiteral("+");

} // namespace

// Only ever widens. A control at x 10, 100 wide, whose hint is 130 grows by 30, and a neighbour at
// x 120 moves to 150. If that neighbour is 50 wide, its right edge is now 199, so a parent 180
// wide is fixed at 199 + 1 + 10 = 210, the control's left margin repeated on the right.
void GrowToContents(QWidget &Control) {
    QWidget *parent = Control.parentWidget();
    const QRect was = Control.geometry();
    const int grow = Control.sizeHint().width() - was.width();
    if (!parent || grow <= 0)
        return;
    int right = 0;
    for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own is placed in screen coordinates, so it takes no part
        // in the shift.
        if (other == &Control || other->isWindow())
            continue;
        if (other->x() > was.right())
            other->move(other->x() + grow, other->y());
        right = std::max(right, other->geometry().right());
    }
    Control.resize(was.width() + grow, was.height());
    if (right >= parent->width())
        parent->setFixedWidth(right + 1 + was.x());
}

// Starts from LastDocked so that a floating bar, which returns early, keeps the row and position
// it had when last docked.
TToolbarPlace ToolbarPlace(const QMainWindow &Window, const QToolBar &Bar,
                           const TToolbarPlace &LastDocked) {
    TToolbarPlace place = LastDocked;
    // The state the user left it in, not whether it is on the screen: at the end of the run the
    // window has already been hidden.
    place.Visible = !Bar.isHidden();
    if (Bar.isFloating()) {
        place.DockedTo = Floating;
        place.FloatLeft = Bar.x();
        place.FloatTop = Bar.y();
        return place;
    }
    const Qt::ToolBarArea area = Window.toolBarArea(&Bar);
    place.DockedTo = area == Qt::BottomToolBarArea ? BottomDock : TopDock;
    // Bars of one row share their top edge: the row is the rank of that edge among the rows of
    // the dock.
    const bool vertical = area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
    const auto across = [vertical](const QToolBar &bar) { return vertical ? bar.x() : bar.y(); };
    // The bar's own edge goes in first, so the search below finds it even when the bar is hidden.
    // With edges 0, 0 and 30 the duplicates collapse to 0 and 30, and a bar at 30 is in row 1.
    std::vector<int> rows{across(Bar)};
    for (const QToolBar *other : Window.findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        if (other != &Bar && !other->isHidden() && !other->isFloating() &&
            Window.toolBarArea(other) == area)
            rows.push_back(across(*other));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    place.DockRow = int(std::find(rows.begin(), rows.end(), across(Bar)) - rows.begin());
    place.DockPos = vertical ? Bar.y() : Bar.x();
    return place;
}

std::optional<QString> StoreToolbarPositions(const QMainWindow &Window,
                                             const QList<QToolBar *> &Bars) {
    const auto settings = OpenSettings();
    settings->beginGroup(ToolbarGroup);
    for (const QToolBar *bar : Bars) {
        settings->beginGroup(bar->objectName());
        // The old row and position must be read before the writes below replace them.
        TToolbarPlace lastDocked;
        lastDocked.DockRow = ReadSettingsInteger(*settings, DockRowName, 0);
        lastDocked.DockPos = ReadSettingsInteger(*settings, DockPosName, 0);
        const TToolbarPlace place = ToolbarPlace(Window, *bar, lastDocked);
        settings->setValue(RevName, ToolbarRevision);
        settings->setValue(VisibleName, QString::number(place.Visible ? 1 : 0));
        settings->setValue(DockedToName, place.DockedTo);
        settings->setValue(DockRowName, QString::number(place.DockRow));
        settings->setValue(DockPosName, QString::number(place.DockPos));
        settings->setValue(FloatLeftName, QString::number(place.FloatLeft));
        settings->setValue(FloatTopName, QString::number(place.FloatTop));
        settings->endGroup();
    }
    // The window's own record restores the bars exactly, floating ones included.
    settings->setValue(StateName, QString::fromLatin1(Window.saveState(StateVersion).toBase64()));
    return CommitSettings(*settings);
}

void RestoreToolbarPositions(QMainWindow &Window, const QList<QToolBar *> &Bars) {
    for (QToolBar *bar : Bars)
        bar->setAllowedAreas(bar->allowedAreas() & (Qt::TopToolBarArea | Qt::BottomToolBarArea));
    const auto settings = OpenSettings();
    settings->beginGroup(ToolbarGroup);
    // One bar with a missing or different revision abandons the whole restore, because the stored
    // state describes all bars together. On a first run nothing is stored, so the bars stay as
    // built.
    for (const QToolBar *bar : Bars)
        if (settings->value(bar->objectName() + QLatin1Char('/') + RevName).toString() !=
            ToolbarRevision)
            return;
    Window.restoreState(QByteArray::fromBase64(settings->value(StateName).toString().toLatin1()),
                        StateVersion);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    for (QToolBar *bar : Bars) {
        // Docked bars, and floating ones that can still be grabbed, stay where the state put them.
        // The others may have been left on a screen that is no longer there.
        if (!bar->isFloating() || GripOnAScreen(bar->geometry(), screens))
            continue;
        const auto top = std::find_if(Bars.begin(), Bars.end(), [&](const QToolBar *other) {
            return other != bar && !other->isFloating() &&
                   Window.toolBarArea(other) == Qt::TopToolBarArea;
        });
        // Docking it is what makes it an ordinary bar of the window again.
        Window.addToolBar(Qt::TopToolBarArea, bar);
        // The bar goes in front of the first other bar docked at the top, and the break then
        // pushes that one to the next row. With no such bar, docking alone is enough.
        if (top != Bars.end()) {
            Window.insertToolBar(*top, bar);
            Window.insertToolBarBreak(*top);
        }
    }
}

// Tests the leftmost 16 pixels, over the bar's full height, and one shared pixel is enough. On a
// single screen starting at 0, a bar 300 wide at x -290 fails although its last 10 pixels show,
// while one at x -10 passes. With no screens the answer is false.
bool GripOnAScreen(const QRect &Place, const QList<QRect> &Screens) {
    constexpr int grip = 16;
    const QRect handle(Place.topLeft(), QSize(std::min(grip, Place.width()), Place.height()));
    return std::any_of(Screens.begin(), Screens.end(),
                       [&handle](const QRect &screen) { return screen.intersects(handle); });
}

// The window is the parent and so deletes this object with itself, which keeps the m_window
// reference valid while events arrive.
TToolbarFit::TToolbarFit(QMainWindow &Window, const QList<QToolBar *> &Bars)
    : QObject(&Window), m_window(Window) {
    setObjectName(QStringLiteral("ToolbarFit"));
    for (QToolBar *bar : Bars) {
        bar->installEventFilter(this);
        ConnectCommand(bar, &QToolBar::topLevelChanged, this, &TToolbarFit::FitLater);
    }
    Fit();
}

void TToolbarFit::Fit() {
    // While a bar is dragged the window makes room for it where it would drop; the size follows
    // once the bar has been let go.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // The main window's layout keeps its size hint until it is told that its items moved.
    m_window.layout()->invalidate();
    const QSize need = m_window.sizeHint();
    // A fixed size means that minimum, maximum and actual size agree. Setting it only when one
    // differs lets the chain of refits end, since resizing can move the bars and so call for
    // another.
    if (need != m_window.minimumSize() || need != m_window.maximumSize() || need != m_window.size())
        m_window.setFixedSize(need);
}

// Gathers a burst of events into one refit. The zero timer fires after the events already waiting,
// when the bars have their new places. The flag is cleared before Fit, so that changes Fit itself
// causes can queue a further pass.
void TToolbarFit::FitLater() {
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        Fit();
    });
}

// Only observes: the event goes on to the bar. The button release matters because Fit does nothing
// while a button is down.
bool TToolbarFit::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::MouseButtonRelease:
        FitLater();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
