/*
 * Centres a window by aligning a rectangle of its current size, so size it before the call.
 */
#include "VKMScreen.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

void CentreOnScreen(QWidget &Window) {
    const QScreen *screen = Window.screen();
    if (!screen)
        return;
    Window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, Window.size(),
                                    screen->availableGeometry())
                    .topLeft());
}
