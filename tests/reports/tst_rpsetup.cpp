// The report setup dialog: how OK reads and writes the choices (strict pages, lenient copies),
// the two modes with their starting state and enabling rules, a machine without printers, an
// invalid printer, and the printer setup button.

#include "FakePrinter.h"
#include "MessageScript.h"
#include "StatPrint.h"
#include "VKMCBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMRPSetup.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace {

// A report system whose last run generated Pages pages, as if for the preview (no windows).
void Generate(TReportSystem &system, int pages) {
    const auto keep = [&](TReportSystemEvent &hook) { return std::exchange(hook, nullptr); };
    TReportSystemEvent setup = keep(system.OverrideSetup);
    TReportSystemEvent status = keep(system.OverrideStatus);
    TReportSystemEvent preview = keep(system.OverridePreview);
    RunReport(system, QStringLiteral("Pages"), [pages](TReportCanvas &canvas) {
        for (int page = 2; page <= pages; ++page)
            canvas.NewPage();
    });
    system.OverrideSetup = setup;
    system.OverrideStatus = status;
    system.OverridePreview = preview;
}

struct TShownSetup {
    TFakePrinter printer;
    TVKMData data{printer};
    TFilePrinter filePrinter{data.RepSys};
    std::unique_ptr<TVKMRPSetupForm> form;

    void Show(bool fromPreview) {
        form = std::make_unique<TVKMRPSetupForm>(data);
        form->ReportSystem = &data.RepSys;
        form->OpenedFromPreview = fromPreview;
        form->PreviewPrinter = fromPreview ? &filePrinter : nullptr;
        form->show();
    }
};

} // namespace

class TSetupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readWholeNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("value");
        QTest::addRow("digits") << "12" << std::optional<int>(12);
        QTest::addRow("leading blanks") << "  3" << std::optional<int>(3);
        QTest::addRow("zero") << "0" << std::optional<int>(0);
        QTest::addRow("signed zero") << "-00" << std::optional<int>(0);
        QTest::addRow("negative") << "-4" << std::optional<int>(-4);
        QTest::addRow("hex") << "$10" << std::optional<int>(16);
        QTest::addRow("empty") << "" << std::optional<int>();
        QTest::addRow("letters") << "two" << std::optional<int>();
        QTest::addRow("trailing junk") << "3x" << std::optional<int>();
        QTest::addRow("decimal") << "1.5" << std::optional<int>();
        QTest::addRow("too large") << "99999999999" << std::optional<int>();
    }
    void readWholeNumber() {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, value);
        QCOMPARE(ReadWholeNumber(text), value);
    }

    void previewModeWritesPagesAndOptions_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("copiesAfter");
        QTest::addRow("all") << int(TSetupChoices::srAll) << "3" << 1 << 9999 << "" << 3;
        QTest::addRow("selection")
            << int(TSetupChoices::srSelection) << "2" << 1 << 9999 << "odd" << 2;
        QTest::addRow("pages") << int(TSetupChoices::srPages) << "1" << 2 << 5 << "" << 1;
        QTest::addRow("copies in letters keep the count")
            << int(TSetupChoices::srAll) << "two" << 1 << 9999 << "" << 7;
    }
    void previewModeWritesPagesAndOptions() {
        QFETCH(int, range);
        QFETCH(QString, copies);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, selection);
        QFETCH(int, copiesAfter);
        TFakePrinter printer;
        TReportSystem system(printer);
        system.SystemPrinter.Copies = 7;
        TFilePrinter filePrinter(system);
        filePrinter.Copies = 7;
        filePrinter.Selection = QStringLiteral("stale");
        TSetupChoices choices;
        choices.OpenedFromPreview = true;
        choices.Range = TSetupChoices::TRange(range);
        choices.Selection = QStringLiteral("odd");
        choices.From = QStringLiteral("2");
        choices.To = QStringLiteral("5");
        choices.Copies = copies;
        choices.Collate = true;
        choices.Duplex = true;
        ApplySetupChoices(choices, system, &filePrinter);
        QCOMPARE(filePrinter.FirstPage, first);
        QCOMPARE(filePrinter.LastPage, last);
        QCOMPARE(filePrinter.Selection, selection);
        QCOMPARE(filePrinter.Copies, copiesAfter);
        QVERIFY(filePrinter.Collate && filePrinter.Duplex);
        QCOMPARE(system.SystemPrinter.Copies, copiesAfter);
        QVERIFY(system.SystemPrinter.Collate && system.SystemPrinter.Duplex);
        // The preview mode never changes the run's destination.
        QCOMPARE(system.ReportDest, rdPreview);
    }

    void pagesAreReadStrictly_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addRow("from") << "abc"
                              << "3"
                              << "'abc' is not a valid integer value";
        QTest::addRow("to empty") << "1"
                                  << ""
                                  << "'' is not a valid integer value";
    }
    void pagesAreReadStrictly() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        TFakePrinter printer;
        TReportSystem system(printer);
        TFilePrinter filePrinter(system);
        filePrinter.FirstPage = 4;
        TSetupChoices choices;
        choices.OpenedFromPreview = true;
        choices.Range = TSetupChoices::srPages;
        choices.From = from;
        choices.To = to;
        choices.Copies = QStringLiteral("5");
        choices.Duplex = true;
        try {
            ApplySetupChoices(choices, system, &filePrinter);
            QFAIL("no error");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
        // Nothing at all was written.
        QCOMPARE(filePrinter.FirstPage, 4);
        QCOMPARE(filePrinter.Copies, 1);
        QCOMPARE(system.SystemPrinter.Copies, 1);
        QVERIFY(!system.SystemPrinter.Duplex);
    }

    void runModeWritesDestinationAndOptions_data() {
        QTest::addColumn<int>("dest");
        QTest::addColumn<QString>("file");
        QTest::addRow("printer") << int(rdPrinter) << "";
        QTest::addRow("preview") << int(rdPreview) << "";
        QTest::addRow("file") << int(rdFile) << "/tmp/report.pdf";
    }
    void runModeWritesDestinationAndOptions() {
        QFETCH(int, dest);
        QFETCH(QString, file);
        TFakePrinter printer;
        TReportSystem system(printer);
        system.SystemSetups &= ~TSystemSetups(ssAllowDuplex);
        TSetupChoices choices;
        choices.Dest = TReportDest(dest);
        choices.FileName = QStringLiteral("/tmp/report.pdf");
        choices.Copies = QStringLiteral("2");
        choices.Collate = true;
        choices.Duplex = true;
        ApplySetupChoices(choices, system, nullptr);
        QCOMPARE(system.ReportDest, TReportDest(dest));
        QCOMPARE(system.OutputFileName, file);
        QCOMPARE(system.SystemPrinter.Copies, 2);
        QVERIFY(system.SystemPrinter.Collate);
        QVERIFY(!system.SystemPrinter.Duplex); // not allowed, left alone
        // Duplex on in one run, off in the next: single-sided again.
        system.SystemSetups |= ssAllowDuplex;
        ApplySetupChoices(choices, system, nullptr);
        QVERIFY(system.SystemPrinter.Duplex);
        choices.Duplex = false;
        ApplySetupChoices(choices, system, nullptr);
        QVERIFY(!system.SystemPrinter.Duplex);
    }

    void runModeStartingState() {
        TShownSetup setup;
        setup.data.RepSys.SystemPrinter.Copies = 3;
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        QCOMPARE(form.PrinterLabel->text(), QStringLiteral("Office Laser on lpt1"));
        QVERIFY(form.DestGB->isVisible() && form.DestGB->isEnabled());
        QVERIFY(!form.RangeGB->isVisible());
        QVERIFY(form.PreviewRB->isChecked());
        QVERIFY(form.PrinterRB->isEnabled() && form.PreviewRB->isEnabled());
        QVERIFY(!form.FileRB->isEnabled());
        QVERIFY(!form.FileNameED->isEnabled() && !form.FileNameSB->isEnabled());
        QCOMPARE(form.CopiesED->Text(), QStringLiteral("3"));
        QVERIFY(form.CopiesED->isEnabled() && form.CollateCK->isEnabled() &&
                form.DuplexCK->isEnabled() && form.SetupBB->isEnabled());
        QVERIFY(!form.CollateCK->isChecked() && !form.DuplexCK->isChecked());
        QCOMPARE(form.OKBB->text(), QStringLiteral("   OK   "));
        QVERIFY(form.OKBB->isDefault());
    }

    void fileDestinationEnablesTheFileName() {
        TShownSetup setup;
        setup.data.RepSys.SystemSetups |= ssAllowDestFile;
        setup.Show(false);
        TVKMRPSetupForm &form = *setup.form;
        QTest::mouseClick(form.FileRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(form.FileNameED->isEnabled() && form.FileNameSB->isEnabled());
        QTest::mouseClick(form.PrinterRB, Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(!form.FileNameED->isEnabled() && !form.FileNameSB->isEnabled());
        QVERIFY(form.PrinterRB->isChecked());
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
        setup.data.RepSys.DefaultDest = rdPrinter;
        setup.Show(fromPreview);
        TVKMRPSetupForm &form = *setup.form;
        QCOMPARE(form.PrinterLabel->text(), QStringLiteral("No printers installed!"));
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 form.CollateCK, form.CopiesED, form.CopiesLabel, form.DuplexCK, form.SetupBB})
            QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
        QCOMPARE(form.CopiesED->Text(), QStringLiteral("1"));
        if (!fromPreview) {
            QVERIFY(!form.PrinterRB->isEnabled() && !form.FileRB->isEnabled());
            QVERIFY(form.PreviewRB->isChecked() && form.PreviewRB->isEnabled());
        }
    }

    void invalidPrinterIsReported() {
        TMessageScript script;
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
        Generate(setup.data.RepSys, 3);
        setup.Show(true);
        TVKMRPSetupForm &form = *setup.form;
        QVERIFY(form.RangeGB->isVisible() && form.RangeGB->isEnabled());
        QVERIFY(!form.DestGB->isVisible());
        QCOMPARE(form.FromED->Text(), QStringLiteral("1"));
        QCOMPARE(form.ToED->Text(), QStringLiteral("3"));
        QCOMPARE(form.SelectionED->Text(), QStringLiteral("1-3"));
        QVERIFY(form.AllRB->isChecked());
        QVERIFY(form.SelectionED->isVisible() && !form.SelectionED->isEnabled());
        QVERIFY(!form.FromED->isVisible() && !form.ToED->isVisible());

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
        form.FromED->SetText(QStringLiteral("x2"));
        form.OKBB->click();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("'x2' is not a valid integer value"));
        QVERIFY(form.isVisible());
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
        form.PrinterRB->setChecked(true);
        form.PagesRB->setChecked(true);
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(setup.data.RepSys.SystemPrinter.Copies, 1);
        QVERIFY(!setup.data.RepSys.SystemPrinter.Collate);
        QCOMPARE(setup.data.RepSys.ReportDest, rdPreview);
        QCOMPARE(setup.filePrinter.Copies, 1);
    }

    void setupButtonRunsThePrinterDialog() {
        TShownSetup setup;
        setup.Show(false);
        setup.printer.installed = QStringList{QStringLiteral("Colour Inkjet")};
        setup.printer.port = QStringLiteral("usb1");
        setup.form->SetupBB->click();
        QCOMPARE(setup.printer.setupDialogs, 1);
        QCOMPARE(setup.form->PrinterLabel->text(), QStringLiteral("Colour Inkjet on usb1"));
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    TSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rpsetup.moc"
