#pragma once
// The answer on the clipboard: "Copy" puts the answer there as the Answer field shows it, "Copy
// Answer" the question and the answer as one line of text.
//
//   AnswerLine(shown question)   -> "<short name> n = 20, p = 0.3: P(X ≤ 5) = 0.4163708", for any
//                                   row of the table of distributions
//   TCopyKeyRouter               -> Ctrl+C reaches the window's Copy from anywhere in it, except
//                                   in a text field that has something selected, which copies
//                                   its selection as usual

#include "VKMSheetQuestion.h"

#include <QObject>
#include <QString>

class QWidget;

// The sheet's question with the texts its fields and its answer show, as one line: the row's
// short name (its caption without " Distribution"), the parameters by their symbols, the range
// with its bounds and the answer as the Answer field shows it. A bound question gives the
// probability and the end solved for: "<short name> μ = 0, σ = 1: P(X ≤ A) = 0.9750000 for
// A = 1.9599640". A field that holds an expression is written with it: "p = 1/6 = 0.1666667"; a
// bound with an expression follows the parameters ("A = 2*3 = 6").
QString AnswerLine(const TShownQuestion &Shown);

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
