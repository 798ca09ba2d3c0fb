/*
 * Paints a finished TGraphPlan with QPainter and holds the number and font helpers that go with
 * it. DrawGraph maps the plan's pixels onto the target rectangle, writes the texts, then paints
 * grid, distribution, axes and markers in that order, each layer over the one before. The drawing
 * helpers work in plan pixels, so the scale is set in one place. They share the painter's pen,
 * brush and font, which stay as the last step left them.
 */
#include "PDFGraph.h"

#include "VKMConvert.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QColor Ink(0, 0, 0);
const QColor GridColour(225, 225, 225);
const QColor AreaColour(215, 215, 215);
const QColor OutlineColour(90, 90, 90);
const QColor MarkerColour(160, 0, 0);
// The range's area lets the outline and the grid show through.
constexpr int ShadeAlpha = 140;
// The bands of the cumulative view lie across the curve: lighter, so that it reads through them.
constexpr int BandAlpha = 70;

// The decimal separator the program writes numbers with.
QChar DecimalSeparator() {
    return FloatToFixedText(0.5L, 1).at(1);
}

QString WithoutTrailingZeros(QString Text) {
    const QChar separator = DecimalSeparator();
    // Without a separator the zeros belong to a whole number: "1200" must not become "12".
    if (!Text.contains(separator))
        return Text;
    while (Text.endsWith(QLatin1Char('0')))
        Text.chop(1);
    // With the zeros gone a bare separator can be left: "3.000" is now "3." and becomes "3".
    if (Text.endsWith(separator))
        Text.chop(1);
    return Text;
}

// Centres Text on its rectangle and lets it run over the edges rather than cut it. Afterwards the
// painter holds a solid pen of Colour, so a pen the caller had set is gone.
void Write(QPainter &Painter, const TGraphText &Text, TGraphFont Font, const QColor &Colour = Ink) {
    if (Text.Text.isEmpty())
        return;
    Painter.setFont(GraphFont(Font));
    Painter.setPen(Colour);
    Painter.drawText(Text.Rect, Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine, Text.Text);
}

// Flat caps end a line exactly at its coordinates, and round joins keep the corners of a steep
// curve from growing spikes.
QPen Pen(const QColor &Colour, double Width, Qt::PenStyle Style = Qt::SolidLine) {
    QPen pen(Colour, Width, Style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QColor Translucent(QColor Colour, int Alpha) {
    Colour.setAlpha(Alpha);
    return Colour;
}

// The outline of a density cut at the top leaves the plot there instead of running along it.
void DrawOutline(QPainter &Painter, const TGraphPlan &Plan, const QPolygonF &Outline) {
    Painter.save();
    // The clip starts one pixel below the plot's top, so outline lying on the top edge is not
    // drawn; the other sides are moved well out. Restore lifts the clip before the axes are drawn.
    if (Plan.Clipped)
        Painter.setClipRect(
            Plan.Plot.adjusted(-Plan.Size.width(), 1, Plan.Size.width(), Plan.Size.height()),
            Qt::IntersectClip);
    Painter.drawPolyline(Outline);
    Painter.restore();
}

void DrawCumulative(QPainter &Painter, const TGraphPlan &Plan) {
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Translucent(Plan.Shade, BandAlpha));
    for (const QPolygonF &band : Plan.ShadedAreas)
        Painter.drawPolygon(band);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(Pen(Plan.Shade, 1.2, Qt::DashLine));
    for (const TGraphLevel &level : Plan.Levels)
        Painter.drawLine(QPointF(Plan.Plot.left(), level.Y), QPointF(level.X, level.Y));
    Painter.setPen(Pen(OutlineColour, 2));
    Painter.drawPolyline(Plan.Curve);
}

void DrawShape(QPainter &Painter, const TGraphPlan &Plan) {
    // The cumulative view is drawn from Curve, ShadedAreas and Levels whatever the shape, which is
    // why gsSteps has nothing to do in the switch below.
    if (Plan.Cumulative) {
        DrawCumulative(Painter, Plan);
        return;
    }
    const double base = Plan.Plot.bottom();
    switch (Plan.Shape) {
    case gsNone:
    case gsSteps:
        break;
    case gsCurve:
    case gsEnvelope: {
        if (Plan.Curve.isEmpty())
            break;
        // Closes a copy of the curve down to the base: a curve from x = 100 to x = 500 gets a foot
        // at each of these. Plan.Curve itself stays open, so the outline has no lines down the
        // sides.
        QPolygonF area = Plan.Curve;
        area.prepend(QPointF(Plan.Curve.first().x(), base));
        area.append(QPointF(Plan.Curve.last().x(), base));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(AreaColour);
        Painter.drawPolygon(area);
        Painter.setBrush(Translucent(Plan.Shade, ShadeAlpha));
        for (const QPolygonF &shaded : Plan.ShadedAreas)
            Painter.drawPolygon(shaded);
        Painter.setBrush(Qt::NoBrush);
        Painter.setPen(Pen(OutlineColour, 1.5));
        DrawOutline(Painter, Plan, Plan.Curve);
        break;
    }
    case gsSpike:
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Translucent(Plan.Shade, ShadeAlpha));
        for (const QPolygonF &shaded : Plan.ShadedAreas)
            Painter.drawPolygon(shaded);
        Painter.setBrush(Qt::NoBrush);
        Painter.setPen(Pen(OutlineColour, 2));
        Painter.drawPolyline(Plan.Curve);
        break;
    case gsBars:
        for (const TGraphBar &bar : Plan.Bars) {
            Painter.setPen(Pen(bar.Shaded ? Plan.Shade : OutlineColour, 1));
            Painter.setBrush(bar.Shaded ? Translucent(Plan.Shade, ShadeAlpha) : AreaColour);
            Painter.drawRect(bar.Rect);
        }
        Painter.setBrush(Qt::NoBrush);
        break;
    }
}

// The grid lies behind the distribution.
void DrawGrid(QPainter &Painter, const TGraphPlan &Plan) {
    Painter.setPen(Pen(GridColour, 1));
    for (const TGraphTick &tick : Plan.YTicks)
        Painter.drawLine(QPointF(Plan.Plot.left(), tick.Pos), QPointF(Plan.Plot.right(), tick.Pos));
}

void DrawAxes(QPainter &Painter, const TGraphPlan &Plan) {
    const QRectF &plot = Plan.Plot;
    Painter.setPen(Pen(Ink, 1));
    Painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    Painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // Write replaces the pen, but its default colour leaves a solid Ink pen one pixel wide, so the
    // following ticks still come out black.
    for (const TGraphTick &tick : Plan.XTicks) {
        Painter.drawLine(QPointF(tick.Pos, plot.bottom()), QPointF(tick.Pos, plot.bottom() + 4));
        Write(Painter, tick.Label, gfText);
    }
    for (const TGraphTick &tick : Plan.YTicks) {
        Painter.drawLine(QPointF(plot.left() - 4, tick.Pos), QPointF(plot.left(), tick.Pos));
        Write(Painter, tick.Label, gfText);
    }
    for (const TGraphLevel &level : Plan.Levels)
        Write(Painter, level.Label, gfText, Plan.Shade);
    Write(Painter, Plan.XCaption, gfSmall);
    Write(Painter, Plan.YCaption, gfSmall);
}

void DrawMarkers(QPainter &Painter, const TGraphPlan &Plan) {
    for (const TGraphMarker &marker : Plan.Markers) {
        // The end a bound question solved for is drawn solid, a given end dashed.
        Painter.setPen(Pen(MarkerColour, 1.5, marker.Solved ? Qt::SolidLine : Qt::DashLine));
        for (const QLineF &line : marker.Lines)
            Painter.drawLine(line);
        Write(Painter, marker.Label, gfText, MarkerColour);
    }
}

} // namespace

QFont GraphFont(TGraphFont Font) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes follow the painter's scale alone, so a plan measured once lays out the same on
    // a screen, in a file and on paper.
    switch (Font) {
    case gfTitle:
        font.setPixelSize(15);
        font.setBold(true);
        break;
    case gfText:
        font.setPixelSize(13);
        break;
    case gfSmall:
        font.setPixelSize(11);
        break;
    }
    return font;
}

// Scales 1, 2, 5 and 10 by the power of ten at or below Rough and takes the first that reaches it:
// for 0.3 the power is 0.1, 0.2 is too small, so the step is 0.5. The slack of 1e-15 keeps a Rough
// that rounding left a hair above 0.2 from jumping to 0.5.
Extended RoundStep(Extended Rough) {
    const Extended power = std::pow(Extended(10), std::floor(std::log10(Rough)));
    for (const Extended factor : {1, 2, 5, 10})
        if (factor * power >= Rough * (1 - 1e-15L))
            return factor * power;
    return 10 * power;
}

QString CompactNumber(Extended Value, int Significant) {
    if (Value == 0)
        return QStringLiteral("0");
    const Extended size = std::fabs(Value);
    if (size >= 1e-5L && size < 1e15L) {
        // The decimals make up what the digits before the separator leave of Significant: 1234.5
        // with 10 has whole = 3 and so 6 decimals, "1234.500000", trimmed to "1234.5". A number
        // with more whole digits than Significant keeps them all.
        const int whole = static_cast<int>(std::floor(std::log10(size)));
        return WithoutTrailingZeros(
            FloatToFixedText(Value, std::clamp(Significant - 1 - whole, 0, 18)));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*LE", std::clamp(Significant - 1, 0, 18), Value);
    QString text = QString::fromLatin1(buffer);
    const int e = text.indexOf(QLatin1Char('E'));
    QString mantissa = text.left(e).replace(QLatin1Char('.'), DecimalSeparator());
    // "E-07" and "E+300" are written "E-7" and "E300".
    const int exponent = text.mid(e + 1).toInt();
    return WithoutTrailingZeros(mantissa) + QStringLiteral("E") + QString::number(exponent);
}

void DrawGraph(QPainter &Painter, const TGraphPlan &Plan, const QRectF &Rect) {
    Painter.save();
    Painter.translate(Rect.topLeft());
    // Width and height are scaled apart, so a Rect of another shape than the plan stretches the
    // picture; 800 by 540 into 1600 by 1080 is a plain factor of 2.
    Painter.scale(Rect.width() / Plan.Size.width(), Rect.height() / Plan.Size.height());
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.fillRect(QRectF(QPointF(0, 0), Plan.Size), Qt::white);
    Painter.setClipRect(QRectF(QPointF(0, 0), Plan.Size));

    Write(Painter, Plan.Title, gfTitle);
    Write(Painter, Plan.Moments, gfSmall);
    Write(Painter, Plan.AnswerText, gfText, Plan.Shade);
    Write(Painter, Plan.Note, gfSmall, MarkerColour);
    if (Plan.Shape == gsNone) {
        Painter.setFont(GraphFont(gfText));
        Painter.setPen(Ink);
        Painter.drawText(Plan.Plot, Qt::AlignCenter | Qt::TextWordWrap, Plan.Message);
    } else {
        // The axes follow the shape because its fills reach down to the plot's foot and would
        // cover the horizontal axis.
        DrawGrid(Painter, Plan);
        DrawShape(Painter, Plan);
        DrawAxes(Painter, Plan);
        DrawMarkers(Painter, Plan);
    }
    Painter.restore();
}
