// From the keyboard to the engine and back to the screen, through the main window: what the user
// types or pastes is what the calculation reads or refuses by name, no value changes behind the
// user's back, any change of an input empties the answer, and every value shown shows its digits.
// The expected answers are the true values, from mpmath at 50 digits.
#include "FirstEntries.h"
#include "MessageScript.h"
#include "PDFCalc.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheetView.h"
#include "StatList.h"
#include "VKMConvert.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMGlobals.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListView>
#include <QSpinBox>
#include <QTest>

// Drives the main window with simulated keys, mouse clicks and the clipboard, then compares what
// its fields, its answer and its error messages show. A test builds its own TWindow, waits until
// that window is active, chooses a distribution and a range, fills the fields, presses Calculate
// and reads Answer. Where a refusal is expected, a TMessageScript set up beforehand replies to the
// message box and records its kind and text. Slots ending in _data supply the rows for the slot of
// the same name. The format settings are global, so a test that needs a comma locale installs it
// before it creates its window.
class TestSheetInput : public QObject {
    Q_OBJECT

private:
    // Handed by reference to the windows of all the tests, so both data objects must outlive each
    // TWindow. As members of the test object they do.
    TVKMDataLite m_dataLite;
    TVKMData m_data;
    // The format settings found at the start, kept so that cleanup can put them back after a test
    // has installed its own.
    TFormatSettings m_formats;

    // A shown main window, as the user meets it, in the mode asked for.
    struct TWindow {
        TPDFMainForm form;
        // The menu item toggles, so it is triggered only when its state differs from the mode
        // asked for; an unconditional trigger would switch a window that is already in the right
        // mode out of it.
        TWindow(TVKMDataLite &dataLite, TVKMData &data, bool exact = true) : form(dataLite, data) {
            form.show();
            form.activateWindow();
            if (Find<QAction>("ExactItem")->isChecked() != exact)
                Find<QAction>("ExactItem")->trigger();
        }
        // Looks a control up by object name and by type, at any depth below the form. A wrong name
        // or a wrong type ends the whole run through qFatal, which is why callers use the result
        // without a null check.
        template <typename T = QWidget>
        T *Find(const char *name) {
            T *child = form.findChild<T *>(QString::fromLatin1(name));
            if (!child)
                qFatal("no control %s", name);
            return child;
        }
        TVKMEdit3 *Field(const QString &name) { return Find<TVKMEdit3>(qPrintable(name)); }
        // Both arguments are positions: the distribution is the row of the combo box, the range is
        // the place of its button among the children of PDFRange. The dk and rt constants work
        // here only as long as their order matches that of the controls.
        void Choose(int distribution, int range) {
            Find<QComboBox>("PDFType")->setCurrentIndex(distribution);
            Find("PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
        }
        // Types into a field over its text and stays in it.
        void Type(const QString &name, const QString &text) {
            // The selection makes the first key replace the old text instead of adding to it. An
            // empty text sends no keys at all, so the Delete key has to clear the selection in
            // that case.
            TVKMEdit3 *field = Field(name);
            field->setFocus();
            field->selectAll();
            if (text.isEmpty())
                QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, text);
        }
        // Pastes over a field's text with Ctrl+V and stays in it.
        void Paste(const QString &name, const QString &text) {
            // Goes through the real clipboard and the Ctrl+V shortcut, so the field sees a paste
            // as one change and not as single keys. What the clipboard held before is lost.
            TVKMEdit3 *field = Field(name);
            field->setFocus();
            field->selectAll();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        // Tab takes the focus away, and that is when the field turns the typed text into its
        // displayed form. Tests that compare a formatted text therefore leave the field first.
        void Leave(const QString &name) { QTest::keyClick(Field(name), Qt::Key_Tab); }
        void Enter(const QString &name, const QString &text) {
            Type(name, text);
            Leave(name);
        }
        QString Text(const QString &name) { return Field(name)->text(); }
        QString Answer() { return Text(QStringLiteral("Answer")); }
        void SetAccuracy(int decimals) { Find<QSpinBox>("Accuracy")->setValue(decimals); }
        void Calculate() { QTest::mouseClick(Find("CalcBtn"), Qt::LeftButton); }
    };

private slots:
    // Runs once before the first test, so the settings saved here are the ones in force before any
    // test changes them.
    void initTestCase() {
        SetEditErrorHandler(ErrorBoxLater);
        m_formats = FormatSettings();
    }

    // Runs before each test and again before each data row, so a preference or a separator set by
    // one row cannot reach the next.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
        SetFormatSettings(TFormatSettings());
    }

    // Qt Test calls this after a failed check too, although the test function has then returned
    // early. A comma locale installed by a test is thus removed in that case as well.
    void cleanup() { SetFormatSettings(m_formats); }

    // Each row is another spelling of 0.2, for example 0.02e+1 = 0.02 * 10, so one expected text
    // and one expected answer serve them all.
    void exponentTypedAsPasted_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("2e-1") << "2e-1";
        QTest::newRow("2E-1") << "2E-1";
        QTest::newRow("0.02e+1") << "0.02e+1";
        QTest::newRow("+2e-1 with blanks") << " +2e-1 ";
    }
    void exponentTypedAsPasted() {
        QFETCH(QString, typed);
        TWindow w(m_dataLite, m_data);
        // Simulated keys and focus changes need an active window. Without this wait the fields
        // might not receive the focus, and the checks below would fail for reasons that have
        // nothing to do with input.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLt);
        w.Enter("Mean", "0");
        w.Enter("SDev", "1E0");
        w.Enter("A", typed);
        QCOMPARE(w.Text("SDev"), QStringLiteral("1.0000000"));
        QCOMPARE(w.Text("A"), QStringLiteral("0.2000000"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.5792597")); // Phi(0.2) = 0.579259709...
    }

    // The field called SDev holds the standard deviation for the normal distribution but n for the
    // binomial one. That is why -5 is shown there without decimals, while the real values appear
    // with seven.
    void negativeTypedWhereTheKindForbidsIt_data() {
        QTest::addColumn<int>("distribution");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("error");
        QTest::newRow("normal sigma") << int(dkNormal) << "SDev"
                                      << "-1"
                                      << "-1.0000000" << StdDevError();
        QTest::newRow("binomial n") << int(dkBinomial) << "SDev"
                                    << "-5"
                                    << "-5" << TrialsError();
        QTest::newRow("poisson mean") << int(dkPoisson) << "Mean"
                                      << "-1"
                                      << "-1.0000000" << PoissonMeanError();
    }
    // Goes through the same refusal twice in one window, first typed and then pasted, and expects
    // the same shown text and the same message both times.
    void negativeTypedWhereTheKindForbidsIt() {
        QFETCH(int, distribution);
        QFETCH(QString, field);
        QFETCH(QString, negative);
        QFETCH(QString, shown);
        QFETCH(QString, error);
        TMessageScript script;
        // One reply for each of the two passes. Finished at the end then proves that both boxes
        // appeared.
        script.Answer(mbOk).Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(distribution, rtLe);
        // For the binomial distribution this field is the probability p, which has to lie between
        // 0 and 1; for the others 2 is a valid mean.
        w.Enter("Mean", distribution == dkBinomial ? "0.5" : "2");
        w.Enter("SDev", "4");
        w.Enter("A", "2");
        // Typed, the sign is kept and shown, and refused as a pasted one is.
        for (const bool paste : {false, true}) {
            // A valid calculation comes first so that there is an answer to lose. Otherwise the
            // empty answer checked after the refusal would prove nothing.
            w.Calculate();
            QVERIFY(!w.Answer().isEmpty());
            if (paste)
                w.Paste(field, negative);
            else
                w.Type(field, negative);
            w.Leave(field);
            QCOMPARE(w.Text(field), shown);
            w.Calculate();
            QCOMPARE(w.Answer(), QString());
            // The script keeps the messages of both passes, so the count is 1 after the typed pass
            // and 2 after the pasted one, and the newest message is the last.
            QCOMPARE(script.Messages().size(), paste ? 2 : 1);
            QCOMPARE(script.Messages().last().kind, mkError);
            QCOMPARE(script.Messages().last().text, error);
            // Puts back a value that is valid in each of the rows, as sigma, as n and as a Poisson
            // mean, because the next pass starts with a calculation that has to succeed.
            w.Enter(field, "4");
        }
        QVERIFY(script.Finished());
    }

    // Three kinds of refusal are told apart: text that is no number, an expression that fails at a
    // given position, and a readable number that is not whole or does not fit 32 bits. The name in
    // the message follows the distribution, so SDev is reported as "Standard Dev (σ)" or as "n",
    // and A as "Probability" for the inverse normal.
    void unreadableTextIsKeptAndRefusedByName_data() {
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("error");
        const QString notANumber = QStringLiteral("%1: \"%2\" is not a number within the "
                                                  "program's range");
        const QString whole =
            QStringLiteral("%1 must be a whole number from -2147483648 to 2147483647");
        // A text of 32767 digits. The field has to keep it in full, while the message quotes the
        // first 40 characters followed by an ellipsis.
        const QString nines(32767, QLatin1Char('9'));
        QTest::newRow("decimal comma in C") << int(dkNormal) << int(rtLt) << "A"
                                            << "0,5" << true << notANumber.arg("A", "0,5");
        QTest::newRow("typed decimal comma in C") << int(dkNormal) << int(rtLt) << "A"
                                                  << "0,5" << false << notANumber.arg("A", "0,5");
        QTest::newRow("typed second point") << int(dkNormal) << int(rtLt) << "A"
                                            << "1.2.3" << false << notANumber.arg("A", "1.2.3");
        // Positions count from 1 and point at the character that fails: in 1/0 the division sign
        // is number 2, in (1+2)) the surplus bracket is number 6.
        const QString expression = QStringLiteral("%1: %2 in \"%3\"");
        QTest::newRow("typed division by zero")
            << int(dkNormal) << int(rtLt) << "A"
            << "1/0" << false << expression.arg("A", "division by zero at position 2", "1/0");
        QTest::newRow("typed unreadable expression")
            << int(dkPoisson) << int(rtLtLt) << "B"
            << "(1+2))" << false << expression.arg("B", "cannot read ')' at position 6", "(1+2))");
        // Powers group from the right, so this is 10^(10^10) and the first ^, at position 3, is
        // the one that overflows. Grouped from the left it would be 10^100, which is well within
        // the range.
        QTest::newRow("pasted expression beyond the range")
            << int(dkNormal) << int(rtLt) << "SDev"
            << "10^10^10" << true
            << expression.arg(QString::fromUtf8("Standard Dev (σ)"),
                              "the value leaves the program's range at position 3", "10^10^10");
        // The expression itself can be read and gives 2.5, so the complaint is that n is not
        // whole, not that the text is no number.
        QTest::newRow("typed expression not whole") << int(dkBinomial) << int(rtLe) << "SDev"
                                                    << "10/4" << false << whole.arg("n");
        QTest::newRow("typed letter between digits")
            << int(dkBinomial) << int(rtLe) << "SDev"
            << "1o0" << false << notANumber.arg("n", "1o0");
        QTest::newRow("typed bound not whole") << int(dkBinomial) << int(rtLe) << "A"
                                               << "2.5" << false << whole.arg("A");
        QTest::newRow("typed n with a comma") << int(dkBinomial) << int(rtLe) << "SDev"
                                              << "1,000" << false << notANumber.arg("n", "1,000");
        QTest::newRow("grouping") << int(dkNormal) << int(rtLt) << "A"
                                  << "1 000" << true << notANumber.arg("A", "1 000");
        QTest::newRow("letters after") << int(dkNormal) << int(rtLt) << "A"
                                       << "1.96abc" << true << notANumber.arg("A", "1.96abc");
        QTest::newRow("beyond the extended range")
            << int(dkNormal) << int(rtLt) << "A"
            << "1e5000" << false << notANumber.arg("A", "1e5000");
        // A number too small for the range is refused like one that is too large, instead of being
        // turned into zero without notice.
        QTest::newRow("below the extended range")
            << int(dkNormal) << int(rtLt) << "SDev"
            << "1e-5000" << false
            << notANumber.arg(QString::fromUtf8("Standard Dev (σ)"), "1e-5000");
        QTest::newRow("a page of nines")
            << int(dkNormal) << int(rtLt) << "Mean" << nines << true
            << notANumber.arg(QString::fromUtf8("Mean (μ)"), nines.left(40) + QChar(0x2026));
        // An empty field has its own message, since there is no text to quote.
        QTest::newRow("emptied") << int(dkNormal) << int(rtLt) << "SDev"
                                 << "" << false
                                 << QString::fromUtf8("Standard Dev (σ) is empty: type a number");
        QTest::newRow("probability") << int(dkInverseNormal) << int(rtLe) << "A"
                                     << "abc" << true << notANumber.arg("Probability", "abc");
        QTest::newRow("hexadecimal n") << int(dkBinomial) << int(rtLe) << "SDev"
                                       << "$10" << true << notANumber.arg("n", "$10");
        // 2147483648 is one more than the largest 32-bit integer; the row for the lower end uses
        // -2147483649, one less than the smallest.
        QTest::newRow("n beyond 32 bits") << int(dkBinomial) << int(rtLe) << "SDev"
                                          << "2147483648" << false << whole.arg("n");
        QTest::newRow("bound not whole") << int(dkBinomial) << int(rtLe) << "A"
                                         << "2.5" << true << whole.arg("A");
        QTest::newRow("bound below 32 bits") << int(dkBinomial) << int(rtLe) << "A"
                                             << "-2147483649" << false << whole.arg("A");
        QTest::newRow("second bound") << int(dkPoisson) << int(rtLtLt) << "B"
                                      << "2147483648" << false << whole.arg("B");
    }
    // Starts from a window with a valid answer, spoils one field, and checks first that the answer
    // goes at once and then that Calculate names the field.
    void unreadableTextIsKeptAndRefusedByName() {
        QFETCH(int, distribution);
        QFETCH(int, range);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, error);
        TMessageScript script;
        script.Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(distribution, range);
        w.Enter("Mean", distribution == dkBinomial ? "0.5" : "0.5");
        if (distribution != dkPoisson)
            w.Enter("SDev", "4");
        // The inverse normal distribution reads A as a probability, so it gets 0.5; the others
        // take the bound 1.
        w.Enter("A", distribution == dkInverseNormal ? "0.5" : "1");
        // Relies on the ranges with two bounds coming from rtLtLt onwards in the enumeration. B =
        // 3 lies above A = 1, so the first calculation succeeds.
        if (range >= rtLtLt)
            w.Enter("B", "3");
        w.Calculate();
        QVERIFY(!w.Answer().isEmpty());

        if (paste)
            w.Paste(field, text);
        else
            w.Type(field, text);
        w.Leave(field);
        // Kept as it is, its start in view, and no value.
        QCOMPARE(w.Text(field), text);
        QCOMPARE(w.Field(field)->cursorPosition(), 0);
        // The field keeps the text but its model holds no valid value, so the previous number
        // cannot slip into a calculation behind the text on the screen.
        QVERIFY(!w.Field(field)->Model().Valid());
        // Checked before Calculate is pressed: the edit alone has to empty the answer, without
        // waiting for the refusal.
        QCOMPARE(w.Answer(), QString());
        w.Calculate();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, error);
        // The refusal itself changes nothing: there is still no answer, and the text stays in the
        // field for the user to correct.
        QCOMPARE(w.Answer(), QString());
        QCOMPARE(w.Text(field), text);
        QVERIFY(script.Finished());
    }

    // Unreadable text is planted in B and in n while a range or distribution that uses them is
    // chosen. The window then moves on to P(X = A) of the Poisson distribution, which reads
    // neither, and the calculation has to go through.
    void onlyTheFieldsADistributionReadsAreRefused() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkPoisson, rtLtLt);
        w.Paste("B", "abc");
        w.Leave("B");
        w.Enter("Mean", "2");
        w.Enter("A", "2");
        // B is not read by P(X = A), nor n by the Poisson distribution.
        w.Choose(dkBinomial, rtEq);
        w.Paste("SDev", "n?");
        w.Leave("SDev");
        w.Choose(dkPoisson, rtEq);
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.2706706")); // 2 e^-2 = 0.270670566...
        // The unused text is left alone, not cleared, so it is still there when the user returns
        // to a range with two bounds.
        QCOMPARE(w.Text("B"), QStringLiteral("abc"));
    }

    // The table is opened from the menu and not by Calculate, so the refusal of unreadable fields
    // is checked on this second path too.
    void theDistributionTableRefusesAnUnreadField() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkBinomial, rtLe);
        w.Enter("Mean", "0.3");
        w.Paste("SDev", "20 trials");
        w.Leave("SDev");
        // Has to exist before the action is triggered, because the box it replies to opens while
        // the trigger is still running.
        TMessageScript script;
        script.Answer(mbOk);
        w.Find<QAction>("DistTableItem")->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("n: \"20 trials\" is not a number within the program's range"));
        // A refused request must not leave a table on the screen. The cast gives null for windows
        // of other types, and a list form that exists but is hidden passes.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TStatListForm *>(window) || !window->isVisible());
    }

    // The rows all mean 0.3, the last one as 3.0 * 10^-1, so a single expected text covers them.
    void decimalPointInACommaLocale_data() {
        QTest::addColumn<QString>("p");
        QTest::addColumn<bool>("paste");
        QTest::newRow("typed point") << "0.3" << false;
        QTest::newRow("typed comma") << "0,3" << false;
        QTest::newRow("pasted point") << "0.3" << true;
        QTest::newRow("pasted comma") << "0,3" << true;
        QTest::newRow("typed point and exponent") << "3.0e-1" << false;
    }
    // The point is the thousands separator in these settings, yet a point in 0.3 has to be read as
    // the decimal mark. The display then uses the comma, in the field as well as in the answer.
    void decimalPointInACommaLocale() {
        QFETCH(QString, p);
        QFETCH(bool, paste);
        TFormatSettings german;
        german.DecimalSeparator = QLatin1Char(',');
        german.ThousandSeparator = QLatin1Char('.');
        SetFormatSettings(german);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkBinomial, rtLe);
        if (paste)
            w.Paste("Mean", p);
        else
            w.Type("Mean", p);
        w.Leave("Mean");
        QCOMPARE(w.Text("Mean"), QStringLiteral("0,3000000"));
        w.Enter("SDev", "10");
        w.Enter("A", "3");
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0,6496107")); // P(X <= 3) = 0.6496107184
    }

    void aPointTypedOverASelectedNumber_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("point, C") << QChar(u'.') << ".5"
                                  << "0.5000000";
        QTest::newRow("point, comma locale") << QChar(u',') << ".5"
                                             << "0,5000000";
        QTest::newRow("comma, comma locale") << QChar(u',') << ",5"
                                             << "0,5000000";
    }
    // Types the separator as the very first key over a number that already contains one. The
    // selection comes from the Tab key here, so the helper Type, which selects the text itself,
    // would not test the same thing.
    void aPointTypedOverASelectedNumber() {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TFormatSettings formats;
        formats.DecimalSeparator = separator;
        // The thousands separator takes whichever mark is not the decimal one, so the two can
        // never be the same character.
        formats.ThousandSeparator = separator == QLatin1Char(',') ? QChar(u'.') : QChar(u',');
        SetFormatSettings(formats);
        QList<int> beeps;
        const TEditBeepHandler beep = SetEditBeepHandler([&beeps] { beeps.append(1); });
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLt);
        w.Enter("Mean", "0");
        w.Enter("SDev", "1");
        w.Enter("A", "1.96");
        // Tab selects the field's whole text, point and all: the point typed replaces it.
        w.Field("SDev")->setFocus();
        QTest::keyClick(w.Field("SDev"), Qt::Key_Tab);
        QVERIFY(w.Field("A")->hasFocus());
        // States the premise of the test: Tab has selected the full text, so the next key replaces
        // it, old separator included.
        QCOMPARE(w.Field("A")->selectedText(), w.Text("A"));
        QTest::keyClicks(w.Field("A"), typed);
        w.Leave("A");
        // The leading separator was accepted without a beep, although the text it replaced had one
        // already.
        QCOMPARE(beeps.size(), 0);
        QCOMPARE(w.Text("A"), shown);
        w.Calculate();
        QCOMPARE(w.Answer(), separator == QLatin1Char(',') ? QStringLiteral("0,6914625")
                                                           : QStringLiteral("0.6914625"));
        // Phi(0.5) = 0.691462461...
        SetEditBeepHandler(beep);
    }

    void blanksAroundAPastedNumber_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("a spreadsheet cell's line break") << "0.5\n";
        QTest::newRow("Windows line break") << "0.5\r\n";
        QTest::newRow("tabs") << "\t0.5\t";
        QTest::newRow("no-break spaces") << QString::fromUtf8("\u00a00.5\u202f");
    }
    // The same blanks are tried around a real number and around a whole one, since p and n are
    // different kinds of field.
    void blanksAroundAPastedNumber() {
        QFETCH(QString, pasted);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkBinomial, rtLe);
        w.Paste("Mean", pasted);
        w.Leave("Mean");
        QCOMPARE(w.Text("Mean"), QStringLiteral("0.5000000"));
        // A copy, because replace changes the string in place. It puts 4 where 0.5 was and leaves
        // the surrounding blanks, so "0.5\n" becomes "4\n".
        QString trials = pasted;
        w.Paste("SDev", trials.replace(QStringLiteral("0.5"), QStringLiteral("4")));
        w.Leave("SDev");
        QCOMPARE(w.Text("SDev"), QStringLiteral("4"));
        w.Enter("A", "1");
        w.Calculate();
        // With n = 4 and p = 1/2, P(X <= 1) = (1 + 4) / 16.
        QCOMPARE(w.Answer(), QStringLiteral("0.3125000")); // 5/16
    }

    // Goes back and forth between three distributions and checks that each finds its own
    // parameters again, and that showing a shared bound as a whole number does not overwrite the
    // real one.
    void aDistributionSwitchKeepsWhatWasTyped() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLt);
        w.Enter("Mean", "0");
        w.Enter("SDev", "3.7");
        w.Enter("A", "1.96");
        // The binomial distribution has its own p and n; the bounds are shared, and it reads A
        // as a whole number: 2.
        w.Choose(dkBinomial, rtLe);
        // The 3.7 typed as sigma is not carried over into n, which still has its starting value of
        // 0.
        QCOMPARE(w.Text("SDev"), QStringLiteral("0"));
        QCOMPARE(w.Text("A"), QStringLiteral("2"));
        w.Enter("Mean", "0.5");
        w.Enter("SDev", "4");
        w.Calculate();
        // With A read as 2, n = 4 and p = 1/2, P(X <= 2) = (1 + 4 + 6) / 16.
        QCOMPARE(w.Answer(), QStringLiteral("0.6875000")); // 11/16
        w.Enter("Mean", "0.25");
        // Back at the normal distribution the values are the typed ones.
        w.Choose(dkNormal, rtLt);
        QCOMPARE(w.Text("Mean"), QStringLiteral("0.0000000"));
        QCOMPARE(w.Text("SDev"), QStringLiteral("3.7000000"));
        // The bound was shown as 2 and calculated with as 2, but 1.96 was kept underneath. A field
        // that stored its rounded display would come back as 2.0000000.
        QCOMPARE(w.Text("A"), QStringLiteral("1.9600000"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.7018503")); // Phi(1.96 / 3.7) = 0.70185033...
        // And so are the binomial distribution's, at full precision.
        w.Choose(dkBinomial, rtLe);
        QCOMPARE(w.Text("Mean"), QStringLiteral("0.2500000"));
        QCOMPARE(w.Text("SDev"), QStringLiteral("4"));
        w.Enter("SDev", "10");
        w.Choose(dkPoisson, rtLe);
        // The Poisson mean shares this field with the binomial p but not its value, so the 0.25
        // must not appear here.
        QCOMPARE(w.Text("Mean"), QStringLiteral("0.0000000"));
        w.Choose(dkNormal, rtLt);
        QCOMPARE(w.Text("SDev"), QStringLiteral("3.7000000"));
        QCOMPARE(w.Text("A"), QStringLiteral("1.9600000"));
        w.Choose(dkBinomial, rtLe);
        QCOMPARE(w.Text("SDev"), QStringLiteral("10"));
    }

    void anyChangeOfAnInputEmptiesTheAnswer_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        // Crosses four fields with four ways of changing them, which gives 16 rows.
        for (const char *field : {"Mean", "SDev", "A", "B"})
            for (const char *way :
                 {"typed and left", "typed, still in the field", "pasted", "the same value again"})
                QTest::addRow("%s %s", field, way) << field << way;
    }
    // Three of the four ways stay in the field, so the answer has to go with the edit itself and
    // not when the focus leaves.
    void anyChangeOfAnInputEmptiesTheAnswer() {
        QFETCH(QString, field);
        QFETCH(QString, way);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLtLt);
        w.Enter("Mean", "0");
        w.Enter("SDev", "1");
        w.Enter("A", "-1");
        w.Enter("B", "3");
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.8399948")); // Phi(3) - Phi(-1) = 0.83999483...
        if (way == QLatin1String("pasted")) {
            w.Paste(field, "2");
        } else if (way == QLatin1String("the same value again")) {
            // Types exactly what the field already shows. The answer is emptied even though the
            // value stays the same.
            w.Type(field, w.Text(field));
        } else {
            // 2 is valid in each of the four fields: as A it is below B = 3, and as B it is above
            // A = -1. The calculation further down can therefore succeed in each row.
            w.Type(field, "2");
            if (way == QLatin1String("typed and left"))
                w.Leave(field);
        }
        QCOMPARE(w.Answer(), QString());
        // Accuracy changes no input, and leaving a field untouched changes nothing either.
        w.Calculate();
        QVERIFY(!w.Answer().isEmpty());
        // The opposite case: a new number of decimals only reformats, and a visit to the field
        // without typing is no edit, so the answer stays.
        w.SetAccuracy(5);
        w.Field(field)->setFocus();
        w.Find("CalcBtn")->setFocus();
        QVERIFY(!w.Answer().isEmpty());
    }

    void valuesShowTheirDigits() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtGt);
        w.Enter("Mean", "0");
        w.Enter("SDev", "1");
        // The tail beyond 40 is about 3.7e-350, below the smallest positive double of about
        // 4.9e-324. The value has to travel in a wider type right up to the display, or it would
        // arrive as zero.
        w.Enter("A", "40");
        w.Calculate();
        // The true tail, 3.6558935409150297e-350, not a zero.
        QCOMPARE(w.Answer(), QStringLiteral("3.6558935e-350"));
        TVKMEdit3 *answer = w.Field("Answer");
        // Copies the answer the way a user would, with a click, Ctrl+A and Ctrl+C, and expects the
        // clipboard to hold the text shown.
        QTest::mouseClick(answer, Qt::LeftButton);
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3.6558935e-350"));
        w.SetAccuracy(10);
        // No new calculation is needed: the answer keeps its full value, and the higher accuracy
        // brings out three more of its digits.
        QCOMPARE(w.Answer(), QStringLiteral("3.6558935409e-350"));
        // The printed answer records it as shown.
        auto *sheet = w.form.findChild<TPDFSheetView *>();
        QVERIFY(sheet);
        QCOMPARE(sheet->AnswerReportData(true).Shown.Answer, QStringLiteral("3.6558935409e-350"));
        // The graph writes it the same way.
        w.Find<QAction>("GraphItem")->trigger();
        auto *graph = w.form.findChild<TPDFGraphForm *>();
        QVERIFY(graph);
        QVERIFY2(graph->Plan().AnswerText.Text.endsWith(QStringLiteral(" = 3.6558935409e-350")),
                 qPrintable(graph->Plan().AnswerText.Text));
        // Closed before the inputs change, so the rest of the test deals with the main window
        // alone.
        graph->close();
        // An exact zero is a zero.
        w.Choose(dkNormal, rtEq);
        w.Calculate();
        // A continuous distribution gives a single point the probability zero. A true zero is
        // written with plain decimals, which sets it apart from a tiny value in scientific form.
        QCOMPARE(w.Answer(), QStringLiteral("0.0000000000"));
        // So are the inputs: a tiny deviation, and p at no decimals.
        w.Enter("SDev", "1E-300");
        QCOMPARE(w.Text("SDev"), QStringLiteral("1.0000000000e-300"));
        w.Choose(dkBinomial, rtLe);
        w.Enter("Mean", "0.3");
        w.SetAccuracy(0);
        // With no decimals the plain form of 0.3 would read 0 and hide the value, so the
        // scientific form takes over. With seven decimals the plain form returns.
        QCOMPARE(w.Text("Mean"), QStringLiteral("3e-1"));
        w.SetAccuracy(7);
        QCOMPARE(w.Text("Mean"), QStringLiteral("0.3000000"));
    }

    // Checks that a number too wide for its field changes its form instead of being cut off, and
    // that the stored value is not touched by this.
    void aFieldShowsTheStartOfItsNumber() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLt);
        TVKMEdit3 *mean = w.Field("Mean");
        // The tool tip as it is before any number is entered. The full number is later appended to
        // it on a second line, so the original is needed for both comparisons.
        const QString hint = mean->toolTip();
        w.Enter("Mean", "98765432101234");
        // "98765432101234.0000000" is wider than the field: it shows in scientific form, whole
        // in the tool tip.
        QVERIFY(mean->fontMetrics().horizontalAdvance(QStringLiteral("98765432101234.0000000")) >
                mean->width());
        QCOMPARE(mean->text(), QStringLiteral("9.8765432e13"));
        QVERIFY(mean->fontMetrics().horizontalAdvance(mean->text()) < mean->width());
        QCOMPARE(mean->toolTip(), hint + QStringLiteral("\n98765432101234.0000000"));
        // The display is rounded to eight digits, but the field still returns all fourteen.
        QCOMPARE(mean->AsFloat(), 98765432101234.0L);
        // With no decimals it fits, and the tool tip is the hint again.
        w.SetAccuracy(0);
        // Without the point and the seven zeros the text shrinks from 22 characters to 14, so the
        // plain form is used again.
        QCOMPARE(mean->text(), QStringLiteral("98765432101234"));
        QCOMPARE(mean->toolTip(), hint);
        // A typed text longer than the field shows its start once left.
        w.SetAccuracy(7);
        // The x at the end makes the text unreadable, so it is kept as typed and cannot be
        // shortened to scientific form. What remains to check is that its beginning is in view.
        w.Paste("Mean", QStringLiteral("1234567890123456789012345678901234567890x"));
        w.Leave("Mean");
        QCOMPARE(mean->cursorPosition(), 0);
    }

    // Both exponents lie far outside the range of a double, and their four digits make the text
    // long. Losing the end of it would change the size of the number completely.
    void aScientificFormTooWideKeepsItsExponent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("exponent");
        QTest::newRow("tiny") << "-1.2345678901e-4000"
                              << "e-4000";
        QTest::newRow("huge") << "-1.2345678901e4000"
                              << "e4000";
    }
    // Here even the scientific form is too wide, so digits have to give way while the exponent
    // stays whole.
    void aScientificFormTooWideKeepsItsExponent() {
        QFETCH(QString, typed);
        QFETCH(QString, exponent);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLt);
        w.SetAccuracy(10);
        TVKMEdit3 *mean = w.Field("Mean");
        const QString hint = mean->toolTip();
        w.Enter("Mean", typed);
        // All eleven digits and the exponent are wider than the field: fewer digits are shown,
        // rounded, and the exponent whole; the tool tip gives all of them.
        QVERIFY(mean->fontMetrics().horizontalAdvance(typed) > mean->width() - 8);
        const QString shown = mean->text();
        QVERIFY2(shown.endsWith(exponent), qPrintable(shown));
        QVERIFY(mean->fontMetrics().horizontalAdvance(shown) < mean->width() - 8);
        // Counts the decimals shown: the sign, the leading digit and the point take three places
        // before them. In -1.2346e-4000 the e has index 7, which gives 4 decimals.
        const int decimals = int(shown.indexOf(QLatin1Char('e'))) - 3;
        QVERIFY2(decimals >= 4, qPrintable(shown));
        // Formatting the stored value with that many decimals has to give the same text, so the
        // digits shown are properly formed ones and not a longer text cut short.
        QCOMPARE(shown, FloatToScientificText(mean->AsFloat(), decimals));
        // Compared in lower case, so that the case of the exponent letter makes no difference.
        QCOMPARE(mean->toolTip().toLower(), (hint + QLatin1Char('\n') + typed).toLower());
        // The shortened display costs no precision: the field holds exactly what a direct reading
        // of the typed text gives.
        QCOMPARE(mean->AsFloat(), TextToReal(typed));
    }

    void upToNRefusesWhatIsNoWholeNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("letters") << "abc"
                                 << "Up to N: \"abc\" is not a number within the program's range";
        QTest::newRow("hexadecimal")
            << "$A"
            << "Up to N: \"$A\" is not a number within the program's range";
        QTest::newRow("not whole")
            << "2.5"
            << "Up to N must be a whole number from -2147483648 to 2147483647";
    }
    // N is asked for by a prompt and not by a field of the sheet, so this path needs its own check
    // of the same two messages.
    void upToNRefusesWhatIsNoWholeNumber() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        TMessageScript script;
        // Prepared before the trigger, since the prompt and the error box both run while the
        // action is being carried out.
        script.Type(typed).Answer(mbOk);
        w.Find<QAction>("BinomItem")->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, error);
        // After the refusal no list may be visible, just as with the distribution table.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TStatListForm *>(window) || !window->isVisible());
    }
};

// Supplies the main function that runs the slots. As the class with Q_OBJECT is declared in a
// source file, its moc code has to be included after it.
ZEVIRA_WIDGET_TEST_MAIN(TestSheetInput)
#include "tst_sheet_input.moc"
