// The typed edit widgets on the offscreen platform: the key filter, Enter, focus gain
// and loss, paste, the read-only colours and the error that escapes focus loss.

#include "FormatTestLocales.h"
#include "VKMColours.h"
#include "VKMEdit.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include <memory>

namespace {

// One row of the table behind referenceTableThroughTheField. Text is written with a point as the
// decimal separator, and the German run swaps it for a comma before typing.
struct TReferenceCase {
    const char *Text;
    Extended Value;
    // True demands that the field gives exactly Value; false allows a distance of up to 4 units in
    // the last place.
    bool Exact;
};

// The rows come from the include as aggregate initialisers, so they have to follow the member
// order Text, Value, Exact.
const TReferenceCase ReferenceCases[] = {
#include "ExpressionReference.inc"
};

// A small form: three typed edits and a button, in tab order.
struct Form {
    // Declared before the pointers because their initialisers use its address. It is the parent of
    // all four widgets and destroys them with itself, so a Form on the stack needs no cleanup.
    QWidget window;
    TVKMEdit3 *first = new TVKMEdit3(&window);
    TVKMEdit3 *second = new TVKMEdit3(&window);
    TVKMEdit2 *third = new TVKMEdit2(&window);
    QPushButton *button = new QPushButton(QStringLiteral("Calculate"), &window);
    // Entries read "first enter [selected text]", "first exit [text]" or "first key 50". Tests
    // compare the whole list, so it checks the order of signals as well as their presence.
    QStringList events; // what happened, in order

    // Connects the recorders before the window is shown, so that the enter signal of the field
    // that gets the focus on activation is already in the list.
    Form() {
        auto *layout = new QVBoxLayout(&window);
        // The casts give the braced list a single element type; without them it could not be
        // deduced from three different pointer types. The tab order follows from the order in
        // which the widgets were created.
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(third), static_cast<QWidget *>(button)})
            layout->addWidget(w);
        // The names have to be set before the loop below, which copies each one into the lambdas
        // as the prefix of its events.
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        third->setObjectName(QStringLiteral("third"));
        for (TVKMEdit2 *edit :
             {static_cast<TVKMEdit2 *>(first), static_cast<TVKMEdit2 *>(second), third}) {
            const QString name = edit->objectName();
            // Records the selection and not the text: "second enter [42]" therefore shows that the
            // content was already selected when OnEnter was emitted.
            QObject::connect(edit, &TVKMEdit2::OnEnter, &window, [this, edit, name] {
                events << name + QStringLiteral(" enter [") + edit->selectedText() + ']';
            });
            // Records the characters in the box at the moment of OnExit. A typed 2 that appears
            // here as 2.0000000 proves that rendering came before the signal.
            QObject::connect(edit, &TVKMEdit2::OnExit, &window, [this, edit, name] {
                events << name + QStringLiteral(" exit [") + edit->QLineEdit::text() + ']';
            });
            // Keys are logged as decimal character codes, so control characters stay legible: 8 is
            // Backspace, 13 is Return.
            QObject::connect(edit, &TVKMEdit2::OnKeyPress, &window, [this, name](QChar key) {
                events << name + QStringLiteral(" key ") + QString::number(key.unicode());
            });
        }
        // Activation is asynchronous. Tests that depend on focus therefore wait with
        // qWaitForWindowActive before they move it or send keys.
        window.show();
        window.activateWindow();
    }
};

} // namespace

// Each private slot is a Qt Test case, and a slot ending in _data supplies rows to the one it is
// named after. The beep and error handlers write into the two members, init resets them, and a
// case then builds its own Form, drives it by keys and focus changes, and checks the text in the
// box, the value behind it and the recorded events.
class TestEdit : public QObject {
    Q_OBJECT

    int m_beeps = 0;
    // Messages the edits passed to the error handler since the last init. Several tests compare or
    // count the list, so an unexpected extra message fails them too.
    QStringList m_errors;

private slots:
    // Runs once, before the first test. The handlers stay installed for the whole run, so a test
    // that replaces one has to put it back.
    void initTestCase() {
        SetEditBeepHandler([this] { ++m_beeps; });
        SetEditErrorHandler([this](const QString &message) { m_errors << message; });
    }
    // Runs before every test and again before every data row. That is why tests can switch to
    // German settings or clear EnterMovesFocus without restoring them.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetFormatSettings(FormatTestLocales::Us());
        EnterMovesFocus = true;
        m_beeps = 0;
        m_errors.clear();
    }

    void numberFieldKeepsEveryKey() {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.third->setFocus();
        QVERIFY(f.third->hasFocus());
        // The third edit was given no kind: a new TVKMEdit2 starts as etPositive, whereas a new
        // TVKMEdit3 starts as etString.
        QCOMPARE(f.third->EditType(), etPositive);
        // A sign is kept, to be refused by whoever reads a negative value, and so is any other
        // character, which dropped would join the digits around it into another number.
        QTest::keyClicks(f.third, QStringLiteral("-a.x"));
        QCOMPARE(f.third->text(), QStringLiteral("-a.x"));
        // One Backspace for each of the four characters in "-a.x", which leaves the box empty for
        // the next part.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(f.third, Qt::Key_Backspace);
        QTest::keyClicks(f.third, QStringLiteral("12"));
        QTest::keyClick(f.third, Qt::Key_Backspace);
        QTest::keyClick(f.third, Qt::Key_Space);
        QCOMPARE(f.third->text(), QStringLiteral("1 "));
        QCOMPARE(m_beeps, 0);
        // Twelve entries for twelve keys: four characters, four Backspaces, then 1, 2, Backspace
        // and Space. The name filter leaves out the enter events.
        QCOMPARE(f.events.filter(QStringLiteral("third key")),
                 QStringList({"third key 45", "third key 97", "third key 46", "third key 120",
                              "third key 8", "third key 8", "third key 8", "third key 8",
                              "third key 49", "third key 50", "third key 8", "third key 32"}));
        // Cursor keys and shortcuts are not characters: the filter leaves them alone.
        QTest::keyClick(f.third, Qt::Key_Home);
        // Ctrl+A has to reach QLineEdit and select "1 ", and must not be inserted as a letter.
        QTest::keyClick(f.third, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.third->selectedText(), QStringLiteral("1 "));
        QCOMPARE(m_beeps, 0);
    }

    void aSecondDecimalSeparatorIsKept() {
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetText(QStringLiteral("1.5"));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        // Gaining focus selects the whole text, and the first key would replace it. Setting the
        // cursor drops the selection, so the point is inserted after the 1 and "1.5" becomes
        // "1..5".
        f.first->setCursorPosition(1);
        QTest::keyClick(f.first, '.');
        QCOMPARE(f.first->text(), QStringLiteral("1..5"));
        f.first->selectAll();
        QTest::keyClicks(f.first, QStringLiteral(".25"));
        QCOMPARE(f.first->text(), QStringLiteral(".25"));
        QCOMPARE(m_beeps, 0);
    }

    // The rows cover light and dark backgrounds, since one fixed red could not stand out from
    // both.
    void unreadTextIsReadableOnLightAndDarkFields_data() {
        QTest::addColumn<QColor>("base");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("read-only blue") << QColor(181, 189, 204);
        QTest::newRow("dark desktop") << QColor(32, 32, 36);
        QTest::newRow("dark blue") << QColor(20, 30, 70);
    }
    void unreadTextIsReadableOnLightAndDarkFields() {
        // The red of a text that is no value keeps a contrast of at least 4.5 to the field.
        QFETCH(QColor, base);
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetUseReadOnlyColours(false);
        f.first->SetUseReadOnlyColours(true);
        // The edit is not read-only, so its "off" colour is the one that fills the field. The
        // result is read back from the palette below, not assumed to be base.
        f.first->SetReadOnlyOffColour(StoredColour(TColourChoice(base)));
        f.first->SetText(QStringLiteral("x"));
        QVERIFY(!f.first->Model().Valid());
        // Relative luminance: each sRGB channel is made linear, then weighted by its share in
        // perceived brightness. The result runs from 0 for black to 1 for white.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double a = luminance(f.first->palette().color(QPalette::Base));
        const double b = luminance(f.first->palette().color(QPalette::Text));
        // Taking max and min makes the ratio independent of whether text or field is lighter. Text
        // of QColor(140, 0, 0) on white has a luminance of about 0.056, which gives 1.05 / 0.106,
        // about 9.9.
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        // Contrast alone would also be met by black or white text; this check makes sure that the
        // colour still leans to red.
        QVERIFY(f.first->palette().color(QPalette::Text).red() >
                f.first->palette().color(QPalette::Text).green());
    }

    void commaLocaleKeys() {
        SetFormatSettings(FormatTestLocales::German());
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetDecimals(2);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->QLineEdit::clear();
        // "." is a decimal point as much as ",".
        QTest::keyClicks(f.first, QStringLiteral("-1.525e-1"));
        QCOMPARE(f.first->text(), QStringLiteral("-1.525e-1"));
        QCOMPARE(m_beeps, 0);
        // Losing focus reads the text and renders it with two decimals and the locale's comma, so
        // -0.1525 shows as -0,15 while the value keeps all its digits.
        f.second->setFocus();
        QCOMPARE(f.first->text(), QStringLiteral("-0,15"));
        QCOMPARE(f.first->AsFloat(), -0.1525L);
        // A second one is kept as typed, to be refused by name, not dropped into 1,525.
        f.first->setFocus();
        f.first->QLineEdit::clear();
        QTest::keyClicks(f.first, QStringLiteral("1.5,25"));
        QCOMPARE(m_beeps, 0);
        f.second->setFocus();
        QCOMPARE(f.first->text(), QStringLiteral("1.5,25"));
        QVERIFY(!f.first->Model().Valid());
    }

    void enterMovesToTheNextFieldAfterItsExit() {
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetDecimals(7);
        f.second->SetEditType(etInteger);
        f.second->SetText(QStringLiteral("42"));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        // Drops the enter event of the first field, so that the list holds only what typing and
        // Return cause.
        f.events.clear();
        f.first->QLineEdit::clear();
        QTest::keyClicks(f.first, QStringLiteral("2"));
        QTest::keyClick(f.first, Qt::Key_Return);
        QVERIFY(f.second->hasFocus());
        // The Return key is reported last, after the exit of one field and the enter of the next,
        // and with code 0 because it was used up by the move. When Enter does not move the focus,
        // the code is 13.
        QCOMPARE(f.events, QStringList({"first key 50", "first exit [2.0000000]",
                                        "second enter [42]", "first key 0"}));
        QCOMPARE(f.first->AsFloat(), 2.0L);
        QCOMPARE(m_beeps, 0);
        // The last tab stop hands on to the first.
        f.button->setFocusPolicy(Qt::NoFocus);
        f.third->setFocus();
        QTest::keyClick(f.third, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(f.first->hasFocus());
    }

    void enterStaysWhenItDoesNotMoveTheFocus() {
        Form f;
        f.first->SetEditType(etReal);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        // With the switch off, the key goes on to QLineEdit, which the returnPressed signal
        // proves, and it is recorded with its own code 13.
        EnterMovesFocus = false;
        bool returnPressed = false;
        connect(f.first, &QLineEdit::returnPressed, this,
                [&returnPressed] { returnPressed = true; });
        QTest::keyClick(f.first, Qt::Key_Return);
        QVERIFY(f.first->hasFocus());
        QVERIFY(returnPressed);
        QVERIFY(f.events.contains(QStringLiteral("first key 13")));
    }

    void focusGainSelectsAllThenEnters() {
        Form f;
        f.second->SetEditType(etCurrency);
        // Currency values are whole hundredths: 12345 is shown as 123.45.
        f.second->SetAsCurrency(12345);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.events.clear();
        // A plain QLineEdit does not select its text when the mouse gives it the focus, so this
        // reason shows that the edit does the selecting itself.
        f.second->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.events, QStringList({"first exit []", "second enter [123.45]"}));
        QCOMPARE(f.second->selectedText(), QStringLiteral("123.45"));
    }

    void switchingWindowsNeitherLeavesNorEnters() {
        QWidget other;
        other.resize(100, 50);
        Form f; // shown, being activated; its first field has the focus from the start
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QVERIFY(f.first->hasFocus());
        QCOMPARE(f.events, QStringList({"first enter []"}));
        f.first->SetEditType(etReal);
        // Puts in a text that rendering would change. If it is still "2" after the trip to the
        // other window, the field was neither read nor rendered on the way.
        f.first->QLineEdit::setText(QStringLiteral("2"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QVERIFY(f.first->hasFocus());
        QCOMPARE(f.events, QStringList({"first enter []"}));
        QCOMPARE(f.first->text(), QStringLiteral("2"));
        // A move inside the window is a real exit. No decimals were set here, so the value is
        // rendered with the default of four.
        f.second->setFocus();
        QCOMPARE(f.events,
                 QStringList({"first enter []", "first exit [2.0000]", "second enter []"}));
    }

    void focusLossReadsRendersThenExits() {
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetDecimals(7);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->QLineEdit::clear();
        QTest::keyClicks(f.first, QStringLiteral("3.14159265"));
        QCOMPARE(f.first->AsFloat(), 0.0L); // not read while typing
        // The button is no typed edit, yet the field is still read: what counts is losing the
        // focus, not which widget gains it.
        f.button->setFocus();
        QCOMPARE(f.first->text(), QStringLiteral("3.1415927"));
        // The value is what was typed; the decimals only shape the text.
        QCOMPARE(f.first->AsFloat(), 3.14159265L);
        QVERIFY(f.events.contains(QStringLiteral("first exit [3.1415927]")));
        // The Edit2 keeps QLineEdit's own focus handling: no reading, no rendering.
        f.third->setFocus();
        QTest::keyClicks(f.third, QStringLiteral("007"));
        f.button->setFocus();
        QCOMPARE(f.third->text(), QStringLiteral("007"));
        QVERIFY(f.events.contains(QStringLiteral("third exit [007]")));
    }

    // The kind travels as an int and is cast back in the test. For whole kinds only the result has
    // to be whole, not the operands: 2,5*4 is accepted because it gives 10. They also ignore the
    // seven decimals that the real kinds show.
    void expressionShowsItsValueOutsideAndItselfInside_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("C, p of a die") << false << int(etReal) << "1/6"
                                       << "0.1666667" << 1.0 / 6;
        QTest::newRow("C, root") << false << int(etPosReal) << "sqrt(12)"
                                 << "3.4641016" << std::sqrt(12.0);
        QTest::newRow("C, percent") << false << int(etReal) << "30%"
                                    << "0.3000000" << 0.3;
        QTest::newRow("C, whole power") << false << int(etPositive) << "10^6"
                                        << "1000000" << 1e6;
        QTest::newRow("C, whole product") << false << int(etInteger) << "-2*50"
                                          << "-100" << -100.0;
        QTest::newRow("de, decimal comma") << true << int(etReal) << "1,5*3"
                                           << "4,5000000" << 4.5;
        QTest::newRow("de, decimal point") << true << int(etReal) << "0.1+0,2"
                                           << "0,3000000" << 0.3;
        QTest::newRow("de, whole") << true << int(etPositive) << "2,5*4"
                                   << "10" << 10.0;
    }
    // Typed, the expression stays while the user is in the field; left, the field shows the
    // value in its format and the expression in its tool tip; entered again, the expression.
    void expressionShowsItsValueOutsideAndItselfInside() {
        QFETCH(bool, german);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        if (german)
            SetFormatSettings(FormatTestLocales::German());
        Form f;
        f.first->SetEditType(TEditType(kind));
        f.first->SetDecimals(7);
        f.first->SetHint(QStringLiteral("Mean"));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->QLineEdit::clear();
        QTest::keyClicks(f.first, typed);
        QCOMPARE(f.first->text(), typed);
        f.second->setFocus();
        QCOMPARE(f.first->text(), shown);
        QVERIFY(f.first->Model().Valid());
        // The expected value is a double, so the comparison is made in double, with a relative
        // margin of 1e-15, a few rounding steps. For 1/6 that allows a difference of about
        // 1.7e-16.
        QVERIFY(std::fabs(double(f.first->AsFloat()) - value) <= 1e-15 * std::fabs(value));
        QCOMPARE(f.first->Expression(), typed);
        QCOMPARE(f.first->toolTip(), QStringLiteral("Mean\nExpression: ") + typed);
        f.first->setFocus();
        QCOMPARE(f.first->text(), typed);
        QCOMPARE(f.first->selectedText(), typed);
        // Putting the expression back on show must not count as a change by the user.
        QVERIFY(!f.first->Model().Edited());
        // Left unchanged: the value again, unchanged.
        const Extended before = f.first->AsFloat();
        // Leaving without a change must give exactly the same value. Reading the rounded text back
        // would turn 1/6 into 0.1666667.
        f.second->setFocus();
        QCOMPARE(f.first->text(), shown);
        QCOMPARE(f.first->AsFloat(), before);
        // A plain number behaves as it always did: reformatted, no expression, no tip of it.
        f.first->setFocus();
        f.first->QLineEdit::clear();
        QTest::keyClicks(f.first, QStringLiteral("7"));
        f.second->setFocus();
        QCOMPARE(f.first->Expression(), QString());
        QCOMPARE(f.first->toolTip(), QStringLiteral("Mean"));
        f.first->setFocus();
        // On entry a plain number shows its formatted value, not the "7" that was typed, as there
        // is no expression to bring back.
        QCOMPARE(f.first->text(), f.first->Model().FormatValue());
        // A value the program writes replaces the expression.
        f.second->setFocus();
        // SetText with an expression sets it up just as typing does, which gives the next step
        // something to replace. The setter is then chosen by kind, integer for the whole kinds and
        // float for the others.
        f.first->SetText(typed);
        QCOMPARE(f.first->Expression(), typed);
        if (kind == etPositive || kind == etInteger)
            f.first->SetAsInteger(3);
        else
            f.first->SetAsFloat(3);
        QCOMPARE(f.first->Expression(), QString());
    }

    void referenceTableThroughTheField_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("decimal point") << false;
        QTest::newRow("decimal comma") << true;
    }
    // Every expression of the reference table (exact fractions rounded once, mpmath at 50 digits
    // for the functions), typed into a real field and left, gives the field that very value.
    void referenceTableThroughTheField() {
        QFETCH(bool, german);
        if (german)
            SetFormatSettings(FormatTestLocales::German());
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetDecimals(7);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        for (const TReferenceCase &c : ReferenceCases) {
            QString typed = QString::fromUtf8(c.Text);
            if (german)
                typed.replace(QLatin1Char('.'), QLatin1Char(','));
            // One form serves the whole table. Entering the field again brings back the previous
            // row's expression, hence the clear before typing; moving to the second edit makes the
            // field read its text.
            f.first->setFocus();
            f.first->QLineEdit::clear();
            QTest::keyClicks(f.first, typed);
            f.second->setFocus();
            QVERIFY2(f.first->Model().Valid(), qPrintable(typed));
            QCOMPARE(f.first->Expression(), typed);
            const Extended value = f.first->AsFloat();
            // The distance from the magnitude of the expected value to the next larger number of
            // its type. Using the magnitude makes it positive for negative values too, and the
            // margin scales with the size of the result.
            const Extended ulp = std::nextafter(std::fabs(c.Value), HUGE_VALL) - std::fabs(c.Value);
            if (c.Exact)
                QVERIFY2(value == c.Value, qPrintable(typed));
            else
                QVERIFY2(std::fabs(value - c.Value) <= 4 * ulp, qPrintable(typed));
        }
        QVERIFY(m_errors.isEmpty());
    }

    // Positions in the messages count from 1: the surplus parenthesis in "(1+2))" is the sixth
    // character, and a division by zero points at the slash. The last two rows evaluate without
    // error and fail on the kind: 0.5 is not whole, and 2^31 is 2147483648, one above the largest
    // value allowed.
    void expressionThatGivesNoValueIsKept_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("extra parenthesis") << int(etReal) << "(1+2))"
                                           << "B: cannot read ')' at position 6 in \"(1+2))\"";
        QTest::newRow("division by zero") << int(etReal) << "2/(1-1)"
                                          << "B: division by zero at position 2 in \"2/(1-1)\"";
        QTest::newRow("whole field, fraction") << int(etPositive) << "2/4"
                                               << "B must be a whole number from -2147483648 to "
                                                  "2147483647";
        QTest::newRow("whole field, beyond 32 bits") << int(etInteger) << "2^31"
                                                     << "B must be a whole number from "
                                                        "-2147483648 to 2147483647";
    }
    // As a bad number: kept as typed, not valid, refused by name with where it went wrong.
    void expressionThatGivesNoValueIsKept() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Form f;
        f.first->SetEditType(TEditType(kind));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        QTest::keyClicks(f.first, typed);
        f.second->setFocus();
        QCOMPARE(f.first->text(), typed);
        QVERIFY(!f.first->Model().Valid());
        QCOMPARE(f.first->Expression(), QString());
        // The caller supplies the name of the field, here "B", which opens each message.
        QCOMPARE(f.first->Model().ReadErrorMessage(QStringLiteral("B")), message);
    }

    // A command that reads the fields while the user is in one takes in its expression and leaves
    // it on show.
    void takingInKeepsTheExpressionOnShow() {
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetDecimals(7);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        QTest::keyClicks(f.first, QStringLiteral("2^-20"));
        // TakeInText reads the value without rendering and without a focus change, so the user's
        // text stays as it is.
        f.first->TakeInText();
        QCOMPARE(f.first->AsFloat(), 0x1p-20L);
        QCOMPARE(f.first->text(), QStringLiteral("2^-20"));
        // A resize while the user is in the field must not replace the expression by its value.
        f.first->resize(f.first->width() + 10, f.first->height());
        QCOMPARE(f.first->text(), QStringLiteral("2^-20"));
        // 2^-20 is about 0.00000095, which seven decimals round to 0.0000010.
        f.second->setFocus();
        QCOMPARE(f.first->text(), QStringLiteral("0.0000010"));
    }

    void pastedTextBypassesTheFilter() {
        Form f;
        f.first->SetEditType(etReal);
        f.first->SetDecimals(7);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        // Pasting sends no character keys for "abc", so the text arrives whole and without a beep.
        // It is judged when the field is left.
        QTest::keyClick(f.first, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.first->text(), QStringLiteral("abc"));
        QCOMPARE(m_beeps, 0);
        f.second->setFocus();
        // Kept as pasted, in red, and no value.
        QCOMPARE(f.first->text(), QStringLiteral("abc"));
        QVERIFY(!f.first->Model().Valid());
        QCOMPARE(f.first->AsFloat(), 0.0L);
        QCOMPARE(f.first->palette().color(QPalette::Text), QColor(140, 0, 0));
        // The bad state is also given as an accessible description, so that it does not depend on
        // colour alone. It has to go away again together with the red.
        QVERIFY(!f.first->accessibleDescription().isEmpty());
        // A readable paste gives its value.
        f.first->setFocus();
        f.first->selectAll();
        // The surrounding spaces and the exponent are accepted, and the text reads as -25.
        QApplication::clipboard()->setText(QStringLiteral(" -2.5e1 "));
        f.first->paste();
        f.second->setFocus();
        QCOMPARE(f.first->text(), QStringLiteral("-25.0000000"));
        QCOMPARE(f.first->AsFloat(), -25.0L);
        QVERIFY(f.first->Model().Valid());
        QCOMPARE(f.first->palette().color(QPalette::Text),
                 QApplication::palette(f.first).color(QPalette::Text));
        QVERIFY(f.first->accessibleDescription().isEmpty());
    }

    void readOnlyColours() {
        Form f;
        TVKMEdit3 *e = f.first;
        e->SetEditType(etReal);
        const QColor normal = e->palette().color(QPalette::Base);
        // The stored colour has red in its lowest byte and blue in its highest: 0xCCBDB5 is blue
        // 0xCC (204), green 0xBD (189) and red 0xB5 (181). Setting it on an editable field must
        // change nothing visible yet.
        e->SetReadOnlyOnColour(0xCCBDB5);
        QCOMPARE(e->palette().color(QPalette::Base), normal);
        e->SetReadOnly(true);
        QVERIFY(e->isReadOnly());
        QCOMPARE(e->palette().color(QPalette::Base), QColor(181, 189, 204));
        QCOMPARE(ToQColor(0xCCBDB5), QColor(181, 189, 204));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        e->setFocus();
        // Typing into a read-only field is ignored, so the zero rendered for the real kind stays.
        QTest::keyClicks(e, QStringLiteral("12"));
        QCOMPARE(e->text(), QStringLiteral("0.0000"));
        e->SetReadOnly(false);
        QVERIFY(!e->isReadOnly());
        QCOMPARE(e->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        e->SetUseReadOnlyColours(false);
        // With the special colours turned off, a read-only field keeps the normal background.
        e->SetReadOnly(true);
        QCOMPARE(e->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        // Colour changes land in the grabbed picture too.
        e->SetUseReadOnlyColours(true);
        // The palette only says what should be painted, while the grabbed image shows what is. The
        // middle pixel is plain background because the short, left-aligned text ends before it.
        const QImage image = e->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(181, 189, 204));
    }

    void alignment() {
        Form f;
        QCOMPARE(f.first->Alignment(), taLeftJustify);
        f.first->SetAlignment(taRightJustify);
        // Tested with & because alignment() can hold a vertical flag as well as the horizontal
        // one.
        QVERIFY(f.first->alignment() & Qt::AlignRight);
        f.first->SetAlignment(taCenter);
        QVERIFY(f.first->alignment() & Qt::AlignHCenter);
        f.first->SetAlignment(taLeftJustify);
        QVERIFY(f.first->alignment() & Qt::AlignLeft);
    }

    // The attribute has to follow every change of kind in both directions: off for the hex kind
    // with its limited characters, and on again once the field becomes a number.
    void inputMethodsForBoxesThatTakeAnyCharacter() {
        Form f;
        QVERIFY(f.first->testAttribute(Qt::WA_InputMethodEnabled)); // etString
        f.first->SetEditType(etHex);
        QVERIFY(!f.first->testAttribute(Qt::WA_InputMethodEnabled));
        f.first->SetEditType(etChoice); // keeps the keys of etHex
        QVERIFY(!f.first->testAttribute(Qt::WA_InputMethodEnabled));
        // A number field keeps every character, typed or composed.
        QVERIFY(f.third->testAttribute(Qt::WA_InputMethodEnabled));
        f.first->SetEditType(etReal);
        QVERIFY(f.first->testAttribute(Qt::WA_InputMethodEnabled));
    }

    // The kind change the main window makes when the distribution changes, with the user's text
    // still in the field: the value carries over, and what goes wrong reaches the error handler.
    void kindChangeOfAnEditedField_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("kindAfter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("errors");
        // 2.5 becomes 2, where rounding half up would give 3.
        QTest::newRow("fits a whole number")
            << int(etReal) << "2.5" << int(etInteger) << int(etInteger) << "2" << QStringList();
        // 3000000000 is above 2147483647. The kind still changes, but the text stays as typed and
        // no error is raised.
        QTest::newRow("too large for a whole number")
            << int(etReal) << "3000000000" << int(etInteger) << int(etInteger) << "3000000000"
            << QStringList();
        // The amount is too large to be read as currency. The error reaches the handler, and the
        // field keeps both its old kind and its text.
        QTest::newRow("unreadable amount keeps the kind")
            << int(etCurrency) << "99999999999" << int(etReal) << int(etCurrency) << "99999999999"
            << QStringList{"Integer overflow"};
    }
    void kindChangeOfAnEditedField() {
        QFETCH(int, from);
        QFETCH(QString, typed);
        QFETCH(int, to);
        QFETCH(int, kindAfter);
        QFETCH(QString, shown);
        QFETCH(QStringList, errors);
        Form f;
        f.first->SetEditType(TEditType(from));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->selectAll();
        QTest::keyClicks(f.first, typed);
        // The focus has not left, so the typed text is still unread. It has to be read under the
        // old kind before the new one applies.
        f.first->SetEditType(TEditType(to));
        QCOMPARE(f.first->EditType(), TEditType(kindAfter));
        QCOMPARE(f.first->text(), shown);
        QCOMPARE(m_errors, errors);
    }

    // A TVKMEdit2 changes its kind without rendering: "1.50" stays even though the kind is now a
    // whole number.
    void plainEditKeepsItsTextThroughAKindChange() {
        Form f;
        f.third->SetEditType(etReal);
        f.third->QLineEdit::setText(QStringLiteral("1.50"));
        f.third->SetEditType(etInteger);
        QCOMPARE(f.third->text(), QStringLiteral("1.50"));
        QCOMPARE(f.third->EditType(), etInteger);
    }

    void moneyOverflowOnFocusLossIsReported() {
        Form f;
        f.first->SetEditType(etCurrency);
        f.first->SetAsCurrency(100);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->selectAll();
        QTest::keyClicks(f.first, QStringLiteral("99999999999"));
        // Cleared after typing, so that the list below holds only the events of the focus change.
        f.events.clear();
        f.second->setFocus();
        // The failure must not hold up the focus: the second field gets it and emits its enter
        // signal, while the first emits no exit.
        QVERIFY(f.second->hasFocus());
        QCOMPARE(m_errors, QStringList({"Integer overflow"}));
        // Focus loss stopped before re-rendering and before OnExit.
        QCOMPARE(f.first->text(), QStringLiteral("99999999999"));
        QCOMPARE(f.events, QStringList({"second enter []"}));
        // The program carries on: a readable amount is taken on the next focus loss.
        f.first->setFocus();
        f.first->selectAll();
        QTest::keyClicks(f.first, QStringLiteral("12.5"));
        f.second->setFocus();
        QCOMPARE(f.first->text(), QStringLiteral("12.50"));
        // 12.5 is held as 1250 hundredths. The error count below is still the one from before, so
        // this exit raised nothing.
        QCOMPARE(f.first->AsCurrency(), 1250);
        QCOMPARE(m_errors.size(), 1);
    }

    void defaultErrorHandlerShowsAnErrorBox() {
        // Passing nullptr brings back the built-in handler, which shows a message box. The
        // recorder is kept because init does not install it again.
        const TEditErrorHandler recorder = SetEditErrorHandler(nullptr);
        Form f;
        f.first->SetEditType(etCurrency);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.first->setFocus();
        f.first->QLineEdit::setText(QString(300, '1'));
        QString shown;
        // The script is set up before the focus change that makes the box appear, and its step
        // accepts the box to close it. The string it fills by reference is declared first and so
        // outlives it.
        TDialogScript script;
        script.On<QMessageBox>([&shown](QMessageBox *box) {
            shown = box->text();
            box->accept();
        });
        f.second->setFocus();
        // Keeps running the event loop until the box has been seen or the time is up. These 300
        // digits give a different message from the eleven nines in the tests above.
        QTRY_COMPARE(shown, QStringLiteral("Range check error"));
        QVERIFY(script.Finished());
        SetEditErrorHandler(recorder);
    }

    // One edit passes through all the steps, so their order matters: value, kind and flags carry
    // over from each step to the next.
    void propertiesGoThroughTheModel() {
        Form f;
        TVKMEdit3 *e = f.first;
        QCOMPARE(e->EditType(), etString);
        QCOMPARE(e->UseReadOnlyColours(), true);
        QCOMPARE(e->ReadOnlyOffColour(), clWindow);
        e->SetEditType(etInteger);
        // The maximum length is also the width for zero padding: 42 with a length of 6 gives
        // 000042.
        e->setMaxLength(6);
        e->SetAsInteger(42);
        e->SetZeroPad(true);
        QCOMPARE(e->text(), QStringLiteral("000042"));
        QCOMPARE(e->AsInteger(), 42);
        e->SetZeroPad(false);
        e->setMaxLength(32767); // QLineEdit's "no limit"
        e->SetCommas(true);
        e->SetAsInteger(1234);
        QCOMPARE(e->text(), QStringLiteral("1,234"));
        e->SetCommas(false);
        e->SetEditType(etCurrency);
        e->SetMonetary(true);
        e->SetAsCurrency(-5);
        QCOMPARE(e->text(), QStringLiteral("-$0.05"));
        e->SetBlankIfZero(true);
        e->SetAsCurrency(0);
        QCOMPARE(e->text(), QString());
        e->SetEditType(etDate);
        // Dates are day numbers with day 0 on 12/30/1899, so 1 is the day after. The number
        // survives the change to the real kind below and shows as 1.00.
        e->SetAsDateTime(1);
        QCOMPARE(e->text(), QStringLiteral("12/31/1899"));
        QCOMPARE(e->AsDateTime(), 1.0);
        e->SetEditType(etReal);
        e->SetDecimals(2);
        QCOMPARE(e->text(), QStringLiteral("1.00"));
        e->SetUseValues(false);
        QCOMPARE(e->UseValues(), false);
        e->QLineEdit::setText(QStringLiteral("x"));
        // SetText with the text the edit already held leaves the x that was put straight into the
        // box. Once Text() has returned x, the same call does put 1.00 on show.
        e->SetText(QStringLiteral("1.00"));
        QCOMPARE(e->text(), QStringLiteral("x"));
        QCOMPARE(e->Text(), QStringLiteral("x"));
        e->SetText(QStringLiteral("1.00"));
        QCOMPARE(e->text(), QStringLiteral("1.00"));
        e->SetUseValues(true);
        e->SetText(QString());
        // The blank-if-zero flag is still on from the currency step, so this zero shows as an
        // empty text.
        e->SetAsFloat(0);
        QCOMPARE(e->text(), QString());
        e->SetBlankIfZero(false);
        // Renders the held zero again now that the flag is off, with the two decimals set earlier.
        e->Reformat();
        QCOMPARE(e->text(), QStringLiteral("0.00"));
    }
};

// Takes the test class and stands in for a main function. The moc include after it is needed
// because a Q_OBJECT class is defined in this source and not in a header, and it has to follow the
// class definition.
ZEVIRA_WIDGET_TEST_MAIN(TestEdit)
#include "tst_edit.moc"
