/*
 * Shows modal boxes and turns the way each one closed into a yes/no result or a number. The
 * message functions pass through ShowBox, while InputInteger asks the responder directly and
 * reports unreadable text through ErrorBox. Both paths look up the responder at the time of the
 * call, through the shared pointer InstalledResponder, where null means the screen.
 * TMessageResponderScope swaps that pointer and puts it back, so scopes must end in the reverse
 * order of their creation. RunCommand and ErrorBoxLater also end in ErrorBox, the first at once,
 * the second from a zero-delay timer.
 */
#include "VKMMessages.h"

#include "VKMConvert.h"
#include "VKMEditModel.h"
#include "VKMGuard.h"
#include "VKMHelp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The longest number text the query accepts.
constexpr int MaxInputLength = 255;

TMessageButton ButtonOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return mbYes;
    case QMessageBox::No:
        return mbNo;
    case QMessageBox::Ok:
        return mbOk;
    default:
        return mbNone;
    }
}

// The width a title bar needs to show Title whole: the text in the bold face window managers
// commonly use, with room for the window's icon and its three buttons on either side.
int TitleBarWidth(const QString &title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight),
                             QFontMetrics(font).height() + 8);
    // The six bar heights stand for the icon and buttons: a title 200 pixels wide with a bar of 30
    // needs 200 + 6 * 30 = 380.
    return QFontMetrics(font).horizontalAdvance(title) + 6 * bar;
}

class TScreenResponder : public TMessageResponder {
public:
    TMessageButton Message(TMessageKind kind, const QString &text) override {
        const TMessageBoxLayout layout = MessageBoxLayout(kind);
        QMessageBox box(layout.icon, layout.caption, text, layout.buttons,
                        QApplication::activeWindow());
        // Without this, text that looks like markup, such as a message containing tags, would be
        // rendered instead of shown literally.
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(layout.defaultButton);
        box.setEscapeButton(layout.escapeButton);
        // Only a button press answers; closing the window leaves the answer at none.
        TMessageButton answer = mbNone;
        QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                         [&box, &answer](QAbstractButton *button) {
                             answer = ButtonOf(box.standardButton(button));
                         });
        // The result of exec is not used: after the close box it names the escape button, so it
        // could not be told apart from a real press of OK or No.
        box.exec();
        return answer;
    }

    std::optional<QString> Input(const TInputRequest &request) override {
        QDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(request.caption);
        AddHelpKey(dialog, request.helpContext);
        auto *prompt = new QLabel(request.prompt, &dialog);
        prompt->setTextFormat(Qt::PlainText);
        auto *edit = new QLineEdit(&dialog);
        // The limit comes before setText, so it also cuts a starting text that is too long.
        edit->setMaxLength(MaxInputLength);
        edit->setText(request.text);
        edit->selectAll();
        // Screen readers read the field by its prompt.
        prompt->setBuddy(edit);
        auto *buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        ConnectCommand(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        ConnectCommand(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(prompt);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // The window is wide enough for its whole title as the window manager draws it, beside
        // the title bar's icon and buttons, and never narrower than 36 characters of the field.
        const QMargins margins = layout->contentsMargins();
        // The layout adds its margins around the field, so they are taken off the title's width
        // first. With a title bar of 380, margins of 9 on each side and characters of 8, the field
        // gets max(288, 362) = 362. The fixed-size layout then makes the window follow the field.
        edit->setMinimumWidth(
            std::max(edit->fontMetrics().averageCharWidth() * 36,
                     TitleBarWidth(request.caption) - margins.left() - margins.right()));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return edit->text();
    }
};

TScreenResponder ScreenResponder;
// Not owned: an installed responder must outlive the scope that installed it.
TMessageResponder *InstalledResponder = nullptr;

TMessageResponder &Responder() {
    return InstalledResponder ? *InstalledResponder : ScreenResponder;
}

// The arrow for as long as a box is up, then the program's own cursor again.
class TArrowCursor {
public:
    // Qt keeps override cursors on a stack, so nested boxes each push one arrow and must each pop
    // exactly one.
    TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    TArrowCursor(const TArrowCursor &) = delete;
    TArrowCursor &operator=(const TArrowCursor &) = delete;
};

// An answer of mbNone matches neither mbYes nor mbOk, so a box closed without a button gives
// false.
bool ShowBox(TMessageKind kind, const QString &text, TMessageButton wanted) {
    const TArrowCursor arrow;
    return Responder().Message(kind, text) == wanted;
}

} // namespace

TMessageBoxLayout MessageBoxLayout(TMessageKind kind) {
    switch (kind) {
    case mkConfirmation:
        return {QCoreApplication::translate("VKMMessages", "Confirm"), QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case mkInformation:
        return {QCoreApplication::translate("VKMMessages", "Information"), QMessageBox::Information,
                QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case mkWarning:
        return {QCoreApplication::translate("VKMMessages", "Warning"), QMessageBox::Warning,
                QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case mkError:
        break;
    }
    // Errors leave the switch to arrive here, and so would a kind outside the enum.
    return {QCoreApplication::translate("VKMMessages", "Error"), QMessageBox::Critical,
            QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

TMessageResponderScope::TMessageResponderScope(TMessageResponder &responder)
    : m_previous(InstalledResponder) {
    InstalledResponder = &responder;
}

TMessageResponderScope::~TMessageResponderScope() {
    InstalledResponder = m_previous;
}

bool ConfirmBox(const QString &Msg) {
    return ShowBox(mkConfirmation, Msg, mbYes);
}

bool InfoBox(const QString &Msg) {
    return ShowBox(mkInformation, Msg, mbOk);
}

bool WarningBox(const QString &Msg) {
    return ShowBox(mkWarning, Msg, mbOk);
}

bool ErrorBox(const QString &Msg) {
    return ShowBox(mkError, Msg, mbOk);
}

bool InputInteger(const QString &Caption, const QString &Prompt, int &Value, int HelpContext) {
    const TArrowCursor arrow;
    // A Value of 0 gives an empty field, so confirming it untouched returns false and leaves the 0
    // in place.
    const std::optional<QString> typed = Responder().Input(
        {Caption, Prompt, Value == 0 ? QString() : IntToText(Value), HelpContext});
    if (!typed || typed->trimmed().isEmpty())
        return false;
    // The text is read into a local, so a failed read cannot touch the caller's Value.
    int value = 0;
    QString detail;
    const TReadError error = ReadWholeNumber(*typed, value, &detail);
    if (error != reNone) {
        // The prompt names the field: "Up to N = " asks for "Up to N".
        QString name = Prompt.trimmed();
        while (name.endsWith(QLatin1Char('=')) || name.endsWith(QLatin1Char(':')))
            name = name.chopped(1).trimmed();
        // Opens while the query's arrow cursor is still in force, so a second one is pushed and
        // popped inside it.
        ErrorBox(ReadErrorMessage(error, name, *typed, detail));
        return false;
    }
    Value = value;
    return true;
}

bool RunCommand(const std::function<void()> &command) {
    return Guarded(command, [](const QString &message) { ErrorBox(message); });
}

void ErrorBoxLater(const QString &Msg) {
    static QStringList waiting;
    if (waiting.contains(Msg))
        return;
    waiting.append(Msg);
    QTimer::singleShot(0, qApp, [Msg] {
        // Taken off the list before the box opens, because the box runs its own event loop: the
        // same message raised meanwhile is queued again instead of being dropped as a duplicate.
        waiting.removeOne(Msg);
        ErrorBox(Msg);
    });
}
