// The distribution table in the list window: what the Lists menu's command opens or refuses, the
// "Find k for P:" field, copying with the heading line, printing with the headings on every page,
// and F1.

#include "DistTableRows.h"
#include "FakePrinter.h"
#include "MessageScript.h"
#include "ReportPages.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <optional>

// Tests the distribution table shown in TStatListForm, from opening it to finding, copying,
// printing and asking for help. One test goes through ShowDistributionTable and inspects the modal
// window from a scripted handler, while the others build a TStatListForm, give it MakeDistTable's
// result with a number of decimals, and drive its widgets directly. A fake printer stands behind
// each report system, so printed pages are read back as lists of texts. Format settings, the
// read-only colour, the help window and the wait window are shared between tests, so they are set
// up once or put back after each test.
Q_DECLARE_METATYPE(TDistParameters)

namespace {

// What the window showed while it was up.
struct TShownTable {
    QString caption;
    // Stays -1, which is also the listKind the data rows give for a refused table, until the
    // window handler copies the real kind.
    int listKind = -1;
    int rows = 0;
    QStringList headings;
    QString findLabel;
    bool findVisible = false;
    QString cell; // row 1, column 1
    // Recorded while the table is up, since a check made only after the call could not tell
    // whether the wait window had still been covering it.
    bool waitWindowGone = false;
};

// The row of the table's current index when it is selected and lies in the visible part.
int VisibleSelectedRow(const TStatListForm &form) {
    // selectedRows() counts a row only when its whole width is selected, so a lone selected cell
    // gives an empty list and the result -1.
    const QModelIndexList rows = form.LB->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return -1;
    const QRect cell = form.LB->visualRect(rows.first());
    // The whole cell in the first column must lie inside the viewport. A row that is selected but
    // scrolled away, or cut off at an edge, also gives -1, so comparing with a row number checks
    // selection and scrolling together.
    return form.LB->viewport()->rect().contains(cell) ? rows.first().row() : -1;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, running it once for each row added there. Because the class is defined in a .cpp file,
// its moc output has to be included at the end.
class TestDistWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests. The expected cells, notes and copied lines are compared as
    // exact text, so the number format is set here instead of being taken from the machine.
    void initTestCase() {
        SetFormatSettings(TFormatSettings());
        SetOwnerName(QStringLiteral("Ada Lovelace"));
        SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
    }
    void init() { TWidgetTestFixture::FreshSettings(); }
    // Runs after each test and each data row, even when a failed check has left the test early.
    // Deleting a null help window does nothing, and the colour is put back because windowLayout
    // changes it for the whole program.
    void cleanup() {
        delete HelpWindow();
        SetEditReadOnlyColour(DefaultEditReadOnlyColour);
    }

    // Each row gives either a caption with the contents of the window, or an empty caption with
    // the box that refuses the table. The cell is the one at row 1, column 1, in seven decimals:
    // for n = 20 and p = 0.3 it is P(X = 1) = 20 · 0.3 · 0.7^19 = 0.0068393.
    void opensOrRefuses_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<QString>("caption"); // empty: no window
        QTest::addColumn<int>("listKind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("box"); // the kind of message box, -1 for none
        QTest::addColumn<QString>("message");
        // The outcomes 0 to 20 give 21 rows, all of them listed.
        QTest::addRow("binomial") << BinomialTable(20, 0.3L)
                                  << "Binomial Distribution Table, n = 20, p = 0.3"
                                  << int(lkDistribution) << 21 << "0.0068393" << -1 << "";
        QTest::addRow("Poisson") << PoissonTable(4.5L) << "Poisson Distribution Table, \u03bc = 4.5"
                                 << int(lkDistribution) << 28 << "0.0499905" << -1 << "";
        // mpmath: the t quantile of 0.002 with 5 degrees of freedom, -5.03024440508208; the
        // hypergeometric P(X = 1) = C(10, 1) C(40, 4) / C(50, 5) = 0.431337197228568.
        QTest::addRow("Student t")
            << TableOf("t", {5, 0, 0}) << "Student t Quantile Table, \u03bd = 5" << int(lkQuantiles)
            << 117 << "-5.0302444" << -1 << "";
        QTest::addRow("hypergeometric")
            << TableOf("hypergeometric", {50, 10, 5})
            << "Hypergeometric Distribution Table, N = 50, K = 10, n = 5" << int(lkDistribution)
            << 6 << "0.4313372" << -1 << "";
        // One draw more than the population of 50, so the parameters themselves are invalid and
        // the box is an error.
        QTest::addRow("hypergeometric, draws beyond the population")
            << TableOf("hypergeometric", {50, 10, 51}) << "" << -1 << 0 << "" << int(mkError)
            << "The draws n must be from 0 to the population N";
        // The parameters are valid here and only the size of the table is refused, so the box is a
        // warning instead of an error.
        QTest::addRow("geometric, too wide") << TableOf("geometric", {1e-6L, 0, 0}) << "" << -1 << 0
                                             << "" << int(mkWarning) << TooWideText();
        QTest::addRow("normal") << NormalTable(0, 1)
                                << "Normal Quantile Table, \u03bc = 0, \u03c3 = 1"
                                << int(lkQuantiles) << 117 << "-2.8781617" << -1 << "";
        QTest::addRow("p outside") << BinomialTable(20, 1.5L) << "" << -1 << 0 << "" << int(mkError)
                                   << "p must be in [0, 1]";
        // The largest 32-bit signed n. The parameters are valid, so this too is a warning, whereas
        // findField opens a table for n = 1000000.
        QTest::addRow("too wide") << BinomialTable(2147483647, 0.5L) << "" << -1 << 0 << ""
                                  << int(mkWarning) << TooWideText();
    }
    void opensOrRefuses() {
        QFETCH(TDistParameters, parameters);
        QFETCH(QString, caption);
        QFETCH(int, listKind);
        QFETCH(int, rows);
        QFETCH(QString, cell);
        QFETCH(int, box);
        QFETCH(QString, message);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TMessageScript script;
        // An answer is queued only when a box is expected. The Finished() check after the call
        // then fails if the expected box never took its answer.
        if (box >= 0)
            script.Answer(mbOk);
        // Stays empty if the window never opens, which is how a refusal is told apart from a
        // window with wrong contents.
        std::optional<TShownTable> shown;
        TDialogScript dialogs;
        // ShowDistributionTable does not return while its window is up, so everything is read
        // inside this handler and copied into plain values. Nothing may keep a pointer to the form
        // after the click on OK.
        dialogs.On("TStatListForm", [&](QWidget *window) {
            auto *form = static_cast<TStatListForm *>(window);
            const QAbstractItemModel *model = form->LB->model();
            TShownTable seen;
            seen.caption = form->windowTitle();
            seen.listKind = form->ListKind;
            seen.rows = model->rowCount();
            for (int column = 0; column < model->columnCount(); ++column)
                seen.headings.append(model->headerData(column, Qt::Horizontal).toString());
            seen.findLabel = form->FindLabel->text();
            seen.findVisible = form->FindEdit->isVisible() && form->FoundLabel->isVisible();
            seen.cell = model->index(1, 1).data().toString();
            seen.waitWindowGone = !WaitForm;
            shown = seen;
            // Closes the window so that ShowDistributionTable can return; without it the test
            // would hang in the modal loop.
            form->OKBtn->click();
        });

        // The script and the window handler must be in place before this call, because both are
        // used while it runs.
        ShowDistributionTable(repSys, parameters, 7);

        QVERIFY(script.Finished());
        // Holds after a refusal as well: no path may leave the wait window behind.
        QVERIFY(!WaitForm);
        if (box < 0) {
            QVERIFY(script.Messages().isEmpty());
        } else {
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(int(script.Messages().first().kind), box);
            QCOMPARE(script.Messages().first().text, message);
        }
        if (caption.isEmpty()) {
            QVERIFY(!shown);
            return;
        }
        // Must come before the comparisons below, which dereference the optional.
        QVERIFY(shown);
        QCOMPARE(shown->caption, caption);
        QCOMPARE(shown->listKind, listKind);
        QCOMPARE(shown->rows, rows);
        // The expected headings come from a table built afresh from the same parameters. That is
        // done only on this path, after the refused rows have returned.
        QCOMPARE(shown->headings, DistHeadings(MakeDistTable(parameters)));
        QCOMPARE(shown->findLabel, listKind == lkDistribution ? QStringLiteral("Find k for P:")
                                                              : QStringLiteral("Find x for P:"));
        QVERIFY(shown->findVisible);
        QCOMPARE(shown->cell, cell);
        QVERIFY(shown->waitWindowGone);
    }

    void windowLayout() {
        // The lowest byte of the number is red and the third is blue, so 0x00336699 must show as
        // red 0x99, green 0x66, blue 0x33. Three different bytes make a swapped order visible. It
        // is set before the form is built.
        SetEditReadOnlyColour(0x00336699);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetDistributionTable(MakeDistTable(BinomialTable(20, 0.3L)), 7);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(460, 397));
        const QRect client = form.rect();
        const QWidget *widgets[] = {form.FindLabel, form.FindEdit, form.FoundLabel,
                                    form.LB,        form.PrintBtn, form.OKBtn};
        // Each of the six widgets must lie inside the window and overlap none of the others.
        // geometry() is relative to the parent, so comparing it with the form's rectangle relies
        // on the widgets being direct children of the form.
        for (const QWidget *w : widgets) {
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
            for (const QWidget *other : widgets)
                QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + QLatin1Char('/') + other->objectName()));
        }
        QCOMPARE(form.LB->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
        // Every column fits its widest text, the heading included.
        const QFontMetrics metrics(form.LB->font());
        // Column 0 holds the whole numbers k, whose widest text is taken to be the ten digits of
        // the largest int; the other three hold probabilities with ten decimals. The extra 8
        // pixels leave room beside the text, and a failure prints the measured text width.
        QHeaderView *header = form.LB->horizontalHeader();
        for (int column = 0; column < 4; ++column) {
            const QString widest =
                column == 0 ? QStringLiteral("2147483647") : QStringLiteral("0.0000000000");
            QVERIFY2(header->sectionSize(column) > metrics.horizontalAdvance(widest) + 8,
                     qPrintable(QString::number(metrics.horizontalAdvance(widest))));
        }
        // The field has the focus as soon as the window opens, so a probability can be typed
        // without a click.
        QCOMPARE(QApplication::focusWidget(), form.FindEdit);
    }

    // A translation longer than the caption's place moves the field and its note to the right of
    // it instead of cutting it.
    void longCaptionIsNotCut() {
        class TLongCaption : public QTranslator {
        public:
            // Only the one caption is translated. For any other source text the null string makes
            // Qt fall back to the next translator or to the source itself.
            QString translate(const char *, const char *source, const char *, int) const override {
                return QLatin1String(source) == QLatin1String("Find k for P:")
                           ? QStringLiteral("A caption much longer than its place for k and P:")
                           : QString();
            }
            // A QTranslator with no loaded file counts as empty, and installTranslator() would
            // then report failure and send no language change event.
            bool isEmpty() const override { return false; }
        } longer;
        // Installed before the form is built and removed once SetDistributionTable has run, so the
        // caption is translated whichever of the two sets it, and other tests keep the source
        // texts.
        QCoreApplication::installTranslator(&longer);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetDistributionTable(MakeDistTable(BinomialTable(20, 0.3L)), 7);
        QCoreApplication::removeTranslator(&longer);
        QCOMPARE(form.FindLabel->text(),
                 QStringLiteral("A caption much longer than its place for k and P:"));
        // The window is never shown here, so these positions must already be right when
        // SetDistributionTable returns. The label, the field and the note have to follow one
        // another from left to right without overlapping, and the note must still end inside the
        // window.
        QVERIFY(form.FindLabel->width() >= form.FindLabel->sizeHint().width());
        QVERIFY(form.FindEdit->x() > form.FindLabel->geometry().right());
        QVERIFY(form.FoundLabel->x() > form.FindEdit->geometry().right());
        QVERIFY(form.rect().contains(form.FoundLabel->geometry()));
    }

    // Typing a probability selects and shows the row of the smallest k with P(X <= k) >= P, and
    // names k beside the field; anything else leaves a note and no selection.
    void findField_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("row");
        QTest::addRow("k = 9") << BinomialTable(20, 0.3L) << "0.95"
                               << "k = 9" << 9;
        // This table starts at k = 496435, so k = 501545 is row 5110, far enough down that the
        // window has to scroll to show it.
        QTest::addRow("far down a long table") << BinomialTable(1000000, 0.5L) << "0.999"
                                               << "k = 501545" << 501545 - 496435;
        // The outcome is still worked out and named although the table has no row for it; only the
        // selection stays empty.
        QTest::addRow("not in the table") << BinomialTable(1000, 0.5L) << "1e-20"
                                          << "k = 355 (not in the table)" << -1;
        QTest::addRow("out of range") << BinomialTable(20, 0.3L) << "2"
                                      << "P must be in [0, 1]" << -1;
        QTest::addRow("not a number") << PoissonTable(4.5L) << "0.9q"
                                      << "P is not a number" << -1;
        // The value is 100 + 15 · 1.2815516 = 119.2232735. The expected rows fit steps of 0.001 up
        // to 0.009, of 0.01 from 0.01 to 0.99, and of 0.001 again up to 0.999, which makes 9 + 99
        // + 9 = 117 rows with 0.9 at row 9 + 90 - 1 = 98.
        QTest::addRow("quantile") << NormalTable(100, 15) << "0.9"
                                  << "x = 119.2232735" << 98;
        // mpmath: P(X <= 1) = 0.741899979233136 and P(X <= 2) = 0.951739696803791 of the
        // hypergeometric N = 50, K = 10, n = 5; 0.10450944 + P(X <= 4) = 0.68460544 of the
        // negative binomial r = 3, p = 0.4 at k = 5.
        QTest::addRow("hypergeometric, between two rows")
            << TableOf("hypergeometric", {50, 10, 5}) << "0.75"
            << "k = 2" << 2;
        // The typed value lies just below P(X <= 1) = 0.741899979233136, so k must be 1 and not
        // slip on to 2.
        QTest::addRow("hypergeometric, on a row")
            << TableOf("hypergeometric", {50, 10, 5}) << "0.7418999792"
            << "k = 1" << 1;
        QTest::addRow("hypergeometric, 1: the largest outcome")
            << TableOf("hypergeometric", {50, 10, 5}) << "1"
            << "k = 5" << 5;
        QTest::addRow("negative binomial") << TableOf("negbinomial", {3, 0.4L, 0}) << "0.6846"
                                           << "k = 5" << 5;
        // A geometric variable has no largest outcome, so no k reaches 1. The hypergeometric row
        // above reaches it at its last outcome, 5.
        QTest::addRow("geometric, 1: no k") << TableOf("geometric", {0.5L, 0, 0}) << "1"
                                            << "No k: P(X \u2264 k) < 1 for every k" << -1;
        // mpmath: the chi-square quantile of 0.95 with 4 degrees of freedom, 9.48772903678116.
        QTest::addRow("chi-square quantile") << TableOf("chisq", {4, 0, 0}) << "0.95"
                                             << "x = 9.4877290" << 103;
        // The quantile at 0 is the lower end of the chi-square range, which is finite, so an x is
        // named and the first row is selected. At 1 there is no finite x, as the next row expects.
        QTest::addRow("chi-square at 0: the lower end") << TableOf("chisq", {4, 0, 0}) << "0"
                                                        << "x = 0.0000000" << 0;
        QTest::addRow("chi-square at 1: no x") << TableOf("chisq", {4, 0, 0}) << "1"
                                               << "No x: P(X \u2264 x) < 1 for every x" << -1;
        QTest::addRow("t below 0") << TableOf("t", {5, 0, 0}) << "-0.5"
                                   << "P must be in [0, 1]" << -1;
    }
    void findField() {
        QFETCH(TDistParameters, parameters);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(int, row);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetDistributionTable(MakeDistTable(parameters), 7);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A selection made before is replaced, or cleared when nothing is found.
        form.LB->selectRow(0);
        // The text goes in key by key, so a value such as 1e-20 passes through incomplete numbers
        // on the way. Only the state after the last key is compared.
        QTest::keyClicks(form.FindEdit, typed);
        QCOMPARE(form.FoundLabel->text(), note);
        if (row < 0)
            QVERIFY(!form.LB->selectionModel()->hasSelection());
        else
            QCOMPARE(VisibleSelectedRow(form), row);
        // Emptying the field empties the note.
        form.FindEdit->clear();
        QCOMPARE(form.FoundLabel->text(), QString());
        QVERIFY(!form.LB->selectionModel()->hasSelection());
    }

    // Enter in the field moves the focus to the table instead of closing the window, and a second
    // Enter, now in the table, closes it.
    void enterInTheFieldKeepsTheWindow() {
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetDistributionTable(MakeDistTable(PoissonTable(4.5L)), 7);
        form.show();
        // focusWidget() names a widget only in the active window, so the test activates the form
        // and waits for that before typing.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClicks(form.FindEdit, QStringLiteral("0.5"));
        QTest::keyClick(form.FindEdit, Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(QApplication::focusWidget(), form.LB);
        // For a mean of 4.5, P(X <= 3) is about 0.342 and P(X <= 4) about 0.532, so 0.5 leads to k
        // = 4, which is row 4.
        QCOMPARE(form.LB->currentIndex().row(), 4);
        // From the table, Enter closes the window as in the other lists.
        QTest::keyClick(form.LB, Qt::Key_Return);
        QVERIFY(!form.isVisible());
    }

    void copiesWithTheHeadingLine() {
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetDistributionTable(MakeDistTable(BinomialTable(3, 0.5L)), 3);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString heading = QStringLiteral("k\tP(X = k)\tP(X \u2264 k)\tP(X \u2265 k)\n");
        // Cells are separated by tabs and every line ends with a newline, the last one too. Three
        // tosses with p = 0.5 give 1/8, 3/8, 3/8 and 1/8, which are exact in the three decimals
        // asked for.
        const QString all = heading + QStringLiteral("0\t0.125\t0.125\t1.000\n"
                                                     "1\t0.375\t0.500\t0.875\n"
                                                     "2\t0.375\t0.875\t0.500\n"
                                                     "3\t0.125\t1.000\t0.125\n");
        // Nothing selected: the copy key copies every row.
        form.LB->setFocus();
        QTest::keySequence(form.LB, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), all);
        // The selected rows, in table order.
        QItemSelectionModel *selection = form.LB->selectionModel();
        // Row 3 is selected before row 1, so the expected text, with row 1 first, shows that the
        // order of selecting does not matter.
        selection->select(form.LB->model()->index(3, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(form.LB->model()->index(1, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keySequence(form.LB, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), heading + QStringLiteral("1\t0.375\t0.500\t0.875\n"
                                                             "3\t0.125\t1.000\t0.125\n"));
        // Rows 1 and 3 are still selected here, so CopyAll has to ignore the selection.
        form.CopyAll();
        QCOMPARE(clipboard->text(), all);
    }

    // A long table printed from the window: every page has the frame with the caption as its
    // title and the boxed heading row, and the rows follow in order, in the window's decimals.
    void printsWithHeadingsOnEveryPage_data() {
        QTest::addColumn<TDistParameters>("parameters");
        QTest::addColumn<QString>("reportTitle");
        QTest::addColumn<int>("minimumPages");
        // The minimum page count makes sure the table really runs over several pages; on a single
        // page the check for repeated headings would prove nothing.
        QTest::addRow("binomial") << BinomialTable(10000, 0.5L) << "Distribution Table" << 10;
        QTest::addRow("quantiles") << NormalTable(0, 1) << "Quantile Table" << 2;
    }
    void printsWithHeadingsOnEveryPage() {
        QFETCH(TDistParameters, parameters);
        QFETCH(QString, reportTitle);
        QFETCH(int, minimumPages);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        // Cleared before printing, since this test has no script that could answer a dialog.
        repSys.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        TStatListForm form(repSys);
        const TDistTable table = MakeDistTable(parameters);
        // The five decimals given here must match the five passed to DistCellText below, where the
        // expected cells are built.
        form.SetDistributionTable(table, 5);
        TMessageScript script; // no box may come up
        form.PrintBtnClick();
        QVERIFY(script.Finished());
        QVERIFY(script.Messages().isEmpty());

        QCOMPARE(repSys.TitlePreview, reportTitle);
        const TReport &report = repSys.Report();
        QVERIFY(report.Pages.size() >= minimumPages);
        const QStringList headings = DistHeadings(table);
        const int columns = headings.size();
        QStringList printed;
        for (int page = 1; page <= report.Pages.size(); ++page) {
            const QStringList texts = TextsOf(report, page);
            // The texts of a page are taken in a fixed order: the caption first, then the rest of
            // the frame, then the heading row, then the cells row by row up to the end of the
            // page.
            QCOMPARE(texts.at(0), DistCaption(parameters));
            QVERIFY(texts.contains(QStringLiteral("Page %1.").arg(page)));
            const int head = texts.indexOf(headings.first());
            QVERIFY(head > 0);
            QCOMPARE(texts.mid(head, columns), headings);
            // The texts from the first heading onwards must fill whole rows. A stray or missing
            // cell would otherwise shift every row cut out by the loop below.
            QCOMPARE((texts.size() - head) % columns, 0);
            for (int i = head + columns; i < texts.size(); i += columns)
                printed.append(texts.mid(i, columns).join(QLatin1Char('|')));
        }
        // The count covers every row, so none may be lost or printed twice unnoticed at a page
        // break. The contents are then sampled at rows 0, 97, 194 and so on.
        QCOMPARE(printed.size(), table.RowCount());
        for (int row = 0; row < table.RowCount(); row += 97) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells.append(DistCellText(table, row, column, 5));
            QCOMPARE(printed.at(row), cells.join(QLatin1Char('|')));
        }
    }

    // F1 opens the table's help page, and in the coefficient and factorial lists theirs.
    void f1OpensTheHelpPage() {
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TMessageScript script;
        {
            TStatListForm list(repSys);
            // A factorial list, to check that the help page depends on what the window shows:
            // lists.html here, table.html for the distribution table.
            list.SetTable(lkFactorials, 5, FactorialRows(5));
            list.show();
            QApplication::setActiveWindow(&list);
            QVERIFY(QTest::qWaitForWindowActive(&list));
            QTest::keyClick(&list, Qt::Key_F1);
            QVERIFY(HelpWindow());
            QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QStringLiteral("lists.html"));
            // Closes the first help window, so that the check after the second F1 needs a newly
            // opened one.
            delete HelpWindow();
        }
        TStatListForm form(repSys);
        form.SetDistributionTable(MakeDistTable(BinomialTable(20, 0.3L)), 7);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The key goes to the input field and not to the form, so F1 has to work while the user is
        // typing a probability.
        QTest::keyClick(form.FindEdit, Qt::Key_F1);
        QVERIFY(HelpWindow());
        QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QStringLiteral("table.html"));
        QCOMPARE(HelpWindow()->TopicTitle(), QStringLiteral("Distribution Table"));
        QVERIFY(script.Messages().isEmpty());
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestDistWindow)

#include "tst_distwindow.moc"
