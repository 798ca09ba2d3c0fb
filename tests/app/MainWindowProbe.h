#pragma once
// For the tests of the main window: finding its controls by name and asking them for their tips
// as the mouse would.

#include "VKMBalloon.h"

#include <QApplication>
#include <QHelpEvent>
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
