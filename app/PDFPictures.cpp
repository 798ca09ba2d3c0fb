/*
 * Draws the range pictures and the calculate glyph as vector shapes, chosen by number. DrawPicture
 * turns a number into a drawing: it fits a fixed canvas into the target rectangle, then hands over
 * to the bell, the bars or the glyph, which work in canvas units alone. PicturePixmap and the icon
 * engine behind PictureIcon both go through it, so a picture keeps its shape at whatever size is
 * asked for. The sketches leave pen and brush as they last set them, so their steps depend on
 * order; the save and restore in DrawPicture keep that from the caller.
 */
#include "PDFPictures.h"

#include "PDFSheet.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <optional>

namespace {

// Every distribution picture is laid out on this canvas and scaled to the target.
constexpr qreal CanvasWidth = 150;
constexpr qreal CanvasHeight = 93;
constexpr qreal GlyphSide = 32;

constexpr qreal PlotLeft = 10;
constexpr qreal PlotRight = CanvasWidth - 10;
// The 22 units below the axis hold the letters of the bounds. y grows downwards, so the axis lies
// at 71 and the plot is 61 units high.
constexpr qreal Baseline = CanvasHeight - 22;
constexpr qreal PlotTop = 10;

const QColor CardFill(0xfb, 0xfc, 0xfe);
const QColor CardEdge(0xa9, 0xb4, 0xc2);
const QColor AxisColour(0x44, 0x4c, 0x56);
const QColor CurveColour(0x1d, 0x35, 0x57);
const QColor RestFill(0xdc, 0xe6, 0xf2);
const QColor RestEdge(0x8a, 0x9b, 0xb2);
// Bell and bars share the mark and rest colours, so a marked range reads the same in both kinds of
// picture.
const QColor MarkFill(0xf2, 0x8c, 0x28);
const QColor MarkEdge(0xb3, 0x5a, 0x0b);
const QColor LabelColour(0x1d, 0x35, 0x57);

// Where a sketch puts its bounds, and which side of each bound is marked.
struct TMarks {
    // x positions in canvas units, not z values or outcome numbers. An empty B means the range has
    // one bound, and neither its line nor its letter is drawn.
    std::optional<qreal> A;
    std::optional<qreal> B;
};

void DrawCard(QPainter &painter) {
    painter.setPen(QPen(CardEdge, 1));
    painter.setBrush(CardFill);
    // The half-unit inset keeps the whole of the 1-unit outline on the canvas: centred on 0.5, it
    // covers 0 to 1.
    painter.drawRoundedRect(QRectF(0.5, 0.5, CanvasWidth - 1, CanvasHeight - 1), 5, 5);
}

void DrawAxis(QPainter &painter) {
    painter.setPen(QPen(AxisColour, 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(PlotLeft - 4, Baseline), QPointF(PlotRight + 4, Baseline));
}

void DrawBoundLabel(QPainter &painter, qreal x, const QString &text) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(LabelColour);
    // The box is 20 units wide around x, so the letter is centred under its bound. It spans y 74
    // to 90, inside the canvas height of 93.
    painter.drawText(QRectF(x - 10, Baseline + 3, 20, 16), Qt::AlignHCenter | Qt::AlignTop, text);
}

void DrawLabels(QPainter &painter, const TMarks &marks) {
    if (marks.A)
        DrawBoundLabel(painter, *marks.A, QStringLiteral("A"));
    if (marks.B)
        DrawBoundLabel(painter, *marks.B, QStringLiteral("B"));
}

// ---- A continuous density: a bell -------------------------------------------------------------

constexpr qreal ZSpan = 3.2; // the plot shows the centre plus and minus this many spreads

// Maps z from -ZSpan..ZSpan linearly onto PlotLeft..PlotRight: z = 0 gives 75, the middle of the
// canvas, and z = 1 gives 10 + 4.2 / 6.4 * 130, about 95.3.
qreal BellX(qreal z) {
    return PlotLeft + (z + ZSpan) / (2 * ZSpan) * (PlotRight - PlotLeft);
}

// The normal density without its constant factor, so the peak at z = 0 reaches PlotTop exactly. At
// z = 3.2 the curve is still about 0.4 units above the axis.
qreal BellY(qreal z) {
    return Baseline - (Baseline - PlotTop) * std::exp(-z * z / 2);
}

// The region under the curve from z1 to z2, closed along the axis.
QPainterPath AreaUnder(qreal z1, qreal z2) {
    constexpr int steps = 60;
    QPainterPath path(QPointF(BellX(z1), Baseline));
    // Starting at 0 adds the curve point straight above z1, which gives the region its upright
    // left edge; the line after the loop does the same at z2.
    for (int i = 0; i <= steps; ++i) {
        const qreal z = z1 + (z2 - z1) * i / steps;
        path.lineTo(BellX(z), BellY(z));
    }
    path.lineTo(BellX(z2), Baseline);
    path.closeSubpath();
    return path;
}

QPainterPath Curve() {
    constexpr int steps = 120;
    QPainterPath path(QPointF(BellX(-ZSpan), BellY(-ZSpan)));
    // Starts at 1 because the path already begins at the point for i = 0. The path stays open,
    // since it is meant to be stroked and not filled.
    for (int i = 1; i <= steps; ++i) {
        const qreal z = -ZSpan + 2 * ZSpan * i / steps;
        path.lineTo(BellX(z), BellY(z));
    }
    return path;
}

void DrawBoundLine(QPainter &painter, qreal z) {
    painter.setPen(QPen(MarkEdge, 1.2, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(BellX(z), Baseline), QPointF(BellX(z), BellY(z)));
}

void DrawBell(QPainter &painter, TRangeClass rangeClass) {
    // One bound sits a little right of the mean so that both sides show; two bounds are placed
    // symmetrically about it.
    constexpr qreal single = 0.45;
    constexpr qreal lower = -1.0;
    constexpr qreal upper = 1.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(RestFill);
    // The whole area goes down first in the rest colour and the marked part is painted over it, so
    // the unmarked sides need no shapes of their own. The absent pen stays in force for the marked
    // areas too.
    painter.drawPath(AreaUnder(-ZSpan, ZSpan));

    painter.setBrush(MarkFill);
    TMarks marks;
    // Each case fills its marked area and records the bounds for the lines and letters below. A is
    // set in all five cases, which the point branch relies on when it reads it.
    switch (rangeClass) {
    case rcPoint:
        marks.A = BellX(single);
        break;
    case rcBelow:
        painter.drawPath(AreaUnder(-ZSpan, single));
        marks.A = BellX(single);
        break;
    case rcAbove:
        painter.drawPath(AreaUnder(single, ZSpan));
        marks.A = BellX(single);
        break;
    case rcBetween:
        painter.drawPath(AreaUnder(lower, upper));
        marks.A = BellX(lower);
        marks.B = BellX(upper);
        break;
    case rcOutside:
        painter.drawPath(AreaUnder(-ZSpan, lower));
        painter.drawPath(AreaUnder(upper, ZSpan));
        marks.A = BellX(lower);
        marks.B = BellX(upper);
        break;
    }

    DrawAxis(painter);
    // The brush still holds the mark colour here; left in place, it would fill the open curve as
    // if its ends were joined.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CurveColour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(Curve());

    if (rangeClass == rcPoint) {
        // A single point has no area: show it as a line with a dot where it meets the curve.
        painter.setPen(QPen(MarkFill, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(*marks.A, Baseline), QPointF(*marks.A, BellY(single)));
        painter.setPen(QPen(MarkEdge, 1));
        painter.setBrush(MarkFill);
        painter.drawEllipse(QPointF(*marks.A, BellY(single)), 2.6, 2.6);
    } else {
        // With one bound the line stands at 0.45; the two-bound classes start at -1 and get a
        // second line at 1 through marks.B.
        DrawBoundLine(painter, rangeClass == rcBelow || rangeClass == rcAbove ? single : lower);
        if (marks.B)
            DrawBoundLine(painter, upper);
    }
    DrawLabels(painter, marks);
}

// ---- A discrete distribution ---------------------------------------------------------------

constexpr int BarCount = 11; // outcomes 0 to 10

// Heights of a hump of bars, as fractions of the plot height.
constexpr qreal BarHeights[BarCount] = {0.05, 0.16, 0.36, 0.62, 0.86, 1.0,
                                        0.93, 0.71, 0.45, 0.23, 0.09};

// The plot is divided into 11 equal slots of about 11.8 units and a bar sits in the middle of its
// slot: outcome 5 is centred at 10 + 11.82 * 5.5 = 75.
qreal BarCentre(int k) {
    const qreal pitch = (PlotRight - PlotLeft) / BarCount;
    return PlotLeft + pitch * (k + 0.5);
}

// Whether outcome k lies in the range, with the bounds at a and b.
bool InRange(TRangeType range, int k, int a, int b) {
    // The one-bound ranges ignore b, so the caller may pass it whatever the range. In the outside
    // ranges the two conditions are joined by "or", and a strict sign leaves the bound itself
    // unmarked.
    switch (range) {
    case rtEq:
        return k == a;
    case rtLt:
        return k < a;
    case rtLe:
        return k <= a;
    case rtGt:
        return k > a;
    case rtGe:
        return k >= a;
    case rtLtLt:
        return a < k && k < b;
    case rtLtLe:
        return a < k && k <= b;
    case rtLeLt:
        return a <= k && k < b;
    case rtLeLe:
        return a <= k && k <= b;
    case rtOutLtGt:
        return k < a || k > b;
    case rtOutLtGe:
        return k < a || k >= b;
    case rtOutLeGt:
        return k <= a || k > b;
    case rtOutLeGe:
        return k <= a || k >= b;
    }
    // Reached only for a value that matches no case above; nothing is marked then.
    return false;
}

void DrawDiscrete(QPainter &painter, TRangeType range) {
    const bool twoBounds = NeedsB(range);
    // A single bound sits on the tallest bar, two bounds on 3 and 7, leaving bars on both sides
    // and between them. For example, rtLtLe marks 4 to 7 and rtOutLeGe marks 0 to 3 and 7 to 10.
    const int a = twoBounds ? 3 : 5;
    const int b = 7;
    const qreal pitch = (PlotRight - PlotLeft) / BarCount;
    // A bar takes two thirds of its slot, about 7.8 units, and the rest is the gap that shows the
    // outcomes as separate.
    const qreal width = pitch * 0.66;

    for (int k = 0; k < BarCount; ++k) {
        const bool marked = InRange(range, k, a, b);
        const qreal height = (Baseline - PlotTop) * BarHeights[k];
        const QRectF bar(BarCentre(k) - width / 2, Baseline - height, width, height);
        painter.setPen(QPen(marked ? MarkEdge : RestEdge, 1));
        painter.setBrush(marked ? MarkFill : RestFill);
        painter.drawRect(bar);
    }
    // Drawn after the bars so that the axis covers their lower outlines.
    DrawAxis(painter);

    TMarks marks;
    marks.A = BarCentre(a);
    if (twoBounds)
        marks.B = BarCentre(b);
    // A small tick under each bound's bar ties its letter to the bar.
    painter.setPen(QPen(AxisColour, 1.2, Qt::SolidLine, Qt::FlatCap));
    // The ticks end 3 units below the axis, just where the box of the letter begins.
    for (const std::optional<qreal> &x : {marks.A, marks.B}) {
        if (x)
            painter.drawLine(QPointF(*x, Baseline), QPointF(*x, Baseline + 3));
    }
    DrawLabels(painter, marks);
}

// ---- The calculate glyph -------------------------------------------------------------------

void DrawCalcGlyph(QPainter &painter) {
    QLinearGradient body(0, 2, 0, 30);
    body.setColorAt(0, QColor(0x4a, 0x5d, 0x73));
    body.setColorAt(1, QColor(0x26, 0x32, 0x40));
    painter.setPen(QPen(QColor(0x1a, 0x22, 0x2c), 1));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(5.5, 1.5, 21, 29), 3, 3);

    painter.setPen(QPen(QColor(0x2e, 0x4a, 0x2a), 0.8));
    painter.setBrush(QColor(0xbf, 0xe6, 0xae));
    painter.drawRoundedRect(QRectF(8.5, 4.5, 15, 6), 1, 1);
    painter.setPen(QPen(QColor(0x2e, 0x4a, 0x2a), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16.5, 7.5), QPointF(21.5, 7.5));

    painter.setPen(Qt::NoPen);
    constexpr qreal key = 4;
    // Three keys and two gaps make 3 * 4 + 2 * 1.5 = 15 units, the width of the display above, so
    // both edges line up from 8.5 to 23.5.
    constexpr qreal gap = 1.5;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The lower right key is the equals key.
            const bool equals = row == 2 && column == 2;
            painter.setBrush(equals ? MarkFill : QColor(0xe6, 0xea, 0xef));
            painter.drawRoundedRect(
                QRectF(8.5 + column * (key + gap), 13.5 + row * (key + gap), key, key), 0.8, 0.8);
        }
    }
}

// Used both for the size reported to callers and for the scaling in DrawPicture, so the two agree.
// A number other than the glyph's gets the card canvas, even one that names no picture.
QSizeF CanvasOf(int number) {
    if (number == CalcGlyphPicture)
        return {GlyphSide, GlyphSide};
    return {CanvasWidth, CanvasHeight};
}

// Draws a picture's own image afresh for each size and mode.
class TPictureIconEngine : public QIconEngine {
public:
    explicit TPictureIconEngine(int number) : m_number(number) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        // Disabled is the only mode that looks different; the opacity carries into DrawPicture,
        // which never sets its own.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        DrawPicture(*painter, rect, m_number);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    // size is in device pixels already; scale is the screen's pixel ratio.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        // Set only after painting, so that the painter works in raw pixels and the rectangle
        // covers the whole image. Set earlier with a ratio of 2, it would enlarge the drawing
        // twofold and cut it off.
        image.setDevicePixelRatio(scale);
        return image;
    }

    // The caller owns the copy; the number is the engine's whole state.
    QIconEngine *clone() const override { return new TPictureIconEngine(m_number); }

private:
    int m_number;
};

} // namespace

QSize PictureSize(int number) {
    return CanvasOf(number).toSize();
}

void DrawPicture(QPainter &painter, const QRectF &rect, int number) {
    // An unknown number or an empty rectangle draws nothing and leaves the painter untouched. The
    // casts to the range enumerations below rely on this check.
    if (number < 0 || number >= PictureCount || rect.isEmpty())
        return;
    const QSizeF canvas = CanvasOf(number);
    // The smaller ratio keeps the proportions and the rest becomes an even margin. A card in a 300
    // by 300 rectangle scales by min(2, 3.23) = 2, is drawn 300 by 186 and starts 57 down.
    const qreal scale = std::min(rect.width() / canvas.width(), rect.height() / canvas.height());
    const QSizeF drawn = canvas * scale;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shift comes before the scaling because its amounts are in the target's units; after it
    // they would be scaled as well.
    painter.translate(rect.x() + (rect.width() - drawn.width()) / 2,
                      rect.y() + (rect.height() - drawn.height()) / 2);
    painter.scale(scale, scale);
    if (number == CalcGlyphPicture) {
        DrawCalcGlyph(painter);
    } else {
        DrawCard(painter);
        // Numbers below the glyph's are range classes as they stand. Those above it are range
        // types shifted by 6, so number 6 stands for the type with value 0.
        if (number < CalcGlyphPicture)
            DrawBell(painter, static_cast<TRangeClass>(number));
        else
            DrawDiscrete(painter, static_cast<TRangeType>(number - 6));
    }
    painter.restore();
}

QPixmap PicturePixmap(int number, const QSize &size, qreal devicePixelRatio) {
    QPixmap image(size * devicePixelRatio);
    // Set before the painter opens, so the drawing is done in logical units: a size of 150 by 93
    // at ratio 2 gives 300 by 186 pixels, still addressed as 150 by 93.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), number);
    return image;
}

QIcon PictureIcon(int number) {
    // The icon takes ownership of the engine.
    return QIcon(new TPictureIconEngine(number));
}
