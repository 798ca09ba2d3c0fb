// One report run through the program's own hooks with the real setup, status and preview windows;
// Cancel clicked in the status window of a run started from the main or a modal list window, while
// pages are made or printed or the job handed over is followed; the status window's count and its
// place above the window that started the run, whose print command waits meanwhile; the waits
// that sleep between messages; the setup window's captions; and the glyph lists of the data
// modules. The order of the hooks themselves is in tst_report_order.

#include "FakePrinter.h"
#include "MessageScript.h"
#include "ReportPages.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMCBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMPrinterSetup.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"
#include "VKMRPStatus.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

// Counts the top-level windows that are a TForm. Qt lists hidden top-level widgets here too, so a
// count of 0 means that the windows have been destroyed, not merely closed or hidden.
template <typename TForm>
int OpenForms() {
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<TForm *>(window) != nullptr;
    return count;
}

// Clicks Button as a user's click arrives, through its window: a window that a modal window blocks
// never gets it.
void ClickThroughWindow(QAbstractButton *button) {
    // The click goes to the native window at the button's centre, mapped to window coordinates, so
    // Qt's modality check applies to it. The window must have been shown once, or it has no handle
    // to click on. QAbstractButton::click() would skip that check and reach a blocked button.
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

// Counts the pixels whose grey value is in the darker half, 0 to 127. A null image has no rows and
// gives 0, so a failed grab looks the same as a window not yet painted.
int InkedPixels(const QImage &image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// Watches the windows of a run from outside it: notes the status window and presses its Cancel (or
// its OK) once its label reads CancelAt.
class TRunWatch : public QObject {
public:
    // A filter on the application object sees the events of every widget, so the watch needs no
    // pointer to a window that does not exist yet. The timer with interval 0 fires each time the
    // event loop has dealt with its pending messages. The watch has to be built before the run
    // starts, as the run blocks its caller.
    explicit TRunWatch(QString cancelAt) : m_cancelAt(std::move(cancelAt)) {
        qApp->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, &TRunWatch::Poll);
        m_poll.start(0);
    }
    // The filter goes before the members it writes to are destroyed.
    ~TRunWatch() override { qApp->removeEventFilter(this); }

    // Turns null by itself when the status window is deleted. Poll relies on that to stop looking
    // at a dead window, and the tests use it to prove that the window was freed.
    QPointer<TVKMRPStatusForm> status;
    // A plain pointer, kept after the status window has gone. Poll follows it only while the
    // status window lives; afterwards the tests only compare its value, since a list window that
    // started the run may be destroyed by then.
    QWidget *statusParent = nullptr;
    bool statusOnScreenAtFirstPage = false;
    int statusInkAtFirstPage = 0;
    bool clicked = false;
    // When Cancel was pressed: the status window's bar, its modality, and whether the print
    // button of the window that started the run could start another.
    QString barAtCancel;
    // Both start at the value that makes their check fail, so a test cannot pass because nothing
    // was recorded.
    bool windowModal = false;
    bool ownerPrintEnabled = true;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Show comes when the form already has its parent, so the parent can be noted here. The
        // filter returns false in every case, so no event is withheld from its receiver. A later
        // status window replaces an earlier one in the fields.
        if (event->type() != QEvent::Show)
            return false;
        if (auto *form = qobject_cast<TVKMRPStatusForm *>(watched)) {
            status = form;
            statusParent = form->parentWidget();
        }
        return false;
    }

private:
    // Runs whenever the run lets window messages through, that is at every page.
    void Poll() {
        // One Cancel per watch: once clicked is set, later status windows are noted but left
        // alone, which lets a second print in the same test run to its end.
        if (!status || clicked)
            return;
        const QString text = status->StatusLabel->text();
        // Tried again at each poll while the label reads page 1, until the window is visible and
        // exposed. If that does not happen before page 2, the flag stays false and the test that
        // reads it fails.
        if (text == QStringLiteral("Generating page 1") && !statusOnScreenAtFirstPage) {
            statusOnScreenAtFirstPage = status->isVisible() && status->windowHandle()->isExposed();
            // Grabbed from the screen, not rendered from the widget, so the count is of what was
            // really painted by then.
            statusInkAtFirstPage =
                InkedPixels(status->screen()->grabWindow(status->winId()).toImage());
        }
        // Compared by its start, so "Page 2 of " matches "Page 2 of 28" without the test having to
        // know the page total here.
        if (text.startsWith(m_cancelAt)) {
            // Set before the click, because the click lets events through and the timer could call
            // Poll again. The values below are read before the click as well, since the run that
            // it ends also frees the status window.
            clicked = true;
            const QProgressBar *bar = status->ProgressBar;
            // A progress bar with maximum 0 is Qt's busy indicator and has no count to show.
            // Otherwise the text is built from value and maximum, such as "2 of 28".
            barAtCancel = bar->maximum() == 0
                              ? QStringLiteral("busy")
                              : QStringLiteral("%1 of %2").arg(bar->value()).arg(bar->maximum());
            windowModal = status->windowModality() == Qt::WindowModal;
            // A parent without a child named PrintBtn, or no parent at all, leaves
            // ownerPrintEnabled at true. Only runs started from the list window can therefore
            // check it.
            if (auto *print = statusParent ? statusParent->findChild<QPushButton *>(
                                                 QStringLiteral("PrintBtn"))
                                           : nullptr)
                ownerPrintEnabled = print->isEnabled();
            ClickThroughWindow(status->CancelButton);
        }
    }

    QString m_cancelAt;
    QTimer m_poll;
};

// Counts the times the event loop woke up or went back to sleep: a loop that sleeps between
// events counts a few, one that spins counts thousands.
class TWakeCount {
public:
    // Takes the dispatcher of the current thread, so the counter must be made in the thread whose
    // event loop is measured, after the application object exists.
    TWakeCount() {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        // The connections have no receiver object that would end them, and both lambdas hold this.
        // They are kept so that the destructor can cut them.
        m_connections = {
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { ++count; }),
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                             [this] { ++count; })};
    }
    // Without this the dispatcher, which outlives the counter, would go on calling lambdas that
    // write to a dead object.
    ~TWakeCount() {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    // A copy would share the connections but not the count: the lambdas would still add to the
    // first object, and whichever was destroyed first would stop the counting for both.
    TWakeCount(const TWakeCount &) = delete;
    TWakeCount &operator=(const TWakeCount &) = delete;

    int count = 0;

private:
    QVector<QMetaObject::Connection> m_connections;
};

} // namespace

// Each test builds its fake printer first and the data module on top of it, then sets up scripts,
// watches and timers, and only then calls RunReport, which does not return until the run is over.
// All answers to windows must therefore be in place beforehand. Functions ending in _data supply
// the rows for the test of the same name.
class TReportRunTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and again before every data row.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void previewRunThroughTheProgramsWindows() {
        TFakePrinter printer;
        TVKMData data(printer);
        TDialogScript dialogs;
        // The windows are gone when RunReport returns, so the handlers copy what they see into
        // locals, which are checked afterwards.
        bool previewChecked = false;
        bool fileEnabled = false;
        QString copies;
        dialogs.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            QCOMPARE(setup->windowTitle(), QStringLiteral("Report Setup"));
            previewChecked = setup->PreviewRB->isChecked();
            fileEnabled = setup->FileRB->isEnabled();
            copies = setup->CopiesED->Text();
            setup->OKBB->click();
        });
        QString previewTitle;
        bool maximised = false;
        QString pageLabel;
        dialogs.On("TVKMRPPreviewForm", [&](QWidget *window) {
            auto *preview = static_cast<TVKMRPPreviewForm *>(window);
            previewTitle = preview->windowTitle();
            maximised = preview->isMaximized();
            pageLabel = preview->PageLabel->text();
            // The status window has to be destroyed, not just hidden, before the preview opens.
            QCOMPARE(OpenForms<TVKMRPStatusForm>(), 0);
            preview->SBDone->click();
        });
        QString statusTitle;
        QString statusText;
        // The drawing function runs while the status window is up, so it can read that window from
        // inside the run. It reads the label before its NewPage call, which is why the text
        // expected below is that of page 1 although two pages are made.
        RunReport(data.RepSys, QStringLiteral("PDF Details"), [&](TReportCanvas &canvas) {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *status = qobject_cast<TVKMRPStatusForm *>(window);
                    status && status->isVisible()) {
                    statusTitle = status->windowTitle();
                    statusText = status->StatusLabel->text();
                }
            PrintPageFrame(canvas, QStringLiteral("Answer"));
            // One NewPage between two frames makes two pages, hence "Page 1 of 2" in the preview.
            canvas.NewPage();
            PrintPageFrame(canvas, QStringLiteral("Answer"));
        });
        QVERIFY(dialogs.Finished());
        QVERIFY(previewChecked);
        // A report can always be saved as a file.
        QVERIFY(fileEnabled);
        QCOMPARE(copies, QStringLiteral("1"));
        QCOMPARE(statusTitle, QStringLiteral("Report Status for PDF Details"));
        QCOMPARE(statusText, QStringLiteral("Generating page 1"));
        QCOMPARE(previewTitle, QStringLiteral("PDF Details"));
        QVERIFY(maximised);
        QCOMPARE(pageLabel, QStringLiteral("Page 1 of 2"));
        // Counts cannot be negative, so a sum of 0 proves that no window of the three kinds is
        // left.
        QCOMPARE(OpenForms<TVKMRPSetupForm>() + OpenForms<TVKMRPStatusForm>() +
                     OpenForms<TVKMRPPreviewForm>(),
                 0);
        // Leaving the preview with its Done button sends nothing to the printer.
        QVERIFY(printer.jobs.isEmpty());
    }

    void printerRunThroughTheProgramsWindows() {
        TFakePrinter printer;
        TVKMData data(printer);
        TDialogScript dialogs;
        // Destination, copies and collation are all chosen in the window itself, so the test also
        // covers the way from its controls to the job.
        dialogs.On("TVKMRPSetupForm", [](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setup->PrinterRB->click();
            setup->CopiesED->SetText(QStringLiteral("2"));
            setup->CollateCK->setChecked(true);
            setup->OKBB->click();
        });
        QStringList log;
        RunReport(data.RepSys, QStringLiteral("Factorials"), Pages(2, log));
        QVERIFY(dialogs.Finished());
        QCOMPARE(printer.jobs.size(), 1);
        // Two collated copies of two pages come out as whole sets, 1 2 then 1 2, within a single
        // job. Without collation the order would be 1 1 2 2.
        QCOMPARE(printer.jobs.first().pages, (QVector<int>{1, 2, 1, 2}));
        QCOMPARE(OpenForms<TVKMRPStatusForm>() + OpenForms<TVKMRPPreviewForm>(), 0);
    }

    void cancelledSetupShowsNothingElse() {
        TFakePrinter printer;
        TVKMData data(printer);
        TDialogScript dialogs;
        dialogs.On("TVKMRPSetupForm", [](QWidget *window) {
            static_cast<TVKMRPSetupForm *>(window)->CancelBB->click();
        });
        QStringList log;
        RunReport(data.RepSys, QStringLiteral("Run"), Pages(1, log));
        QVERIFY(dialogs.Finished());
        // An empty log shows that the drawing function was not run at all: Cancel in the setup
        // ends the run before any page is made.
        QVERIFY(log.isEmpty());
        QVERIFY(printer.jobs.isEmpty());
        QCOMPARE(OpenForms<TVKMRPSetupForm>(), 0);
    }

    void cancelButtonDuringGenerationOpensNoPreview() {
        TFakePrinter printer;
        TVKMData data(printer);
        // Clears one flag and leaves the other setups as they are. Without the setup window the
        // run needs no scripted answer.
        data.RepSys.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        int pagesDrawn = 0;
        RunReport(data.RepSys, QStringLiteral("Run"), [&](TReportCanvas &canvas) {
            for (int page = 1; page <= 5; ++page) {
                if (page > 1)
                    canvas.NewPage();
                ++pagesDrawn;
                // Escape is sent to the status window from within the drawing of page 2, so the
                // cancel arrives in the middle of generation.
                if (page == 2)
                    for (QWidget *window : QApplication::topLevelWidgets())
                        if (auto *status = qobject_cast<TVKMRPStatusForm *>(window))
                            QTest::keyClick(status, Qt::Key_Escape);
            }
        });
        // The loop would count to 5 if it were left to finish. A count of 2 shows that drawing is
        // abandoned no later than the NewPage call for page 3, with nothing needed from the
        // drawing function itself.
        QCOMPARE(pagesDrawn, 2);
        QCOMPARE(OpenForms<TVKMRPStatusForm>() + OpenForms<TVKMRPPreviewForm>(), 0);
        // The two pages already made are dropped along with the run.
        QVERIFY(data.RepSys.Report().Pages.isEmpty());
    }

    // A job the service can no longer cancel: "Printing cancelled", and a warning that says what
    // was printed all the same.
    void cancelTheServiceCannotDoSaysWhatWasPrinted() {
        TFakePrinter printer;
        printer.service = true;
        printer.cancelRefusal = QStringLiteral("job already printing");
        TJobStatus printing;
        printing.PagesPrinted = 1;
        // The same state 1000 times over, so whichever entry is read, the job reports one page
        // printed and is not finished when Cancel comes.
        printer.jobStates.fill(printing, 1000);
        TVKMData data(printer);
        data.RepSys.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        data.RepSys.DefaultDest = rdPrinter;
        data.RepSys.JobFollow = {4000, 4000, 10};
        TMessageScript script;
        // The warning at the end is a message box that would wait for a user; the script answers
        // it with OK.
        script.Answer(mbOk);
        // This label appears only after the job has been handed over, so Cancel comes too late to
        // keep it from the service.
        TRunWatch watch(QStringLiteral("Waiting for the printer\u2026"));
        QString label;
        connect(&data.RepSys.Notices, &TReportNotices::JobMessage, [&](const QString &) {
            // The notice may come when the status window has already been freed, hence the check.
            // A later notice overwrites an earlier one, so label holds the text that was on show
            // at the last of them.
            if (watch.status)
                label = watch.status->StatusLabel->text();
        });
        QStringList log;
        RunReport(data.RepSys, QStringLiteral("Run"), Pages(2, log));
        QVERIFY(watch.clicked);
        QVERIFY(script.Finished());
        QCOMPARE(label, QStringLiteral("Printing cancelled"));
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkWarning);
        // The "1 page" comes from PagesPrinted = 1 above, not from the two pages of the report.
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("Printing cancelled, but Office Laser had already printed 1 page "
                                "of the report (job 12)."));
    }

    // Both setups say before printing what state the printer is in and why, or why nothing can
    // be printed: no printer, or no print service.
    void setupsShowThePrinterState_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("printerLabel");
        QTest::addColumn<QString>("line");
        // The state travels as an int and is cast back in the test. Qt Test requires the type
        // streamed into a row to match its column, so the enumerators have to be converted first.
        const int ready = TPrinterStatus::psReady;
        QTest::addRow("ready") << ready << ""
                               << "" << true << true << "Office Laser on lpt1"
                               << "Ready";
        QTest::addRow("printing") << int(TPrinterStatus::psPrinting) << ""
                                  << "" << true << true << "Office Laser on lpt1"
                                  << "Printing";
        QTest::addRow("stopped") << int(TPrinterStatus::psStopped) << "paper jam in tray 2"
                                 << "" << true << true << "Office Laser on lpt1"
                                 << "Stopped: paper jam in tray 2";
        // The state is ready here, yet the refusal is what must be shown: a printer that takes no
        // jobs is not reported as "Ready".
        QTest::addRow("refusing") << ready << ""
                                  << "The printer Office Laser does not accept jobs: Out of paper."
                                  << true << true << "Office Laser on lpt1"
                                  << "The printer Office Laser does not accept jobs: Out of paper.";
        QTest::addRow("no printers") << ready << ""
                                     << "" << false << true << "No printers installed!"
                                     << "No printers installed!";
        // A printer is installed in this row, but the unreachable service takes precedence in both
        // labels.
        QTest::addRow("no print service")
            << ready << ""
            << "" << true << false << "No print service"
            << "The print service is not running or cannot be reached: start it and try again.";
    }
    void setupsShowThePrinterState() {
        QFETCH(int, state);
        QFETCH(QString, reason);
        QFETCH(QString, refusal);
        QFETCH(bool, installed);
        QFETCH(bool, reachable);
        QFETCH(QString, printerLabel);
        QFETCH(QString, line);
        TFakePrinter printer;
        if (!installed)
            printer.installed.clear();
        printer.reachable = reachable;
        printer.statuses.insert(QStringLiteral("Office Laser"),
                                {TPrinterStatus::TState(state), reason});
        // Only a row with a refusal adds an entry, so the other rows run with no refusal recorded
        // for the printer.
        if (!refusal.isEmpty())
            printer.refusals.insert(QStringLiteral("Office Laser"), refusal);
        TVKMData data(printer);
        TMessageScript script;
        QString setupLine;
        QString setupLabel;
        QString printerSetupLine;
        // The setup button opens the printer setup from inside this handler, and its click returns
        // once that window has been answered by the second handler. Cancel then ends the run, so
        // no row prints anything.
        script.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setupLabel = setup->PrinterLabel->text();
            setupLine = setup->PrinterStateLabel->text();
            // The state line must lie within the group box, or it would be clipped by the frame.
            QVERIFY(setup->PrinterStateLabel->geometry().bottom() <
                    setup->GroupBox1->contentsRect().bottom());
            if (setup->SetupBB->isEnabled())
                setup->SetupBB->click();
            setup->CancelBB->click();
        });
        // Finished() is checked at the end, so an answer is scripted only in the rows where the
        // printer setup can open.
        if (installed && reachable)
            script.On("TVKMPrinterSetupForm", [&](QWidget *window) {
                auto *form = static_cast<TVKMPrinterSetupForm *>(window);
                printerSetupLine = form->StateLabel->text();
                form->CancelBB->click();
            });
        QStringList log;
        RunReport(data.RepSys, QStringLiteral("Run"), Pages(1, log));
        QVERIFY(script.Finished());
        QCOMPARE(setupLabel, printerLabel);
        QCOMPARE(setupLine, line);
        if (installed && reachable)
            QCOMPARE(printerSetupLine, line);
    }

    // A state too long for the room kept for it is never cut off below the label's edge: the
    // report setup shows what fits with "…" and the whole text as the tool tip (and the name of a
    // printer too long for its line likewise), the printer setup grows to show all of it.
    void longPrinterStatesAreNeverCut() {
        const QString name = QStringLiteral("Accounting_Department_Colour_Laser_2nd_Floor");
        const QString refusal =
            QStringLiteral("The printer %1 does not accept jobs: the paper tray is open, toner is "
                           "low and the fuser needs service before anything else can be printed.")
                .arg(name);
        TFakePrinter printer;
        printer.installed = QStringList{QStringLiteral("Office Laser"), name};
        printer.selected = name;
        printer.refusals.insert(name, refusal);
        TVKMData data(printer);
        TMessageScript script;
        // Lays out the text in the label's own font and room, wrapped at words. The rectangle
        // returned grows past the room when the text does not fit. The width is compared too,
        // because a single long word, such as the printer name here, cannot be wrapped and would
        // stick out sideways.
        const auto fits = [](const QLabel *label) {
            const QRect room = label->contentsRect();
            const QRect needed = QFontMetrics(label->font())
                                     .boundingRect(room,
                                                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap |
                                                       Qt::TextExpandTabs,
                                                   label->text());
            return needed.height() <= room.height() && needed.width() <= room.width();
        };
        bool stateFits = false;
        bool nameFits = false;
        QString stateTip;
        QString nameTip;
        QString stateShown;
        bool printerSetupFits = false;
        script.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            stateFits = fits(setup->PrinterStateLabel);
            nameFits = fits(setup->PrinterLabel);
            stateShown = setup->PrinterStateLabel->text();
            stateTip = setup->PrinterStateLabel->toolTip();
            nameTip = setup->PrinterLabel->toolTip();
            // Switched before the printer setup opens, so that it starts on the first printer and
            // the change to index 1 below is a real one. The long state then arrives in a window
            // already laid out for a short one, which has to grow.
            printer.selected = QStringLiteral("Office Laser");
            setup->SetupBB->click();
            setup->CancelBB->click();
        });
        script.On("TVKMPrinterSetupForm", [&](QWidget *window) {
            auto *form = static_cast<TVKMPrinterSetupForm *>(window);
            form->PrinterCB->setCurrentIndex(1);
            QLabel *state = form->StateLabel;
            // Layout changes take effect through later events, so the test waits for them instead
            // of measuring at once. The label must reach the height its text needs at its present
            // width, and its parent must have grown enough to hold it.
            printerSetupFits = QTest::qWaitFor([state] {
                return state->height() >= state->heightForWidth(state->width()) &&
                       state->geometry().bottom() < state->parentWidget()->contentsRect().bottom();
            });
            form->CancelBB->click();
        });
        QStringList log;
        RunReport(data.RepSys, QStringLiteral("Run"), Pages(1, log));
        QVERIFY(script.Finished());
        QVERIFY(stateFits);
        QVERIFY(nameFits);
        // The ellipsis proves that the text was shortened; fitting alone would also be true of an
        // empty label.
        QVERIFY2(stateShown.endsWith(QChar(0x2026)), qPrintable(stateShown));
        QCOMPARE(stateTip, refusal);
        QCOMPARE(nameTip, QStringLiteral("%1 on lpt1").arg(name));
        QVERIFY(printerSetupFits);
    }

    void waitForOkTurnsCancelIntoOk() {
        TFakePrinter printer;
        TVKMData data(printer);
        data.RepSys.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        data.RepSys.SystemOptions |= soWaitForOK;
        data.RepSys.DefaultDest = rdPrinter;
        QString caption;
        // Set before RunReport, which does not return until OK is pressed. The timer fires inside
        // the event loop of that wait. The caption is read before the click, as the click lets the
        // run free the window.
        QTimer::singleShot(50, [&] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *status = qobject_cast<TVKMRPStatusForm *>(window)) {
                    caption = status->CancelButton->text();
                    status->CancelButton->click();
                }
        });
        QStringList log;
        RunReport(data.RepSys, QStringLiteral("Run"), Pages(1, log));
        QCOMPARE(caption, QStringLiteral("OK"));
        // The same button that cancels a run while it is under way must not cancel here: the job
        // stays.
        QCOMPARE(printer.jobs.size(), 1);
        QCOMPARE(OpenForms<TVKMRPStatusForm>(), 0);
    }

    void statusHookDoesNothingWithoutShowStatus() {
        TFakePrinter printer;
        TVKMData data(printer);
        data.RepSys.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        data.RepSys.SystemOptions &= ~TSystemOptions(soShowStatus);
        data.RepSys.DefaultDest = rdPrinter;
        // Starts at -1, so 0 can come only from a drawing function that really ran and found no
        // status window.
        int statusWindows = -1;
        RunReport(data.RepSys, QStringLiteral("Run"),
                  [&](TReportCanvas &) { statusWindows = OpenForms<TVKMRPStatusForm>(); });
        QCOMPARE(statusWindows, 0);
    }

    // Cancel in the status window reaches the run whichever window started it: the status window
    // is that window's child, modal to it, on screen and painted before the first page is done,
    // and a Cancel clicked while page 2 is generated or printed, or while the job handed over is
    // followed, ends the run: no preview, nothing printed (pages made are dropped, a job handed
    // over is cancelled). The list window is modal, as it is in the program; its Print button is
    // disabled while the run is under way.
    void cancelReachesTheRunFromEveryWindow_data() {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<int>("dest");
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("cancelAt");
        // A list holding just -1 means that no job is expected at all. Any other list gives the
        // first pages the job must hold.
        QTest::addColumn<QVector<int>>("printed");
        QTest::addColumn<bool>("cancelledOnService");
        QTest::addColumn<QString>("bar");
        // Four rows for each starting window, eight in all, with the same expectations for both.
        for (const bool fromList : {false, true}) {
            const char *from = fromList ? "list window" : "main window";
            QTest::addRow("%s, preview, generating", from)
                << fromList << int(rdPreview) << false << "Generating page 2" << QVector<int>{-1}
                << false << "busy";
            QTest::addRow("%s, printer, generating", from)
                << fromList << int(rdPrinter) << false << "Generating page 2" << QVector<int>{-1}
                << false << "busy";
            // Cancel comes when page 2 is announced, so only page 1 is in the job and the bar
            // stands at 2 of the 28 pages that the factorial list fills.
            QTest::addRow("%s, printer, printing", from)
                << fromList << int(rdPrinter) << false << "Page 2 of " << QVector<int>{1} << false
                << "2 of 28";
            // The job is complete when it is followed, so pages 1 and 2 are just its beginning.
            // The bar is busy again because nothing is being counted.
            QTest::addRow("%s, print service, followed", from)
                << fromList << int(rdPrinter) << true << "Waiting for the printer\u2026"
                << QVector<int>{1, 2} << true << "busy";
        }
    }
    void cancelReachesTheRunFromEveryWindow() {
        QFETCH(bool, fromList);
        QFETCH(int, dest);
        QFETCH(bool, service);
        QFETCH(QString, cancelAt);
        QFETCH(QVector<int>, printed);
        QFETCH(bool, cancelledOnService);
        QFETCH(QString, bar);
        TFakePrinter printer;
        printer.service = service;
        // The job waits in the queue until it is cancelled.
        printer.jobStates.fill(TJobStatus(), 1000);
        TVKMData data(printer);
        data.RepSys.JobFollow = {4000, 4000, 10};
        QStringList told;
        connect(&data.RepSys.Notices, &TReportNotices::JobMessage,
                [&told](const QString &text) { told << text; });
        QWidget mainWindow;
        mainWindow.setWindowTitle(QStringLiteral("main"));
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // The main window is exposed and active before the run starts, since the status window's
        // parent is compared with it at the end.
        QApplication::setActiveWindow(&mainWindow);
        TDialogScript dialogs;
        dialogs.On("TVKMRPSetupForm", [dest](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            (dest == rdPrinter ? setup->PrinterRB : setup->PreviewRB)->click();
            setup->OKBB->click();
        });
        TRunWatch watch(cancelAt);
        bool previewOpened = false;
        // The preview must not open in any row. If it does, this handler notes it and closes it,
        // so the test fails instead of hanging in a modal window.
        dialogs.Always("TVKMRPPreviewForm", [&previewOpened](QWidget *preview) {
            previewOpened = true;
            preview->close();
        });
        // Kept only for comparing addresses: in the list rows the window it points to is destroyed
        // at the end of the block below.
        QWidget *owner = &mainWindow;
        if (fromList) {
            TStatListForm list(data.RepSys, &mainWindow);
            list.SetTable(lkFactorials, MaxListN, FactorialRows(MaxListN));
            owner = &list;
            // A script of its own for the list window. The click on PrintBtn carries out the whole
            // run, with setup and status windows answered by dialogs and watch, and returns when
            // it is over; only then does OK close the list and let exec return.
            TDialogScript listAnswer;
            listAnswer.On<TStatListForm>([](TStatListForm *form) {
                form->PrintBtn->click();
                form->OKBtn->click();
            });
            list.exec();
        } else {
            // Draws the same list with the same rows as the list window prints, so the page total
            // of 28 holds for both starts.
            RunReport(data.RepSys, QStringLiteral("Factorials"), [](TReportCanvas &canvas) {
                PrintFactorialList(canvas, FactorialRows(MaxListN), QStringLiteral("Factorials"));
            });
        }
        QVERIFY(dialogs.Finished());
        QVERIFY(watch.clicked);
        QVERIFY(!previewOpened);
        if (printed == QVector<int>{-1}) {
            QVERIFY(printer.jobs.isEmpty());
        } else {
            // Made so far, but never printed: not handed over, or cancelled on the service.
            QCOMPARE(printer.jobs.size(), 1);
            // Only the beginning is compared, because a followed job holds every page of the
            // report while the row names just two.
            QCOMPARE(printer.jobs.first().pages.mid(0, printed.size()), printed);
            // Both flags follow one expectation: a job stopped while printing was neither handed
            // over nor cancelled on the service, and a followed job was both.
            QCOMPARE(printer.jobs.first().handedOver, cancelledOnService);
            QCOMPARE(printer.jobs.first().cancelled, cancelledOnService);
        }
        // A cancelled print is announced exactly once; a cancelled preview run announces nothing.
        QCOMPARE(told, dest == rdPrinter ? QStringList{QStringLiteral("Printing cancelled")}
                                         : QStringList());
        QCOMPARE(data.RepSys.FollowedJobs(), 0);
        QCOMPARE(watch.barAtCancel, bar);
        QVERIFY(watch.windowModal);
        // The plain main window has no PrintBtn, so the flag would keep its initial true there.
        if (fromList)
            QVERIFY(!watch.ownerPrintEnabled);
        QVERIFY(watch.status.isNull()); // freed with its run
        QCOMPARE(watch.statusParent, owner);
        QVERIFY(watch.statusOnScreenAtFirstPage);
        QVERIFY(watch.statusInkAtFirstPage > 0);
    }

    // Print Now! in the preview has the status window of a run too: above the preview, counting
    // the pages and following the job, and its Cancel stops that print (pages made are dropped,
    // a job handed over is cancelled on the service). The next Print Now! prints again.
    void cancelReachesAPrintFromThePreview_data() {
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("cancelAt");
        QTest::addRow("printing") << false << "Page 2 of ";
        QTest::addRow("print service, followed") << true << "Waiting for the printer\u2026";
    }
    void cancelReachesAPrintFromThePreview() {
        QFETCH(bool, service);
        QFETCH(QString, cancelAt);
        TFakePrinter printer;
        printer.service = service;
        printer.jobStates.fill(TJobStatus(), 1000);
        TVKMData data(printer);
        data.RepSys.JobFollow = {4000, 4000, 10};
        QStringList told;
        connect(&data.RepSys.Notices, &TReportNotices::JobMessage,
                [&told](const QString &text) { told << text; });
        QWidget mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        QApplication::setActiveWindow(&mainWindow);
        TDialogScript dialogs;
        dialogs.On("TVKMRPSetupForm", [](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setup->PreviewRB->click();
            setup->OKBB->click();
        });
        TRunWatch watch(cancelAt);
        bool statusAbovePreview = false;
        int jobsAfterCancel = -1;
        dialogs.On("TVKMRPPreviewForm", [&](QWidget *window) {
            auto *preview = static_cast<TVKMRPPreviewForm *>(window);
            // The preview is made active first, so the status window has it as the window the
            // print starts from.
            QApplication::setActiveWindow(preview);
            // The click returns when the print is over, so the parent and the number of jobs can
            // be read on the next lines, before the second print changes them.
            preview->SBPrint->click();
            statusAbovePreview = watch.statusParent == preview;
            jobsAfterCancel = int(printer.jobs.size());
            // The next print goes through.
            printer.jobStates.clear();
            // The watch clicks Cancel only once, so this print is left alone.
            preview->SBPrint->click();
            preview->close();
        });
        RunReport(data.RepSys, QStringLiteral("Factorials"), [](TReportCanvas &canvas) {
            PrintFactorialList(canvas, FactorialRows(MaxListN), QStringLiteral("Factorials"));
        });
        QVERIFY(dialogs.Finished());
        QVERIFY(watch.clicked);
        QVERIFY(statusAbovePreview);
        QCOMPARE(jobsAfterCancel, 1);
        QCOMPARE(printer.jobs.size(), 2);
        // The first job is handed over and cancelled only in the service row. In the other row it
        // was dropped while page 2 was being printed, so both flags are false.
        QCOMPARE(printer.jobs.first().handedOver, service);
        QCOMPARE(printer.jobs.first().cancelled, service);
        QVERIFY(printer.jobs.at(1).handedOver);
        QVERIFY(!printer.jobs.at(1).cancelled);
        // Only the first notice is compared, since the second print may add its own. value(0)
        // gives an empty string when there is none, so the check fails instead of reading past the
        // end.
        QCOMPARE(told.value(0), QStringLiteral("Printing cancelled"));
        QCOMPARE(data.RepSys.FollowedJobs(), 0);
    }

    // The two waits of a run, for the OK of the status window and for a preview shown without
    // being modal, sleep between window messages instead of spinning through them.
    void waitsSleepBetweenMessages_data() {
        QTest::addColumn<bool>("preview");
        QTest::addRow("status window waits for OK") << false;
        QTest::addRow("non-modal preview waits for its closing") << true;
    }
    void waitsSleepBetweenMessages() {
        QFETCH(bool, preview);
        TFakePrinter printer;
        TVKMData data(printer);
        TReportSystem &system = data.RepSys;
        system.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        if (preview) {
            // Each row reaches one of the two waits: a preview that is not modal, or a finished
            // print that stays until OK is pressed.
            system.SystemOptions &= ~TSystemOptions(soPreviewModal);
        } else {
            system.SystemOptions |= soWaitForOK;
            system.DefaultDest = rdPrinter;
        }
        bool ended = false;
        // Leaves the run waiting for most of 300 ms, long enough for a spinning loop to show in
        // the count. The timer also ends the wait, without which RunReport would not return.
        QTimer::singleShot(300, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                // The caption must already be OK. The same button reads differently while pages
                // are still being printed, and a click then would cancel the run instead of ending
                // the wait.
                if (auto *status = qobject_cast<TVKMRPStatusForm *>(window);
                    status && status->CancelButton->text() == QStringLiteral("OK")) {
                    status->CancelButton->click();
                    ended = true;
                }
                if (auto *form = qobject_cast<TVKMRPPreviewForm *>(window);
                    form && form->isVisible()) {
                    form->SBDone->click();
                    ended = true;
                }
            }
        });
        QStringList log;
        // Made last, so that the event loop activity of setting up the test is not counted.
        const TWakeCount wakes;
        RunReport(system, QStringLiteral("Run"), Pages(1, log));
        QVERIFY(ended);
        // The limit lies far above the few wakes of a loop that sleeps and far below the thousands
        // of one that spins, so a slow machine should not decide the result.
        QVERIFY2(wakes.count < 200, qPrintable(QString::number(wakes.count)));
    }

    // Every caption of the setup window has the room it needs, in both of its modes.
    void setupCaptionsFit_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addRow("run") << false;
        QTest::addRow("from the preview") << true;
    }
    void setupCaptionsFit() {
        QFETCH(bool, fromPreview);
        TFakePrinter printer;
        TVKMData data(printer);
        // The program always runs with an application style sheet (its tool-tip style), under
        // which the captions are set in the application's own face, not the window's.
        qApp->setStyleSheet(QStringLiteral("QToolTip { color: palette(tooltip-text); }"));
        // A failed check returns from the test at once, so the guard is what puts the sheet back
        // for the tests that follow. It is declared before the window, which is therefore
        // destroyed first.
        const auto noSheet = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        // Opened without a run. The report system and the mode are set before show(), so the
        // window comes up in the mode being tested.
        TVKMRPSetupForm setup(data.Bmps);
        setup.ReportSystem = &data.RepSys;
        setup.OpenedFromPreview = fromPreview;
        setup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&setup));
        // Collects every caption that is too narrow, so that one failure names all of them with
        // the width needed and the width given.
        QStringList cut;
        for (QWidget *widget : setup.findChildren<QWidget *>()) {
            const bool caption = qobject_cast<QLabel *>(widget) ||
                                 qobject_cast<QRadioButton *>(widget) ||
                                 qobject_cast<QCheckBox *>(widget);
            // Hidden captions are passed over, as the two modes need not show the same ones. A
            // caption is cut when the width Qt asks for its text is greater than the width it has.
            if (caption && widget->isVisible() && widget->sizeHint().width() > widget->width())
                cut.append(QStringLiteral("%1 needs %2, has %3")
                               .arg(widget->objectName())
                               .arg(widget->sizeHint().width())
                               .arg(widget->width()));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void glyphLists() {
        TFakePrinter printer;
        const TVKMData data(printer);
        const TVKMDataLite lite;
        QCOMPARE(data.Bmps.Count(), DataGlyphCount);
        QCOMPARE(lite.Bmps.Count(), LiteGlyphCount);
        // An icon counts as drawn when its normal and disabled pictures differ. A fully
        // transparent picture would look the same in both modes and so would not pass.
        const auto drawn = [](const QIcon &icon) {
            if (icon.isNull())
                return false;
            const QImage normal = icon.pixmap(16, QIcon::Normal).toImage();
            const QImage disabled = icon.pixmap(16, QIcon::Disabled).toImage();
            return normal != disabled && !normal.isNull();
        };
        // Has to list every named glyph: its size is also the number of pictures expected below,
        // so a new picture without an entry here fails the count.
        const TDataGlyph dataNames[] = {TDataGlyph::Done,
                                        TDataGlyph::Preferences,
                                        TDataGlyph::Cancel,
                                        TDataGlyph::OK,
                                        TDataGlyph::PrinterSetup,
                                        TDataGlyph::Print,
                                        TDataGlyph::PrinterOptions,
                                        TDataGlyph::PrevPage,
                                        TDataGlyph::NextPage,
                                        TDataGlyph::ZoomPageWidth,
                                        TDataGlyph::ZoomWholePage,
                                        TDataGlyph::ZoomIn,
                                        TDataGlyph::ZoomOut,
                                        TDataGlyph::EnhancedDefaults,
                                        TDataGlyph::ConservativeDefaults};
        const TLiteGlyph liteNames[] = {TLiteGlyph::Exit, TLiteGlyph::Cancel, TLiteGlyph::OK,
                                        TLiteGlyph::ContextHelp, TLiteGlyph::About};
        for (const TDataGlyph name : dataNames)
            QVERIFY2(drawn(data.Glyph(name)), qPrintable(QString::number(int(name))));
        for (const TLiteGlyph name : liteNames)
            QVERIFY2(drawn(lite.Glyph(name)), qPrintable(QString::number(int(name))));
        // Only the named places hold a picture: one elsewhere is one no window can ask for.
        int dataPictures = 0;
        // Goes through all places, named or not, and adds 1 for each that holds a picture. As the
        // 15 named ones are known to be drawn, a total of 15 leaves none for any other place.
        for (int place = 0; place < data.Bmps.Count(); ++place)
            dataPictures += !data.Glyph(static_cast<TDataGlyph>(place)).isNull();
        QCOMPARE(dataPictures, int(std::size(dataNames)));
        int litePictures = 0;
        // The same for the smaller list, where 5 pictures are expected.
        for (int place = 0; place < lite.Bmps.Count(); ++place)
            litePictures += !lite.Glyph(static_cast<TLiteGlyph>(place)).isNull();
        QCOMPARE(litePictures, int(std::size(liteNames)));
        // A number that stands for no glyph gives a null icon, so a caller can test for it with
        // isNull().
        QVERIFY(data.Glyph(static_cast<TDataGlyph>(500)).isNull());
    }
};

// Supplies the program's entry point for the test class. The class with Q_OBJECT is defined in a
// .cpp, so the moc output has to be included after it, or its meta-object code would be missing at
// link time.
ZEVIRA_WIDGET_TEST_MAIN(TReportRunTest)

#include "tst_report_run.moc"
