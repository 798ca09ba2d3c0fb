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

    // Whether the question on the sheet has classic formulas: without them it is always answered
    // in exact values, and the mode panel says so whatever the switch.
    void ShowClassicForm(bool Has);

private:
    void ShowMode();
    void ShowClock();
    void ShowLockKeys();

    QAction &m_exactAction;
    bool m_hasClassicForm = true;
    QLabel *m_clock = nullptr;
    QToolButton *m_modePanel = nullptr;
    std::array<QLabel *, 3> m_lockKeys{};
};
