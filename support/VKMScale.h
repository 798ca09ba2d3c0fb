#pragma once
// The windows of fixed size at the desktop's type size.
//
// The analysis sheet and the program's other windows of fixed size are laid out in pixels for an
// 8-point face. Where the desktop's face is larger, such a window grows as a whole, the way dialog
// units grow a dialog: every place, size, margin and face the program gave it is multiplied by
// the desktop's point size over 8. At 8 points or less the factor is 1 and nothing moves.
//
// A window calls ScaleWindow once, at the end of its making; the arithmetic is in plain functions
// beside it. Where a window places a control again later, it scales that place by the factor
// AppliedScale gives back.

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The face size the fixed layouts are drawn for.
constexpr double DesignPointSize = 8;

// The factor for a desktop face of PointSize points: PointSize / 8, never below 1.
double ScaleForPointSize(double PointSize);
// The factor for a desktop face; one given in pixels counts by the points it comes to.
double FontScale(const QFont &Font);
// The factor for the application's face, the desktop's unless the program was told otherwise.
double DesktopScale();

int ScaledLength(int Pixels, double Factor);
QPoint ScaledPoint(const QPoint &Point, double Factor);
// A size, each side rounded on its own; an unbounded side (QWIDGETSIZE_MAX) stays unbounded.
QSize ScaledSize(const QSize &Size, double Factor);
// A rectangle whose edges are scaled and rounded each on its own, so that two controls that touch
// still touch and two that do not, do not.
QRect ScaledRect(const QRect &Rect, double Factor);
QMargins ScaledMargins(const QMargins &Margins, double Factor);
// Font at Factor times its size, in the unit it was given in (points, or pixels).
QFont ScaledFont(const QFont &Font, double Factor);

// Grows Widget (a window, or a part of one made on its own) and everything in it by Factor:
// - the faces the program set: a control whose face has a size of its own grows by Factor; one
//   whose face only changed the weight or the family follows its parent; a face left to the
//   desktop stays the desktop's;
// - every place of a control that no layout places, every fixed, least and greatest size, the
//   margins and spacing of the program's layouts, the icons of buttons and the columns of tables.
// Widget's own place stays where it is. Windows inside it (pop-ups, dialogs it owns) are left to
// themselves. A widget is grown once: a second call, or a call for a window holding a part that
// was already grown, leaves what was grown as it is. A factor of 1 or less changes nothing.
void ScaleWindow(QWidget &Widget, double Factor);
// The same with the factor of the application's face.
void ScaleWindow(QWidget &Widget);

// The factor Widget, or the nearest of its parents in its window, was grown by; 1 where none was.
double AppliedScale(const QWidget &Widget);
