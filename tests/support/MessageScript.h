#pragma once
// For tests of anything that shows a message box or the number query: answers them from a script
// and records what was asked, so that no test ever waits for a human. It answers while it lives,
// and as a TDialogScript it answers the test's other modal windows too.
//
//     TMessageScript script;
//     script.Answer(mbYes);
//     ... code that calls ConfirmBox ...
//     QCOMPARE(script.Messages().first().text, "Delete it?");
//     QVERIFY(script.Finished());

#include "VKMMessages.h"
#include "WidgetTestFixture.h"

#include <QQueue>
#include <QVector>

class TMessageScript : public TDialogScript, public TMessageResponder {
public:
    struct TMessage {
        TMessageKind kind;
        QString text;
    };

    TMessageScript() : m_scope(*this) {}

    // The next message box is closed by Button.
    TMessageScript &Answer(TMessageButton button) {
        m_buttons.enqueue(button);
        return *this;
    }
    // The next number query is confirmed with Text, or cancelled when Text has no value.
    TMessageScript &Type(std::optional<QString> text) {
        m_typed.enqueue(std::move(text));
        return *this;
    }

    const QVector<TMessage> &Messages() const { return m_messages; }
    const QVector<TInputRequest> &Inputs() const { return m_inputs; }

    // Every scripted answer and step was used and no box came up without one.
    bool Finished() const override {
        return TDialogScript::Finished() && m_buttons.isEmpty() && m_typed.isEmpty() &&
               !m_unexpected;
    }

    TMessageButton Message(TMessageKind kind, const QString &text) override {
        m_messages.append({kind, text});
        if (m_buttons.isEmpty()) {
            m_unexpected = true;
            return mbNone;
        }
        return m_buttons.dequeue();
    }

    std::optional<QString> Input(const TInputRequest &request) override {
        m_inputs.append(request);
        if (m_typed.isEmpty()) {
            m_unexpected = true;
            return std::nullopt;
        }
        return m_typed.dequeue();
    }

private:
    TMessageResponderScope m_scope;
    QQueue<TMessageButton> m_buttons;
    QQueue<std::optional<QString>> m_typed;
    QVector<TMessage> m_messages;
    QVector<TInputRequest> m_inputs;
    bool m_unexpected = false;
};
