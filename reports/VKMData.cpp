/*
 * Answers the report system's setup, status and preview hooks with the program's own windows, and
 * prepares the printer before the first report. The constructor puts three lambdas on RepSys, each
 * leading to one of the RepSysOverride methods. The steps of a run share their window through the
 * OverrideForm reference: omCreate stores it, omShow and omWait cast it back to its class, and
 * omFree deletes it and clears the pointer. The waiting steps run a nested event loop, so other
 * window code can run before they return.
 */
#include "VKMData.h"

#include "StatPrint.h"
#include "VKMPrintChoices.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"
#include "VKMRPStatus.h"
#include "VKMWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <utility>

namespace {

// Casts the hook's window to TForm. The result is null when there is no window or it is of another
// class, and the callers then skip their step.
template <typename TForm>
TForm *Form(QWidget *OverrideForm) {
    return qobject_cast<TForm *>(OverrideForm);
}

// The nested loop of a hook's wait step: window messages are served, the thread sleeping between
// them, until Form emits Ended (or is destroyed).
template <typename TForm, typename TSignal>
void WaitFor(TForm *Form, TSignal Ended) {
    // A quit that arrives before exec has no effect, so Ended must still be to come when this is
    // entered. The preview's wait step checks that its window is visible for this reason.
    QEventLoop loop;
    QObject::connect(Form, Ended, &loop, &QEventLoop::quit);
    // Without this connection a window deleted during the wait would leave the loop running with
    // nothing to end it.
    QObject::connect(Form, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TVKMDataLite::TVKMDataLite(QObject *Parent) : QObject(Parent), Bmps(PaintLiteGlyphs()) {}

TVKMData::TVKMData(QObject *Parent) : TVKMData(std::make_unique<TQtPrinterDevice>(), Parent) {}

// The reference is bound while OwnPrinter still owns the device, and ownership moves to the member
// after the delegated constructor is done. The move leaves the device at its address, so the
// reference RepSys was given stays good.
TVKMData::TVKMData(std::unique_ptr<TPrinterDevice> OwnPrinter, QObject *Parent)
    : TVKMData(*OwnPrinter, Parent) {
    m_ownPrinter = std::move(OwnPrinter);
}

TVKMData::TVKMData(TPrinterDevice &Printer, QObject *Parent)
    : QObject(Parent), Bmps(PaintDataGlyphs()), RepSys(Printer) {
    // The lambdas capture this without a guard, which holds because RepSys is a member and goes
    // with the module.
    RepSys.OverrideSetup = [this](TReportSystem &rs, TOverrideMode mode, QWidget *&form) {
        RepSysOverrideSetup(rs, mode, form);
    };
    RepSys.OverrideStatus = [this](TReportSystem &rs, TOverrideMode mode, QWidget *&form) {
        RepSysOverrideStatus(rs, mode, form);
    };
    RepSys.OverridePreview = [this](TReportSystem &rs, TOverrideMode mode, QWidget *&form) {
        RepSysOverridePreview(rs, mode, form);
    };
    // Reports can always be saved as a PDF, with or without a printer.
    RepSys.SystemSetups |= ssAllowDestFile;
    // The printer, sheet and orientation confirmed last time; the first report setup tells when
    // that printer has gone.
    m_printerNote = RestorePrinterChoice(Printer);
    // The footers' owner name is read once, when the program starts.
    LoadOwnerName();
}

TVKMData::~TVKMData() = default;

void TVKMData::RepSysOverrideSetup(TReportSystem &ReportSystem, TOverrideMode OverrideMode,
                                   QWidget *&OverrideForm) {
    switch (OverrideMode) {
    case omCreate: {
        auto *form = new TVKMRPSetupForm(Bmps, ReportSystem.RunOwner());
        // The title is itself the key of the translation, looked up at run time. A title without a
        // translation is shown as it stands.
        form->setWindowTitle(
            QCoreApplication::translate("TReportSystem", qUtf8Printable(ReportSystem.TitleSetup)));
        form->ReportSystem = &ReportSystem;
        // The note is taken out as it is handed over, so later setup windows get an empty one.
        form->PrinterNote = std::exchange(m_printerNote, QString());
        OverrideForm = form;
        break;
    }
    case omShow:
        if (auto *form = Form<TVKMRPSetupForm>(OverrideForm)) {
            form->OpenedFromPreview = false;
            // Assigned either way: a confirmed setup also clears a Cancelled left from before.
            ReportSystem.Cancelled = form->exec() == QDialog::Rejected;
        }
        break;
    // Nothing to wait for, since exec returned after the window was closed.
    case omWait:
        break;
    case omFree:
        delete OverrideForm;
        // The pointer belongs to the caller; clearing it keeps the deleted window from being used
        // again.
        OverrideForm = nullptr;
        break;
    }
}

void TVKMData::RepSysOverrideStatus(TReportSystem &ReportSystem, TOverrideMode OverrideMode,
                                    QWidget *&OverrideForm) {
    // Without soShowStatus all four steps do nothing. The option has to stay the same from
    // omCreate to omFree, or the free step is skipped as well.
    if (!(ReportSystem.SystemOptions & soShowStatus))
        return;
    switch (OverrideMode) {
    case omCreate: {
        // A child of the window that started the run: on top of it, and not blocked by it when
        // that window is modal, so that Cancel reaches the run.
        auto *form = new TVKMRPStatusForm(Bmps, ReportSystem.RunOwner());
        form->setWindowTitle(
            QCoreApplication::translate("TReportSystem", qUtf8Printable(ReportSystem.TitleStatus)));
        form->ReportSystem = &ReportSystem;
        OverrideForm = form;
        break;
    }
    case omShow:
        if (auto *form = Form<TVKMRPStatusForm>(OverrideForm)) {
            // The job may keep this callback longer than the window lives. The QPointer turns null
            // when the window is deleted, and a later progress call then does nothing.
            if (ReportSystem.RunningJob())
                ReportSystem.RunningJob()->SetProgress(
                    [form = QPointer<TVKMRPStatusForm>(form)](const QString &Status, int Done,
                                                              int Total) {
                        if (form)
                            form->ShowProgress(Status, Done, Total);
                    });
            form->SetCancelState();
            // The pages are generated right after this on the same thread.
            ShowPainted(*form);
        }
        break;
    case omWait:
        // Without soWaitForOK the step falls through, and the window can be freed as soon as the
        // run ends.
        if (auto *form = Form<TVKMRPStatusForm>(OverrideForm);
            form && (ReportSystem.SystemOptions & soWaitForOK)) {
            form->SetOkState();
            form->WaitDone = false;
            WaitFor(form, &TVKMRPStatusForm::WaitEnded);
        }
        break;
    case omFree:
        delete OverrideForm;
        OverrideForm = nullptr;
        break;
    }
}

void TVKMData::RepSysOverridePreview(TReportSystem &ReportSystem, TOverrideMode OverrideMode,
                                     QWidget *&OverrideForm) {
    switch (OverrideMode) {
    case omCreate: {
        auto *form = new TVKMRPPreviewForm(Bmps, ReportSystem, ReportSystem.RunOwner());
        form->setWindowTitle(QCoreApplication::translate(
            "TReportSystem", qUtf8Printable(ReportSystem.TitlePreview)));
        // The size is set before the state, so that a window opened maximised has this size to
        // return to.
        form->resize(ReportSystem.SystemPreview.FormWidth, ReportSystem.SystemPreview.FormHeight);
        form->setWindowState(ReportSystem.SystemPreview.FormState);
        OverrideForm = form;
        break;
    }
    case omShow:
        if (auto *form = Form<TVKMRPPreviewForm>(OverrideForm)) {
            form->ApplyPreviewSettings(ReportSystem.SystemPreview);
            if (ReportSystem.SystemOptions & soPreviewModal)
                form->ShowModal();
            else
                form->show();
        }
        break;
    case omWait:
        if (auto *form = Form<TVKMRPPreviewForm>(OverrideForm);
            form && !(ReportSystem.SystemOptions & soPreviewModal)) {
            // The user may have closed the window between the show and wait steps. FormClosed
            // would then be past, and the loop would wait for a signal that does not come again.
            if (form->isVisible()) {
                form->PreviewClosed = false;
                WaitFor(form, &TVKMRPPreviewForm::FormClosed);
            }
        }
        break;
    case omFree:
        delete OverrideForm;
        OverrideForm = nullptr;
        break;
    }
}
