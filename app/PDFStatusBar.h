#pragma once
// The main window's status bar: the three lock keys on the left; on the right the calculation
// mode, which a click switches, and the clock.

#include <QStatusBar>

#include <array>

class QAction;
class QLabel;
class QToolButton;

class TPDFStatusBar : public QStatusBar {
    Q_OBJECT

public:
    // Exact is the command that switches between the classic formulas and exact values: the mode
    // panel shows its state and toggles it.
    explicit TPDFStatusBar(QAction &Exact, QWidget *parent = nullptr);

private:
    void ShowMode();
    void ShowClock();
    void ShowLockKeys();

    QAction &m_exactAction;
    QLabel *m_clock = nullptr;
    QToolButton *m_modePanel = nullptr;
    std::array<QLabel *, 3> m_lockKeys{};
};
