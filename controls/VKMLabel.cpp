/*
 * Paints a plain-text caption with an optional relief and turns a left click into a signal.
 * Painting fills the background unless the label is transparent, then collects the current state
 * into a look and passes it to free drawing functions that know nothing of the widget. The setters
 * store a changed value and request a repaint, so the look is worked out afresh each time. A click
 * is a press and a release linked by one flag.
 */
#include "VKMLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

std::optional<TReliefColours> ReliefColours(TLabelStyle style, const QPalette &platform) {
    const QColor shadow = platform.color(QPalette::Normal, QPalette::Dark);
    const QColor highlight = platform.color(QPalette::Normal, QPalette::Light);
    switch (style) {
    case lsRaised:
        // The dark copy at the lower right and the light one at the upper left make the text seem
        // lit from the upper left; the recessed style swaps them.
        return TReliefColours{shadow, highlight};
    case lsRecessed:
        return TReliefColours{highlight, shadow};
    case lsNormal:
        break;
    }
    return std::nullopt;
}

void DrawReliefText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                    const TLabelLook &look) {
    if (look.relief) {
        painter.setPen(look.relief->lowerRight);
        painter.drawText(rect.translated(1, 1), flags, text);
        painter.setPen(look.relief->upperLeft);
        painter.drawText(rect.translated(-1, -1), flags, text);
    }
    // The caption is drawn last so that it covers the copies where they overlap and leaves just
    // their edges showing.
    painter.setPen(look.textColour);
    painter.drawText(rect, flags, text);
}

void DrawLabelText(QPainter &painter, const QRectF &rect, const QString &text,
                   const TLabelLook &look) {
    // The mask drops any vertical alignment in the look, which would otherwise be combined with
    // AlignTop.
    const int flags = int(look.horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                      Qt::TextWordWrap | Qt::TextExpandTabs |
                      (look.showAccelChar ? Qt::TextShowMnemonic : 0);
    // Saved and restored because the font and pen are changed below, and the caller's painter must
    // come back as it was.
    painter.save();
    painter.setFont(look.font);
    DrawReliefText(painter, rect, flags, text, look);
    painter.restore();
}

TVKMLabel::TVKMLabel(QWidget *parent) : TVKMLabel(QString(), parent) {}

TVKMLabel::TVKMLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {
    // The caption is painted here, never interpreted as rich text, and the background is filled
    // (or not) by PaintBackground.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
}

void TVKMLabel::SetLabelStyle(TLabelStyle style) {
    if (style == m_labelStyle)
        return;
    m_labelStyle = style;
    update();
}

void TVKMLabel::SetTransparent(bool transparent) {
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    update();
}

void TVKMLabel::SetShowAccelChar(bool show) {
    if (show == m_showAccelChar)
        return;
    m_showAccelChar = show;
    update();
}

TLabelLook TVKMLabel::Look() const {
    // Relief and disabled text are the desktop's own colours, whatever colour the label's
    // caption has been given.
    const QPalette platform = QApplication::palette(this);
    TLabelLook look;
    look.font = font();
    look.textColour = isEnabled() ? palette().color(foregroundRole())
                                  : platform.color(QPalette::Disabled, QPalette::WindowText);
    look.relief = ReliefColours(m_labelStyle, platform);
    look.horizontal = alignment() & Qt::AlignHorizontal_Mask;
    look.showAccelChar = m_showAccelChar;
    return look;
}

void TVKMLabel::PaintBackground(QPainter &painter) const {
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(backgroundRole()));
}

void TVKMLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintBackground(painter);
    // The text stays inside the contents margins, while the background covers the whole widget.
    DrawLabelText(painter, contentsRect(), text(), Look());
}

void TVKMLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void TVKMLabel::mouseReleaseEvent(QMouseEvent *event) {
    // A left release counts only after a left press on this label; anything else gets the normal
    // QLabel handling.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Cleared wherever the pointer is, so dragging off the label before releasing cancels the
    // click.
    m_pressed = false;
    event->accept();
    // Qt sends the release to the pressed widget even when the pointer has left it, hence the
    // position test. The signal comes last, so no member is used after the slots have run.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
