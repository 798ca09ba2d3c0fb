#pragma once

#include "VKMLabel.h"

#include <QVector>

// One character of a caption as it is drawn.
struct TMathGlyph {
    QString text;           // one character; a surrogate pair counts as one
    bool underline = false; // the accelerator character
};

// Reads the caret markup of a mathematical caption: "^L" less-or-equal, "^G" greater-or-equal,
// "^m" Greek small mu, "^s" Greek small sigma, "^^" a caret; the codes are case-sensitive. A caret
// followed by any other character shows both characters as written, so that a mistyped code stays
// visible; a caret at the very end shows nothing. With accelerators shown, "&x" underlines x and
// "&&" is one ampersand.
QVector<TMathGlyph> ParseMathCaption(const QString &caption, bool showAccelChar);

// A caption as it reads: the symbols of the markup as their characters, without the accelerator
// marks ("P(X ^L A)" reads "P(X \u2264 A)", "&Mean (^m):" reads "Mean (\u03bc):"). Screen readers
// are given this text, never the markup.
QString MathCaptionText(const QString &caption, bool showAccelChar = true);

struct TPlacedGlyph {
    TMathGlyph glyph;
    QRectF rect; // from the glyph's left edge to the right edge of the caption's rectangle
};

// Lays glyphs out on one line along the top of Rect, each taking its advance in Font. The walk
// stops after the first glyph that reaches the right edge; that glyph is clipped by its rectangle.
// A caption narrower than Rect is moved to the right or centred by the horizontal alignment.
QVector<TPlacedGlyph> LayoutMathCaption(const QVector<TMathGlyph> &glyphs, const QFont &font,
                                        const QRectF &rect, Qt::Alignment horizontal);

// Draws a caption with markup into Rect on one line: for every glyph the relief copies (if any),
// then the glyph itself, each clipped to its own rectangle.
void DrawMathText(QPainter &painter, const QRectF &rect, const QString &caption,
                  const TLabelLook &look);

// A relief label whose caption may hold the caret markup of ParseMathCaption. The symbols come
// from the label's own font, or from whichever installed font has them. Screen readers read its
// caption as MathCaptionText says, unless the label is given an accessible name of its own.
class TVKMMathLabel : public TVKMLabel {
    Q_OBJECT

public:
    explicit TVKMMathLabel(QWidget *parent = nullptr);
    explicit TVKMMathLabel(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
