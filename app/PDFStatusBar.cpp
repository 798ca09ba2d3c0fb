/*
 * Fills the status bar with lock-key panels on the left and a mode panel and clock on the right,
 * and keeps them current. The mode panel and the shared action are tied both ways: a click toggles
 * the action, and the action's toggled signal rewrites the panel, so a switch made elsewhere shows
 * here too. The clock and the lock keys are polled by timers that the bar owns, and each panel
 * gets its first text in the constructor, before any timer ticks.
 */
#include "PDFStatusBar.h"

#include "VKMHelp.h"
#include "VKMMessages.h"
#include "VKMPlatform.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

TPDFStatusBar::TPDFStatusBar(QAction &Exact, QWidget *parent)
    : QStatusBar(parent), m_exactAction(Exact) {
    const struct {
        const char *caption;
        int width;
    } lockKeys[] = {
        {QT_TR_NOOP("Caps:"), 59}, {QT_TR_NOOP("Scroll:"), 60}, {QT_TR_NOOP("Num:"), 59}};
    // The captions stand in the same order as the keys array in ShowLockKeys; both are walked with
    // the index of m_lockKeys, so a change to one order needs the other.
    for (std::size_t i = 0; i < m_lockKeys.size(); ++i) {
        m_lockKeys[i] = new QLabel;
        // The translated caption stays on the label as a property, because ShowLockKeys rebuilds
        // the whole text at each poll.
        m_lockKeys[i]->setProperty("caption", tr(lockKeys[i].caption));
        m_lockKeys[i]->setFixedWidth(lockKeys[i].width);
        addWidget(m_lockKeys[i]);
    }
    setProperty("helpContext", 5300);
    // The calculation mode, in a panel of its own; a click switches it, F1 on it explains it.
    m_modePanel = new QToolButton;
    m_modePanel->setObjectName(QStringLiteral("ModePanel"));
    m_modePanel->setProperty("helpContext", ModesHelpContext);
    m_modePanel->setAutoRaise(true);
    m_modePanel->setFocusPolicy(Qt::ClickFocus);
    ConnectCommand(m_modePanel, &QToolButton::clicked, &m_exactAction, &QAction::toggle);
    ConnectCommand(&m_exactAction, &QAction::toggled, this, &TPDFStatusBar::ShowMode);
    addPermanentWidget(m_modePanel);
    ShowMode();
    m_clock = new QLabel;
    m_clock->setObjectName(QStringLiteral("Clock"));
    m_clock->setMinimumWidth(144);
    addPermanentWidget(m_clock);
    setSizeGripEnabled(false);
    ShowClock();
    ShowLockKeys();
    auto *clockTimer = new QTimer(this);
    ConnectCommand(clockTimer, &QTimer::timeout, this, &TPDFStatusBar::ShowClock);
    clockTimer->start(1000);
    // The lock keys can change while another program has the keyboard: look often.
    auto *keyTimer = new QTimer(this);
    ConnectCommand(keyTimer, &QTimer::timeout, this, &TPDFStatusBar::ShowLockKeys);
    keyTimer->start(250);
}

void TPDFStatusBar::ShowClassicForm(bool Has) {
    // Kept in a member because later toggles of the action call ShowMode again without this
    // argument.
    m_hasClassicForm = Has;
    ShowMode();
}

void TPDFStatusBar::ShowMode() {
    if (!m_hasClassicForm) {
        m_modePanel->setText(tr("Always exact"));
        m_modePanel->setToolTip(
            tr("This question has no classic formulas: it is always answered in exact values.\n"
               "The switch (click) concerns the distributions that have them."));
        return;
    }
    m_modePanel->setText(m_exactAction.isChecked() ? tr("Exact") : tr("Classic"));
    m_modePanel->setToolTip(tr("Classic formulas or exact values: click to switch"));
}

void TPDFStatusBar::ShowLockKeys() {
    const TLockKey keys[] = {lkCapsLock, lkScrollLock, lkNumLock};
    for (std::size_t i = 0; i < m_lockKeys.size(); ++i) {
        // No value means the key's state could not be told: the panel then shows a question mark
        // instead of claiming Off.
        const std::optional<bool> on = LockKeyState(keys[i]);
        const QString state = !on ? QStringLiteral("?") : *on ? tr("On") : tr("Off");
        m_lockKeys[i]->setText(m_lockKeys[i]->property("caption").toString() + QLatin1Char(' ') +
                               state);
    }
}

void TPDFStatusBar::ShowClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    // The date pattern ends in a space, which separates it from the time.
    m_clock->setText(locale.toString(now, QStringLiteral("ddd dd MMM yyyy ")) +
                     locale.toString(now.time(), QLocale::ShortFormat));
}
