#pragma once
// Tool tips in the program's three styles: none at all, the desktop's own rectangular tips, or
// balloons: a rounded body with a pointer at the mouse, drawn by the program itself.
//
// TVKMBalloonHints watches the whole application for tool-tip requests (the event Qt sends when
// the mouse has rested over a widget for the usual delay) and answers them in the chosen style.
// The balloon shows the widget's toolTip() text in the face of the widget's window and hides the
// way a tool tip does: when the mouse leaves the widget, on a key press, a click or the wheel, and
// after a time that grows with the text. It never takes the focus.

#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <memory>

// The tool-tip styles, in the numbering the settings store.
enum TTipStyle { tsNone = 0, tsStandard = 1, tsBalloon = 2 };

// Which side of the mouse the balloon's body lies on: above or below, right or left.
struct TBalloonSide {
    bool above = true;
    bool right = true;
};

// The outline of a balloon whose body holds a text of TextSize, with its pointer on Side's
// corner: the outline in the window's coordinates, the point the pointer's tip touches, the
// window's size and where the text goes.
struct TBalloonShape {
    QPainterPath outline;
    QPoint tip;
    QSize size;
    QRect textRect;
};

TBalloonShape BalloonShape(const QSize &TextSize, TBalloonSide Side);

// The side that keeps a balloon of Size, its tip at Mouse, inside Available: above and to the
// right where it fits, else below and/or to the left.
TBalloonSide BalloonSide(const QRect &Available, const QPoint &Mouse, const QSize &Size);

// The pixels of Shape's outline, for windows that cannot be translucent.
QRegion BalloonMask(const TBalloonShape &Shape);

// True when windows with see-through parts show what lies behind them; an X server without a
// compositing manager does not, and a balloon there is cut out with a mask instead.
bool TranslucentWindowsAvailable();

// The balloon window itself.
class TVKMBalloon : public QWidget {
    Q_OBJECT

public:
    TVKMBalloon();

    // Shows Text with the pointer's tip at Mouse (global coordinates), in Face.
    void ShowText(const QString &Text, const QPoint &Mouse, const QFont &Face);

    QString Text() const { return m_text; }
    const TBalloonShape &Shape() const { return m_shape; }
    // Whether the balloon is cut out with a mask (no translucency on this desktop).
    bool Masked() const { return m_masked; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    TBalloonShape m_shape;
    bool m_masked = false;
};

// The application's tool-tip style: installs itself as the application's event filter for as long
// as it lives.
class TVKMBalloonHints : public QObject {
    Q_OBJECT

public:
    explicit TVKMBalloonHints(QObject *parent = nullptr);
    ~TVKMBalloonHints() override;

    TTipStyle Style() const { return m_style; }
    // Switches tips to Style; a tip showing in another style goes away.
    void SetStyle(TTipStyle Style);

    // The balloon when it is showing, else null.
    TVKMBalloon *ShownBalloon() const;
    void HideBalloon();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowBalloon(QWidget *Owner, const QPoint &Mouse);

    TTipStyle m_style = tsStandard;
    std::unique_ptr<TVKMBalloon> m_balloon;
    QPointer<QWidget> m_owner;
    QTimer m_hideTimer;
};
