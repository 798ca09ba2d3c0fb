#pragma once
// Where the main window stands on the screen, from one run to the next: the settings "Left" and
// "Top" of the group "MainWindow", the place of the window's frame in pixels of the desktop.
//
// A stored place is used only while the window's title bar still shows on one of the screens as
// they are now (a screen may have been taken away since); otherwise the window opens centred.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Stored, when a window of FrameSize put there shows enough of its title bar on one of Screens
// (their available areas) to be seen and dragged; nothing otherwise.
std::optional<QPoint> UsableWindowPlace(const QPoint &Stored, const QSize &FrameSize,
                                        const QList<QRect> &Screens);

// Writes where Window stands now.
void StoreWindowPlace(const QWidget &Window);
// Moves Window to its stored place; false when there is none or it is no longer usable.
bool RestoreWindowPlace(QWidget &Window);
