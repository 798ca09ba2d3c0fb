// Printing through a real print service: the test runs a CUPS scheduler of its own (its own
// configuration, spool, cache, state and log folders in a temporary folder, reached through a
// socket that CUPS_SERVER names) with queues whose device is a file, and drives the program's
// windows the way a user does. The answer report and the factorial list of N = 200 go through the
// report setup and the printer setup to a queue; the PDF the program handed to the service is
// read back with pdftotext and pdfinfo. Then what must never pass in silence: a queue that rejects
// jobs, a job the service stops, a job waiting on a stopped printer, a queue deleted while the
// program runs, a service that went away.
//
// The machine's own print service is never touched. Where no scheduler can be started the test
// says why, and fails when CI=true (skips otherwise).

#include "MessageScript.h"
#include "PDFMain.h"
#include "StatList.h"
#include "VKMCBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include <memory>

namespace {

// A driver that says the queue takes PDF as it is: the one filter copies the document to the
// device, so the queue's file holds exactly what the program sent. US Letter with a 0.6 inch
// unprintable border on the left, A4 beside it.
const char *const QueueDriver = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZEVPDF.PPD"
*Manufacturer: "ZEVIRA"
*Product: "(Test PDF Queue)"
*ModelName: "ZEVIRA Test PDF Queue"
*ShortNickName: "ZEVIRA Test PDF Queue"
*NickName: "ZEVIRA Test PDF Queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "43.2 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";

QString Tool(const QString &name) {
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(
        name,
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")});
}

bool WriteFile(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Runs a program to its end; its exit code, its output (both channels) in output.
int Run(const QString &program, const QStringList &arguments, QString *output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The scheduler of the test, in a folder of its own.
class TCupsServer {
public:
    ~TCupsServer() { Stop(); }

    // Starts cupsd; false with the reason in why when it cannot run here.
    bool Start(QString &why) {
        for (const char *name :
             {"cupsd", "lpadmin", "cupsreject", "cupsdisable", "lpstat", "pdftotext", "pdfinfo"})
            if (Tool(QString::fromLatin1(name)).isEmpty()) {
                why = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(name));
                return false;
            }
        if (!m_dir.isValid()) {
            why = m_dir.errorString();
            return false;
        }
        // The scheduler runs filters and writes the queues' files as its own user, not as root.
        const bool root = geteuid() == 0;
        QDir dir(m_dir.path());
        for (const char *folder : {"conf", "spool/tmp", "cache", "state", "log", "out"})
            dir.mkpath(QString::fromLatin1(folder));
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(m_dir.path(), open);
        QFile::setPermissions(Path("out"), open | QFile::WriteGroup | QFile::WriteOther);

        const QString conf =
            QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                           "DefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                           "  </Limit>\n</Policy>\n")
                .arg(Socket());
        QString files =
            QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %2\n"
                           "TempDir %3\nCacheDir %4\nStateDir %5\nErrorLog %6\n"
                           "AccessLog %7\nPageLog %8\n")
                .arg(Path("conf"), Path("spool"), Path("spool/tmp"), Path("cache"), Path("state"),
                     Path("log/error_log"), Path("log/access_log"), Path("log/page_log"));
        if (root)
            files += QStringLiteral("User lp\nGroup lp\n");
        if (!WriteFile(Path("conf/cupsd.conf"), conf.toUtf8()) ||
            !WriteFile(Path("conf/cups-files.conf"), files.toUtf8()) ||
            !WriteFile(Path("zevira.ppd"), QByteArray(QueueDriver))) {
            why = QStringLiteral("cannot write the configuration into %1").arg(m_dir.path());
            return false;
        }

        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // Should the test die before it stops the scheduler, the scheduler dies with it.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start(Tool(QStringLiteral("cupsd")),
                      {QStringLiteral("-f"), QStringLiteral("-c"), Path("conf/cupsd.conf"),
                       QStringLiteral("-s"), Path("conf/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000)) {
            why = QStringLiteral("cupsd does not start: %1").arg(m_cupsd.errorString());
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        QString state;
        while (waited.elapsed() < 20000) {
            if (m_cupsd.state() == QProcess::NotRunning) {
                why = QStringLiteral("cupsd ended: %1 %2")
                          .arg(QString::fromUtf8(m_cupsd.readAll()), Log());
                return false;
            }
            if (Admin(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &state) &&
                state.contains(QLatin1String("is running")))
                return true;
            QTest::qWait(100);
        }
        why = QStringLiteral("cupsd does not answer on %1: %2").arg(Socket(), Log());
        return false;
    }

    void Stop() {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished();
        }
    }

    // Runs an administration tool of CUPS against this scheduler.
    bool Admin(const QString &tool, const QStringList &arguments, QString *output = nullptr) {
        QString said;
        const bool done =
            Run(Tool(tool), QStringList{QStringLiteral("-h"), Socket()} + arguments, &said) == 0;
        if (output)
            *output = said;
        else if (!done)
            qWarning("%s %s: %s", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))),
                     qPrintable(said));
        return done;
    }

    // A queue with the test's driver whose device is a file.
    bool AddQueue(const QString &name, const QString &deviceFile, const QStringList &more = {}) {
        return Admin(QStringLiteral("lpadmin"),
                     QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"),
                                 QStringLiteral("-v"), QStringLiteral("file://") + deviceFile,
                                 QStringLiteral("-P"), Path("zevira.ppd")} +
                         more);
    }

    // The scheduler's record of the last job that ended: "... job-name media sides".
    QString PageLog() const {
        QFile log(Path("log/page_log"));
        if (!log.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(log.readAll()).trimmed().split(QLatin1Char('\n')).last();
    }

    QString Socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString Log() const {
        QFile log(Path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000))
                                             : QString();
    }

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/zevira-cups-XXXXXX")};
    QProcess m_cupsd;
};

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

// Answers the report setup as a user who opens Setup (answered by ChoosePrinter), picks the
// printer or the preview and presses OK; an OK the dialog refuses ends in Cancel, so that the run
// never waits for a human. PrinterOffered, when given, says whether Printer could be chosen.
void SetupAndOk(TDialogScript &dialogs, bool preview, bool *printerOffered = nullptr) {
    dialogs.On("TVKMRPSetupForm", [preview, printerOffered](QWidget *window) {
        auto *setup = static_cast<TVKMRPSetupForm *>(window);
        setup->SetupBB->click();
        if (printerOffered)
            *printerOffered = setup->PrinterRB->isEnabled();
        (preview ? setup->PreviewRB : setup->PrinterRB)->click();
        setup->OKBB->click();
        if (setup->isVisible())
            setup->reject();
    });
}

// The text of one page of a PDF (all pages for page 0), blanks run together, line by line.
QStringList PdfLines(const QString &file, int page = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QString text;
    Run(Tool(QStringLiteral("pdftotext")), arguments << file << QStringLiteral("-"), &text);
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

QString PdfInfo(const QString &file, const char *field) {
    QString info;
    Run(Tool(QStringLiteral("pdfinfo")), {file}, &info);
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// Where the first word Word starts on the first page, in points from the left edge.
double WordLeft(const QString &file, const QString &word) {
    QString boxes;
    Run(Tool(QStringLiteral("pdftotext")),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), file, QStringLiteral("-")},
        &boxes);
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
    const QRegularExpressionMatch match = box.match(boxes);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

} // namespace

class TCupsPrintTest : public QObject {
    Q_OBJECT

    TCupsServer m_server;
    std::unique_ptr<TVKMDataLite> m_dataLite;
    std::unique_ptr<TVKMData> m_data;
    QString m_printed;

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
        m_dataLite = std::make_unique<TVKMDataLite>();
        m_data = std::make_unique<TVKMData>();
    }
    void init() { TWidgetTestFixture::FreshSettings(); }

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
        QCOMPARE(state, QStringLiteral("Takes jobs."));
        QVERIFY(printerOffered);
        QCOMPARE(script.Messages().size(), 0);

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
    // is in the PDF the queue received.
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
            setup->DuplexCK->setChecked(true);
            setup->OKBB->click();
            if (setup->isVisible()) // OK refused: the run must not wait for a human
                setup->reject();
        });
        ShowFactorialList(m_data->RepSys, 200);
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
    void jobOnAStoppedPrinterIsReported() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(*m_dataLite, *m_data);
        form.show();
        SetupAndOk(script, false);
        ChoosePrinter(script, QStringLiteral("ZeviraStopped"));
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The report waits on the printer ZeviraStopped, which has stopped: "
                                "Paper jam."));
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
            dialogs.On("TVKMRPSetupForm", [&chosen](QWidget *window) {
                auto *setup = static_cast<TVKMRPSetupForm *>(window);
                setup->SetupBB->click();
                chosen = setup->PrinterLabel->text();
                setup->CancelBB->click();
            });
            ChoosePrinter(dialogs, QStringLiteral("ZeviraGone"));
            PrintAnswer(form);
            QVERIFY(dialogs.Finished());
            QCOMPARE(chosen, QStringLiteral("ZeviraGone on local"));
        }
        QVERIFY(m_server.Admin(QStringLiteral("lpadmin"),
                               {QStringLiteral("-x"), QStringLiteral("ZeviraGone")}));
        QString label;
        bool printerOffered = true;
        script.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            label = setup->PrinterLabel->text();
            printerOffered = setup->PrinterRB->isEnabled();
            setup->CancelBB->click();
        });
        PrintAnswer(form);
        QVERIFY(script.Finished());
        QCOMPARE(label, QStringLiteral("ZeviraGone is not installed"));
        QVERIFY(!printerOffered);
        m_data->RepSys.Printer().SelectPrinter(QStringLiteral("ZeviraPDF"));
        QCOMPARE(script.Messages().size(), 1);
        QVERIFY2(script.Messages().first().text.startsWith(
                     QLatin1String("Invalid Printer - ZeviraGone on ")),
                 qPrintable(script.Messages().first().text));
    }

    // The service stops while the preview is open: printing from it is an error box.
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
        QVERIFY2(script.Messages().first().text.startsWith(
                     QLatin1String("The printer ZeviraPDF cannot be reached: ")),
                 qPrintable(script.Messages().first().text));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TCupsPrintTest)

#include "tst_cups_print.moc"
