#include "PDFWindowPlace.h"

#include "VKMSettingsFile.h"
#include "VKMStatOptions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

const QString PlaceGroup = QStringLiteral("MainWindow");
const QString LeftName = QStringLiteral("Left");
const QString TopName = QStringLiteral("Top");

// The part of the title bar that must show: its top rows, and enough of its width to grab.
constexpr int TitleHeight = 20;
constexpr int GripWidth = 100;

} // namespace

std::optional<QPoint> UsableWindowPlace(const QPoint &Stored, const QSize &FrameSize,
                                        const QList<QRect> &Screens) {
    const QRect title(Stored, QSize(FrameSize.width(), TitleHeight));
    const int grip = std::min(GripWidth, FrameSize.width());
    for (const QRect &screen : Screens) {
        const QRect shown = title.intersected(screen);
        if (shown.height() == TitleHeight && shown.width() >= grip)
            return Stored;
    }
    return std::nullopt;
}

void StoreWindowPlace(const QWidget &Window) {
    const auto settings = OpenSettings();
    settings->beginGroup(PlaceGroup);
    settings->setValue(LeftName, QString::number(Window.x()));
    settings->setValue(TopName, QString::number(Window.y()));
}

bool RestoreWindowPlace(QWidget &Window) {
    const auto settings = OpenSettings();
    settings->beginGroup(PlaceGroup);
    // A place that is missing or not a pair of whole numbers leaves the window where it is.
    constexpr int unread = std::numeric_limits<int>::min();
    const QPoint stored(ReadSettingsInteger(*settings, LeftName, unread),
                        ReadSettingsInteger(*settings, TopName, unread));
    if (stored.x() == unread || stored.y() == unread)
        return false;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const std::optional<QPoint> place =
        UsableWindowPlace(stored, Window.frameGeometry().size(), screens);
    if (!place)
        return false;
    Window.move(*place);
    return true;
}
