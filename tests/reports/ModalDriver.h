#pragma once
// For tests of windows that a run shows modally: waits until a modal window of the wanted kind is
// up, then lets the test act on it (fill, accept, close). Each step is answered once, in order.

#include <QApplication>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>

#include <functional>

class TModalDriver : public QObject {
public:
    using TStep = std::function<void(QWidget *)>;

    TModalDriver() {
        connect(&m_timer, &QTimer::timeout, this, &TModalDriver::Poll);
        m_timer.start(10);
    }

    // When a modal window whose class name is ClassName comes up, Step acts on it.
    TModalDriver &On(const char *className, TStep step) {
        m_steps.enqueue({className, std::move(step)});
        return *this;
    }
    bool Finished() const { return m_steps.isEmpty(); }

private:
    void Poll() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_steps.isEmpty() || modal == m_lastHandled)
            return;
        if (!modal->inherits(m_steps.head().first))
            return;
        m_lastHandled = modal;
        const TStep step = m_steps.dequeue().second;
        step(modal);
    }

    QTimer m_timer;
    QQueue<QPair<const char *, TStep>> m_steps;
    QPointer<QWidget> m_lastHandled;
};
