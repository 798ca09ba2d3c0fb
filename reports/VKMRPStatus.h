#pragma once
// The status window of a report run: the progress the running job reports, shown in StatusLabel
// and counted by ProgressBar, and one button that cancels the run while pages are generated or
// printed or the job is followed, or confirms its end when the run waits for that. It is modal to
// the window that started the run, so it stays above that window and no second run starts there.

#include "VKMGlyphs.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

class TReportSystem;

class TVKMRPStatusForm : public QDialog {
    Q_OBJECT

public:
    explicit TVKMRPStatusForm(const TDataGlyphs &Glyphs, QWidget *Parent = nullptr);

    QLabel *StatusLabel;
    QProgressBar *ProgressBar;
    QPushButton *CancelButton;
    TReportSystem *ReportSystem = nullptr;
    bool WaitDone = false;

    // Shows a job's progress text and how far it is (Done of Total; a bar that only says "busy"
    // when Total is 0) and lets the window messages through, this button's among them: the job
    // runs on this thread, and this is where it gives way.
    void ShowProgress(const QString &Status, int Done, int Total);

    // The button's two states: "Cancel" aborts the run, "OK" ends the wait.
    void SetCancelState();
    void SetOkState();

    void CancelButtonClick();

signals:
    // The user confirmed the end of the run: WaitDone is set.
    void WaitEnded();

protected:
    // Escape presses the button; the window itself never closes on its own.
    void reject() override;

private:
    const TDataGlyphs &m_glyphs;
    bool m_cancels = true;
};
