// The message boxes and the number query: what each kind shows, which answer gives which result,
// the cursor while a box is up, the command runner, and the real boxes driven by keys and clicks.

#include "MessageScript.h"
#include "VKMMessages.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

using TBoxRoutine = bool (*)(const QString &);

// There is no default label, so a compiler that checks switches over enumerations can point out a
// kind added later. mkError leaves the switch and shares the final return, which also gives the
// function a result for values outside the enumeration.
TBoxRoutine Routine(TMessageKind kind) {
    switch (kind) {
    case mkConfirmation:
        return ConfirmBox;
    case mkInformation:
        return InfoBox;
    case mkWarning:
        return WarningBox;
    case mkError:
        break;
    }
    return ErrorBox;
}

// Notes the cursor shape at the moment a box is asked, and answers it.
class TCursorWitness : public TMessageResponder {
public:
    // Every kind gets mbOk, even the confirmation. That is enough here, as arrowWhileBoxIsUp()
    // looks at the cursor and ignores what the box routine returns.
    TMessageButton Message(TMessageKind, const QString &) override {
        Note();
        return mbOk;
    }
    std::optional<QString> Input(const TInputRequest &) override {
        Note();
        // A valid whole number, so the number query does not go on to an error box, which would
        // overwrite the noted shape.
        return QStringLiteral("1");
    }
    // Stays empty when no override cursor was set at the time of asking, which the test can so
    // tell apart from a wrong shape.
    std::optional<Qt::CursorShape> shape;

private:
    void Note() {
        if (const QCursor *cursor = QGuiApplication::overrideCursor())
            shape = cursor->shape();
    }
};

// What the user does to a real box in realBox(). Enter and Escape are sent to the box itself, the
// first three are clicks on a button, and the last closes the window without any button.
enum TBoxAction { baYes, baNo, baOk, baEnter, baEscape, baCloseBox };

} // namespace

// Most tests put a script in the place of the boxes and check what would be shown and what each
// answer leads to. Those whose names begin with real, and inputQueryShowsItsTitle(), let the
// dialogs open and operate them from a TDialogScript.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void init();

    void layout_data();
    void layout();
    void scriptedAnswers_data();
    void scriptedAnswers();
    void arrowWhileBoxIsUp_data();
    void arrowWhileBoxIsUp();
    void inputInteger_data();
    void inputInteger();
    void runCommand_data();
    void runCommand();
    void connectCommand();
    void errorBoxLaterShowsOnce();

    void realBox_data();
    void realBox();
    void realInputQuery_data();
    void realInputQuery();
    void inputQueryShowsItsTitle_data();
    void inputQueryShowsItsTitle();
};

void TestMessages::init() {
    TWidgetTestFixture::FreshSettings();
}

// Enumerations travel through the columns as int, and layout() casts the kind back. The
// confirmation is the only row whose default and escape buttons differ: Enter means Yes and Escape
// means No.
void TestMessages::layout_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("escapeButton");
    QTest::newRow("confirmation") << int(mkConfirmation) << "Confirm" << int(QMessageBox::Question)
                                  << int(QMessageBox::Yes | QMessageBox::No)
                                  << int(QMessageBox::Yes) << int(QMessageBox::No);
    QTest::newRow("information") << int(mkInformation) << "Information"
                                 << int(QMessageBox::Information) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    QTest::newRow("warning") << int(mkWarning) << "Warning" << int(QMessageBox::Warning)
                             << int(QMessageBox::Ok) << int(QMessageBox::Ok)
                             << int(QMessageBox::Ok);
    QTest::newRow("error") << int(mkError) << "Error" << int(QMessageBox::Critical)
                           << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
}

void TestMessages::layout() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, escapeButton);
    const TMessageBoxLayout layout = MessageBoxLayout(TMessageKind(kind));
    QCOMPARE(layout.caption, caption);
    QCOMPARE(int(layout.icon), icon);
    QCOMPARE(int(layout.buttons), buttons);
    QCOMPARE(int(layout.defaultButton), defaultButton);
    QCOMPARE(int(layout.escapeButton), escapeButton);
}

// mbNone is the answer of a box that was closed without a button. It gives false for every kind,
// so callers can tell a closed box from one confirmed with OK.
void TestMessages::scriptedAnswers_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("result");
    QTest::newRow("confirm yes") << int(mkConfirmation) << int(mbYes) << true;
    QTest::newRow("confirm no") << int(mkConfirmation) << int(mbNo) << false;
    QTest::newRow("confirm closed") << int(mkConfirmation) << int(mbNone) << false;
    // The three kinds with a single button behave alike, so one loop makes their rows. The kind's
    // number in the row name keeps the names distinct.
    for (const TMessageKind kind : {mkInformation, mkWarning, mkError}) {
        QTest::addRow("%d ok", kind) << int(kind) << int(mbOk) << true;
        QTest::addRow("%d closed", kind) << int(kind) << int(mbNone) << false;
    }
}

void TestMessages::scriptedAnswers() {
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(bool, result);
    TMessageScript script;
    // The box routine returns only after it has its answer, so the answer must be queued before
    // the call.
    script.Answer(TMessageButton(button));
    // The line break, the tags and the ampersand must reach the responder unchanged; the
    // comparison below would catch escaping or stripping on the way.
    const QString text = QStringLiteral("p must be in [0, 1]\n<b>&Shown as it is</b>");
    QCOMPARE(Routine(TMessageKind(kind))(text), result);
    QCOMPARE(script.Messages().size(), 1);
    QCOMPARE(int(script.Messages().first().kind), kind);
    QCOMPARE(script.Messages().first().text, text);
    QVERIFY(script.Finished());
}

void TestMessages::arrowWhileBoxIsUp_data() {
    QTest::addColumn<int>("routine"); // a message kind, or -1 for the number query
    QTest::addColumn<bool>("busy");
    // Makes ten rows: the four message kinds and the number query, each with and without a busy
    // cursor beforehand.
    for (const bool busy : {false, true}) {
        for (const TMessageKind kind : {mkConfirmation, mkInformation, mkWarning, mkError})
            QTest::addRow("%d%s", kind, busy ? " busy" : "") << int(kind) << busy;
        QTest::addRow("input%s", busy ? " busy" : "") << -1 << busy;
    }
}

void TestMessages::arrowWhileBoxIsUp() {
    QFETCH(int, routine);
    QFETCH(bool, busy);
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TCursorWitness witness;
    {
        // The responder is in place only within this block. The witness is declared outside, so it
        // outlives the scope and its shape can still be read afterwards.
        const TMessageResponderScope scope(witness);
        if (routine < 0) {
            int value = 0;
            InputInteger(QStringLiteral("List"), QStringLiteral("N:"), value);
        } else {
            Routine(TMessageKind(routine))(QStringLiteral("Working"));
        }
    }
    // The arrow is demanded in the rows without a busy cursor too. There the shape would stay
    // empty unless the box routine set an override cursor itself.
    QCOMPARE(witness.shape, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    // Override cursors form a stack. The box must have taken its arrow off again, so that the wait
    // cursor set by the test is back on top.
    if (busy) {
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
    }
    // With the test's own cursor restored the stack has to be empty; a cursor left behind by the
    // box would show here.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// A missing typed text means the query was cancelled, while an empty one means it was confirmed
// with nothing in the field. Both give false without an error box. In all rows that give false,
// after equals value.
void TestMessages::inputInteger_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("prefilled");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("error"); // the error box's text; empty for none
    // Shared by numbers that are not whole and by whole ones outside the 32-bit range. The prompt
    // loses its colon in this message, whereas the messages about unreadable input keep it.
    const QString whole =
        QStringLiteral("Enter N must be a whole number from -2147483648 to 2147483647");
    // A value of 0 leaves the field empty, so the user need not delete a zero before typing.
    QTest::newRow("zero shows empty")
        << 0 << std::optional<QString>("12") << "" << true << 12 << QString();
    QTest::newRow("value shows digits")
        << 25 << std::optional<QString>("30") << "25" << true << 30 << QString();
    QTest::newRow("negative") << -7 << std::optional<QString>("-3") << "-7" << true << -3
                              << QString();
    QTest::newRow("blanks around")
        << 0 << std::optional<QString>(" 40 ") << "" << true << 40 << QString();
    QTest::newRow("cancelled") << 25 << std::optional<QString>() << "25" << false << 25
                               << QString();
    QTest::newRow("confirmed empty")
        << 25 << std::optional<QString>("") << "25" << false << 25 << QString();
    QTest::newRow("not a number")
        << 25 << std::optional<QString>("abc") << "25" << false << 25
        << QStringLiteral("Enter N: \"abc\" is not a number within the program's range");
    QTest::newRow("hexadecimal")
        << 25 << std::optional<QString>("$FF") << "25" << false << 25
        << QStringLiteral("Enter N: \"$FF\" is not a number within the program's range");
    // One more than the largest int, 2147483647, so the check has to be made before the number is
    // narrowed to int.
    QTest::newRow("out of range") << 9 << std::optional<QString>("2147483648") << "9" << false << 9
                                  << whole;
    QTest::newRow("not whole") << 9 << std::optional<QString>("2.5") << "9" << false << 9 << whole;
    QTest::newRow("whole power") << 9 << std::optional<QString>("10^3") << "9" << true << 1000
                                 << QString();
    QTest::newRow("whole product")
        << 9 << std::optional<QString>(" 2 * 500 ") << "9" << true << 1000 << QString();
    // The result, 333.33 and so on, is refused and not rounded to 333.
    QTest::newRow("expression not whole")
        << 9 << std::optional<QString>("1000/3") << "9" << false << 9 << whole;
    // 2^31 is 2147483648, again one past the limit, this time reached by calculation.
    QTest::newRow("expression beyond 32 bits")
        << 9 << std::optional<QString>("2^31") << "9" << false << 9 << whole;
    // Positions count from 1. The text has five characters, so position 6 is just behind its end,
    // where the closing bracket should be.
    QTest::newRow("expression that cannot be read")
        << 9 << std::optional<QString>("(10^3") << "9" << false << 9
        << QStringLiteral("Enter N: something is missing at position 6 in \"(10^3\"");
    // Position 3 is that of the division sign, not of the zero after it.
    QTest::newRow("expression dividing by zero")
        << 9 << std::optional<QString>("10/0") << "9" << false << 9
        << QStringLiteral("Enter N: division by zero at position 3 in \"10/0\"");
}

void TestMessages::inputInteger() {
    QFETCH(int, value);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, prefilled);
    QFETCH(bool, result);
    QFETCH(int, after);
    QFETCH(QString, error);
    TMessageScript script;
    script.Type(typed);
    // An answer is queued only when an error box is expected, so the script ends with nothing left
    // over in the other rows.
    if (!error.isEmpty())
        script.Answer(mbOk);
    QCOMPARE(
        InputInteger(QStringLiteral("Binomial Coefficients"), QStringLiteral("Enter N:"), value),
        result);
    // A refused or cancelled query must leave the caller's variable as it was.
    QCOMPARE(value, after);
    QCOMPARE(script.Inputs().size(), 1);
    QCOMPARE(script.Inputs().first().caption, QStringLiteral("Binomial Coefficients"));
    QCOMPARE(script.Inputs().first().prompt, QStringLiteral("Enter N:"));
    // Checks the text offered to the user before anything was typed, which depends only on the
    // value passed in.
    QCOMPARE(script.Inputs().first().text, prefilled);
    if (error.isEmpty()) {
        QVERIFY(script.Messages().isEmpty());
    } else {
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, error);
    }
    QVERIFY(script.Finished());
}

void TestMessages::runCommand_data() {
    QTest::addColumn<int>("throws"); // 0 nothing, 1 a standard exception, 2 anything else
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("completes") << 0 << true << QString();
    // The text of a standard exception is shown as it stands; anything else that is thrown carries
    // no text, so a fixed one takes its place.
    QTest::newRow("standard exception") << 1 << false << "Floating point overflow";
    QTest::newRow("other exception") << 2 << false << "Unknown error.";
}

void TestMessages::runCommand() {
    QFETCH(int, throws);
    QFETCH(bool, completed);
    QFETCH(QString, shown);
    TMessageScript script;
    if (!shown.isEmpty())
        script.Answer(mbOk);
    // Set as the first step of the command, so it tells a command that ran and threw from one that
    // was never started.
    bool ran = false;
    const bool result = RunCommand([&] {
        ran = true;
        if (throws == 1)
            throw std::overflow_error("Floating point overflow");
        // An int has no relation to std::exception, so this gets past a handler for standard
        // exceptions and needs one that catches everything.
        if (throws == 2)
            throw 42;
    });
    QVERIFY(ran);
    QCOMPARE(result, completed);
    if (shown.isEmpty()) {
        QVERIFY(script.Messages().isEmpty());
    } else {
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, shown);
    }
    QVERIFY(script.Finished());
}

namespace {

// A receiver whose handlers take fewer arguments than the signals that reach them.
class TThrowingReceiver : public QObject {
public:
    // Raised before the throw, so it counts handlers that were entered even though none of them
    // returns normally.
    int Calls = 0;
    void Plain() {
        ++Calls;
        throw std::overflow_error("Floating point overflow");
    }
    void WithText(const QString &text) {
        ++Calls;
        throw std::runtime_error(text.toStdString());
    }
};

} // namespace

void TestMessages::connectCommand() {
    // A handler that throws, whether a member or a lambda and whatever the signal's arguments,
    // ends in the error box; the signal's emitter carries on.
    TMessageScript script;
    // One answer for each of the three handlers that throw: two on textEdited and one on
    // cursorPositionChanged.
    script.Answer(mbOk).Answer(mbOk).Answer(mbOk);
    QLineEdit edit;
    TThrowingReceiver receiver;
    // Qt calls the handlers of a signal in the order they were connected, so the message from
    // Plain comes before the one from WithText in the checks below.
    ConnectCommand(&edit, &QLineEdit::textEdited, &receiver, &TThrowingReceiver::Plain);
    ConnectCommand(&edit, &QLineEdit::textEdited, &receiver, &TThrowingReceiver::WithText);
    int lambdaArgument = 0;
    // Takes one of the signal's two numbers. With 4 and 5 emitted it receives the first, 4, and
    // stores 5; receiving the second would have stored 6.
    ConnectCommand(&edit, &QLineEdit::cursorPositionChanged, &receiver, [&](int from) {
        lambdaArgument = from + 1;
        throw 7;
    });
    // The signals are emitted by hand and the text of the edit is not touched, so no further
    // signals from editing mix in.
    emit edit.textEdited(QStringLiteral("typed"));
    emit edit.cursorPositionChanged(4, 5);
    // Both handlers were entered, so the exception from the first one did not keep the signal from
    // reaching the second.
    QCOMPARE(receiver.Calls, 2);
    QCOMPARE(lambdaArgument, 5);
    QCOMPARE(script.Messages().size(), 3);
    QCOMPARE(script.Messages().at(0).text, QStringLiteral("Floating point overflow"));
    QCOMPARE(script.Messages().at(1).text, QStringLiteral("typed"));
    QCOMPARE(script.Messages().at(2).text, QStringLiteral("Unknown error."));
    QVERIFY(script.Finished());
}

void TestMessages::errorBoxLaterShowsOnce() {
    // Two fields failing in one window rebuild report the same error once, after the rebuild.
    TMessageScript script;
    // Three reports but only two answers, because the repeated text must not lead to a box of its
    // own.
    script.Answer(mbOk).Answer(mbOk);
    ErrorBoxLater(QStringLiteral("Invalid floating point operation"));
    ErrorBoxLater(QStringLiteral("Invalid floating point operation"));
    ErrorBoxLater(QStringLiteral("Another"));
    // Nothing may be shown during the calls themselves. The boxes come once the event loop runs,
    // which the retry in the next check allows.
    QVERIFY(script.Messages().isEmpty());
    QTRY_COMPARE(script.Messages().size(), 2);
    QCOMPARE(script.Messages().at(0).text, QStringLiteral("Invalid floating point operation"));
    QCOMPARE(script.Messages().at(1).text, QStringLiteral("Another"));
    QVERIFY(script.Finished());
}

void TestMessages::realBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("result");
    QTest::newRow("confirm, Yes") << int(mkConfirmation) << int(baYes) << true;
    QTest::newRow("confirm, No") << int(mkConfirmation) << int(baNo) << false;
    QTest::newRow("confirm, Enter") << int(mkConfirmation) << int(baEnter) << true;
    QTest::newRow("confirm, Escape") << int(mkConfirmation) << int(baEscape) << false;
    QTest::newRow("confirm, close box") << int(mkConfirmation) << int(baCloseBox) << false;
    // For the kinds with one button Escape counts as pressing OK and gives true, but closing the
    // window gives false. This is where the two ways of leaving a box differ.
    for (const TMessageKind kind : {mkInformation, mkWarning, mkError}) {
        QTest::addRow("%d, OK", kind) << int(kind) << int(baOk) << true;
        QTest::addRow("%d, Enter", kind) << int(kind) << int(baEnter) << true;
        QTest::addRow("%d, Escape", kind) << int(kind) << int(baEscape) << true;
        QTest::addRow("%d, close box", kind) << int(kind) << int(baCloseBox) << false;
    }
}

void TestMessages::realBox() {
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(bool, result);
    // The expected title and icon come from the same table the boxes are described by; layout()
    // checks that table against fixed values.
    const TMessageBoxLayout expected = MessageBoxLayout(TMessageKind(kind));
    const QString text = QStringLiteral("Default Browser not found");
    QString title;
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttonTexts;
    TDialogScript script;
    // Registered before the box opens, because the routine below does not return until the box is
    // closed. The handler only collects what it sees: a failed check inside it would leave the
    // handler and not the test, so the comparisons follow after the call.
    script.On("QDialog", [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Some other dialog is closed at once. The test then fails on the values that were not
        // collected and does not hang in a modal loop.
        if (!box) {
            modal->close();
            return;
        }
        title = box->windowTitle();
        shown = box->text();
        icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        // Comes last in the handler, since the action closes the box and its texts have to be read
        // before that.
        switch (TBoxAction(action)) {
        case baYes:
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            break;
        case baNo:
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            break;
        case baOk:
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            break;
        case baEnter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case baEscape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case baCloseBox:
            box->close();
            break;
        }
    });
    QCOMPARE(Routine(TMessageKind(kind))(text), result);
    QCOMPARE(title, expected.caption);
    QCOMPARE(shown, text);
    QCOMPARE(icon, expected.icon);
    // The order of buttons differs between platforms and styles, so the texts are sorted before
    // they are compared.
    buttonTexts.sort();
    // Yes and No carry a mark for their keyboard shortcut and OK does not. In sorted order No
    // comes first.
    const QStringList wanted = kind == mkConfirmation
                                   ? QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}
                                   : QStringList{QStringLiteral("OK")};
    QCOMPARE(buttonTexts, wanted);
    // The box has to be gone when the routine returns, or it would go on blocking the other
    // windows.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The letters row is the only one that leads on to an error box. The empty row confirms the blank
// field shown for 0, which gives false without a message.
void TestMessages::realInputQuery_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("keys"); // typed over the selected text
    QTest::addColumn<int>("finish");   // Qt::Key_Return or Qt::Key_Escape
    QTest::addColumn<QString>("prefilled");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("after");
    QTest::newRow("typed over") << 25 << "-3" << int(Qt::Key_Return) << "25" << true << -3;
    // Return without typing accepts the number already in the field, so 25 is confirmed and the
    // result is true.
    QTest::newRow("kept") << 25 << "" << int(Qt::Key_Return) << "25" << true << 25;
    QTest::newRow("empty") << 0 << "" << int(Qt::Key_Return) << "" << false << 0;
    QTest::newRow("letters") << 7 << "abc" << int(Qt::Key_Return) << "7" << false << 7;
    QTest::newRow("escape") << 25 << "99" << int(Qt::Key_Escape) << "25" << false << 25;
}

void TestMessages::realInputQuery() {
    QFETCH(int, value);
    QFETCH(QString, keys);
    QFETCH(int, finish);
    QFETCH(QString, prefilled);
    QFETCH(bool, result);
    QFETCH(int, after);
    QString title;
    QString shown;
    QString selected;
    int maxLength = 0;
    TDialogScript script;
    script.On("QDialog", [&](QWidget *modal) {
        title = modal->windowTitle();
        auto *edit = modal->findChild<QLineEdit *>();
        // Without an edit there is nothing to type into, and leaving the dialog open would block
        // the test.
        if (!edit) {
            modal->close();
            return;
        }
        shown = edit->text();
        // The text must be fully selected when the query opens. Typing -3 then replaces 25;
        // otherwise the two would be joined in the field.
        selected = edit->selectedText();
        // A plain QLineEdit allows 32767 characters, so the 255 checked below shows that the query
        // sets a limit of its own.
        maxLength = edit->maxLength();
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key(finish));
    });
    // Letters are refused in the error box, which names the field and the text.
    QString refusal;
    // The second handler is set up only for the row that is refused. The error box opens while
    // InputInteger() is still running, so it must be answered from here for the call to return.
    if (keys == QLatin1String("abc"))
        script.On("QMessageBox", [&](QWidget *modal) {
            refusal = static_cast<QMessageBox *>(modal)->text();
            QTest::keyClick(modal, Qt::Key_Return);
        });
    QCOMPARE(InputInteger(QStringLiteral("Factorials"), QStringLiteral("Enter N:"), value), result);
    QCOMPARE(value, after);
    QCOMPARE(title, QStringLiteral("Factorials"));
    QCOMPARE(shown, prefilled);
    // For a value of 0 both texts are empty, which also fits a field with nothing to select.
    QCOMPARE(selected, prefilled);
    QCOMPARE(maxLength, 255);
    if (keys == QLatin1String("abc"))
        QCOMPARE(refusal,
                 QStringLiteral("Enter N: \"abc\" is not a number within the program's range"));
}

// The titles grow from one that is shorter than most windows to one wider than the field, so a
// width that follows only the field or the prompt fails in the last row.
void TestMessages::inputQueryShowsItsTitle_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("short") << QStringLiteral("Factorials");
    QTest::newRow("the list's") << QStringLiteral("Binomial Coefficients");
    QTest::newRow("long") << QStringLiteral("Binomial Coefficients of a Rather Long Title, Wider "
                                            "Than the Field Itself");
}

void TestMessages::inputQueryShowsItsTitle() {
    QFETCH(QString, caption);

    // The window is at least as wide as its title in the title bar's bold face, so that the
    // window manager need not cut it.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(caption);
    // Stays 0 if no dialog appears, and the final comparison then fails.
    int width = 0;
    TDialogScript script;
    script.On("QDialog", [&](QWidget *modal) {
        // The width is taken while the dialog is on the screen, before it is closed.
        width = modal->width();
        modal->close();
    });
    int value = 0;
    // Closing the window counts as cancelling, so the query gives false.
    QVERIFY(!InputInteger(caption, QStringLiteral("Up to N = "), value));
    // The window must be wider than the title, not merely equal to it. The message shows both
    // widths, since fonts differ from one machine to another.
    QVERIFY2(width > titleWidth, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(titleWidth)));
}

ZEVIRA_WIDGET_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
