// Printing through a real print service: the test runs a CUPS scheduler of its own (CupsServer.h)
// with queues whose device is a file, and drives the program's windows the way a user does. The
// answer report and the factorial list of N = 200 go through the report setup and the printer setup
// to a queue; the PDF the program handed to the service is read back with pdftotext and pdfinfo.
// Then what must never pass in silence: a queue that rejects jobs, a job the service stops, a job
// waiting on a stopped printer, a job held in the queue, a job that fails after the status window
// let it go, a printer that cannot be reached, Cancel before and after the job was handed over, a
// queue deleted while the program runs, a service that went away. Copies and duplex go to the
// service as job attributes, and a fresh start prints on the printer's own default sheet.
//
// The machine's own print service is never touched. Where no scheduler can be started the test
// says why, and fails when CI=true (skips otherwise).

#include "CupsServer.h"
#include "MessageScript.h"
#include "PDFMain.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMCBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMMessages.h"
#include "VKMPrinterSetup.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

template <typename T>
T *Find(QWidget *window, const char *name) {
    T *child = window->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// The report setup's Setup button, then the printer and the sheet chosen in the printer setup.
void ChoosePrinter(TDialogScript &dialogs, const QString &printer, QString *state = nullptr) {
    dialogs.On("TVKMPrinterSetupForm", [printer, state](QWidget *window) {
        auto *form = static_cast<TVKMPrinterSetupForm *>(window);
        form->PrinterCB->setCurrentIndex(form->PrinterCB->findText(printer));
        for (int size = 0; size < form->PaperCB->count(); ++size)
            if (form->PaperCB->itemData(size).value<QPageSize>().isEquivalentTo(
                    QPageSize(QPageSize::Letter)))
                form->PaperCB->setCurrentIndex(size);
        form->PortraitRB->setChecked(true);
        if (state)
            *state = form->StateLabel->text();
        form->OKBB->click();
    });
}

// The report setup's Setup button, then the printer chosen in the printer setup; its sheet and
// orientation as the printer setup offers them.
void ChoosePrinterOnly(TDialogScript &dialogs, const QString &printer) {
    dialogs.On("TVKMPrinterSetupForm", [printer](QWidget *window) {
        auto *form = static_cast<TVKMPrinterSetupForm *>(window);
        form->PrinterCB->setCurrentIndex(form->PrinterCB->findText(printer));
        form->OKBB->click();
    });
}

// Presses Cancel in the status window once its label reads CancelAt, as a user's click arrives,
// and notes whether Command could start another print at that moment.
class TCancelAt : public QObject {
public:
    TCancelAt(QString cancelAt, QAction *command)
        : m_cancelAt(std::move(cancelAt)), m_command(command) {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *status = window->findChild<QLabel *>(QStringLiteral("StatusLabel"));
                    window->objectName() == QLatin1String("VKMRPStatusForm") && status &&
                    !clicked && status->text() == m_cancelAt) {
                    clicked = true;
                    commandEnabled = m_command->isEnabled();
                    auto *button = window->findChild<QPushButton *>(QStringLiteral("CancelButton"));
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                      button->mapTo(window, button->rect().center()));
                }
        });
        m_poll.start(0);
    }
    bool clicked = false;
    bool commandEnabled = true;

private:
    QString m_cancelAt;
    QAction *m_command;
    QTimer m_poll;
};

// Answers the report setup as a user who opens Setup (answered by ChoosePrinter), picks the
// printer or the preview and presses OK; an OK the dialog refuses ends in Cancel, so that the run
// never waits for a human. PrinterOffered, when given, says whether Printer could be chosen.
// StateLine, when given, receives the printer's state as the setup shows it.
void SetupAndOk(TDialogScript &dialogs, bool preview, bool *printerOffered = nullptr,
                QString *stateLine = nullptr) {
    dialogs.On("TVKMRPSetupForm", [preview, printerOffered, stateLine](QWidget *window) {
        auto *setup = static_cast<TVKMRPSetupForm *>(window);
        setup->SetupBB->click();
        if (printerOffered)
            *printerOffered = setup->PrinterRB->isEnabled();
        if (stateLine)
            *stateLine = setup->PrinterStateLabel->text();
        (preview ? setup->PreviewRB : setup->PrinterRB)->click();
        setup->OKBB->click();
        if (setup->isVisible())
            setup->reject();
    });
}

} // namespace

class TCupsPrintTest : public QObject {
    Q_OBJECT

    TCupsServer m_server;
    std::unique_ptr<TVKMDataLite> m_dataLite;
    std::unique_ptr<TVKMData> m_data;
    QString m_printed;
    QString m_printedA4;

    int LastJob() const { return m_server.Jobs().isEmpty() ? 0 : m_server.Jobs().last().id; }

    void PrintAnswer(TPDFMainForm &form) { Find<QAction>(&form, "PrintBtn")->trigger(); }

private slots:
    void initTestCase() {
        QString why;
        if (!m_server.Start(why)) {
            const QString message = QStringLiteral("No CUPS scheduler of the test's own: ") + why;
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL(qPrintable(message));
            QSKIP(qPrintable(message));
        }
        // The program, and every CUPS tool the test runs, talk to this scheduler only.
        qputenv("CUPS_SERVER", m_server.Socket().toUtf8());
        m_printed = m_server.Path("out") + QStringLiteral("/printed.pdf");
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraPDF"), m_printed));
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraRefuse"),
                                  m_server.Path("out") + QStringLiteral("/refused.pdf")));
        QVERIFY(m_server.Admin(QStringLiteral("cupsreject"),
                               {QStringLiteral("-r"), QStringLiteral("Out of paper"),
                                QStringLiteral("ZeviraRefuse")}));
        // A device the scheduler cannot open: the job is given up.
        QVERIFY(m_server.AddQueue(
            QStringLiteral("ZeviraBroken"),
            m_server.Path("missing") + QStringLiteral("/broken.pdf"),
            {QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job")}));
        // A queue that takes jobs but does not print them.
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraStopped"),
                                  m_server.Path("out") + QStringLiteral("/stopped.pdf")));
        QVERIFY(m_server.Admin(
            QStringLiteral("cupsdisable"),
            {QStringLiteral("-r"), QStringLiteral("Paper jam"), QStringLiteral("ZeviraStopped")}));
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraGone"),
                                  m_server.Path("out") + QStringLiteral("/gone.pdf")));
        // A queue that holds every job until someone releases it.
        QVERIFY(m_server.AddQueue(
            QStringLiteral("ZeviraHold"), m_server.Path("out") + QStringLiteral("/held.pdf"),
            {QStringLiteral("-o"), QStringLiteral("job-hold-until-default=indefinite")}));
        // A printer nobody answers for: the job waits for it.
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraAway"),
                                  QStringLiteral("socket://127.0.0.1:9"), QueueDriver()));
        // A job that fails a while after it was taken.
        const QString late = m_server.AddFilter(
            QStringLiteral("latefail"), "sleep 2\necho 'ERROR: The fuser is cold' >&2\nexit 1\n");
        QVERIFY(m_server.AddQueue(
            QStringLiteral("ZeviraLate"),
            QStringLiteral("file://") + m_server.Path("out") + QStringLiteral("/late.pdf"),
            QueueDriver("Letter", true, late.toUtf8()),
            {QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job")}));
        // A4 by default, one-sided only.
        m_printedA4 = m_server.Path("out") + QStringLiteral("/a4.pdf");
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraA4"),
                                  QStringLiteral("file://") + m_printedA4,
                                  QueueDriver("A4", false)));
        // The program starts on the service's default printer, a Letter queue.
        QVERIFY(m_server.Admin(QStringLiteral("lpadmin"),
                               {QStringLiteral("-d"), QStringLiteral("ZeviraPDF")}));
        m_dataLite = std::make_unique<TVKMDataLite>();
        m_data = std::make_unique<TVKMData>();
    }
    void init() {
        TWidgetTestFixture::FreshSettings();
        // Short enough for a test, long enough for a file queue to print.
        m_data->RepSys.JobFollow = {2000, 20000, 50};
    }

    void cleanupTestCase() {
        m_data.reset();
        m_dataLite.reset();
        m_server.Stop();
    }

    // The answer report through the report setup and the printer setup to the PDF queue.
    void answerReportReachesTheQueue() {
        TMessageScript script;
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Find<QComboBox>(&form, "PDFType")->setCurrentIndex(0);
        Find<QWidget>(&form, "PDFRange")->findChildren<QAbstractButton *>().at(1)->click();
        Find<TVKMEdit3>(&form, "Mean")->SetText(QStringLiteral("0"));
        Find<TVKMEdit3>(&form, "SDev")->SetText(QStringLiteral("1"));
        Find<TVKMEdit3>(&form, "A")->SetText(QStringLiteral("1"));
        QString state;
        bool printerOffered = false;
        SetupAndOk(script, false, &printerOffered);
        ChoosePrinter(script, QStringLiteral("ZeviraPDF"), &state);
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(state, QStringLiteral("Ready"));
        QVERIFY(printerOffered);
        QCOMPARE(script.Messages().size(), 0);
        // The service printed it, and the main window says so.
        QCOMPARE(m_server.Jobs().last().state, IPP_JSTATE_COMPLETED);
        QCOMPARE(form.statusBar()->currentMessage(),
                 QStringLiteral("Sent to ZeviraPDF (job %1, 1 page)").arg(LastJob()));

        QVERIFY2(QFile::exists(m_printed), qPrintable(m_server.Log()));
        // The job carries the report's title as its name, and the sheet and sides chosen.
        QVERIFY2(m_server.PageLog().endsWith(QLatin1String(" PDF Details Letter one-sided")),
                 qPrintable(m_server.PageLog()));
        QCOMPARE(PdfInfo(m_printed, "Pages"), QStringLiteral("1"));
        QVERIFY(PdfInfo(m_printed, "Page size").startsWith(QLatin1String("612 x 792 pts")));
        QCOMPARE(PdfInfo(m_printed, "Title"), QStringLiteral("PDF Details"));
        const QStringList lines = PdfLines(m_printed);
        QCOMPARE(lines.first(), QStringLiteral("VKM Probability Distribution Function Analysis"));
        // The fields' texts as the window shows them once Calculate has read them, the signs
        // through the symbol face.
        QCOMPARE(lines.mid(1, 7),
                 QStringList({QStringLiteral("Distribution Type: Normal Distribution"),
                              QStringLiteral("Range: P (X < A)"),
                              QStringLiteral("Mean (\u03bc): 0.0000000"),
                              QStringLiteral("Standard Deviation (\u03c3): 1.0000000"),
                              QStringLiteral("A: 1.0000000"), QStringLiteral("Result"),
                              QStringLiteral("Probability: 0.8413447")}));
        QVERIFY(lines.last().contains(QLatin1String("Printed by")));
        QVERIFY(lines.last().endsWith(QLatin1String("Page 1.")));
        // The queue's 0.6 inch left border reaches the frame: the body starts 0.61 inch in.
        QVERIFY(qAbs(WordLeft(m_printed, QStringLiteral("Range:")) - 0.61 * 72) < 1);
        QVERIFY(qAbs(WordLeft(m_printed, QStringLiteral("Result")) - 0.61 * 72) < 1);
    }

    // A list of several pages: every page of the generated report, with its frame and rows,
    // is in the PDF the queue received, once: the two collated two-sided copies are the service's
    // to make, so that each starts on a sheet of its own.
    void factorialListReachesTheQueue() {
        QFile::remove(m_printed);
        TMessageScript script;
        script.On("TStatListForm", [](QWidget *window) {
            Find<QPushButton>(window, "PrintBtn")->click();
            static_cast<QDialog *>(window)->accept();
        });
        QString label;
        script.On("TVKMRPSetupForm", [&label](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            label = setup->PrinterLabel->text();
            setup->PrinterRB->click();
            setup->CopiesED->SetText(QStringLiteral("2"));
            setup->CollateCK->setChecked(true);
            setup->DuplexCK->setChecked(true);
            setup->OKBB->click();
            if (setup->isVisible()) // OK refused: the run must not wait for a human
                setup->reject();
        });
        ShowFactorialList(m_data->RepSys, 200);
        m_data->RepSys.SystemPrinter.Copies = 1;
        m_data->RepSys.SystemPrinter.Collate = false;
        m_data->RepSys.SystemPrinter.Duplex = false;
        const QMap<QString, QString> job = m_server.JobAttributes(LastJob());
        QCOMPARE(job.value(QStringLiteral("copies")), QStringLiteral("2"));
        QCOMPARE(job.value(QStringLiteral("multiple-document-handling")),
                 QStringLiteral("separate-documents-collated-copies"));
        QCOMPARE(job.value(QStringLiteral("sides")), QStringLiteral("two-sided-long-edge"));
        QVERIFY(script.Finished());
        QCOMPARE(label, QStringLiteral("ZeviraPDF on local"));
        QCOMPARE(script.Messages().size(), 0);

        const TReport &report = m_data->RepSys.Report();
        const int pages = int(report.Pages.size());
        QVERIFY(pages > 1);
        QVERIFY2(QFile::exists(m_printed), qPrintable(m_server.Log()));
        QCOMPARE(PdfInfo(m_printed, "Pages"), QString::number(pages));
        QCOMPARE(PdfInfo(m_printed, "Title"), QStringLiteral("Factorials"));
        QVERIFY2(
            m_server.PageLog().endsWith(QLatin1String(" Factorials Letter two-sided-long-edge")),
            qPrintable(m_server.PageLog()));
        int rows = 0;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PdfLines(m_printed, page);
            QCOMPARE(lines.first(), QStringLiteral("Factorials up to N = 200"));
            QCOMPARE(lines.at(1), QStringLiteral("Value Factorials"));
            QVERIFY(lines.last().endsWith(QStringLiteral("Page %1.").arg(page)));
            // Every row the report drew on this page, as value and factorial.
            for (const TReportItem &item : report.Pages.at(page - 1).Items)
                if (item.Kind == TReportItem::ikText && !item.Font.Bold &&
                    item.Text.contains(QRegularExpression(QStringLiteral("^[0-9.E]+$"))))
                    QVERIFY2(lines.join(QLatin1Char(' ')).contains(item.Text),
                             qPrintable(item.Text));
            rows += int(lines.size()) - 3;
        }
        QCOMPARE(rows, 201);
        QVERIFY(PdfLines(m_printed).contains(QStringLiteral("19 121645100408832000")));
    }

    // A queue that rejects jobs: before anything is generated, an error box with the printer's
    // name and the reason, and the setup stays open.
    void rejectingQueueIsAnError() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        QString state;
        bool stayedOpen = false;
        script.On("TVKMRPSetupForm", [&stayedOpen](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setup->SetupBB->click();
            setup->PrinterRB->click();
            setup->OKBB->click();
            stayedOpen = setup->isVisible();
            setup->CancelBB->click();
        });
        ChoosePrinter(script, QStringLiteral("ZeviraRefuse"), &state);
        PrintAnswer(form);
        QVERIFY(script.Finished());
        const QString refusal =
            QStringLiteral("The printer ZeviraRefuse does not accept jobs: Out of paper.");
        QCOMPARE(state, refusal);
        QVERIFY(stayedOpen);
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, refusal);
        QVERIFY(!QFile::exists(m_server.Path("out") + QStringLiteral("/refused.pdf")));
    }

    // A job the service takes and then stops (its device cannot be opened) is an error box.
    void jobStoppedByTheServiceIsAnError() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        SetupAndOk(script, false);
        ChoosePrinter(script, QStringLiteral("ZeviraBroken"));
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QVERIFY2(script.Messages().first().text.startsWith(
                     QLatin1String("The printer ZeviraBroken stopped the report: ")),
                 qPrintable(script.Messages().first().text));
    }

    // A job queued on a stopped printer: once the program stops following it, it says that the
    // report waits and why, rather than leave the user waiting for pages.
    // Both setups show that the printer has stopped, and why, before anything is printed.
    void jobOnAStoppedPrinterIsReported() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        QString setupState;
        QString printerState;
        SetupAndOk(script, false, nullptr, &setupState);
        ChoosePrinter(script, QStringLiteral("ZeviraStopped"), &printerState);
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(printerState, QStringLiteral("Stopped: Paper jam"));
        QCOMPARE(setupState, QStringLiteral("Stopped: Paper jam"));
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The report waits on the printer ZeviraStopped, which has stopped: "
                                "Paper jam."));
    }

    // A job the queue holds is no failure: a warning says it waits there.
    void heldJobIsAWarning() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        SetupAndOk(script, false);
        ChoosePrinter(script, QStringLiteral("ZeviraHold"));
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkWarning);
        QVERIFY2(script.Messages().first().text.startsWith(
                     QStringLiteral("The report (job %1) waits in the queue of ZeviraHold: it is "
                                    "held (")
                         .arg(LastJob())),
                 qPrintable(script.Messages().first().text));
        QCOMPARE(m_server.Jobs().last().state, IPP_JSTATE_HELD);
        QVERIFY(m_server.Admin(QStringLiteral("cancel"), {QString::number(LastJob())}));
    }

    // Cancel means nothing is printed: pressed while the pages are made, the job never reaches
    // the service; pressed while the job waits in the queue of a stopped printer, the service
    // cancels it. Either way the main window says "Printing cancelled"; its print command waits
    // for the end of the run.
    void cancelPrintsNothing_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("cancelAt");
        QTest::addColumn<bool>("handedOver");
        QTest::addRow("while the pages are made") << "ZeviraPDF"
                                                  << "Page 1 of 1" << false;
        QTest::addRow("while the job is followed") << "ZeviraStopped"
                                                   << "Waiting for the printer\u2026" << true;
    }
    void cancelPrintsNothing() {
        QFETCH(QString, printer);
        QFETCH(QString, cancelAt);
        QFETCH(bool, handedOver);
        QFile::remove(m_printed);
        const int before = LastJob();
        TMessageScript script;
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SetupAndOk(script, false);
        ChoosePrinter(script, printer);
        const TCancelAt cancel(cancelAt, Find<QAction>(&form, "PrintBtn"));
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QVERIFY(cancel.clicked);
        // No second print could start meanwhile; now one can.
        QVERIFY(!cancel.commandEnabled);
        QVERIFY(Find<QAction>(&form, "PrintBtn")->isEnabled());
        QCOMPARE(script.Messages().size(), 0);
        QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Printing cancelled"));
        if (handedOver) {
            QCOMPARE(LastJob(), before + 1);
            QCOMPARE(m_server.Jobs().last().printer, printer);
            QCOMPARE(m_server.Jobs().last().state, IPP_JSTATE_CANCELED);
        } else {
            QCOMPARE(LastJob(), before);
        }
        QVERIFY(!QFile::exists(m_printed));
        QCOMPARE(m_data->RepSys.FollowedJobs(), 0);
    }

    // A job that fails after the status window let it go still gets its error box, and one that
    // waits for a printer nobody answers for says so once it has been followed long enough.
    void outcomeAfterTheFollowWindowIsReported_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<int>("watchMs");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // Watched long enough for the failure to come, however slow the machine.
        QTest::addRow("fails later")
            << "ZeviraLate" << 30000 << int(mkError)
            << "The printer ZeviraLate stopped the report: The fuser is cold.";
        QTest::addRow("unreachable printer")
            << "ZeviraAway" << 3000 << int(mkWarning)
            << "The report for ZeviraAway (job %1) is still waiting: the printer may not exist or "
               "is unavailable.";
    }
    void outcomeAfterTheFollowWindowIsReported() {
        QFETCH(QString, printer);
        QFETCH(int, watchMs);
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_data->RepSys.JobFollow = {300, watchMs, 50};
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        SetupAndOk(script, false);
        ChoosePrinter(script, printer);
        PrintAnswer(form);
        const int job = LastJob();
        // The run is over, the job is followed in the background, and nothing is claimed yet.
        QCOMPARE(script.Messages().size(), 0);
        QCOMPARE(m_data->RepSys.FollowedJobs(), 1);
        QVERIFY(Find<QAction>(&form, "PrintBtn")->isEnabled());
        QCOMPARE(form.statusBar()->currentMessage(),
                 QStringLiteral("Sent to %1 (job %2, 1 page): waiting for the printer")
                     .arg(printer)
                     .arg(job));
        QTRY_COMPARE_WITH_TIMEOUT(script.Messages().size(), 1, 40000);
        QVERIFY(script.Finished());
        QCOMPARE(int(script.Messages().first().kind), kind);
        if (message.contains(QLatin1String("%1")))
            message = message.arg(job);
        QVERIFY2(script.Messages().first().text.startsWith(message),
                 qPrintable(script.Messages().first().text));
        QCOMPARE(m_data->RepSys.FollowedJobs(), 0);
        m_server.Admin(QStringLiteral("cancel"), {QString::number(job)}, &message);
    }

    // After start the program prints on the default printer's own sheet (US Letter), and another
    // printer chosen without choosing a sheet prints on its own (A4); duplex is offered only where
    // the printer prints two-sided.
    void printersOwnDefaultPaper() {
        TVKMData data;
        data.RepSys.JobFollow = m_data->RepSys.JobFollow;
        TMessageScript script;
        TPDFMainForm form(*m_dataLite, data);
        form.show();
        QFile::remove(m_printed);
        QFile::remove(m_printedA4);
        bool duplexOffered = false;
        script.On("TVKMRPSetupForm", [&duplexOffered](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            duplexOffered = setup->DuplexCK->isEnabled();
            setup->PrinterRB->click();
            setup->OKBB->click();
        });
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QVERIFY(duplexOffered);
        QVERIFY2(QFile::exists(m_printed), qPrintable(m_server.Log()));
        QVERIFY2(m_server.PageLog().endsWith(QLatin1String(" PDF Details Letter one-sided")),
                 qPrintable(m_server.PageLog()));
        QVERIFY(PdfInfo(m_printed, "Page size").startsWith(QLatin1String("612 x 792 pts")));

        bool duplexOfferedOnA4 = true;
        script.On("TVKMRPSetupForm", [&duplexOfferedOnA4](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setup->SetupBB->click();
            duplexOfferedOnA4 = setup->DuplexCK->isEnabled();
            setup->PrinterRB->click();
            setup->OKBB->click();
        });
        ChoosePrinterOnly(script, QStringLiteral("ZeviraA4"));
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QVERIFY(!duplexOfferedOnA4);
        QCOMPARE(script.Messages().size(), 0);
        QVERIFY2(QFile::exists(m_printedA4), qPrintable(m_server.Log()));
        QVERIFY(PdfInfo(m_printedA4, "Page size").startsWith(QLatin1String("595 x 842 pts")));
    }

    // A queue deleted while the program runs: the setup dialog says so and leaves the preview.
    void deletedQueueShowsInTheSetup() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        {
            TDialogScript dialogs;
            QString chosen;
            // Cancel would put the printer back: the choice is confirmed with the preview.
            dialogs.On("TVKMRPSetupForm", [&chosen](QWidget *window) {
                auto *setup = static_cast<TVKMRPSetupForm *>(window);
                setup->SetupBB->click();
                chosen = setup->PrinterLabel->text() + QLatin1Char('|') +
                         setup->PrinterStateLabel->text();
                setup->PreviewRB->click();
                setup->OKBB->click();
            });
            ChoosePrinter(dialogs, QStringLiteral("ZeviraGone"));
            dialogs.On("TVKMRPPreviewForm", [](QWidget *window) {
                static_cast<TVKMRPPreviewForm *>(window)->SBDone->click();
            });
            PrintAnswer(form);
            QVERIFY(dialogs.Finished());
            QCOMPARE(chosen, QStringLiteral("ZeviraGone on local|Ready"));
        }
        QVERIFY(m_server.Admin(QStringLiteral("lpadmin"),
                               {QStringLiteral("-x"), QStringLiteral("ZeviraGone")}));
        QString label;
        bool printerOffered = true;
        script.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            label =
                setup->PrinterLabel->text() + QLatin1Char('|') + setup->PrinterStateLabel->text();
            printerOffered = setup->PrinterRB->isEnabled();
            setup->CancelBB->click();
        });
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(label, QStringLiteral("ZeviraGone is not installed|The printer ZeviraGone is no "
                                       "longer installed: choose another."));
        QVERIFY(!printerOffered);
        // What a print to it would say.
        QCOMPARE(m_data->RepSys.Printer().Refusal(QStringLiteral("ZeviraGone")),
                 QStringLiteral("The printer ZeviraGone is no longer installed: choose another."));
        m_data->RepSys.Printer().SelectPrinter(QStringLiteral("ZeviraPDF"));
        QCOMPARE(script.Messages().size(), 1);
        QVERIFY2(script.Messages().first().text.startsWith(
                     QLatin1String("Invalid Printer - ZeviraGone on ")),
                 qPrintable(script.Messages().first().text));
    }

    // The service stops while the pages are made: the job cannot be handed over, and the error
    // says why instead of naming a missing socket file. A print with no printer chosen says so.
    void serviceStoppedWhilePagesAreMade() {
        TMessageScript script;
        script.Answer(mbOk);
        SetupAndOk(script, false);
        ChoosePrinter(script, QStringLiteral("ZeviraPDF"));
        // As a command of the program runs it: an error ends in the error box.
        RunCommand([this] {
            RunReport(m_data->RepSys, QStringLiteral("Stopping"), [this](TReportCanvas &canvas) {
                m_server.Stop();
                PrintPageFrame(canvas, QStringLiteral("Stopping"));
            });
        });
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The print service is not running or cannot be reached: start it "
                                "and try again."));
        QString why;
        QVERIFY2(m_server.Start(why), qPrintable(why));
        const TQtPrinterDevice device;
        QCOMPARE(device.Refusal(QString()),
                 QStringLiteral("No printer is chosen: choose one with Setup."));
    }

    // The service stops while the preview is open: printing from it is an error box that says so,
    // and the next setup says it too instead of claiming that no printer is installed.
    void stoppedServiceIsAnError() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        SetupAndOk(script, true);
        ChoosePrinter(script, QStringLiteral("ZeviraPDF"));
        script.On("TVKMRPPreviewForm", [this](QWidget *window) {
            m_server.Stop();
            Find<QAction>(window, "PrintItem")->trigger();
            window->close();
        });
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The print service is not running or cannot be reached: start it "
                                "and try again."));
        QString label;
        script.On("TVKMRPSetupForm", [&label](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            label =
                setup->PrinterLabel->text() + QLatin1Char('|') + setup->PrinterStateLabel->text();
            setup->CancelBB->click();
        });
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(label, QStringLiteral("No print service|The print service is not running or "
                                       "cannot be reached: start it and try again."));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TCupsPrintTest)

#include "tst_cups_print.moc"
