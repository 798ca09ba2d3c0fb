#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include <optional>

class QPainter;

// How a caption stands out of the window surface: flat, raised out of it or pressed into it.
enum TLabelStyle { lsNormal, lsRaised, lsRecessed };

// The two copies that give a caption its relief: one drawn a pixel right and down, one a pixel
// left and up, both under the caption itself.
struct TReliefColours {
    QColor lowerRight;
    QColor upperLeft;
};

// The relief colours of a style, taken from the palette's shadow and highlight of the normal
// colour group (so a disabled label keeps the same relief); none for lsNormal.
std::optional<TReliefColours> ReliefColours(TLabelStyle style, const QPalette &platform);

// Everything that decides how a caption is painted, apart from the widget showing it.
struct TLabelLook {
    QFont font;
    QColor textColour;
    std::optional<TReliefColours> relief;
    Qt::Alignment horizontal = Qt::AlignLeft;
    bool showAccelChar = true;
};

// Draws Text into Rect with the drawing Flags in the painter's font: the relief copies of Look (if
// any), then the text in its colour. Both labels paint every piece of a caption through here.
void DrawReliefText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                    const TLabelLook &look);

// Draws Text word-wrapped into Rect from its top edge: the relief copies (if any), then the
// text. Each drawing is clipped to its own rectangle. "&" marks an accelerator when the look
// shows them ("&&" is a plain ampersand); otherwise it is an ordinary character.
void DrawLabelText(QPainter &painter, const QRectF &rect, const QString &text,
                   const TLabelLook &look);

// A static caption that paints itself, optionally with a one-pixel relief. The caption is always
// word-wrapped and laid out from the top of the label; only the horizontal part of the alignment
// is used. A left click inside the label emits clicked().
class TVKMLabel : public QLabel {
    Q_OBJECT

public:
    explicit TVKMLabel(QWidget *parent = nullptr);
    explicit TVKMLabel(const QString &caption, QWidget *parent = nullptr);

    TLabelStyle LabelStyle() const { return m_labelStyle; }
    void SetLabelStyle(TLabelStyle style);

    // A transparent label leaves whatever lies behind it and draws only its text.
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);

    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool show);

    // The look of the caption in the label's current state: its font, the font colour when
    // enabled or the platform's disabled text colour when not, and the relief copies.
    TLabelLook Look() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Fills the label with its background colour unless it is transparent.
    void PaintBackground(QPainter &painter) const;

private:
    TLabelStyle m_labelStyle = lsNormal;
    bool m_transparent = false;
    bool m_showAccelChar = true;
    bool m_pressed = false;
};
