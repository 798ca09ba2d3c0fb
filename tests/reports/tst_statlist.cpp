// The coefficient and factorial lists: their rows, the Lists menu's question for N with its
// range warning, the list window (columns, colours, size, minimising, copying) and its printing.

#include "FakePrinter.h"
#include "MessageScript.h"
#include "ReportPages.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMEdit.h"
#include "VKMWait.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <optional>

// Needed before these types can be test columns and be fetched again. The macro has to stand at
// global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(TListKind)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Lets a data row choose the list by its kind. Both builders return n + 1 rows of the form
// "K|value", for K from 0 to n.
QStringList RowsOf(TListKind kind, int n) {
    return kind == lkCoefficients ? CoefficientRows(n) : FactorialRows(n);
}

// Takes all text after the first bar: "10|184756" gives "184756". Without a bar indexOf returns
// -1, so the whole row comes back.
QString ValueOf(const QString &row) {
    return row.mid(row.indexOf(QLatin1Char('|')) + 1);
}

// What a list window showed while it was up.
struct TShownList {
    // The contents are copied out while the window is up, because the checks run after it has been
    // closed.
    QString caption;
    QStringList rows;
    // -1 is not a list kind, so a value that was never filled in cannot pass for one.
    int listKind = -1;
    bool waitWindowGone = false;
};

} // namespace

// Checks the lists in layers: first the row builders alone, then the question for N up to the
// window it opens, then the window filled directly through SetTable, and last the report printed
// from it. The "K|value" rows link the layers, as each later one is compared with what the
// builders return. Format settings and the read-only colour are shared by the whole program, so
// cleanup puts them back after each test.
class TestStatList : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. Values are written with the decimal separator of the format
    // settings, so the expected texts need known settings from the start.
    void initTestCase() {
        SetFormatSettings(TFormatSettings());
        SetOwnerName(QStringLiteral("Ada Lovelace"));
    }
    void init() { TWidgetTestFixture::FreshSettings(); }
    // Runs after each data row, also when a check failed, so a comma separator or a changed colour
    // cannot leak into the next test.
    void cleanup() {
        SetFormatSettings(TFormatSettings());
        SetEditReadOnlyColour(DefaultEditReadOnlyColour);
    }

    // Each row builds a whole list but names one line of it. The expected line is a regular
    // expression, which is why the bar and the point are escaped.
    void rows_data() {
        QTest::addColumn<TListKind>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pattern"); // the whole row
        QTest::addRow("C(0, 0)") << lkCoefficients << 0 << 0 << "0\\|1";
        QTest::addRow("0!") << lkFactorials << 0 << 0 << "0\\|1";
        QTest::addRow("5!") << lkFactorials << 20 << 5 << "5\\|120";
        // 18 digits are still written in full. The next factorial has 19 and changes to scientific
        // form, so these two rows mark the switch.
        QTest::addRow("19!, 18 digits") << lkFactorials << 20 << 19 << "19\\|121645100408832000";
        // 20! is 2432902008176640000: it is written with 15 significant digits and without closing
        // zeros.
        QTest::addRow("20!, scientific")
            << lkFactorials << 20 << 20 << "20\\|2\\.43290200817664E18";
        QTest::addRow("C(20, 0)") << lkCoefficients << 20 << 0 << "0\\|1";
        QTest::addRow("C(20, 10)") << lkCoefficients << 20 << 10 << "10\\|184756";
        QTest::addRow("C(20, 20)") << lkCoefficients << 20 << 20 << "20\\|1";
        QTest::addRow("1547 first") << lkFactorials << 1547 << 0 << "0\\|1";
        // Digits after the first fourteen are left open, so rounding in the last places does not
        // fail the test; the exponent must be exact.
        QTest::addRow("1547!") << lkFactorials << 1547 << 1547
                               << "1547\\|1\\.9134198456044\\d*E4264";
        QTest::addRow("C(1547, 0)") << lkCoefficients << 1547 << 0 << "0\\|1";
        QTest::addRow("C(1547, 1)") << lkCoefficients << 1547 << 1 << "1\\|1547";
        // Only the form and the size are checked: an exponent of 464 means 465 digits.
        QTest::addRow("C(1547, 773), 465 digits")
            << lkCoefficients << 1547 << 773 << "773\\|\\d\\.\\d+E464";
        QTest::addRow("C(1547, 1547)") << lkCoefficients << 1547 << 1547 << "1547\\|1";
    }
    void rows() {
        QFETCH(TListKind, kind);
        QFETCH(int, n);
        QFETCH(int, index);
        QFETCH(QString, pattern);
        const QStringList rows = RowsOf(kind, n);
        QCOMPARE(rows.size(), n + 1);
        // The pattern must cover the whole row. Unanchored, "0\|1" would also be found inside
        // "10|184756".
        const QRegularExpression expected(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(expected.match(rows.at(index)).hasMatch(), qPrintable(rows.at(index)));
        // Every row: K in order, one delimiter, a value that is a whole number or scientific.
        const QRegularExpression shape(QStringLiteral("^(\\d+)\\|(\\d+|\\d(\\.\\d*[1-9])?E\\d+)$"));
        // Goes over the whole list, not just the named line. The shape allows "1E5" and "2.5E3"
        // but not "2.50E3", as a fraction may not end in zero.
        for (int k = 0; k <= n; ++k) {
            const QRegularExpressionMatch match = shape.match(rows.at(k));
            QVERIFY2(match.hasMatch(), qPrintable(rows.at(k)));
            // The number before the bar must equal the position, so a missing, doubled or
            // misplaced row is caught.
            QCOMPARE(match.captured(1).toInt(), k);
        }
    }

    void coefficientsAreSymmetric_data() {
        QTest::addColumn<int>("n");
        for (int n : {1, 2, 20, 61, 200, 1547})
            QTest::addRow("N = %d", n) << n;
    }
    void coefficientsAreSymmetric() {
        QFETCH(int, n);
        // Taking K out of N gives as many choices as leaving K out, so rows k and n - k must
        // agree: for N = 20, rows 3 and 17 both hold 1140. They are compared as text, after the
        // differing K is cut off.
        const QStringList rows = CoefficientRows(n);
        for (int k = 0; k <= n; ++k)
            QCOMPARE(ValueOf(rows.at(k)), ValueOf(rows.at(n - k)));
    }

    void valuesUseTheLocaleDecimalSeparator() {
        TFormatSettings comma;
        comma.DecimalSeparator = QLatin1Char(',');
        SetFormatSettings(comma);
        // 20! is used because it is the first factorial written with a decimal separator; the
        // smaller ones would look the same under any setting.
        QCOMPARE(FactorialRows(20).last(), QStringLiteral("20|2,43290200817664E18"));
    }

    // The Lists menu: what is asked, what is refused, what is shown.
    void askForN_data() {
        QTest::addColumn<TListKind>("kind");
        // No value means the question was cancelled, an empty string means OK on an empty field.
        // Both must end quietly, with no box and no window.
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<int>("box");         // the kind of the box that refuses N; -1 for none
        QTest::addColumn<QString>("boxText"); // and its text
        QTest::addColumn<QString>("caption"); // of the list window; empty when none comes up
        QTest::addColumn<int>("rows");
        const std::optional<QString> cancel;
        const QString range = QStringLiteral("ZEVIRA can only handles values between 0 and 1547");
        const QString whole =
            QStringLiteral("Up to N must be a whole number from -2147483648 to 2147483647");
        QTest::addRow("cancelled") << lkCoefficients << cancel << -1 << QString() << "" << 0;
        QTest::addRow("empty field")
            << lkFactorials << std::optional<QString>(QString()) << -1 << QString() << "" << 0;
        // 1548 and -1 lie just outside the two ends of the range. Both are whole numbers, so they
        // get a warning, while text that is not a whole number gets an error.
        QTest::addRow("1548") << lkCoefficients << std::optional<QString>("1548") << int(mkWarning)
                              << range << "" << 0;
        QTest::addRow("-1") << lkFactorials << std::optional<QString>("-1") << int(mkWarning)
                            << range << "" << 0;
        QTest::addRow("not a number is refused")
            << lkFactorials << std::optional<QString>("abc") << int(mkError)
            << QStringLiteral("Up to N: \"abc\" is not a number within the program's range") << ""
            << 0;
        QTest::addRow("not whole is refused")
            << lkCoefficients << std::optional<QString>("2.5") << int(mkError) << whole << "" << 0;
        // The lower limit is allowed and gives a list of one row, as K starts at 0.
        QTest::addRow("0 coefficients") << lkCoefficients << std::optional<QString>("0") << -1
                                        << QString() << "Binomial Coefficients for N = 0" << 1;
        QTest::addRow("30 factorials") << lkFactorials << std::optional<QString>("30") << -1
                                       << QString() << "Factorials up to N = 30" << 31;
        // The largest N that is allowed; its list has 1548 rows.
        QTest::addRow("1547 coefficients")
            << lkCoefficients << std::optional<QString>("1547") << -1 << QString()
            << "Binomial Coefficients for N = 1547" << 1548;
    }
    void askForN() {
        QFETCH(TListKind, kind);
        QFETCH(std::optional<QString>, typed);
        QFETCH(int, box);
        QFETCH(QString, boxText);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TMessageScript script;
        // The answer has to be in place before the list is asked for, since the question comes up
        // inside that call.
        script.Type(typed);
        if (box >= 0)
            script.Answer(mbOk);
        // Stays empty unless the list window comes up, which is how the refused and cancelled rows
        // prove that none did.
        std::optional<TShownList> shown;
        TDialogScript dialogs;
        // The handler is tied to the class name, which is what makes the static_cast to
        // TStatListForm valid.
        dialogs.On("TStatListForm", [&](QWidget *window) {
            auto *form = static_cast<TStatListForm *>(window);
            // WaitForm is read here, while the list is up, because looking at it after the call
            // could not tell whether the wait window went away in time.
            shown = TShownList{form->windowTitle(), form->Rows(), form->ListKind, !WaitForm};
            form->OKBtn->click();
        });

        if (kind == lkCoefficients)
            AskCoefficientList(repSys);
        else
            AskFactorialList(repSys);

        QVERIFY(script.Finished());
        // Exactly one question, also for a refused N: the program does not ask a second time.
        QCOMPARE(script.Inputs().size(), 1);
        QCOMPARE(script.Inputs().first().caption, kind == lkCoefficients
                                                      ? QStringLiteral("Binomial Coefficients")
                                                      : QStringLiteral("Factorials"));
        QCOMPARE(script.Inputs().first().prompt, QStringLiteral("Up to N = "));
        QCOMPARE(script.Inputs().first().text, QString());
        if (box >= 0) {
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(int(script.Messages().first().kind), box);
            QCOMPARE(script.Messages().first().text, boxText);
        } else {
            QVERIFY(script.Messages().isEmpty());
        }
        QVERIFY(!WaitForm);
        // An empty caption marks the rows that expect no window. They must leave here, as the code
        // below reads through the optional.
        if (caption.isEmpty()) {
            QVERIFY(!shown);
            return;
        }
        QVERIFY(shown);
        QCOMPARE(shown->caption, caption);
        QCOMPARE(shown->rows.size(), rows);
        // Turns the row count back into N: 31 rows were built for N = 30.
        QCOMPARE(shown->rows, RowsOf(kind, rows - 1));
        QCOMPARE(shown->listKind, int(kind));
        QVERIFY(shown->waitWindowGone);
    }

    void windowShowsTheTable() {
        // The colour value keeps red in its lowest byte, while QColor takes red first, so the
        // bytes appear in reverse order in the palette check.
        SetEditReadOnlyColour(0x00336699); // red 0x99, green 0x66, blue 0x33
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetTable(lkFactorials, 30, FactorialRows(30));
        QCOMPARE(form.windowTitle(), QStringLiteral("Factorials up to N = 30"));
        // Compared with the plain number and not with the enum name, so renumbering the list kinds
        // would fail here.
        QCOMPARE(form.ListKind, std::uint8_t(1));
        QCOMPARE(form.size(), QSize(315, 361));
        // The list ends at 324, the buttons run from 331 to 356, and the window is 361 high; a
        // change to one of these sizes must fit the others.
        QCOMPARE(form.LB->geometry(), QRect(0, 0, 315, 324));
        QCOMPARE(form.PrintBtn->geometry(), QRect(8, 331, 75, 25));
        QCOMPARE(form.OKBtn->geometry(), QRect(235, 331, 75, 25));
        QCOMPARE(form.PrintBtn->text(), QStringLiteral("Print"));
        QCOMPARE(form.OKBtn->text(), QStringLiteral("OK"));
        QVERIFY(form.OKBtn->isDefault());
        QCOMPARE(form.LB->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
        QVERIFY(form.LB->showGrid());
        QCOMPARE(form.LB->editTriggers(), QAbstractItemView::NoEditTriggers);

        const QAbstractItemModel *model = form.LB->model();
        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(model->rowCount(), 31);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
        QCOMPARE(model->index(5, 0).data().toString(), QStringLiteral("5"));
        QCOMPARE(model->index(5, 1).data().toString(), QStringLiteral("120"));
        // The cell holds the text after the bar unchanged, in the same scientific form as the row.
        QCOMPARE(model->index(20, 1).data().toString(), QStringLiteral("2.43290200817664E18"));
        QCOMPARE(form.LB->horizontalHeader()->sectionSize(0), 64);

        form.show();
        // The window must be on screen before the key is sent. Return then reaches the default
        // button, OK, which closes the window as accepted.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::keyClick(&form, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void minimisingMinimisesTheProgram() {
        // A separate top-level window that is not given to the form as its parent; it plays the
        // program's main window.
        QWidget mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetTable(lkCoefficients, 3, CoefficientRows(3));
        form.show();
        // Minimising the list alone must take the main window down with it.
        form.showMinimized();
        QVERIFY(mainWindow.isMinimized());
    }

    // Only the first bar becomes a tab, so "12|345|6" keeps its second one. A row without a bar
    // stays as it is, each row ends with a line break, and an empty list gives an empty text.
    void rowsAsTabText() {
        QCOMPARE(RowsAsTabText({}), QString());
        QCOMPARE(RowsAsTabText({QStringLiteral("5|120"), QStringLiteral("12|345|6"),
                                QStringLiteral("plain")}),
                 QStringLiteral("5\t120\n12\t345|6\nplain\n"));
    }

    void copiesSelectedRowsOrAll() {
        TFakePrinter printer;
        TReportSystem repSys(printer);
        TStatListForm form(repSys);
        form.SetTable(lkFactorials, 5, FactorialRows(5));
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A known text, so that an empty selection that cleared the clipboard would be noticed.
        clipboard->setText(QStringLiteral("before"));
        form.CopySelected(); // nothing selected: the clipboard stays as it was
        QCOMPARE(clipboard->text(), QStringLiteral("before"));

        QItemSelectionModel *selection = form.LB->selectionModel();
        const QAbstractItemModel *model = form.LB->model();
        // Row 4 is selected before row 2, yet the copy must follow the order of the table. The
        // Rows flag widens the one given cell to its whole row.
        selection->select(model->index(4, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(model->index(2, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.CopySelected();
        QCOMPARE(clipboard->text(), QStringLiteral("2\t2\n4\t24\n"));
        // Rows 2 and 4 are still selected here; copying all must ignore that, and the later key
        // test relies on the selection being kept.
        form.CopyAll();
        QCOMPARE(clipboard->text(), QStringLiteral("0\t1\n1\t1\n2\t2\n3\t6\n4\t24\n5\t120\n"));

        // The copy key of the table copies the selection.
        clipboard->clear();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The copy key is sent to the table itself, so the table needs the focus, and for that the
        // window has to be up.
        form.LB->setFocus();
        // Uses the platform's own copy shortcut instead of a fixed key.
        QTest::keySequence(form.LB, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QStringLiteral("2\t2\n4\t24\n"));
    }

    // A table of N = 200 printed from the window: several pages, each with the caption as its
    // title and the boxed heading row, all rows in order.
    void printsTheTable_data() {
        // Three texts differ by kind: the report's title without N, the title on the pages with N,
        // and the heading of the first column.
        QTest::addColumn<TListKind>("kind");
        QTest::addColumn<QString>("reportTitle");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QString>("heading");
        QTest::addRow("coefficients") << lkCoefficients << "Binomial Coefficients"
                                      << "Binomial Coefficients for N = 200"
                                      << "Coefficient";
        QTest::addRow("factorials") << lkFactorials << "Factorials"
                                    << "Factorials up to N = 200"
                                    << "Factorials";
    }
    void printsTheTable() {
        QFETCH(TListKind, kind);
        QFETCH(QString, reportTitle);
        QFETCH(QString, pageTitle);
        QFETCH(QString, heading);
        TFakePrinter printer;
        TReportSystem repSys(printer);
        // Taken out before printing, since this test has no dialog script that could answer a
        // setup dialog.
        repSys.SystemSetups &= ~TSystemSetups(ssAllowSetup);
        TStatListForm form(repSys);
        const QStringList rows = RowsOf(kind, 200);
        form.SetTable(kind, 200, rows);
        TMessageScript script; // no box may come up
        form.PrintBtnClick();
        QVERIFY(script.Finished());
        QVERIFY(script.Messages().isEmpty());

        QCOMPARE(repSys.TitlePreview, reportTitle);
        QCOMPARE(repSys.TitleStatus, QStringLiteral("Report Status for ") + reportTitle);
        const TReport &report = repSys.Report();
        // With a single page nothing would show that the title and headings repeat or that rows
        // carry over a page break.
        QVERIFY(report.Pages.size() >= 3);
        QStringList printed;
        // Pages count from 1, both for TextsOf and in the printed "Page 1." line.
        for (int page = 1; page <= report.Pages.size(); ++page) {
            const QStringList texts = TextsOf(report, page);
            QCOMPARE(texts.at(0), pageTitle);
            QVERIFY(texts.contains(QStringLiteral("Page %1.").arg(page)));
            // The title is the first text of a page, so the heading must come after it. The check
            // also catches the -1 that indexOf returns when there is no heading.
            const int head = texts.indexOf(QStringLiteral("Value"));
            QVERIFY(head > 0);
            // In the page's list of texts "Value" comes before the heading of the column with N or
            // K.
            QCOMPARE(texts.at(head + 1), heading);
            // After the two headings the texts come in pairs, number and then value. Each pair is
            // joined with a bar again, and a single text left over at the end is not taken for a
            // row.
            for (int i = head + 2; i + 1 < texts.size(); i += 2)
                printed.append(texts.at(i) + QLatin1Char('|') + texts.at(i + 1));
        }
        // Compared after all pages have been gathered, so a row lost, repeated or moved at a page
        // break is found.
        QCOMPARE(printed, rows);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestStatList)

#include "tst_statlist.moc"
