#pragma once
// The program's modal boxes: a yes/no question, information, a warning, an error report and the
// query for one whole number. Every box goes through one responder: normally the screen, in tests
// a script that answers and records what was asked (install it with TMessageResponderScope).
// While a box is up the cursor is the arrow, whatever cursor the program had set; that cursor is
// back when the box closes.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

enum TMessageKind { mkConfirmation, mkInformation, mkWarning, mkError };

// The button that closed a box; mbNone when the box was closed by its window's close box.
enum TMessageButton { mbNone, mbYes, mbNo, mbOk };

// What a box of a kind looks like and how its keys answer: Enter chooses the default button,
// Escape the escape button.
struct TMessageBoxLayout {
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

TMessageBoxLayout MessageBoxLayout(TMessageKind kind);

// The number query as asked: window title, prompt and the text the field starts with.
struct TInputRequest {
    QString caption;
    QString prompt;
    QString text;
};

class TMessageResponder {
public:
    virtual ~TMessageResponder() = default;
    // Shows Text in a box of the kind and returns the button that closed it.
    virtual TMessageButton Message(TMessageKind kind, const QString &text) = 0;
    // Asks for one line of text; no value when the user cancelled.
    virtual std::optional<QString> Input(const TInputRequest &request) = 0;
};

// Makes Responder answer every box while the scope lives; the previous one answers again after.
class TMessageResponderScope {
public:
    explicit TMessageResponderScope(TMessageResponder &responder);
    ~TMessageResponderScope();
    TMessageResponderScope(const TMessageResponderScope &) = delete;
    TMessageResponderScope &operator=(const TMessageResponderScope &) = delete;

private:
    TMessageResponder *m_previous;
};

// True only when the user chose Yes.
bool ConfirmBox(const QString &Msg);
// True when the box ended with OK (Enter, Escape or the button), false when it was closed by its
// close box.
bool InfoBox(const QString &Msg);
bool WarningBox(const QString &Msg);
bool ErrorBox(const QString &Msg);

// Asks for a whole number under the window title Caption. The field starts with Value's digits
// (empty for 0). True when the user confirmed a non-empty text: Value is then that text read as a
// whole number (0 for a text that is not one). Cancelled or confirmed empty: false, Value
// unchanged.
bool InputInteger(const QString &Caption, const QString &Prompt, int &Value);

// Runs one command of the program. An exception that escapes it abandons the command and is shown
// in the error box with its text, and the program carries on. True when the command completed.
bool RunCommand(const std::function<void()> &command);
