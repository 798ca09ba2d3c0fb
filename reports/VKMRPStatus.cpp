/*
 * Turns a job's progress reports into a label and bar, and button presses into an abort or an end
 * of waiting. The job calls ShowProgress on its own thread, which pumps events, so a click is
 * handled inside that call. One flag, switched by SetCancelState and SetOkState, decides what the
 * click means.
 */
#include "VKMRPStatus.h"

#include "VKMMessages.h"
#include "VKMRepSys.h"
#include "VKMScale.h"

#include <QCoreApplication>

TVKMRPStatusForm::TVKMRPStatusForm(const TDataGlyphs &Glyphs, QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_glyphs(Glyphs) {
    setObjectName(QStringLiteral("VKMRPStatusForm"));
    setFixedSize(361, 113);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    StatusLabel->setGeometry(8, 4, 345, 40);
    StatusLabel->setAlignment(Qt::AlignCenter);
    StatusLabel->setWordWrap(true);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(8, 46, 345, 18);
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 0);
    ProgressBar->setAccessibleName(tr("Progress"));
    StatusLabel->setAccessibleName(tr("Status"));
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(133, 72, 95, 27);
    // Keeps Enter from ending a run by accident; Space on the focused button and Escape still
    // work.
    CancelButton->setAutoDefault(false);
    ConnectCommand(CancelButton, &QPushButton::clicked, this, &TVKMRPStatusForm::CancelButtonClick);
    setWindowModality(Qt::WindowModal);
    SetCancelState();
    ScaleWindow(*this);
}

void TVKMRPStatusForm::ShowProgress(const QString &Status, int Done, int Total) {
    StatusLabel->setText(Status);
    // With Done 3 and Total 12 the bar stands at a quarter; a zero or negative Total gives the
    // busy bar.
    if (Total > 0) {
        ProgressBar->setRange(0, Total);
        ProgressBar->setValue(Done);
    } else {
        ProgressBar->setRange(0, 0);
    }
    QCoreApplication::processEvents();
}

void TVKMRPStatusForm::SetCancelState() {
    m_cancels = true;
    CancelButton->setText(tr("Cancel"));
    CancelButton->setIcon(m_glyphs.Glyph(TDataGlyph::Cancel));
}

void TVKMRPStatusForm::SetOkState() {
    m_cancels = false;
    CancelButton->setText(tr("OK"));
    CancelButton->setIcon(m_glyphs.Glyph(TDataGlyph::OK));
}

void TVKMRPStatusForm::CancelButtonClick() {
    if (!m_cancels) {
        // Set before the signal, so directly connected slots already see it true.
        WaitDone = true;
        emit WaitEnded();
        return;
    }
    // With no job running, the press does nothing.
    if (ReportSystem && ReportSystem->RunningJob())
        ReportSystem->RunningJob()->Abort();
}

// The base reject is not called, so Escape leaves the dialog visible.
void TVKMRPStatusForm::reject() {
    CancelButtonClick();
}
