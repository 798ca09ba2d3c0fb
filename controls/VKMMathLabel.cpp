/*
 * Paints captions written in caret markup and tells screen readers how they read. A paint parses
 * the caption into glyphs, gives each a rectangle on one line and draws it with DrawReliefText;
 * the accessible text joins glyphs from the same parser, so both use the same symbols. Glyphs are
 * not kept, so a paint or a name query parses the caption afresh.
 */
#include "VKMMathLabel.h"

#include "VKMSymbols.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// An empty result means the code is unknown, which ParseMathCaption uses to show the caret and the
// character as written.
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

// Measuring and drawing both take their font from here, so a glyph's advance matches what is
// painted.
QFont GlyphFont(const QFont &font, const TMathGlyph &glyph) {
    if (!glyph.underline)
        return font;
    QFont underlined = font;
    underlined.setUnderline(true);
    return underlined;
}

// What a screen reader is told about a mathematical label: Qt's own interface for labels would
// read the markup, so this one reads the caption's text and keeps the label's tie to its field.
class TMathLabelAccessible : public QAccessibleWidget {
public:
    explicit TMathLabelAccessible(TVKMMathLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return MathCaptionText(Label()->text(), Label()->ShowAccelChar());
        return QAccessibleWidget::text(t);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy())
            related.append(
                {QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        return related;
    }

private:
    TVKMMathLabel *Label() const { return static_cast<TVKMMathLabel *>(widget()); }
};

QAccessibleInterface *MathLabelAccessible(const QString &className, QObject *object) {
    // Qt offers an object's class names from the most derived upward, so a subclass is matched too
    // and the cast holds; null leaves other classes to other factories.
    if (className == QLatin1String(TVKMMathLabel::staticMetaObject.className()))
        return new TMathLabelAccessible(static_cast<TVKMMathLabel *>(object));
    return nullptr;
}

void InstallMathLabelAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&MathLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

QString MathCaptionText(const QString &caption, bool showAccelChar) {
    QString text;
    for (const TMathGlyph &glyph : ParseMathCaption(caption, showAccelChar))
        text += glyph.text;
    return text;
}

QVector<TMathGlyph> ParseMathCaption(const QString &caption, bool showAccelChar) {
    QVector<TMathGlyph> glyphs;
    // A caret or ampersand waits in these flags for the next character. The accelerator outlives a
    // caret: "&^L" gives an underlined less-or-equal sign, while "&^x" underlines only the caret,
    // since add clears the flag.
    bool caret = false;
    bool accel = false;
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
    // An ampersand still pending at the end is dropped, as a caret is.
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
    const qreal room = rect.width() - total;
    // A caption wider than the rectangle has negative room and stays at the left edge, so its
    // start remains visible. With a width of 100 and a caption of 60, centring moves it by 20,
    // right alignment by 40.
    if (room > 0) {
        if (horizontal & Qt::AlignRight)
            left += room;
        else if (horizontal & Qt::AlignHCenter)
            left += room / 2;
    }
    QVector<TPlacedGlyph> placed;
    // The test looks at the glyph's left edge: in a rectangle from 0 to 100, advances of 40 place
    // glyphs at 0, 40 and 80, and a fourth, due at 120, is left out.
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
    // The layout has already applied the horizontal alignment. Each rectangle runs on to the
    // caption's right edge, so aligning again would pull glyphs away from their places.
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    painter.save();
    for (const TPlacedGlyph &glyph : placed) {
        painter.setFont(GlyphFont(look.font, glyph.glyph));
        DrawReliefText(painter, glyph.rect, flags, glyph.glyph.text, look);
    }
    painter.restore();
}

TVKMMathLabel::TVKMMathLabel(QWidget *parent) : TVKMLabel(parent) {
    InstallMathLabelAccessible();
}

TVKMMathLabel::TVKMMathLabel(const QString &caption, QWidget *parent) : TVKMLabel(caption, parent) {
    InstallMathLabelAccessible();
}

void TVKMMathLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The background comes first, or its fill would cover the text.
    PaintBackground(painter);
    DrawMathText(painter, contentsRect(), text(), Look());
}
