#pragma once
// For the tests of the main window: finding its controls by name and asking them for their tips
// as the mouse would.

#include "VKMBalloon.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <QToolTip>
#include <QWidget>

// The control named Name inside Form; the test stops when there is none.
template <typename T>
T *Find(QWidget &form, const char *name) {
    T *child = form.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// Asks Widget for its tool tip as Qt does when the mouse has rested at Local over it.
inline void AskForTip(QWidget *widget, const QPoint &local, const QPoint &global) {
    QHelpEvent ask(QEvent::ToolTip, local, global);
    QApplication::sendEvent(widget, &ask);
}

// The balloon on the screen, or null.
inline TVKMBalloon *ShownBalloon() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *balloon = qobject_cast<TVKMBalloon *>(window); balloon && balloon->isVisible())
            return balloon;
    return nullptr;
}

inline void HideTips() {
    QToolTip::hideText();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *balloon = qobject_cast<TVKMBalloon *>(window))
            balloon->hide();
}

// Drags Bar by its handle by Offset and lets go there, as the mouse does.
inline void DragBar(QToolBar *bar, const QPoint &offset) {
    QStyleOptionToolBar option;
    option.initFrom(bar);
    option.features = QStyleOptionToolBar::Movable;
    option.state |= QStyle::State_Horizontal;
    const QPoint handle =
        bar->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, bar).center();
    const QPoint start = bar->mapToGlobal(handle);
    const auto send = [bar](QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, bar->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, start + offset * i / steps, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + offset, Qt::NoButton);
}
