#pragma once
// The program's modal boxes: a yes/no question, information, a warning, an error report and the
// query for one whole number. Every box goes through one responder: normally the screen, in tests
// a script that answers and records what was asked (install it with TMessageResponderScope).
// While a box is up the cursor is the arrow, whatever cursor the program had set; that cursor is
// back when the box closes.

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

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

// The number query as asked: window title, prompt and the text the field starts with, and the
// help context F1 shows (0 for the contents).
struct TInputRequest {
    QString caption;
    QString prompt;
    QString text;
    int helpContext = 0;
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
// (empty for 0). True when the user confirmed a text that is a whole number or an expression
// whose value is one (ReadWholeNumber: "1547", "10^3", "2*500"):
// Value is then that number. A text that is none is refused in the error box, which names the
// field by the Prompt and gives the text; then, as when cancelled or confirmed empty: false,
// Value unchanged. F1 in the query shows the topic of HelpContext.
bool InputInteger(const QString &Caption, const QString &Prompt, int &Value, int HelpContext = 0);

// Runs one command of the program. An exception that escapes it abandons the command and is shown
// in the error box with its text, and the program carries on. True when the command completed.
bool RunCommand(const std::function<void()> &command);

// Shows Msg in the error box once the event being handled is over: for errors raised where a
// modal box must not open (a focus change, a kind change in the middle of rebuilding a window).
// A message already waiting to be shown is not queued a second time.
void ErrorBoxLater(const QString &Msg);

namespace VKMCommandDetail {

template <typename THandler, typename TTuple, typename TIndices>
struct TTakesFirst;
template <typename THandler, typename TTuple, std::size_t... I>
struct TTakesFirst<THandler, TTuple, std::index_sequence<I...>>
    : std::is_invocable<THandler &, std::tuple_element_t<I, TTuple>...> {};

template <typename THandler, typename TTuple, std::size_t... I>
void Call(THandler &Handler, TTuple &Args, std::index_sequence<I...>) {
    std::invoke(Handler, std::get<I>(Args)...);
}

// Calls Handler with as many of the signal's arguments as it takes, the way Qt itself does.
template <std::size_t N, typename THandler, typename TTuple>
void CallWithFirst(THandler &Handler, TTuple &Args) {
    if constexpr (TTakesFirst<THandler, TTuple, std::make_index_sequence<N>>::value) {
        Call(Handler, Args, std::make_index_sequence<N>());
    } else {
        static_assert(N > 0, "the handler takes none of the signal's arguments");
        CallWithFirst<N - 1>(Handler, Args);
    }
}

} // namespace VKMCommandDetail

// Connects Signal of Sender to Handler, run as one command through RunCommand: an exception it
// throws ends in the error box, never in Qt's event loop. Every handler the user can reach is
// connected this way. Handler is a callable, or a member function of Receiver.
template <typename TSender, typename TSignal, typename THandler>
QMetaObject::Connection ConnectCommand(TSender *Sender, TSignal Signal, const QObject *Context,
                                       THandler Handler) {
    return QObject::connect(Sender, Signal, Context,
                            [Handler = std::move(Handler)](auto &&...Args) mutable -> void {
                                RunCommand([&] {
                                    auto args = std::forward_as_tuple(Args...);
                                    VKMCommandDetail::CallWithFirst<sizeof...(Args)>(Handler, args);
                                });
                            });
}

template <typename TSender, typename TSignal, typename TReceiver, typename TClass,
          typename... TArgs>
QMetaObject::Connection ConnectCommand(TSender *Sender, TSignal Signal, TReceiver *Receiver,
                                       void (TClass::*Handler)(TArgs...)) {
    TClass *target = Receiver;
    return ConnectCommand(Sender, Signal, Receiver,
                          [target, Handler](TArgs... Args) { (target->*Handler)(Args...); });
}
