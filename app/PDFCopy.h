#pragma once
// The answer on the clipboard: "Copy" puts the answer there as the Answer field shows it, "Copy
// Answer" the question and the answer as one line of text.
//
//   AnswerLine(question, answer) -> "Binomial n = 20, p = 0.3: P(X ≤ 5) = 0.4163708"
//   TCopyKeyRouter               -> Ctrl+C reaches the window's Copy from anywhere in it, except
//                                   in a text field that has something selected, which copies
//                                   its selection as usual

#include "PDFGraph.h"
#include "PDFSheet.h"

#include <QObject>
#include <QString>

class QWidget;

// The short name of a distribution, as the line starts: "Binomial".
QString DistributionName(TDistributionKind Kind);

// The sheet's question (distribution, parameters, range and bounds, as the graph writes them;
// Question.Answer is not read) with Answer, the text the Answer field shows. For the inverse
// normal the question is the probability and the answer the end solved for:
// "Inverse Normal μ = 0, σ = 1: P(X ≤ A) = 0.9750000 for A = 1.9599640".
QString AnswerLine(const TGraphInput &Question, const QString &Answer);

// True when the copy key in Focus copies what Focus has selected: a line edit, a spin box's
// text, a text box or a selectable label with a selection.
bool CopiesOwnSelection(const QWidget *Focus);

// Watches the copy key in Window: where the focus widget would take it without having anything
// to copy, the key goes on to the window's own shortcut instead.
class TCopyKeyRouter : public QObject {
    Q_OBJECT

public:
    explicit TCopyKeyRouter(QWidget &Window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
};
