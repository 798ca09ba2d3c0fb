#pragma once
// The small window that stands on the screen while the program computes something that takes a
// noticeable time on the GUI thread (the coefficient and factorial lists).
//
//   ShowWait  -> creates WaitForm, shows it and paints it before the long work starts
//   HideWait  -> closes and destroys it
//   TWaitScope -> the pair around one piece of work: the window goes also when the work throws
//
// The window runs no event loop of its own; it is repainted only when the caller processes
// events. Closing it is refused while the work runs, and minimising it minimises the whole
// program.

#include <QWidget>

class QLabel;
class TVKMLabel;

// Minimises every window of the program, which is what minimising one of its dialogs means.
void MinimizeApplication();

// Shows Window and paints it at once, as soon as the window system has put it on the screen (a
// second at most): whoever calls this keeps the GUI thread busy afterwards, so a paint request
// left for later would only be served when the work is over and the window is gone.
void ShowPainted(QWidget &Window);

class TVKMWaitForm : public QWidget {
    Q_OBJECT

public:
    explicit TVKMWaitForm(QWidget *Parent = nullptr);

    TVKMLabel *VKMLabel1 = nullptr;
    QLabel *Details = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    void changeEvent(QEvent *Event) override;
};

// The window between ShowWait and HideWait; null otherwise.
extern TVKMWaitForm *WaitForm;

// Shows the wait window (again the same one when it is up already).
void ShowWait();
// Takes the wait window away; nothing happens when none is up.
void HideWait();

class TWaitScope {
public:
    TWaitScope() { ShowWait(); }
    ~TWaitScope() { HideWait(); }
    TWaitScope(const TWaitScope &) = delete;
    TWaitScope &operator=(const TWaitScope &) = delete;
};
