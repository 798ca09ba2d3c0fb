#include "PDFCopy.h"

#include "DistTable.h"
#include "PDFGraph.h"
#include "PDFPrint.h"
#include "PDFSheet.h"
#include "VKMMathLabel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

namespace {

// A value of the line: compact where the user typed a number, the expression and the value as
// the field shows it where the user typed an expression.
QString ValueText(const TShownField &Field, Extended Value, bool Whole) {
    if (!Field.Expression.isEmpty())
        return FieldText(Field);
    if (Whole && std::fabs(Value) < 0x1p63L && Value == std::floor(Value))
        return QString::number(static_cast<long long>(Value));
    return CompactNumber(Value);
}

// The bound as the range writes it: the value alone, its expression (if any) going with the
// parameters.
QString BoundText(const TDistribution &Row, Extended Value) {
    return ValueText(TShownField(), Value, Row.Discrete);
}

// The sheet's caption of the range with its bounds in the place of A and B.
QString RangeText(TRangeType Range, const QString &A, const QString &B) {
    const QString caption = MathCaptionText(RangeCaption(Range), false);
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        const bool alone = (i == 0 || !caption.at(i - 1).isLetter()) &&
                           (i + 1 == caption.size() || !caption.at(i + 1).isLetter());
        if (alone && c == QLatin1Char('A'))
            text += A;
        else if (alone && c == QLatin1Char('B'))
            text += B;
        else
            text += c;
    }
    return text;
}

} // namespace

QString AnswerLine(const TShownQuestion &Shown) {
    const TSheetQuestion &question = Shown.Question;
    const TDistribution &row = RowOf(question);
    const TSheetEntry entry = SheetEntries()[EntryOf(question)];
    QStringList values;
    for (std::size_t i = 0; i < row.Parameters.size(); ++i)
        values << QString::fromUtf8(row.Parameters[i].Symbol) + QStringLiteral(" = ") +
                      ValueText(Shown.Params[i], question.Params[i],
                                row.Parameters[i].Kind == pkWhole);
    const bool twoBounds = NeedsB(question.Range);
    // A bound question solves for A, or with two bounds for the end that is not fixed; B holds
    // the fixed one.
    const bool solvesA = !twoBounds || question.FixEnd == feFixB;
    const QString fixedName = solvesA ? QStringLiteral("B") : QStringLiteral("A");
    if (!question.Bound) {
        if (!Shown.A.Expression.isEmpty())
            values << QStringLiteral("A = ") + ValueText(Shown.A, question.A, row.Discrete);
        if (twoBounds && !Shown.B.Expression.isEmpty())
            values << QStringLiteral("B = ") + ValueText(Shown.B, question.B, row.Discrete);
    } else if (twoBounds && !Shown.B.Expression.isEmpty()) {
        values << fixedName + QStringLiteral(" = ") + ValueText(Shown.B, question.B, row.Discrete);
    }
    const QString line = ShortName(entry.Bound ? row.BoundEntry : row.Caption) + QLatin1Char(' ') +
                         values.join(QStringLiteral(", ")) + QStringLiteral(": ");
    if (!question.Bound)
        return line +
               RangeText(question.Range, BoundText(row, question.A), BoundText(row, question.B)) +
               QStringLiteral(" = ") + Shown.Answer;
    const QString solved = solvesA ? QStringLiteral("A") : QStringLiteral("B");
    const QString fixed = BoundText(row, question.B);
    const QString range = solvesA ? RangeText(question.Range, solved, fixed)
                                  : RangeText(question.Range, fixed, solved);
    return line + range + BoundRelation(question) + FieldText(Shown.A) +
           QCoreApplication::translate("PDFCopy", " for %1 = %2").arg(solved, Shown.Answer);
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
