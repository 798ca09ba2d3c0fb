// The report setup dialog: the two modes with their starting state and enabling rules, a machine
// without printers, an invalid printer, OK that would print nothing or go to a printer that takes
// no job, the copies field, the file destination with its save dialog, and the printer and paper
// setup behind the Setup button, kept in the settings on OK and put back on Cancel. How OK reads
// and writes the choices is in tst_setup_choices.

#include "FakePrinter.h"
#include "MessageScript.h"
#include "ReportPages.h"
#include "SaveDialog.h"
#include "StatPrint.h"
#include "VKMCBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMPrinterSetup.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"
#include "VKMSettingsFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace {

// Holds what a setup dialog needs around it, in order of dependence: the fake printer, the data
// object built on it, the print target of the preview built on the data's report system, and last
// the dialog. C++ destroys members in reverse, so the dialog goes before the objects it has
// pointers to; moving form further up would break that. A test changes printer and data first,
// calls Show, then works the widgets and reads the results back from the same members.
struct TShownSetup {
    TFakePrinter printer;
    TVKMData data{printer};
    TFilePrinter filePrinter{data.RepSys};
    std::unique_ptr<TVKMRPSetupForm> form;

    // The constructor is given only the bitmaps, so the report system, the mode and the preview's
    // printer are assigned before show(); the starting state the tests check depends on them.
    // show() does not block, unlike exec(), so a test goes on at once and clicks the widgets
    // itself.
    void Show(bool fromPreview) {
        form = std::make_unique<TVKMRPSetupForm>(data.Bmps);
        form->ReportSystem = &data.RepSys;
        form->OpenedFromPreview = fromPreview;
        // Run mode has no preview to print from, so the pointer is null there. In preview mode the
        // tests read the page range and the copies back from filePrinter.
        form->PreviewPrinter = fromPreview ? &filePrinter : nullptr;
        form->show();
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table for the
// slot of the same name, which then runs once per row and reads its columns with QFETCH. The
// column names and types in the two must match.
class TSetupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The cancel rows
    // of the printer choices test expect settings without a single group, and that holds only when
    // an earlier row has left nothing behind.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void runModeStartingState() {
        TShownSetup setup;
        // A count of an earlier run does not carry over.
        setup.data.RepSys.SystemPrinter.Copies = 3;
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        QCOMPARE(form.PrinterLabel->text(), QStringLiteral("Office Laser on lpt1"));
        QVERIFY(form.DestGB->isVisible() && form.DestGB->isEnabled());
        // The page range belongs to preview mode, where the number of pages is known; run mode
        // shows the destinations in its place.
        QVERIFY(!form.RangeGB->isVisible());
        QVERIFY(form.PreviewRB->isChecked());
        QVERIFY(form.PrinterRB->isEnabled() && form.PreviewRB->isEnabled());
        QVERIFY(form.FileRB->isEnabled());
        QVERIFY(!form.FileNameED->isEnabled() && !form.FileNameSB->isEnabled());
        QCOMPARE(form.CopiesED->Text(), QStringLiteral("1"));
        // The printer options are enabled although the preview is the checked destination, because
        // the preview can print afterwards and takes the number of copies from here.
        QVERIFY(form.CopiesED->isEnabled() && form.CollateCK->isEnabled() &&
                form.DuplexCK->isEnabled() && form.SetupBB->isEnabled());
        QVERIFY(!form.CollateCK->isChecked() && !form.DuplexCK->isChecked());
        // The caption is compared with its padding, three spaces on either side of OK.
        QCOMPARE(form.OKBB->text(), QStringLiteral("   OK   "));
        QVERIFY(form.OKBB->isDefault());
    }

    // The file takes a name and no printer options; the printer gives them back.
    void fileDestinationEnablesTheFileName() {
        TShownSetup setup;
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        // The click is aimed near the left edge, at the round indicator. Without a position
        // mouseClick goes to the centre of the widget, which can lie to the right of the text,
        // where a radio button does not react.
        QTest::mouseClick(form.FileRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(form.FileNameED->isEnabled() && form.FileNameSB->isEnabled());
        QVERIFY(!form.CopiesED->isEnabled() && !form.CollateCK->isEnabled() &&
                !form.DuplexCK->isEnabled());
        QTest::mouseClick(form.PrinterRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(!form.FileNameED->isEnabled() && !form.FileNameSB->isEnabled());
        QVERIFY(form.CopiesED->isEnabled() && form.CollateCK->isEnabled() &&
                form.DuplexCK->isEnabled());
        QVERIFY(form.PrinterRB->isChecked());
    }

    // OK with the file and no name asks for one in the save dialog, which starts on the report's
    // title; cancelling that dialog keeps the setup open, a chosen file closes it with the file
    // as the destination. It works alike with printers and without.
    void fileWithoutNameAsksForIt_data() {
        QTest::addColumn<bool>("printers");
        QTest::addRow("printer installed") << true;
        QTest::addRow("no printer installed") << false;
    }
    // The same dialog is confirmed twice: the first save dialog is cancelled and must leave
    // everything as it was, the second gets a file name and must close the setup.
    void fileWithoutNameAsksForIt() {
        QFETCH(bool, printers);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("answer.pdf"));
        TShownSetup setup;
        if (!printers)
            setup.printer.installed.clear();
        setup.data.RepSys.TitlePreview = QStringLiteral("PDF Details");
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        QVERIFY(form.FileRB->isEnabled());
        QTest::mouseClick(form.FileRB, Qt::LeftButton, {}, QPoint(5, 9));
        QString suggested;
        TDialogScript dialogs;
        // The handler has to be in place before OK is clicked, because click() does not return
        // until the save dialog it opens has been closed. value(0) gives an empty string instead
        // of failing when the dialog has no file selected.
        dialogs.On<QFileDialog>([&](QFileDialog *dialog) {
            suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
        });
        form.OKBB->click();
        QVERIFY(dialogs.Finished());
        // The title PDF Details becomes the file name PDF Details.pdf. The handler kept the name
        // without its folder, since the folder is not what is tested here.
        QCOMPARE(suggested, QStringLiteral("PDF Details.pdf"));
        QVERIFY(form.isVisible());
        // rdPreview is the value from before the click, so this shows that the cancelled save
        // dialog changed no destination, although the file button is checked.
        QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);

        // The same dialog again: a script of its own answers it.
        TDialogScript again;
        again.On<QFileDialog>([&](QFileDialog *dialog) { TypeFileName(dialog, file); });
        form.OKBB->click();
        QVERIFY(again.Finished());
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Qt's file dialog gives paths with forward slashes, while the field and the report system
        // hold the platform's own separators, so the expected path is converted before it is
        // compared.
        QCOMPARE(form.FileNameED->Text(), QDir::toNativeSeparators(file));
        QCOMPARE(setup.data.RepSys.ReportDest, rdFile);
        QCOMPARE(setup.data.RepSys.OutputFileName, QDir::toNativeSeparators(file));
    }

    // A file the report cannot be saved as: OK says why and keeps the dialog open.
    void unwritableFileIsRefused_data() {
        QTest::addColumn<QString>("name"); // "@" stands for the test's folder
        QTest::addColumn<QString>("message");
        // With a test folder /tmp/x the name becomes /tmp/x/missing/answer.pdf. The test folder
        // exists but missing is never created in it, so the message names the folder that is
        // absent and not just the file.
        QTest::addRow("missing folder") << "@/missing/answer.pdf"
                                        << "The report cannot be saved as @/missing/answer.pdf: "
                                           "the folder @/missing does not exist.";
        QTest::addRow("a folder") << "@"
                                  << "The report cannot be saved as @: it is a folder.";
    }
    void unwritableFileIsRefused() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The temporary folder has a new path on every run, so the rows can carry only a
        // placeholder, which is filled in here in both the name and the expected message.
        name.replace(QLatin1Char('@'), folder.path());
        message.replace(QLatin1Char('@'), QDir::toNativeSeparators(folder.path()));
        TMessageScript script;
        script.Answer(mbOk);
        TShownSetup setup;
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        QTest::mouseClick(form.FileRB, Qt::LeftButton, {}, QPoint(5, 9));
        form.FileNameED->SetText(name);
        form.OKBB->click();
        // The count is checked before first() is used: first() must not be called on an empty
        // list, and a failed QCOMPARE leaves the test function at once.
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, message);
        QVERIFY(form.isVisible());
        QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);
        QVERIFY(script.Finished());
    }

    // A typed name of a file that is there already: OK asks before the file is replaced, as the
    // save window does; No keeps the dialog open and the file as it was. A file chosen in the
    // save window (which asked already) is not asked about a second time.
    void existingTypedFileIsReplacedOnlyWhenConfirmed() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("thesis.pdf"));
        QFile kept(file);
        // write() returns the number of bytes taken, 4 for "mine". The file is closed afterwards
        // so that the buffered bytes are on disk before the dialog looks at it, and the same
        // object reads them back at the end.
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("mine") == 4);
        kept.close();
        const QString question = QStringLiteral("The file %1 exists already. Replace it?")
                                     .arg(QDir::toNativeSeparators(file));
        {
            // The first part types the name into the field. One dialog gets both answers, No and
            // then Yes, so it also shows that a refusal leaves the dialog usable with the name
            // still in it.
            TMessageScript script;
            script.Answer(mbNo);
            TShownSetup setup;
            setup.Show(false);
            TVKMRPSetupForm &form = *setup.form;
            QTest::mouseClick(form.FileRB, Qt::LeftButton, {}, QPoint(5, 9));
            form.FileNameED->SetText(file);
            form.OKBB->click();
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(script.Messages().first().kind, mkConfirmation);
            QCOMPARE(script.Messages().first().text, question);
            QVERIFY(form.isVisible());
            QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);
            // Finished() is checked here as well, so that the No is known to be used up before the
            // Yes is queued.
            QVERIFY(script.Finished());

            script.Answer(mbYes);
            form.OKBB->click();
            QVERIFY(!form.isVisible());
            QCOMPARE(setup.data.RepSys.ReportDest, rdFile);
            // A typed name is passed on exactly as it was typed, so it is compared with file
            // itself; the name from the save window below is compared in native separators.
            QCOMPARE(setup.data.RepSys.OutputFileName, file);
            QVERIFY(script.Finished());
        }
        {
            // This script is given no message answers, because the setup must not ask here. The
            // question about replacing the file comes from the save window, as a QMessageBox of
            // its own.
            TMessageScript script;
            TShownSetup setup;
            setup.Show(false);
            TVKMRPSetupForm &form = *setup.form;
            QTest::mouseClick(form.FileRB, Qt::LeftButton, {}, QPoint(5, 9));
            // The two handlers are queued in the order in which the windows open: typing the name
            // of an existing file makes the save window put its question on top of itself, and Yes
            // there closes both.
            script.On<QFileDialog>([&](QFileDialog *dialog) { TypeFileName(dialog, file); })
                .On<QMessageBox>(
                    [](QMessageBox *replace) { replace->button(QMessageBox::Yes)->click(); });
            // The button beside the name opens the save window before OK is clicked. OK then finds
            // a name already confirmed and closes the dialog without a message.
            form.FileNameSB->click();
            form.OKBB->click();
            QVERIFY(!form.isVisible());
            QCOMPARE(setup.data.RepSys.OutputFileName, QDir::toNativeSeparators(file));
            QVERIFY(script.Messages().isEmpty());
            QVERIFY(script.Finished());
        }
        // Confirming a replacement only stores the name. No report is run in this test, so after
        // both parts the file must still hold its four bytes.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("mine"));
    }

    // The copies field takes whole numbers from 1 to 999; any other text is answered with a
    // message naming the field, the dialog stays open on the field and nothing is written.
    void copiesOutsideOneTo999AreRefused_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<QString>("text");
        // The loop gives eight rows, four texts in each of two modes. addRow formats its name like
        // printf, so the first one is called "run mode, letters".
        for (const bool fromPreview : {false, true}) {
            const char *mode = fromPreview ? "preview mode" : "run mode";
            QTest::addRow("%s, letters", mode) << fromPreview << "abc";
            QTest::addRow("%s, zero", mode) << fromPreview << "0";
            QTest::addRow("%s, 99999", mode) << fromPreview << "99999";
            QTest::addRow("%s, empty", mode) << fromPreview << "";
        }
    }
    void copiesOutsideOneTo999AreRefused() {
        QFETCH(bool, fromPreview);
        QFETCH(QString, text);
        TMessageScript script;
        script.Answer(mbOk);
        TShownSetup setup;
        Generate(setup.data.RepSys, 2);
        // The field starts at 1 in a new run, so a stored count of 2 can be told from both the
        // starting text and the bad one. If OK wrote anything before it refused, the check for 2
        // below would fail.
        setup.data.RepSys.SystemPrinter.Copies = 2;
        setup.Show(fromPreview);
        // QApplication::focusWidget() returns null while no window of the program is active, so
        // the focus check below needs the dialog to be the active window.
        QApplication::setActiveWindow(setup.form.get());
        TVKMRPSetupForm &form = *setup.form;
        if (!fromPreview)
            QTest::mouseClick(form.PrinterRB, Qt::LeftButton, {}, QPoint(5, 9));
        form.CopiesED->SetText(text);
        form.OKBB->click();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("Copies must be a whole number between 1 and 999"));
        QVERIFY(form.isVisible());
        QCOMPARE(QApplication::focusWidget(), form.CopiesED);
        QCOMPARE(setup.data.RepSys.SystemPrinter.Copies, 2);
        // In run mode the printer button was clicked above, yet the destination is still the
        // preview: a refused count holds back all the choices, not just the copies.
        QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);
        QCOMPARE(setup.filePrinter.Copies, 1);
        // 999 is the highest count allowed, so this checks the upper limit and also that the
        // dialog recovers after a refusal. In both modes the accepted count ends up in the system
        // printer's Copies.
        form.CopiesED->SetText(QStringLiteral("999"));
        form.OKBB->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(setup.data.RepSys.SystemPrinter.Copies, 999);
        QVERIFY(script.Finished());
    }

    // A count set for one report does not carry over: the next run's setup starts at 1 copy, and
    // its preview prints what it says.
    void everyRunStartsAtOneCopy() {
        // Both runs share one report system and one printer, since a count that carried over could
        // only show there. The first run prints 100 copies directly; the second goes through the
        // preview and prints from it.
        TShownSetup setup;
        TDialogScript dialogs;
        dialogs.On<TVKMRPSetupForm>([](TVKMRPSetupForm *form) {
            form->PrinterRB->click();
            form->CopiesED->SetText(QStringLiteral("100"));
            form->OKBB->click();
        });
        // RunReport opens the setup dialog itself, so the handler is queued first. The function
        // passed in draws the report, here a single page.
        RunReport(setup.data.RepSys, QStringLiteral("PDF Details"),
                  [](TReportCanvas &canvas) { PrintPageFrame(canvas, QStringLiteral("Answer")); });
        QVERIFY(dialogs.Finished());
        QCOMPARE(setup.printer.jobs.size(), 1);
        // The fake printer records a page number for every sheet, copies included: one page times
        // 100 copies gives 100 entries.
        QCOMPARE(setup.printer.jobs.last().pages.size(), 100);

        QString copies;
        QString shown;
        dialogs.On<TVKMRPSetupForm>([&](TVKMRPSetupForm *form) {
            copies = form->CopiesED->Text();
            form->PreviewRB->click();
            form->OKBB->click();
        });
        // The preview opens after the setup dialog has been accepted with the preview as
        // destination, so its handler is queued second. It reads the label, prints, and then
        // leaves the preview so that RunReport can return.
        dialogs.On<TVKMRPPreviewForm>([&](TVKMRPPreviewForm *preview) {
            shown = preview->CopiesLabel->text();
            preview->SBPrint->click();
            preview->SBDone->click();
        });
        RunReport(setup.data.RepSys, QStringLiteral("PDF Details"),
                  [](TReportCanvas &canvas) { PrintPageFrame(canvas, QStringLiteral("Answer")); });
        QVERIFY(dialogs.Finished());
        QCOMPARE(copies, QStringLiteral("1"));
        QCOMPARE(shown, QStringLiteral("Prints 1 copy"));
        QCOMPARE(setup.printer.jobs.size(), 2);
        // The second job holds page 1 once. Had the count of 100 survived, the list would have 100
        // entries like the first job.
        QCOMPARE(setup.printer.jobs.last().pages, QVector<int>{1});
    }

    void noPrintersInstalled_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addRow("run mode") << false;
        QTest::addRow("preview mode") << true;
    }
    void noPrintersInstalled() {
        QFETCH(bool, fromPreview);
        TShownSetup setup;
        setup.printer.installed.clear();
        // The printer is made the default destination on purpose: with no printer installed the
        // dialog must fall back to the preview, which the check of PreviewRB below shows.
        setup.data.RepSys.DefaultDest = rdPrinter;
        setup.Show(fromPreview);
        TVKMRPSetupForm &form = *setup.form;
        QCOMPARE(form.PrinterLabel->text(), QStringLiteral("No printers installed!"));
        // The loop runs over unlike widgets, so the failure text gives the object name; without it
        // a failure would not tell which one was still enabled.
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 form.CollateCK, form.CopiesED, form.CopiesLabel, form.DuplexCK, form.SetupBB})
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        QCOMPARE(form.CopiesED->Text(), QStringLiteral("1"));
        // Preview mode hides the destination group, so its buttons are checked in run mode only.
        if (!fromPreview) {
            // A report can still be seen, or saved as a file.
            QVERIFY(!form.PrinterRB->isEnabled() && form.FileRB->isEnabled());
            QVERIFY(form.PreviewRB->isChecked() && form.PreviewRB->isEnabled());
        }
    }

    void invalidPrinterIsReported() {
        TMessageScript script;
        // The message comes up while the dialog is being shown, so its answer must be queued
        // before Show is called.
        script.Answer(mbOk);
        TShownSetup setup;
        setup.printer.valid = false;
        setup.Show(false);
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("Invalid Printer - Office Laser on lpt1 (Fake Driver)"));
        // Only the preview is left to choose.
        QVERIFY(!setup.form->PrinterRB->isEnabled());
        QVERIFY(setup.form->PreviewRB->isChecked());
        QVERIFY(script.Finished());
    }

    void previewModeStartingStateAndRangeButtons() {
        TShownSetup setup;
        // The report needs its pages before the dialog opens, because the starting range comes
        // from them: 3 pages give From 1, To 3 and the selection 1-3.
        Generate(setup.data.RepSys, 3);
        setup.Show(true);
        TVKMRPSetupForm &form = *setup.form;
        QVERIFY(form.RangeGB->isVisible() && form.RangeGB->isEnabled());
        QVERIFY(!form.DestGB->isVisible());
        QCOMPARE(form.FromED->Text(), QStringLiteral("1"));
        QCOMPARE(form.ToED->Text(), QStringLiteral("3"));
        QCOMPARE(form.SelectionED->Text(), QStringLiteral("1-3"));
        QVERIFY(form.AllRB->isChecked());
        // With all pages chosen the selection stays in view to show what will be printed, but it
        // cannot be edited.
        QVERIFY(form.SelectionED->isVisible() && !form.SelectionED->isEnabled());
        QVERIFY(!form.FromED->isVisible() && !form.ToED->isVisible());

        // The From and To fields and the selection field take turns: choosing one kind of range
        // hides the fields of the other. The clicks go through Pages, Selection and back to All so
        // that each change is seen in both directions.
        QTest::mouseClick(form.PagesRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(!form.SelectionED->isVisible() && !form.SelectionLabel->isVisible());
        for (QWidget *widget :
             std::initializer_list<QWidget *>{form.FromLabel, form.FromED, form.ToLabel, form.ToED})
            QVERIFY(widget->isVisible() && widget->isEnabled());

        QTest::mouseClick(form.SelectionRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(!form.FromED->isVisible() && !form.ToED->isVisible());
        QVERIFY(form.SelectionED->isVisible() && form.SelectionED->isEnabled());

        QTest::mouseClick(form.AllRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(form.SelectionED->isVisible() && !form.SelectionED->isEnabled());
        QVERIFY(!form.SelectionLabel->isEnabled());
        QVERIFY(!form.FromED->isEnabled() && !form.ToED->isEnabled());
    }

    void okWithABadPageKeepsTheDialogOpen() {
        TMessageScript script;
        script.Answer(mbOk);
        TShownSetup setup;
        Generate(setup.data.RepSys, 3);
        setup.Show(true);
        TVKMRPSetupForm &form = *setup.form;
        QTest::mouseClick(form.PagesRB, Qt::LeftButton, {}, QPoint(5, 9));
        // Only From is changed. To keeps its starting value 3, which is why the accepted range
        // further down is 2 to 3.
        form.FromED->SetText(QStringLiteral("x2"));
        form.OKBB->click();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("'x2' is not a valid integer value"));
        QVERIFY(form.isVisible());
        // Rejected is also the result a QDialog starts with, so this says that the dialog was not
        // accepted; that it is still open is shown by the check of isVisible().
        QCOMPARE(form.result(), int(QDialog::Rejected));
        form.FromED->SetText(QStringLiteral("2"));
        form.OKBB->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(setup.filePrinter.FirstPage, 2);
        QCOMPARE(setup.filePrinter.LastPage, 3);
        QVERIFY(script.Finished());
    }

    void cancelWritesNothing_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addRow("run mode") << false;
        QTest::addRow("preview mode") << true;
    }
    void cancelWritesNothing() {
        QFETCH(bool, fromPreview);
        TShownSetup setup;
        Generate(setup.data.RepSys, 2);
        setup.Show(fromPreview);
        TVKMRPSetupForm &form = *setup.form;
        form.CopiesED->SetText(QStringLiteral("4"));
        form.CollateCK->setChecked(true);
        // The destination is hidden in preview mode and the range in run mode. Both are set all
        // the same, as setChecked() works on hidden buttons, so whichever choices OK would have
        // written differ from their starting values.
        form.PrinterRB->setChecked(true);
        form.PagesRB->setChecked(true);
        // Escape makes a QDialog reject itself, so this takes the keyboard way out instead of the
        // Cancel button.
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(setup.data.RepSys.SystemPrinter.Copies, 1);
        QVERIFY(!setup.data.RepSys.SystemPrinter.Collate);
        QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);
        QCOMPARE(setup.filePrinter.Copies, 1);
    }

    // The Setup button offers only what a report takes from it: the printer, with what the print
    // system says about it, the sheet and the orientation; OK carries every one of them into the
    // next run, Cancel none.
    void setupButtonChoosesPrinterAndPaper_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addRow("ok") << true;
        QTest::addRow("cancel") << false;
    }
    void setupButtonChoosesPrinterAndPaper() {
        QFETCH(bool, confirm);
        TShownSetup setup;
        // The added printer comes second in the list, after Office Laser, which is why the handler
        // selects it with index 1.
        setup.printer.installed.append(QStringLiteral("Colour Inkjet"));
        setup.printer.refusals.insert(QStringLiteral("Colour Inkjet"),
                                      QStringLiteral("The printer Colour Inkjet does not accept "
                                                     "jobs: out of ink."));
        setup.Show(false);
        QStringList states;
        TDialogScript dialogs;
        // The form is looked up by name here, so the handler receives a plain QWidget and casts it
        // to the form.
        dialogs.On("TVKMPrinterSetupForm", [&](QWidget *window) {
            auto *form = static_cast<TVKMPrinterSetupForm *>(window);
            QCOMPARE(form->PrinterCB->currentText(), QStringLiteral("Office Laser"));
            // The state is read before and after the change of printer, to show that the text
            // follows the selection. A printer that refuses jobs can still be selected and
            // confirmed; its reason is shown as the state.
            states << form->StateLabel->text();
            form->PrinterCB->setCurrentIndex(1);
            states << form->StateLabel->text();
            QCOMPARE(form->PaperCB->count(), 2);
            QCOMPARE(form->PaperCB->currentText(), QPageSize(QPageSize::Letter).name());
            form->PaperCB->setCurrentIndex(1);
            form->LandscapeRB->setChecked(true);
            (confirm ? form->OKBB : form->CancelBB)->click();
        });
        setup.form->SetupBB->click();
        QVERIFY(dialogs.Finished());
        QCOMPARE(states, QStringList({QStringLiteral("Ready"),
                                      QStringLiteral("The printer Colour Inkjet does not accept "
                                                     "jobs: out of ink.")}));
        // A4 is 210 by 297 mm. In landscape the long side becomes the width, and 297 / 25.4 is
        // about 11.69 inches, the page width expected below. In portrait it would be about 8.27,
        // so the one number checks both the sheet and the orientation.
        if (confirm) {
            QCOMPARE(setup.printer.DeviceName(), QStringLiteral("Colour Inkjet"));
            QVERIFY(setup.printer.size.isEquivalentTo(QPageSize(QPageSize::A4)));
            QCOMPARE(setup.printer.orientation, QPageLayout::Landscape);
            QCOMPARE(setup.form->PrinterLabel->text(), QStringLiteral("Colour Inkjet on lpt1"));
            // The sheet reaches the pages of the next report.
            QVERIFY(qAbs(setup.data.RepSys.Printer().Page().Size.width() - 11.69) < 0.01);
        } else {
            QCOMPARE(setup.printer.DeviceName(), QStringLiteral("Office Laser"));
            QVERIFY(setup.printer.size.isEquivalentTo(QPageSize(QPageSize::Letter)));
            QCOMPARE(setup.printer.orientation, QPageLayout::Portrait);
        }
    }

    // OK keeps the printer, the sheet and the orientation in the settings, where the next start
    // of the program finds them; Cancel puts back what was selected when the dialog opened and
    // keeps nothing, in either mode.
    void printerChoicesAreKeptOnOkAndPutBackOnCancel_data() {
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<bool>("confirm");
        QTest::addRow("run mode, ok") << false << true;
        QTest::addRow("run mode, cancel") << false << false;
        QTest::addRow("preview mode, ok") << true << true;
        QTest::addRow("preview mode, cancel") << true << false;
    }
    // Two dialogs are nested here. The printer setup is confirmed in all four rows; what varies is
    // whether the report setup around it is then confirmed or cancelled.
    void printerChoicesAreKeptOnOkAndPutBackOnCancel() {
        QFETCH(bool, fromPreview);
        QFETCH(bool, confirm);
        TShownSetup setup;
        setup.printer.installed.append(QStringLiteral("Colour Inkjet"));
        Generate(setup.data.RepSys, 2);
        setup.Show(fromPreview);
        TDialogScript dialogs;
        dialogs.On<TVKMPrinterSetupForm>([](TVKMPrinterSetupForm *form) {
            form->PrinterCB->setCurrentIndex(1);
            form->PaperCB->setCurrentIndex(1);
            form->LandscapeRB->setChecked(true);
            form->OKBB->click();
        });
        setup.form->SetupBB->click();
        QVERIFY(dialogs.Finished());
        // The printer is already changed at this point, before the report setup itself is
        // confirmed. Cancelling therefore has to restore the earlier selection; leaving the
        // settings unwritten would not be enough.
        QCOMPARE(setup.printer.DeviceName(), QStringLiteral("Colour Inkjet"));
        (confirm ? setup.form->OKBB : setup.form->CancelBB)->click();
        QVERIFY(!setup.form->isVisible());

        const QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
        // A key that is not there gives an empty string, so a choice that was not kept fails the
        // comparison.
        const auto kept = [&](const char *name) {
            return settings.value(QStringLiteral("ZEVIRA/Printing/") + QLatin1String(name))
                .toString();
        };
        if (confirm) {
            QCOMPARE(kept("Printer"), QStringLiteral("Colour Inkjet"));
            QCOMPARE(kept("Paper"), QStringLiteral("A4"));
            QCOMPARE(kept("Orientation"), QStringLiteral("Landscape"));
            // The next start of the program selects them.
            TFakePrinter next;
            // The list must be complete before TVKMData is built, because its constructor selects
            // the remembered printer. The object is not used further; the effect on next is what
            // is checked.
            next.installed.append(QStringLiteral("Colour Inkjet"));
            const TVKMData data(next);
            QCOMPARE(next.DeviceName(), QStringLiteral("Colour Inkjet"));
            QVERIFY(next.size.isEquivalentTo(QPageSize(QPageSize::A4)));
            QCOMPARE(next.orientation, QPageLayout::Landscape);
        } else {
            // No group at all may exist, so this also catches a key written under a name the test
            // does not know.
            QVERIFY(settings.childGroups().isEmpty());
            QCOMPARE(setup.printer.DeviceName(), QStringLiteral("Office Laser"));
            QVERIFY(setup.printer.size.isEquivalentTo(QPageSize(QPageSize::Letter)));
            QCOMPARE(setup.printer.orientation, QPageLayout::Portrait);
            // The report system's own page is checked too, in inches: Letter in portrait is 8.5 by
            // 11. Restoring the printer without the page would leave the next report laid out for
            // landscape A4.
            QCOMPARE(setup.data.RepSys.Printer().Page().Size, QSizeF(8.5, 11));
        }
    }

    // The printer kept from the last run is gone: the default printer stays selected, the first
    // report setup says so once, and the gone one is forgotten. With no printer installed at all
    // (a print service that is down) nothing is said and nothing forgotten.
    void goneRememberedPrinterFallsBackWithANote_data() {
        QTest::addColumn<bool>("printers");
        QTest::addRow("other printers installed") << true;
        QTest::addRow("no printer installed") << false;
    }
    void goneRememberedPrinterFallsBackWithANote() {
        QFETCH(bool, printers);
        {
            // The settings are written in a scope of their own, which ends before the data object
            // is built and reads them. Plotter is not among the fake printer's installed ones, so
            // it counts as gone.
            QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
            settings.setValue(QStringLiteral("ZEVIRA/Printing/Printer"), QStringLiteral("Plotter"));
            settings.setValue(QStringLiteral("ZEVIRA/Printing/Paper"), QStringLiteral("A4"));
        }
        TMessageScript script;
        // An answer is queued only where a message is expected; one left over in the other row
        // would make the check of Finished() fail.
        if (printers)
            script.Answer(mbOk);
        TFakePrinter printer;
        if (!printers)
            printer.installed.clear();
        TVKMData data(printer);
        QStringList shown;
        // One answer serves two runs: a note that came up again in the second run would raise the
        // message count above 1.
        for (int run = 0; run < 2; ++run) {
            script.On<TVKMRPSetupForm>([&](TVKMRPSetupForm *form) {
                shown << form->PrinterLabel->text();
                form->CancelBB->click();
            });
            // Both runs are cancelled in the setup dialog, so no function to draw pages is passed.
            RunReport(data.RepSys, QStringLiteral("Answer"), {});
        }
        QVERIFY2(script.Finished(), qPrintable(script.Messages().value(0).text));
        const QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
        if (printers) {
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(script.Messages().first().kind, mkInformation);
            QCOMPARE(script.Messages().first().text,
                     QStringLiteral("The printer Plotter, chosen last time, is no longer "
                                    "installed: the reports go to Office Laser, the default "
                                    "printer."));
            QCOMPARE(shown, QStringList(2, QStringLiteral("Office Laser on lpt1")));
            // The kept paper was A4, yet the sheet stays Letter: the paper remembered with a gone
            // printer is not put on the default one.
            QVERIFY(printer.size.isEquivalentTo(QPageSize(QPageSize::Letter)));
            QVERIFY(!settings.contains(QStringLiteral("ZEVIRA/Printing/Printer")));
        } else {
            QVERIFY(script.Messages().isEmpty());
            QCOMPARE(settings.value(QStringLiteral("ZEVIRA/Printing/Printer")).toString(),
                     QStringLiteral("Plotter"));
        }
    }

    // A printer that went away: the dialog says so, only the preview is left, and Setup picks
    // another printer, after which the printer destination is back.
    void gonePrinterCanBeReplaced() {
        TMessageScript script;
        script.Answer(mbOk);
        TShownSetup setup;
        setup.printer.installed.append(QStringLiteral("Colour Inkjet"));
        // The selected name is set directly to one that is not in the installed list, as if the
        // printer had been removed while the program was running.
        setup.printer.selected = QStringLiteral("Plotter");
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("Invalid Printer - Plotter on lpt1 (Fake Driver)"));
        QCOMPARE(form.PrinterLabel->text(), QStringLiteral("Plotter is not installed"));
        // Setup stays enabled because other printers are installed; with none installed it is
        // disabled as well, as noPrintersInstalled checks.
        QVERIFY(!form.PrinterRB->isEnabled() && form.SetupBB->isEnabled());
        script.On("TVKMPrinterSetupForm", [](QWidget *window) {
            auto *setupForm = static_cast<TVKMPrinterSetupForm *>(window);
            setupForm->PrinterCB->setCurrentIndex(1);
            setupForm->OKBB->click();
        });
        // The label and the enabled buttons are checked right after the printer setup closes, so
        // the dialog must refresh itself without being opened again.
        form.SetupBB->click();
        QCOMPARE(form.PrinterLabel->text(), QStringLiteral("Colour Inkjet on lpt1"));
        QVERIFY(form.PrinterRB->isEnabled() && form.CopiesED->isEnabled());
        QVERIFY(script.Finished());
    }

    // OK that would print nothing says why and keeps the dialog open; the same for a print that
    // is about to go to a printer that takes no job.
    void okThatWouldPrintNothingSaysWhy_data() {
        // The text column serves both kinds of range: for a selection it is the selection itself,
        // for pages it is From and To separated by a space. An empty refusal means that the
        // printer takes jobs.
        QTest::addColumn<bool>("fromPreview");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        const QString none;
        QTest::addRow("selection x") << true << int(TSetupChoices::srSelection) << "x" << none
                                     << "'x' is not a valid page selection";
        // One bad item spoils the whole selection even though page 1 is valid, and the message
        // quotes only the item at fault, 2-z.
        QTest::addRow("selection with one bad item")
            << true << int(TSetupChoices::srSelection) << "1, 2-z" << none
            << "'2-z' is not a valid page selection";
        QTest::addRow("selection beyond the report")
            << true << int(TSetupChoices::srSelection) << "7-9" << none
            << "'7-9' selects no page: the report has 3 pages.";
        // From 5 also lies beyond the 3 pages of the report, but the wrong order is what gets
        // reported. The next row has its numbers in order, so there the missing pages are named.
        QTest::addRow("from after to")
            << true << int(TSetupChoices::srPages) << "5 2" << none << "From 5 is after To 2";
        QTest::addRow("pages beyond the report")
            << true << int(TSetupChoices::srPages) << "4 6" << none
            << "From 4 to 6 selects no page: the report has 3 pages.";
        const QString refusal = QStringLiteral("The printer Office Laser does not accept jobs: "
                                               "Rejecting Jobs.");
        QTest::addRow("preview print on a refusing printer")
            << true << int(TSetupChoices::srAll) << "" << refusal << refusal;
        QTest::addRow("run to a refusing printer")
            << false << int(TSetupChoices::srAll) << "" << refusal << refusal;
    }
    void okThatWouldPrintNothingSaysWhy() {
        QFETCH(bool, fromPreview);
        QFETCH(int, range);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        TMessageScript script;
        script.Answer(mbOk);
        TShownSetup setup;
        if (!refusal.isEmpty())
            setup.printer.refusals.insert(QStringLiteral("Office Laser"), refusal);
        Generate(setup.data.RepSys, 3);
        setup.Show(fromPreview);
        TVKMRPSetupForm &form = *setup.form;
        // The 4 is there to be lost: the copies must still be 1 afterwards, which shows that the
        // range and the printer are checked before anything is written.
        form.CopiesED->SetText(QStringLiteral("4"));
        if (fromPreview) {
            QRadioButton *button = range == TSetupChoices::srPages       ? form.PagesRB
                                   : range == TSetupChoices::srSelection ? form.SelectionRB
                                                                         : form.AllRB;
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 9));
            form.SelectionED->SetText(text);
            // For "5 2" the sections give 5 and 2. For a selection such as 7-9 there is no space,
            // so From gets the whole text and To stays empty; that does no harm, as the page
            // fields are not in use then.
            form.FromED->SetText(text.section(QLatin1Char(' '), 0, 0));
            form.ToED->SetText(text.section(QLatin1Char(' '), 1, 1));
        } else {
            // The preview is the starting destination of a run and sends nothing to the printer at
            // this point, so the printer has to be chosen for its refusal to matter.
            QTest::mouseClick(form.PrinterRB, Qt::LeftButton, {}, QPoint(5, 9));
        }
        form.OKBB->click();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, message);
        QVERIFY(form.isVisible());
        // Nothing was written.
        QCOMPARE(setup.data.RepSys.SystemPrinter.Copies, 1);
        QCOMPARE(setup.filePrinter.Copies, 1);
        QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);
        QVERIFY(script.Finished());
    }
};

// The class is declared in a source file, not in a header, so the output of moc has to be included
// at the end; without it the program would not link for want of the class's meta-object.
ZEVIRA_WIDGET_TEST_MAIN(TSetupTest)

#include "tst_rpsetup.moc"
