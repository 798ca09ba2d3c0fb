// The main window keeps the habits of desktop programs: the answer to the clipboard (alone with
// Ctrl+C from anywhere, with its question with Ctrl+Shift+C), Ctrl+Q, About Qt, Esc closing the
// windows it opens, and its place on the screen kept from one run to the next.
#include "FirstEntries.h"
#include "MainWindowProbe.h"
#include "MessageScript.h"
#include "PDFCopy.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "PDFWindowPlace.h"
#include "StatList.h"
#include "VKMConvert.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMGlobals.h"
#include "VKMHelp.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

// Checks the wording of a copied answer first on questions built by hand, then through real key
// presses in the main window, and goes on to the closing and placing of windows. Question() makes
// the values that answerLine's rows hand to AnswerLine(), with no window involved; declaring the
// metatype here is what lets them travel as a test column. The window tests use TWindow, which
// shows the form and can type a binomial question into it, and they wait for the window to be
// active before they send keys. Settings, preferences and clipboard are reset before each row.
Q_DECLARE_METATYPE(TShownQuestion)

namespace {

// A question of the row named Name with the answer the Answer field shows: the values in the
// row's order, and A and B. The fields' texts do not count where they hold no expression.
TShownQuestion Question(const char *name, TRangeType range, const TParams &params, Extended a,
                        Extended b, const QString &answer, bool bound = false,
                        TFixEnd fix = feFixA) {
    TShownQuestion shown;
    const TDistribution *row = FindDistribution(name);
    // The question refers to its distribution by index, found as the distance from the start of
    // the table, so name must be one the table holds.
    shown.Question.Row = static_cast<int>(row - Distributions().data());
    shown.Question.Bound = bound;
    shown.Question.Range = range;
    shown.Question.FixEnd = fix;
    shown.Question.Params = params;
    // In a bound question A carries the probability and B the fixed bound, whichever end is fixed.
    // A probability of 0.5 with -1 as b and A fixed reads P(-1 ≤ X ≤ B) = 0.5000000.
    shown.Question.A = a;
    shown.Question.B = b;
    // A conspicuous filler: were a field's text written where its value belongs, 9.9999999 would
    // turn up in the line and the comparison would fail.
    for (TShownField &field : shown.Params)
        field.Text = QStringLiteral("9.9999999");
    // A bound question's probability is written as its field shows it.
    shown.A.Text = bound ? FloatToShownText(a, 7) : QStringLiteral("9.9999999");
    shown.B.Text = QStringLiteral("9.9999999");
    // Taken over as it is given. Nothing is calculated here, so the rows test the wording and not
    // the arithmetic.
    shown.Answer = answer;
    return shown;
}

} // namespace

class TestPDFDesktop : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

    // The main window shown and active, with a binomial question calculated: n = 20, p = 0.3,
    // P(X ≤ 5).
    struct TWindow {
        TPDFMainForm form;
        // Activation is only asked for here and is granted later by the window system, so tests
        // that send keys first wait for it. No question is entered until AskBinomial() is called.
        TWindow(TVKMDataLite &dataLite, TVKMData &data) : form(dataLite, data) {
            form.show();
            form.activateWindow();
        }
        TVKMEdit3 *Field(const char *name) { return Find<TVKMEdit3>(form, name); }
        // Types as a user does: selecting the old text lets the new one replace it, and Tab leaves
        // the field so that the entry is taken in.
        void Enter(const char *name, const QString &text) {
            TVKMEdit3 *field = Field(name);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        // The distribution is chosen first, because it decides what the fields mean: here Mean
        // holds p and SDev holds n. rtLe is used as the position of its button in the range group.
        // The calculation itself is not started, so Answer is still empty afterwards.
        void AskBinomial() {
            Find<QComboBox>(form, "PDFType")->setCurrentIndex(dkBinomial);
            Find<QWidget>(form, "PDFRange")->findChildren<QAbstractButton *>().at(rtLe)->click();
            Enter("Mean", QStringLiteral("0.3"));
            Enter("SDev", QStringLiteral("20"));
            Enter("A", QStringLiteral("5"));
        }
    };

private slots:
    void initTestCase() {
        TFormatSettings settings;
        // Fixed separators keep the expected texts, such as 0.4163708, independent of the
        // machine's regional settings.
        settings.DecimalSeparator = QLatin1Char('.');
        settings.ThousandSeparator = QLatin1Char(',');
        SetFormatSettings(settings);
        SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
        SetEditErrorHandler(ErrorBoxLater);
    }
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
        // Many rows copy the same text, so without this a row that copied nothing could pass on
        // what the one before it left behind.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { delete HelpWindow(); }

    // One line for every row of the table; the answers are mpmath's (the t, F, chi-square,
    // gamma, beta and the hypergeometric tails by the regularized incomplete functions and exact
    // sums), each as the field would show it.
    void answerLine_data() {
        QTest::addColumn<TShownQuestion>("question");
        QTest::addColumn<QString>("line");

        // A one-sided range uses only the first bound; the 0 given as b does not appear in the
        // line. The parameters come in the table's order, n before p, unlike the order of the
        // form's fields.
        QTest::newRow("binomial") << Question("binomial", rtLe, {20, 0.3L}, 5, 0, "0.4163708")
                                  << "Binomial n = 20, p = 0.3: P(X \u2264 5) = 0.4163708";
        QTest::newRow("normal, two bounds")
            << Question("normal", rtLeLe, {100, 15}, 85, 115, "0.6826895")
            << "Normal \u03bc = 100, \u03c3 = 15: P(85 \u2264 X \u2264 115) = 0.6826895";
        QTest::newRow("poisson, outside")
            << Question("poisson", rtOutLtGe, {2.5L}, 1, 4, "0.3240...")
            << "Poisson \u03bc = 2.5: P(X < 1 or X \u2265 4) = 0.3240...";
        // The answer is written as the field shows it, whatever its form.
        QTest::newRow("answer as shown") << Question("normal", rtGt, {0, 1}, 9, 0, "1.1E-19")
                                         << "Normal \u03bc = 0, \u03c3 = 1: P(X > 9) = 1.1E-19";
        // The probability is written with seven decimals, 0.9750000, as its field shows it, while
        // the parameters keep their short form.
        QTest::newRow("inverse normal")
            << Question("normal", rtLe, {0, 1}, 0.975L, 0, "1.9599640", true)
            << "Inverse Normal \u03bc = 0, \u03c3 = 1: P(X \u2264 A) = 0.9750000 for A = 1.9599640";
        QTest::newRow("inverse normal, A fixed")
            << Question("normal", rtLeLe, {0, 1}, 0.5L, -1, "0.6744898", true, feFixA)
            << "Inverse Normal \u03bc = 0, \u03c3 = 1: P(-1 \u2264 X \u2264 B) = 0.5000000 for B = "
               "0.6744898";
        // With B fixed, its value 1 stands in the range and the unknown is named A, both inside
        // the range and at the end of the line.
        QTest::newRow("inverse normal, B fixed")
            << Question("normal", rtLtLt, {0, 1}, 0.5L, 1, "-0.3", true, feFixB)
            << "Inverse Normal \u03bc = 0, \u03c3 = 1: P(A < X < 1) = 0.5000000 for A = -0.3";
        QTest::newRow("Student t") << Question("t", rtGt, {5}, 2, 0, "0.0509697")
                                   << "Student t \u03bd = 5: P(X > 2) = 0.0509697";
        QTest::newRow("Student t, a bound")
            << Question("t", rtGt, {5}, 0.05L, 0, "2.0150484", true)
            << "Student t \u03bd = 5: P(X > A) = 0.0500000 for A = 2.0150484";
        QTest::newRow("chi-square") << Question("chisq", rtLe, {4}, 2, 0, "0.2642411")
                                    << "Chi-Square k = 4: P(X \u2264 2) = 0.2642411";
        QTest::newRow("F") << Question("f", rtGt, {5, 10}, 3, 0, "0.0655576")
                           << "F d1 = 5, d2 = 10: P(X > 3) = 0.0655576";
        // The parameter is a rate and not a mean: 0.5 times 2 is 1, and 1 - 1/e is 0.6321206.
        QTest::newRow("exponential") << Question("exponential", rtLe, {0.5L}, 2, 0, "0.6321206")
                                     << "Exponential \u03bb = 0.5: P(X \u2264 2) = 0.6321206";
        QTest::newRow("uniform") << Question("uniform", rtLtLt, {0, 10}, 2, 5, "0.3000000")
                                 << "Uniform a = 0, b = 10: P(2 < X < 5) = 0.3000000";
        // The second parameter is a scale: 6 / 3 is 2, and (1 + 2) times e to the -2 is 0.4060058.
        QTest::newRow("gamma") << Question("gamma", rtGt, {2, 3}, 6, 0, "0.4060058")
                               << "Gamma k = 2, \u03b8 = 3: P(X > 6) = 0.4060058";
        QTest::newRow("beta") << Question("beta", rtLe, {2, 3}, 0.5L, 0, "0.6875000")
                              << "Beta \u03b1 = 2, \u03b2 = 3: P(X \u2264 0.5) = 0.6875000";
        QTest::newRow("lognormal") << Question("lognormal", rtLe, {0, 1}, 1, 0, "0.5000000")
                                   << "Lognormal \u03bc = 0, \u03c3 = 1: P(X \u2264 1) = 0.5000000";
        // X counts the trials including the successful one: two failures and a success give 0.8 *
        // 0.8 * 0.2 = 0.128.
        QTest::newRow("geometric") << Question("geometric", rtEq, {0.2L}, 3, 0, "0.1280000")
                                   << "Geometric p = 0.2: P(X = 3) = 0.1280000";
        // Here X counts the failures before the third success. At most 5 of them means at least 3
        // successes in 8 trials, which is 0.6846054.
        QTest::newRow("negative binomial")
            << Question("negbinomial", rtLe, {3, 0.4L}, 5, 0, "0.6846054")
            << "Negative Binomial r = 3, p = 0.4: P(X \u2264 5) = 0.6846054";
        QTest::newRow("hypergeometric")
            << Question("hypergeometric", rtGe, {50, 10, 5}, 2, 0, "0.2581000")
            << "Hypergeometric N = 50, K = 10, n = 5: P(X \u2265 2) = 0.2581000";
        // P(2 <= X <= 6) = 0.6004 reaches 0.5 where P(2 <= X <= 5) = 0.4088 does not: the range
        // holds at least the probability, not exactly.
        QTest::newRow("binomial, a bound with A fixed")
            << Question("binomial", rtLeLe, {20, 0.3L}, 0.5L, 2, "6", true, feFixA)
            << "Binomial n = 20, p = 0.3: P(2 \u2264 X \u2264 B) \u2265 0.5000000 for B = 6";

        // Expressions are written with the values they gave, as the fields show them.
        TShownQuestion die = Question("binomial", rtLe, {20, 1 / 6.0L}, 5, 0, "0.8981595");
        // The pair is the text shown and then the expression typed. Only p has one, so the line
        // gives "1/6 = 0.1666667" for p and leaves n as a plain 20.
        die.Params[1] = {QStringLiteral("0.1666667"), QStringLiteral("1/6")};
        QTest::newRow("expression in a parameter")
            << die << "Binomial n = 20, p = 1/6 = 0.1666667: P(X \u2264 5) = 0.8981595";
        TShownQuestion bounds = Question("normal", rtLtLt, {0, 1}, -1, 1, "0.6826895");
        // Expressions in the bounds are explained ahead of the colon, and the range itself keeps
        // the plain values -1 and 1.
        bounds.A = {QStringLiteral("-1.0000000"), QStringLiteral("-2/2")};
        bounds.B = {QStringLiteral("1.0000000"), QStringLiteral("sqrt(1)")};
        QTest::newRow("expressions in both bounds")
            << bounds
            << "Normal \u03bc = 0, \u03c3 = 1, A = -2/2 = -1.0000000, B = sqrt(1) = 1.0000000: "
               "P(-1 < X < 1) = 0.6826895";
        TShownQuestion inverse =
            Question("normal", rtLeLe, {0, 1}, 0.5L, -1, "0.6744898", true, feFixA);
        // The fields change their roles in a bound question. Field A holds the probability, so 1/2
        // appears after the range, while field B holds the fixed end, which the line calls A: "A =
        // -1^2 = -1.0000000". The minus applies after the power, hence -1 and not 1.
        inverse.A = {QStringLiteral("0.5000000"), QStringLiteral("1/2")};
        inverse.B = {QStringLiteral("-1.0000000"), QStringLiteral("-1^2")};
        QTest::newRow("expressions in a bound question")
            << inverse
            << "Inverse Normal \u03bc = 0, \u03c3 = 1, A = -1^2 = -1.0000000: P(-1 \u2264 X \u2264 "
               "B) = "
               "1/2 = 0.5000000 for B = 0.6744898";
    }
    void answerLine() {
        QFETCH(TShownQuestion, question);
        QFETCH(QString, line);
        QCOMPARE(AnswerLine(question), line);
    }

    // Every row of the table has its line, named by its own short name.
    void answerLineForEveryRow() {
        // Goes through the sheet's entries, so a distribution that can also be asked for a bound
        // is tried under both names. Range and bounds keep their initial values, which is why only
        // the start and the end of the line are checked.
        for (const TSheetEntry &entry : SheetEntries()) {
            const TDistribution &row = Distributions()[entry.Row];
            TShownQuestion shown;
            shown.Question.Row = entry.Row;
            shown.Question.Bound = entry.Bound;
            shown.Question.Params = DefaultParams(row);
            shown.Answer = QStringLiteral("0.5");
            const QString line = AnswerLine(shown);
            QString name = QString::fromUtf8(entry.Bound ? row.BoundEntry : row.Caption);
            // Cuts off a fixed 13 characters without looking at them, so each name has to end in "
            // Distribution": "Normal Distribution" becomes "Normal".
            name.chop(QStringLiteral(" Distribution").size());
            QVERIFY2(line.startsWith(name + QLatin1Char(' ') +
                                     QString::fromUtf8(row.Parameters[0].Symbol) +
                                     QStringLiteral(" = ")),
                     qPrintable(line));
            // The blank before 0.5 makes sure that the answer stands alone and is not the tail of
            // a longer number.
            QVERIFY2(line.endsWith(QStringLiteral(" 0.5")), qPrintable(line));
        }
    }

    // The widgets are asked twice, without and then with a selection. The window is never shown,
    // so the result must rest on the selection alone and not on the focus. The button and the null
    // pointer have nothing to select and count as no.
    void copiesOwnSelection() {
        QWidget window;
        auto *edit = new QLineEdit(QStringLiteral("0.3000000"), &window);
        auto *spin = new QSpinBox(&window);
        auto *text = new QPlainTextEdit(QStringLiteral("two words"), &window);
        auto *label = new QLabel(QStringLiteral("a label"), &window);
        // A label can hold a selection only once its text has been made selectable.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *button = new QPushButton(QStringLiteral("OK"), &window);
        spin->setValue(7);
        QVERIFY(!CopiesOwnSelection(edit));
        QVERIFY(!CopiesOwnSelection(spin));
        QVERIFY(!CopiesOwnSelection(text));
        QVERIFY(!CopiesOwnSelection(label));
        QVERIFY(!CopiesOwnSelection(button));
        QVERIFY(!CopiesOwnSelection(nullptr));
        edit->setSelection(0, 3);
        spin->selectAll();
        text->selectAll();
        label->setSelection(0, 1);
        QVERIFY(CopiesOwnSelection(edit));
        QVERIFY(CopiesOwnSelection(spin));
        QVERIFY(CopiesOwnSelection(text));
        QVERIFY(CopiesOwnSelection(label));
    }

    // Both copy keys reach the window's commands from wherever the focus is; the answer copied
    // is calculated for what the fields hold at that moment.
    void copyKeys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("withQuestion");

        // Six places for the focus and two key combinations make twelve rows; addRow puts the
        // place into each row's name.
        for (const char *focus : {"CalcBtn", "Mean", "A", "Answer", "Accuracy", "PDFType"}) {
            QTest::addRow("Ctrl+C in %s", focus) << focus << false;
            QTest::addRow("Ctrl+Shift+C in %s", focus) << focus << true;
        }
    }
    void copyKeys() {
        QFETCH(QString, focus);
        QFETCH(bool, withQuestion);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.AskBinomial();
        // Not calculated yet: the command calculates before it copies.
        QCOMPARE(w.Field("Answer")->text(), QString());
        // The focus may settle only after events have run, so the test waits for it before any key
        // is sent.
        QWidget *target = Find<QWidget>(w.form, qPrintable(focus));
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        // A field selects its text when it is entered; a click in it puts the caret there.
        if (auto *field = qobject_cast<QLineEdit *>(target))
            field->deselect();
        // The key goes to the widget that really has the focus, which may be one inside the
        // target, and has to reach the window's command from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        withQuestion ? Qt::ControlModifier | Qt::ShiftModifier
                                     : Qt::ControlModifier);
        // Nothing has pressed the Calculate button, so this answer can only come from the copy
        // command.
        QCOMPARE(w.Field("Answer")->text(), QStringLiteral("0.4163708"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 withQuestion
                     ? QStringLiteral("Binomial n = 20, p = 0.3: P(X \u2264 5) = 0.4163708")
                     : QStringLiteral("0.4163708"));
    }

    // A field with a selection copies its selection, as text fields do everywhere.
    void selectionIsCopiedAsUsual() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.AskBinomial();
        TVKMEdit3 *mean = w.Field("Mean");
        mean->setFocus();
        QTRY_VERIFY(mean->hasFocus());
        // The first three characters are "0.3" whether or not the field pads its value with zeros.
        mean->setSelection(0, 3);
        QTest::keyClick(mean, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.3"));
        // An answer still empty shows that the window's own copy command did not run.
        QCOMPARE(w.Field("Answer")->text(), QString());
    }

    // Typed but not yet taken in: the line holds the new question with its own answer.
    void copyAnswerTakesTheFieldBeingEdited() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.AskBinomial();
        // An answer for 5 is calculated first, so that there is an old one the copy command could
        // wrongly reuse.
        QTest::mouseClick(Find<QWidget>(w.form, "CalcBtn"), Qt::LeftButton);
        QCOMPARE(w.Field("Answer")->text(), QStringLiteral("0.4163708"));
        TVKMEdit3 *a = w.Field("A");
        a->setFocus();
        a->selectAll();
        // No Tab follows, so the 6 is still being edited when the keys arrive. The line must hold
        // both the 6 and the answer that belongs to it, 0.6080098 in place of 0.4163708.
        QTest::keyClicks(a, QStringLiteral("6"));
        QTest::keyClick(a, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Binomial n = 20, p = 0.3: P(X \u2264 6) = 0.6080098"));
    }

    // An answer the calculation refuses is said in its box, and nothing is copied.
    void refusedInputCopiesNothing() {
        TMessageScript script;
        script.Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.AskBinomial();
        // A probability of 2 lies outside [0, 1], so the calculation ends in a message box, which
        // the script above closes with OK.
        w.Field("Mean")->SetText(QStringLiteral("2"));
        // A known text serves better than an empty clipboard here: it shows that the refused
        // command neither wrote to the clipboard nor cleared it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Find<QAction>(w.form, "CopyAnswerItem")->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().text, QStringLiteral("p must be in [0, 1]"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void ctrlQQuits() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // The key is sent from a text field, which must let it through to the window.
        Find<QWidget>(w.form, "Mean")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.form.isVisible());
    }

    void aboutQtShowsQtsBox() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QString title;
        TDialogScript script;
        // This form of On picks the window by its type and hands it over already cast.
        script.On<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            box->close();
        });
        Find<QAction>(w.form, "AboutQtItem")->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(title, QStringLiteral("About Qt"));
    }

    // Esc closes the graph and help windows beside the main window, and the distribution table.
    void escapeClosesTheWindows() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));

        Find<QAction>(w.form, "GraphItem")->trigger();
        // The graph window is looked for among the main window's children, and checked before use.
        // It is asked again after Esc, so closing may hide it but must not delete it at once.
        auto *graph = w.form.findChild<TPDFGraphForm *>();
        QVERIFY(graph && graph->isVisible());
        graph->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), graph);
        // The graph window's own Copy takes Ctrl+C there: the picture, not the answer.
        QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier);
        // init() emptied the clipboard, so an image in it can only come from this key press.
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
        QTest::keyClick(graph, Qt::Key_Escape);
        QVERIFY(!graph->isVisible());

        Find<QAction>(w.form, "Help1Item")->trigger();
        QTRY_VERIFY(HelpWindow() && HelpWindow()->isVisible());
        HelpWindow()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), HelpWindow());
        // When no widget has the focus, the key goes to the help window itself. That window too
        // must still exist after Esc, as it is asked whether it is visible.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : HelpWindow(),
                        Qt::Key_Escape);
        QVERIFY(!HelpWindow()->isVisible());

        bool shown = false;
        TDialogScript script;
        // The table holds up the command until it is closed, so Esc has to be sent from this
        // handler. That the trigger below returns at all shows that the key worked; shown records
        // that the table was really on the screen.
        script.On<TStatListForm>([&](TStatListForm *table) {
            shown = table->isVisible();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : table,
                            Qt::Key_Escape);
        });
        w.form.activateWindow();
        Find<QAction>(w.form, "DistTableItem")->trigger();
        QVERIFY(script.Finished());
        QVERIFY(shown);
    }

    void usableWindowPlace_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("usable");

        QTest::newRow("inside") << QPoint(100, 80) << true;
        QTest::newRow("at the corner") << QPoint(0, 0) << true;
        QTest::newRow("on the second screen") << QPoint(1500, 200) << true;
        QTest::newRow("hanging off the right, title showing") << QPoint(1800, 100) << true;
        // The corner lies 10 pixels above the screen, so the title bar could not be gripped with
        // the mouse, although most of the window would show.
        QTest::newRow("title above the screen") << QPoint(100, -10) << false;
        QTest::newRow("beyond every screen") << QPoint(5000, 5000) << false;
        // The second screen ends at x = 2560, which leaves a strip of only 40 pixels.
        QTest::newRow("only a sliver showing") << QPoint(2520, 100) << false;
        // The first screen is 800 high, and the window reaches from x = 100 to 671 while the
        // second starts at 1280. The point's height would fit the second screen, but its column
        // does not.
        QTest::newRow("below the first, beside the second") << QPoint(100, 900) << false;
    }
    void usableWindowPlace() {
        QFETCH(QPoint, stored);
        QFETCH(bool, usable);
        // Invented screens are passed in, so the result does not depend on the machine's own. The
        // second is taller than the first and stands to its right.
        const QList<QRect> screens = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1280, 1024)};
        const std::optional<QPoint> place = UsableWindowPlace(stored, QSize(571, 430), screens);
        QCOMPARE(place.has_value(), usable);
        // A usable place comes back unchanged; it is not moved to fit. An unusable one gives no
        // value at all.
        if (usable)
            QCOMPARE(*place, stored);
    }

    // The window opens where it was closed; a place no screen shows any more, or settings that
    // hold no place, open it centred.
    void windowKeepsItsPlace_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("kept");

        // Empty strings mean that the place stored by the first window is left as it is.
        QTest::newRow("moved there") << ""
                                     << "" << true;
        QTest::newRow("off every screen") << "5000"
                                          << "5000" << false;
        // One unreadable coordinate is enough to give up the whole place; the valid 30 is not used
        // by itself.
        QTest::newRow("not a number") << "left"
                                      << "30" << false;
    }
    void windowKeepsItsPlace() {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(bool, kept);
        // Declared outside the block because the second window is compared with it after the first
        // is gone.
        QPoint centred;
        {
            // With no stored settings the first window opens centred, which gives the reference
            // point. The block destroys it before the second one is made.
            TWindow w(m_dataLite, m_data);
            QVERIFY(QTest::qWaitForWindowExposed(&w.form));
            centred = w.form.pos();
            // The two shifts differ, so Left and Top stored the wrong way round would be noticed.
            w.form.move(centred - QPoint(17, 11));
            QTRY_COMPARE(w.form.pos(), centred - QPoint(17, 11));
            w.form.close();
        }
        QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
        settings.beginGroup(QStringLiteral("ZEVIRA/MainWindow"));
        // Read as text, the value compares equal whether it was stored as a number or as a string.
        QCOMPARE(settings.value(QStringLiteral("Left")).toString(),
                 QString::number(centred.x() - 17));
        QCOMPARE(settings.value(QStringLiteral("Top")).toString(),
                 QString::number(centred.y() - 11));
        if (!left.isEmpty()) {
            settings.setValue(QStringLiteral("Left"), left);
            settings.setValue(QStringLiteral("Top"), top);
        }
        // Writes the changed values out before the second window reads them through its own
        // settings object.
        settings.sync();
        TWindow again(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&again.form));
        QCOMPARE(again.form.pos(), kept ? centred - QPoint(17, 11) : centred);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestPDFDesktop)
#include "tst_pdfdesktop.moc"
