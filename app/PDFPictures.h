#pragma once
// The sheet's picture list, drawn as vector sketches so that it is crisp at any size:
//
//   0 to 4   a continuous density with the area of range class 0 to 4 marked (point, below, above,
//            between, outside)
//   5        the calculate button's glyph
//   6 to 18  a discrete distribution's bars with the bars of range type 0 to 12 marked
//
// The distribution pictures are sketches, not to scale.

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

// The size a picture is designed for, in device-independent pixels.
QSize PictureSize(int number);

// Paints picture number (0 to PictureCount - 1) into rect, scaled to fit and centred; a number
// outside the list paints nothing.
void DrawPicture(QPainter &painter, const QRectF &rect, int number);

// The picture as a pixmap of size (device-independent pixels) for a screen of the given device
// pixel ratio; transparent around the picture where size has another shape.
QPixmap PicturePixmap(int number, const QSize &size, qreal devicePixelRatio);

// The picture as an icon that draws itself afresh for every size and screen (greyed out when
// disabled).
QIcon PictureIcon(int number);
