#include "PDFCopy.h"

#include "PDFGraphModel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString DistributionName(TDistributionKind Kind) {
    switch (Kind) {
    case dkNormal:
        return QCoreApplication::translate("PDFCopy", "Normal");
    case dkInverseNormal:
        return QCoreApplication::translate("PDFCopy", "Inverse Normal");
    case dkBinomial:
        return QCoreApplication::translate("PDFCopy", "Binomial");
    case dkPoisson:
        return QCoreApplication::translate("PDFCopy", "Poisson");
    }
    return {};
}

QString AnswerLine(const TGraphInput &Question, const QString &Answer) {
    TGraphInput question = Question;
    question.Answer.reset();
    // Without an answer the graph's text is the question alone: the range with its bounds, and
    // for the inverse normal the probability asked for, the unknown end by its name.
    const QString line =
        DistributionName(static_cast<TDistributionKind>(EntryOf(question.Question))) +
        QLatin1Char(' ') + GraphParameters(question) + QStringLiteral(": ") +
        GraphAnswerText(question);
    if (!question.Question.Bound)
        return line + QStringLiteral(" = ") + Answer;
    const bool solvesA = !NeedsB(question.Question.Range) || question.Question.FixEnd == feFixB;
    return line + QCoreApplication::translate("PDFCopy", " for %1 = %2")
                      .arg(solvesA ? QStringLiteral("A") : QStringLiteral("B"), Answer);
}

bool CopiesOwnSelection(const QWidget *Focus) {
    if (const auto *spinBox = qobject_cast<const QAbstractSpinBox *>(Focus))
        Focus = spinBox->findChild<QLineEdit *>();
    if (const auto *edit = qobject_cast<const QLineEdit *>(Focus))
        return edit->hasSelectedText();
    if (const auto *text = qobject_cast<const QTextEdit *>(Focus))
        return text->textCursor().hasSelection();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(Focus))
        return plain->textCursor().hasSelection();
    if (const auto *label = qobject_cast<const QLabel *>(Focus))
        return label->hasSelectedText();
    return false;
}

TCopyKeyRouter::TCopyKeyRouter(QWidget &Window) : QObject(&Window), m_window(Window) {
    // The focus widget is asked first whether it takes a shortcut key: only the application
    // sees that question for every widget of the window.
    qApp->installEventFilter(this);
}

bool TCopyKeyRouter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const auto *widget = static_cast<QWidget *>(watched);
    if (!key->matches(QKeySequence::Copy) || widget->window() != &m_window ||
        CopiesOwnSelection(widget))
        return false;
    // Not taken here: the key stays a shortcut, the window's Copy.
    key->ignore();
    return true;
}
