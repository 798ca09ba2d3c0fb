// Saving reports as PDF files through the program's own windows, where there is no printer to
// print on: a print service of the test's own (CupsServer.h) with no queue at all, then with a
// queue and the service stopped. The answer report goes from the main window (Ctrl+P) through the
// report setup's File destination; the factorial list goes through the preview's "Save as PDF…".
// The files are read back with pdftotext and pdfinfo, never through the program's own code.
//
// Where no scheduler can be started, the service is one that does not answer, which is what a
// machine without a print service looks like; the test says so.

#include "CupsServer.h"
#include "MessageScript.h"
#include "PDFMain.h"
#include "SaveDialog.h"
#include "StatList.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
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

// The sheet a PDF page has, in points, as pdfinfo reads it ("595.276 x 841.89 pts (A4)").
QSizeF PdfPageSize(const QString &file) {
    const QStringList size = PdfInfo(file, "Page size").split(QLatin1Char(' '));
    return size.size() >= 3 ? QSizeF(size.at(0).toDouble(), size.at(2).toDouble()) : QSizeF();
}

} // namespace

class TReportPdfTest : public QObject {
    Q_OBJECT

    TCupsServer m_server;
    bool m_serverRuns = false;
    QTemporaryDir m_files;
    std::unique_ptr<TVKMDataLite> m_dataLite;

    // The report setup as a user who saves the report: File, OK, and the file typed into the
    // save dialog that OK opens. What the setup showed is kept.
    struct TSetupSeen {
        QString printerLabel;
        bool printerOffered = true;
        bool fileOffered = false;
    };
    void SaveFromSetup(TDialogScript &dialogs, const QString &file, TSetupSeen &seen) {
        dialogs.On<TVKMRPSetupForm>([&seen](TVKMRPSetupForm *setup) {
            seen.printerLabel = setup->PrinterLabel->text();
            seen.printerOffered = setup->PrinterRB->isEnabled();
            seen.fileOffered = setup->FileRB->isEnabled();
            setup->FileRB->click();
            setup->OKBB->click();
            if (setup->isVisible()) // OK refused: the run must not wait for a human
                setup->reject();
        });
        dialogs.On<QFileDialog>([file](QFileDialog *dialog) { TypeFileName(dialog, file); });
    }

    // The answer of the normal distribution, range type 1, mean 0, sd 1, A 1, saved from the
    // main window: Ctrl+P, then the report setup.
    void SaveAnswer(TVKMData &data, TDialogScript &dialogs, const QString &file, TSetupSeen &seen) {
        TPDFMainForm form(*m_dataLite, data);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Find<QComboBox>(&form, "PDFType")->setCurrentIndex(0);
        Find<QWidget>(&form, "PDFRange")->findChildren<QAbstractButton *>().at(1)->click();
        Find<TVKMEdit3>(&form, "Mean")->SetText(QStringLiteral("0"));
        Find<TVKMEdit3>(&form, "SDev")->SetText(QStringLiteral("1"));
        Find<TVKMEdit3>(&form, "A")->SetText(QStringLiteral("1"));
        SaveFromSetup(dialogs, file, seen);
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    }

    // The answer page as pdftotext reads it.
    static void CheckAnswerPdf(const QString &file, const TReportSystem &system) {
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(PdfInfo(file, "Pages"), QStringLiteral("1"));
        QCOMPARE(PdfInfo(file, "Title"), QStringLiteral("PDF Details"));
        // The sheet the report was laid out on.
        const QSizeF sheet = PdfPageSize(file);
        QVERIFY2(qAbs(sheet.width() - system.Report().PageSize.width() * 72) < 1 &&
                     qAbs(sheet.height() - system.Report().PageSize.height() * 72) < 1,
                 qPrintable(PdfInfo(file, "Page size")));
        const QStringList lines = PdfLines(file);
        QCOMPARE(lines.first(), QStringLiteral("VKM Probability Distribution Function Analysis"));
        QCOMPARE(lines.mid(1, 7),
                 QStringList({QStringLiteral("Distribution Type: Normal Distribution"),
                              QStringLiteral("Range: P (X < A)"),
                              QStringLiteral("Mean (\u03bc): 0.0000000"),
                              QStringLiteral("Standard Deviation (\u03c3): 1.0000000"),
                              QStringLiteral("A: 1.0000000"), QStringLiteral("Result"),
                              QStringLiteral("Probability: 0.8413447")}));
        QVERIFY(lines.last().contains(QLatin1String("Printed by")));
        QVERIFY(lines.last().endsWith(QLatin1String("Page 1.")));
    }

private slots:
    void initTestCase() {
        for (const char *tool : {"pdftotext", "pdfinfo"})
            if (Tool(QString::fromLatin1(tool)).isEmpty()) {
                const QString message =
                    QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
                if (qEnvironmentVariable("CI") == QLatin1String("true"))
                    QFAIL(qPrintable(message));
                QSKIP(qPrintable(message));
            }
        QVERIFY(m_files.isValid());
        QString why;
        m_serverRuns = m_server.Start(why);
        if (!m_serverRuns)
            qWarning("No CUPS scheduler of the test's own (%s): the print service is one that "
                     "does not answer.",
                     qPrintable(why));
        // The program talks to this scheduler only, never to the machine's.
        qputenv("CUPS_SERVER", m_server.Socket().toUtf8());
        m_dataLite = std::make_unique<TVKMDataLite>();
    }
    void init() { TWidgetTestFixture::FreshSettings(); }
    void cleanupTestCase() {
        m_dataLite.reset();
        m_server.Stop();
    }

    // No printer installed: the setup offers the file, and the answer lands in it.
    void answerSavedWithNoPrinterInstalled() {
        TVKMData data;
        QVERIFY(data.RepSys.Printer().Printers().isEmpty());
        const QString file = m_files.filePath(QStringLiteral("answer.pdf"));
        TMessageScript script;
        TSetupSeen seen;
        SaveAnswer(data, script, file, seen);
        QVERIFY(script.Finished());
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(!seen.printerOffered);
        QVERIFY(seen.fileOffered);
        CheckAnswerPdf(file, data.RepSys);
    }

    // A saved report is told as a print is: the main window's status bar names the file.
    void savedFileIsToldInTheStatusBar() {
        TVKMData data;
        const QString file = m_files.filePath(QStringLiteral("told answer.pdf"));
        TMessageScript script;
        script.On<TVKMRPSetupForm>([&](TVKMRPSetupForm *setup) {
            setup->FileRB->click();
            setup->FileNameED->SetText(file);
            setup->OKBB->click();
        });
        TPDFMainForm form(*m_dataLite, data);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(script.Finished());
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(QFile::exists(file));
        QCOMPARE(form.statusBar()->currentMessage(),
                 QStringLiteral("Saved as %1 (1 page)").arg(QDir::toNativeSeparators(file)));
    }

    // No printer installed: the list shown in the preview is saved from there, every page.
    void listSavedFromThePreviewWithNoPrinterInstalled() {
        TVKMData data;
        const QString file = m_files.filePath(QStringLiteral("factorials.pdf"));
        TMessageScript script;
        script.On("TStatListForm", [](QWidget *window) {
            Find<QPushButton>(window, "PrintBtn")->click();
            static_cast<QDialog *>(window)->accept();
        });
        script.On<TVKMRPSetupForm>([](TVKMRPSetupForm *setup) {
            setup->PreviewRB->click();
            setup->OKBB->click();
        });
        script.On<TVKMRPPreviewForm>([](TVKMRPPreviewForm *preview) {
            preview->SaveItem->trigger();
            preview->SBDone->click();
        });
        script.On<QFileDialog>([file](QFileDialog *dialog) { TypeFileName(dialog, file); });
        ShowFactorialList(data.RepSys, 200);
        QVERIFY(script.Finished());
        QVERIFY(script.Messages().isEmpty());

        const int pages = int(data.RepSys.Report().Pages.size());
        QVERIFY(pages > 1);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(PdfInfo(file, "Pages"), QString::number(pages));
        QCOMPARE(PdfInfo(file, "Title"), QStringLiteral("Factorials"));
        int rows = 0;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PdfLines(file, page);
            QCOMPARE(lines.first(), QStringLiteral("Factorials up to N = 200"));
            QCOMPARE(lines.at(1), QStringLiteral("Value Factorials"));
            QVERIFY(lines.last().endsWith(QStringLiteral("Page %1.").arg(page)));
            rows += int(lines.size()) - 3;
        }
        QCOMPARE(rows, 201);
        QVERIFY(PdfLines(file).contains(QStringLiteral("19 121645100408832000")));
    }

    // A file that cannot be written: a box that names it and says why, and nothing is written.
    void unwritableFileIsReported() {
        TVKMData data;
        const QString file = m_files.filePath(QStringLiteral("missing/answer.pdf"));
        TMessageScript script;
        script.Answer(mbOk);
        TSetupSeen seen;
        SaveAnswer(data, script, file, seen);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The report cannot be saved as %1: the folder %2 does not exist.")
                     .arg(QDir::toNativeSeparators(file),
                          QDir::toNativeSeparators(m_files.filePath(QStringLiteral("missing")))));
        QVERIFY(!QFile::exists(file));
    }

    // A name the system refuses when the file is opened (one too long for the folder): the box
    // names the file and gives the system's reason, and nothing is written.
    void fileTheSystemRefusesSaysWhy() {
        TVKMData data;
        const QString file = m_files.filePath(QString(300, QLatin1Char('x')) + ".pdf");
        TMessageScript script;
        script.Answer(mbOk);
        script.On<TVKMRPSetupForm>([&](TVKMRPSetupForm *setup) {
            setup->FileRB->click();
            setup->FileNameED->SetText(file);
            setup->OKBB->click();
        });
        TPDFMainForm form(*m_dataLite, data);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The report cannot be written to %1: File name too long.")
                     .arg(QDir::toNativeSeparators(file)));
        QVERIFY(!QFile::exists(file));
    }

    // A printer installed, then the print service stopped: the report is still saved.
    void answerSavedWithThePrintServiceStopped() {
        if (!m_serverRuns)
            QSKIP("no CUPS scheduler of the test's own to stop");
        QVERIFY(m_server.AddQueue(QStringLiteral("ZeviraPDF"),
                                  m_server.Path("out") + QStringLiteral("/printed.pdf")));
        QVERIFY(m_server.Admin(QStringLiteral("lpadmin"),
                               {QStringLiteral("-d"), QStringLiteral("ZeviraPDF")}));
        TVKMData data;
        QCOMPARE(data.RepSys.Printer().Printers(), QStringList{QStringLiteral("ZeviraPDF")});
        m_server.Stop();

        const QString file = m_files.filePath(QStringLiteral("stopped.pdf"));
        // What the setup says about a service out of reach is its own business; it may say it
        // in a box, which is answered.
        TMessageScript script;
        script.Answer(mbOk).Answer(mbOk);
        TSetupSeen seen;
        SaveAnswer(data, script, file, seen);
        QVERIFY(seen.fileOffered);
        for (const TMessageScript::TMessage &message : script.Messages())
            QVERIFY2(!message.text.contains(QLatin1String("stopped.pdf")),
                     qPrintable(message.text));
        CheckAnswerPdf(file, data.RepSys);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TReportPdfTest)

#include "tst_report_pdf.moc"
