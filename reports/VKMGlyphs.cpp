/*
 * Paints both icon lists from vector shapes instead of loading image files. PaintList walks the
 * places of a list, asks DataDrawing or LiteDrawing for the function that draws each, and hands it
 * to MakeIcon, which has Render run it once for each pixel ratio and state. The drawing functions
 * work on a grid of 16 by 16 units and set the pen and brush they need themselves, since several
 * may share one painter in a combined picture. A place without a drawing still takes up its index
 * as a null icon, so that index and enumeration value stay equal.
 */
#include "VKMGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using TDraw = std::function<void(QPainter &)>;

const QColor Ink(0x33, 0x3a, 0x45);
const QColor Paper(0xfb, 0xfb, 0xf8);
const QColor Body(0x8a, 0x94, 0xa3);
const QColor Go(0x2e, 0x8b, 0x57);
const QColor Stop(0xc0, 0x39, 0x2b);
const QColor Sky(0x2f, 0x6f, 0xb5);

// The round cap reaches half the pen width beyond each end of a line, and it makes a single point
// come out as a round dot, which DrawPrinter uses.
QPen Outline(const QColor &colour, double width = 1.0) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A printer seen from the front: paper going in at the top, the housing, paper coming out.
void DrawPrinter(QPainter &p) {
    p.setPen(Outline(Ink));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    // The order makes the overlaps: the housing hides the foot of the upper sheet from 5.5 down,
    // and the lower sheet is then laid over the housing from 9.5.
    p.setBrush(Body);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
    p.setPen(Outline(Go, 1.5));
    p.drawPoint(QPointF(12.5, 7.5));
}

void DrawCross(QPainter &p) {
    p.setPen(Outline(Stop, 2.5));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void DrawTick(QPainter &p) {
    p.setPen(Outline(Go, 2.5));
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
}

// A door standing open with an arrow leaving through it.
void DrawDoor(QPainter &p) {
    p.setPen(Outline(Ink));
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 1.5, 8, 13));
    p.setBrush(QColor(0xb0, 0x7a, 0x45));
    // The edge at 2.5 is the hinge. The free edge at 6.5 sits lower at both ends, which makes the
    // leaf look swung towards the viewer.
    p.drawPolygon(
        QPolygonF({QPointF(2.5, 1.5), QPointF(6.5, 3), QPointF(6.5, 15.5), QPointF(2.5, 14.5)}));
    p.setPen(Outline(Go, 1.8));
    p.drawLine(QPointF(8.5, 8), QPointF(14.5, 8));
    p.drawPolyline(QPolygonF({QPointF(12, 5.5), QPointF(14.5, 8), QPointF(12, 10.5)}));
}

void DrawArrow(QPainter &p, bool forward) {
    QPolygonF arrow({QPointF(5, 3), QPointF(11, 8), QPointF(5, 13)});
    // The transform maps x to 16 - x and leaves y alone, so the tip at (11, 8) moves to (5, 8) and
    // the picture stays centred on the grid.
    if (!forward)
        arrow = QTransform(-1, 0, 0, 1, 16, 0).map(arrow);
    p.setPen(Outline(Sky.darker(130)));
    p.setBrush(Sky);
    p.drawPolygon(arrow);
}

void DrawPage(QPainter &p, const QRectF &rect) {
    p.setPen(Outline(Ink));
    p.setBrush(Paper);
    p.drawRect(rect);
    p.setPen(Outline(Body, 0.8));
    // Text lines two units apart, kept off the lower edge. For the page at top 1.5 with height 13
    // they fall at 4, 6, 8, 10 and 12; 14 would be past the limit of 13.5.
    for (double y = rect.top() + 2.5; y < rect.bottom() - 1; y += 2)
        p.drawLine(QPointF(rect.left() + 1.8, y), QPointF(rect.right() - 1.8, y));
}

void DrawMagnifier(QPainter &p, bool plus) {
    // The handle comes first so that the lens, drawn over it, covers its inner end.
    p.setPen(Outline(Ink, 2.2));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    p.setPen(Outline(Ink, 1.2));
    p.setBrush(QColor(0xe3, 0xf0, 0xfb));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(Outline(Sky.darker(120), 1.6));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

void DrawSliders(QPainter &p) {
    p.setPen(Outline(Ink, 1.2));
    for (const double y : {4.0, 8.0, 12.0})
        p.drawLine(QPointF(2, y), QPointF(14, y));
    // The knobs are drawn after the rails to cover them. Each is three units high and starts 1.5
    // above its rail, so it sits centred on it.
    p.setBrush(Sky);
    p.drawRect(QRectF(9, 2.5, 3, 3));
    p.drawRect(QRectF(4, 6.5, 3, 3));
    p.drawRect(QRectF(7, 10.5, 3, 3));
}

// A painter's palette with dots of colour: bright for the enhanced set, greys for the
// conservative one.
void DrawPalette(QPainter &p, bool bright) {
    QPainterPath palette;
    palette.addEllipse(QRectF(1.5, 2.5, 13, 11));
    QPainterPath hole;
    hole.addEllipse(QRectF(9, 8.5, 3, 3));
    p.setPen(Outline(Ink));
    p.setBrush(QColor(0xe8, 0xd5, 0xb0));
    // The hole is cut out of the shape rather than painted over it, so the background shows
    // through.
    p.drawPath(palette.subtracted(hole));
    const QColor dots[] = {bright ? Stop : QColor(0x55, 0x55, 0x55),
                           bright ? Go : QColor(0x88, 0x88, 0x88),
                           bright ? Sky : QColor(0xbb, 0xbb, 0xbb),
                           bright ? QColor(0xf1, 0xc4, 0x0f) : QColor(0x33, 0x33, 0x33)};
    const QPointF places[] = {{5, 5.5}, {8.5, 4.8}, {4.5, 9}, {11.5, 6.2}};
    p.setPen(Qt::NoPen);
    // Colour and place belong together by index, so both arrays need the same four entries.
    for (int dot = 0; dot < 4; ++dot) {
        p.setBrush(dots[dot]);
        p.drawEllipse(places[dot], 1.4, 1.4);
    }
}

void DrawLetterDisc(QPainter &p, const QColor &colour, const QString &letter) {
    p.setPen(Outline(colour.darker(140)));
    p.setBrush(colour);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The box is half a unit taller than the grid, which puts the letter a quarter of a unit below
    // the disc's centre.
    p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, letter);
}

// A small gear in the lower right corner, for the two printer option pictures.
void DrawGear(QPainter &p) {
    p.setPen(Outline(Ink, 2.2));
    // Four strokes through the centre, at 0, 45, 90 and 135 degrees, give eight teeth. Saving and
    // restoring around each keeps the turns from adding up and leaves the hub below in grid
    // coordinates.
    for (int tooth = 0; tooth < 4; ++tooth) {
        p.save();
        p.translate(12, 12);
        p.rotate(45 * tooth);
        p.drawLine(QPointF(-3.8, 0), QPointF(3.8, 0));
        p.restore();
    }
    p.setPen(Outline(Ink, 1));
    p.setBrush(QColor(0xf1, 0xc4, 0x0f));
    p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
}

// Chooses the drawing for a place of the large list. The default case returns an empty function,
// which MakeIcon turns into a null icon; a new enumeration value needs a case here to get a
// picture.
TDraw DataDrawing(TDataGlyph name) {
    switch (name) {
    case TDataGlyph::Done:
        return DrawDoor;
    case TDataGlyph::Preferences:
        return DrawSliders;
    case TDataGlyph::Cancel:
        return DrawCross;
    case TDataGlyph::OK:
        return DrawTick;
    case TDataGlyph::PrinterSetup:
        return [](QPainter &p) {
            DrawPrinter(p);
            DrawGear(p);
        };
    case TDataGlyph::Print:
        return DrawPrinter;
    case TDataGlyph::PrinterOptions:
        return [](QPainter &p) {
            // The printer moves one unit up and to the left to leave room for the tick. The shift
            // is undone before the tick is drawn, so the tick's points are plain grid coordinates.
            p.save();
            p.translate(-1, -1);
            DrawPrinter(p);
            p.restore();
            p.setPen(Outline(Sky.darker(120), 1.5));
            p.drawPolyline(QPolygonF({QPointF(10, 13), QPointF(12, 15), QPointF(15, 10.5)}));
        };
    case TDataGlyph::PrevPage:
        return [](QPainter &p) { DrawArrow(p, false); };
    case TDataGlyph::NextPage:
        return [](QPainter &p) { DrawArrow(p, true); };
    case TDataGlyph::ZoomPageWidth:
        return [](QPainter &p) {
            DrawPage(p, QRectF(3.5, 1.5, 9, 13));
            p.setPen(Outline(Sky.darker(120), 1.5));
            p.drawLine(QPointF(1, 8), QPointF(15, 8));
            p.drawPolyline(QPolygonF({QPointF(3, 6), QPointF(1, 8), QPointF(3, 10)}));
            p.drawPolyline(QPolygonF({QPointF(13, 6), QPointF(15, 8), QPointF(13, 10)}));
        };
    case TDataGlyph::ZoomWholePage:
        return [](QPainter &p) { DrawPage(p, QRectF(3.5, 1.5, 9, 13)); };
    case TDataGlyph::ZoomIn:
        return [](QPainter &p) { DrawMagnifier(p, true); };
    case TDataGlyph::ZoomOut:
        return [](QPainter &p) { DrawMagnifier(p, false); };
    case TDataGlyph::EnhancedDefaults:
        return [](QPainter &p) { DrawPalette(p, true); };
    case TDataGlyph::ConservativeDefaults:
        return [](QPainter &p) { DrawPalette(p, false); };
    default:
        return {};
    }
}

// The counterpart of DataDrawing for the small list, with the same empty result for unnamed
// places.
TDraw LiteDrawing(TLiteGlyph name) {
    switch (name) {
    case TLiteGlyph::Exit:
        return DrawDoor;
    case TLiteGlyph::Cancel:
        return DrawCross;
    case TLiteGlyph::OK:
        return DrawTick;
    case TLiteGlyph::ContextHelp:
        return [](QPainter &p) { DrawLetterDisc(p, Go, QStringLiteral("?")); };
    case TLiteGlyph::About:
        return [](QPainter &p) { DrawLetterDisc(p, Sky, QStringLiteral("i")); };
    default:
        return {};
    }
}

QPixmap Render(const TDraw &draw, double ratio, bool disabled) {
    // The pixmap has 16 pixels a side at ratio 1 and 32 at ratio 2. With the ratio set before
    // painting starts, the painter still counts 16 units across in both.
    QPixmap pixmap(QSize(GlyphSize, GlyphSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid of the drawings onto GlyphSize, so the size can change without
    // touching any coordinates.
    painter.scale(GlyphSize / 16.0, GlyphSize / 16.0);
    draw(painter);
    // Painting has to end before the pixmap is returned or read back as an image.
    painter.end();
    if (!disabled)
        return pixmap;
    // The disabled picture: the same shapes, pale grey.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes the brightness into the range 150 to 240: black gives 150, white 240, and a
            // grey of 51 gives 150 + 18 = 168.
            const int grey = 150 + qGray(line[x]) * 90 / 255;
            // ARGB32 keeps colour and alpha apart, so the grey needs no scaling by alpha. Opaque
            // pixels drop to an alpha of 191, and transparent ones stay at 0.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
    QPixmap pale = QPixmap::fromImage(image);
    pale.setDevicePixelRatio(ratio);
    return pale;
}

QIcon MakeIcon(const TDraw &draw) {
    QIcon icon;
    // An empty function cannot be called, so this has to come before Render.
    if (!draw)
        return icon;
    for (const double ratio : {1.0, 2.0}) {
        icon.addPixmap(Render(draw, ratio, false), QIcon::Normal);
        icon.addPixmap(Render(draw, ratio, true), QIcon::Disabled);
    }
    return icon;
}

// Every place of a list, painted: the named ones with their picture, the others null.
template <typename TName, typename TDrawing>
TGlyphList<TName> PaintList(int Count, TDrawing Drawing) {
    QVector<QIcon> icons;
    icons.reserve(Count);
    // The cast is valid for every place, named or not, because the enumeration's underlying type
    // is int. Place 3 of the large list, for instance, has no name and gets a null icon.
    for (int place = 0; place < Count; ++place)
        icons.append(MakeIcon(Drawing(static_cast<TName>(place))));
    return TGlyphList<TName>(std::move(icons));
}

} // namespace

// Needs the application object to exist already, since Qt cannot make pixmaps without it.
TDataGlyphs PaintDataGlyphs() {
    return PaintList<TDataGlyph>(DataGlyphCount, DataDrawing);
}

TLiteGlyphs PaintLiteGlyphs() {
    return PaintList<TLiteGlyph>(LiteGlyphCount, LiteDrawing);
}
