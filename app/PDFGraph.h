#pragma once
// The distribution graph: the current distribution drawn to scale with the asked-for range shaded,
// its bounds marked and the answer written on it.
//
//   TGraphInput --PlanGraph(size)--> TGraphPlan: every line, area and text placed, in pixels of
//                                    that size (what the tests read)
//   TGraphPlan  --DrawGraph(painter, rect)--> the picture, scaled into rect; the same routine
//                                    paints the window, the files, the clipboard and the page
//
// Everything about the distribution comes from its row of the table (Distributions()): the
// density or the probabilities (Point), the tails, the quantiles that fix the view, the support,
// the moments. The view covers the outcomes that carry all but 1e-6 of the probability, widened
// to show the bounds. The plan's size is bounded whatever the parameters: a few thousand curve
// points, at most MaxBars bars, a few dozen ticks.
//
// The cumulative view draws P(X <= x) instead (steps for a discrete row) and marks the range's
// probability on the vertical axis: each part of the range is the band between two levels of
// the distribution function, written beside the axis.

#include "VKMMath.h"
#include "VKMSheetQuestion.h"

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

class QPainter;

// Up to this many outcomes in view are drawn as bars; more merge into an envelope.
constexpr int MaxBars = 400;

// The sheet's question as the graph needs it. For a bound question A holds the probability, B
// the fixed end and Answer the solved end.
struct TGraphInput {
    TSheetQuestion Question;
    std::optional<Extended> Answer; // none while the sheet shows no answer
    int Accuracy = 7;               // decimals of the answer, as the window shows it
    QColor Shade = QColor(0, 0, 128);
    // The message naming a field the sheet cannot read: the graph then draws nothing but that.
    QString Unread;
    // The distribution function P(X <= x) instead of the density or the probabilities.
    bool Cumulative = false;
};

enum TGraphShape {
    gsNone,     // nothing to draw (parameters the distribution rejects): Message says why
    gsCurve,    // a density curve, or the distribution function of a continuous row
    gsSpike,    // no spread the values can show: all of it at the mean
    gsBars,     // one bar per outcome
    gsEnvelope, // too many outcomes for bars: the curve through their tops (or their levels)
    gsSteps,    // the distribution function of a discrete row, one step per outcome
};

struct TGraphText {
    QString Text;
    QRectF Rect; // where it is written; no two texts of a plan overlap
};

struct TGraphTick {
    Extended Value = 0; // on the axis (x minus the plan's Origin)
    double Pos = 0;     // pixel: x for the horizontal axis, y for the vertical one
    TGraphText Label;
};

struct TGraphBar {
    long long Outcome = 0;
    QRectF Rect;
    bool Shaded = false;
};

struct TGraphMarker {
    double X = 0;
    TGraphText Label;
    bool Solved = false; // the end a bound question solved for
    // The line from under the label to the plot's foot, broken where another bound's label
    // stands in its way.
    QVector<QLineF> Lines;
};

// A level of the distribution function marked on the vertical axis (the cumulative view).
struct TGraphLevel {
    Extended Value = 0; // P(X <= x) at one end of a part of the range
    double Y = 0;       // its height in pixels
    double X = 0;       // where its line meets the curve
    TGraphText Label;   // left of the axis
};

struct TGraphPlan {
    QSizeF Size; // the pixels everything below is placed in
    QRectF Plot; // the axes' box
    TGraphShape Shape = gsNone;
    QString Message; // with gsNone
    bool Cumulative = false;
    // The density grows without bound at an end of the support: the curve is cut at the top of
    // the plot, and Note says so.
    bool Clipped = false;

    // The horizontal axis shows x - Origin from Lo to Hi; Origin is 0 unless the view is too
    // narrow for its values to be told apart in a label.
    Extended Origin = 0;
    Extended Lo = 0;
    Extended Hi = 1;
    Extended YMax = 1; // the top of the vertical axis: the largest density or probability
    long long OutcomesInView = 0;

    QVector<TGraphTick> XTicks;
    QVector<TGraphTick> YTicks;
    QPolygonF Curve; // gsCurve, gsEnvelope: the outline, left to right
    // gsCurve, gsEnvelope, gsSpike: the range's area; in the cumulative view the bands between
    // the levels of each part of the range
    QVector<QPolygonF> ShadedAreas;
    QVector<TGraphBar> Bars; // gsBars
    QVector<TGraphMarker> Markers;
    QVector<TGraphLevel> Levels; // the cumulative view

    TGraphText Title;
    TGraphText Moments; // mean, variance and standard deviation
    TGraphText AnswerText;
    TGraphText Note;
    TGraphText XCaption;
    TGraphText YCaption;
    QColor Shade;
};

// The graph laid out for a picture of Size pixels (at least 320 by 240 are used).
TGraphPlan PlanGraph(const TGraphInput &Input, QSizeF Size);

// Paints Plan scaled into Rect.
void DrawGraph(QPainter &Painter, const TGraphPlan &Plan, const QRectF &Rect);

// The smallest of 1, 2 and 5 times a power of ten that is at least Rough (Rough > 0).
Extended RoundStep(Extended Rough);

// A value in few characters: fixed decimals where they are short enough, "1.5E-300" otherwise.
QString CompactNumber(Extended Value, int Significant = 10);

// The fonts of the picture, sized in pixels so that they scale with the picture.
enum TGraphFont { gfTitle, gfText, gfSmall };
class QFont;
QFont GraphFont(TGraphFont Font);
