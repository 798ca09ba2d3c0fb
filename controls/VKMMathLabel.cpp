/*
 * Turns a caption with caret markup into single characters, measures and places them, and paints
 * them one by one. A paint event draws the background first and then passes the label's text and
 * look to DrawMathText, which parses, lays out and draws in that order. No result is kept between
 * two paints, and measuring and drawing take the font from the same helper, so an underlined glyph
 * is measured as it is drawn.
 */
#include "VKMMathLabel.h"

#include "VKMSymbols.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// An empty result means that the code is unknown; the parser relies on this to show the text as
// written.
QString MarkupSymbol(QChar code) {
    switch (code.unicode()) {
    case 'L':
        return QString(MathSign::LessOrEqual);
    case 'G':
        return QString(MathSign::GreaterOrEqual);
    case 'm':
        return QString(MathSign::Mu);
    case 's':
        return QString(MathSign::Sigma);
    case '^':
        return QStringLiteral("^");
    default:
        return QString();
    }
}

QFont GlyphFont(const QFont &font, const TMathGlyph &glyph) {
    if (!glyph.underline)
        return font;
    QFont underlined = font;
    underlined.setUnderline(true);
    return underlined;
}

} // namespace

QVector<TMathGlyph> ParseMathCaption(const QString &caption, bool showAccelChar) {
    QVector<TMathGlyph> glyphs;
    bool caret = false;
    bool accel = false;
    // The pending accelerator goes to the next glyph added and is then cleared, so in "&^L" the
    // sign is underlined and in "&^x" only the caret is.
    const auto add = [&](const QString &text) {
        glyphs.append(TMathGlyph{text, accel});
        accel = false;
    };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QString character(caption.at(i));
        if (caption.at(i).isHighSurrogate() && i + 1 < caption.size() &&
            caption.at(i + 1).isLowSurrogate())
            character += caption.at(++i);
        if (caret) {
            caret = false;
            // A surrogate pair is looked up by its high half, which matches no code, so the pair
            // stays whole after a shown caret.
            const QString symbol = MarkupSymbol(character.at(0));
            if (symbol.isEmpty()) {
                add(QStringLiteral("^"));
                add(character);
            } else {
                add(symbol);
            }
        } else if (character == QLatin1String("^")) {
            caret = true;
        } else if (showAccelChar && character == QLatin1String("&")) {
            if (accel) {
                accel = false; // "&&" is an ampersand of its own, not an accelerator
                add(character);
            } else {
                accel = true;
            }
        } else {
            add(character);
        }
    }
    return glyphs;
}

QVector<TPlacedGlyph> LayoutMathCaption(const QVector<TMathGlyph> &glyphs, const QFont &font,
                                        const QRectF &rect, Qt::Alignment horizontal) {
    QVector<qreal> advances;
    advances.reserve(glyphs.size());
    qreal total = 0;
    for (const TMathGlyph &glyph : glyphs) {
        advances.append(QFontMetricsF(GlyphFont(font, glyph)).horizontalAdvance(glyph.text));
        total += advances.last();
    }
    qreal left = rect.left();
    // In a rectangle 100 wide, glyphs totalling 40 leave 60: right alignment starts 60 from the
    // left edge, centring 30. With no room left the start stays at the left edge, so an overlong
    // caption loses its end and not its beginning.
    const qreal room = rect.width() - total;
    if (room > 0) {
        if (horizontal & Qt::AlignRight)
            left += room;
        else if (horizontal & Qt::AlignHCenter)
            left += room / 2;
    }
    QVector<TPlacedGlyph> placed;
    for (qsizetype i = 0; i < glyphs.size() && left < rect.right(); ++i) {
        placed.append(
            TPlacedGlyph{glyphs.at(i), QRectF(QPointF(left, rect.top()), rect.bottomRight())});
        left += advances.at(i);
    }
    return placed;
}

void DrawMathText(QPainter &painter, const QRectF &rect, const QString &caption,
                  const TLabelLook &look) {
    const QVector<TPlacedGlyph> placed = LayoutMathCaption(
        ParseMathCaption(caption, look.showAccelChar), look.font, rect, look.horizontal);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    painter.save();
    for (const TPlacedGlyph &glyph : placed) {
        painter.setFont(GlyphFont(look.font, glyph.glyph));
        DrawReliefText(painter, glyph.rect, flags, glyph.glyph.text, look);
    }
    painter.restore();
}

void TVKMMathLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintBackground(painter);
    DrawMathText(painter, contentsRect(), text(), Look());
}
