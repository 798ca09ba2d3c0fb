/*
 * Lays out and paints a check box by hand, asking the style only for the indicator, the bevel, the
 * focus frame and the measures between them. A setter that changes the look ends in Relayout,
 * which leads to a new sizeHint and a new paintEvent; both measure through ContentSize, so that
 * the room asked for fits what is drawn. Read-only is kept in two places: event() swallows user
 * input before QCheckBox sees it, and nextCheckState holds the state for clicks that come another
 * way.
 */
#include "VKMCBox.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

// The result is still logical: haLeft means the leading side, and paintEvent mirrors it for
// right-to-left layouts. A vertical value outside the enumeration falls through to the centre.
Qt::Alignment CheckBoxAlignment(THorizontalAlignment horizontal, TVerticalAlignment vertical) {
    Qt::Alignment alignment;
    switch (horizontal) {
    case haLeft:
        alignment = Qt::AlignLeft;
        break;
    case haCenter:
        alignment = Qt::AlignHCenter;
        break;
    case haRight:
        alignment = Qt::AlignRight;
        break;
    }
    switch (vertical) {
    case vaTop:
        return alignment | Qt::AlignTop;
    case vaCenter:
        return alignment | Qt::AlignVCenter;
    case vaBottom:
        return alignment | Qt::AlignBottom;
    }
    return alignment | Qt::AlignVCenter;
}

TVKMCheckBox::TVKMCheckBox(QWidget *parent) : TVKMCheckBox(QString(), parent) {}

TVKMCheckBox::TVKMCheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent) {}

void TVKMCheckBox::SetHorAlignment(THorizontalAlignment alignment) {
    if (alignment == m_horAlignment)
        return;
    m_horAlignment = alignment;
    Relayout();
}

void TVKMCheckBox::SetVerAlignment(TVerticalAlignment alignment) {
    if (alignment == m_verAlignment)
        return;
    m_verAlignment = alignment;
    Relayout();
}

void TVKMCheckBox::SetWordWrap(bool wrap) {
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    Relayout();
}

void TVKMCheckBox::SetLikeButton(bool likeButton) {
    if (likeButton == m_likeButton)
        return;
    m_likeButton = likeButton;
    Relayout();
}

// There is no test for an unchanged picture as in the other setters, because QIcon has no equality
// operator; each call runs PictureChanged.
void TVKMCheckBox::SetPicture(const QIcon &picture) {
    m_picture = picture;
    PictureChanged();
}

// An override that does not call this version has to ask for the new layout and repaint itself.
void TVKMCheckBox::PictureChanged() {
    Relayout();
}

// Both calls are needed: the first makes the parent's layout ask for sizeHint again, the second
// repaints even when the size stays the same, as after a change of alignment.
void TVKMCheckBox::Relayout() {
    updateGeometry();
    update();
}

// An icon may list no sizes, as a scalable one can; iconSize() then stands in.
QSize TVKMCheckBox::PictureSize() const {
    const QList<QSize> sizes = m_picture.availableSizes();
    return sizes.isEmpty() ? iconSize() : sizes.first();
}

// The caption is measured unwrapped, even with word wrap on. The mnemonic flag keeps the ampersand
// out of the width, so "&Save" measures as "Save".
QSize TVKMCheckBox::ContentSize() const {
    if (!m_picture.isNull())
        return PictureSize();
    return fontMetrics().size(Qt::TextShowMnemonic, text());
}

QSize TVKMCheckBox::sizeHint() const {
    // The style and its font must be applied first, or the caption would be measured in the wrong
    // font.
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    // The size of the content is passed separately, so the option must not also offer the style an
    // icon, or a caption that the picture replaces.
    option.icon = QIcon();
    if (!m_picture.isNull())
        option.text.clear();
    return style()->sizeFromContents(m_likeButton ? QStyle::CT_PushButton : QStyle::CT_CheckBox,
                                     &option, ContentSize(), this);
}

bool TVKMCheckBox::event(QEvent *event) {
    // Returning true ends the event here, so neither QCheckBox nor the parent acts on it. Other
    // keys, such as Tab, still reach the base class and move the focus as usual.
    if (m_readOnly) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Select)
                return true;
            break;
        }
        case QEvent::Shortcut:
            // The accelerator still takes the user to the box, as it does for any control.
            setFocus(Qt::ShortcutFocusReason);
            return true;
        default:
            break;
        }
    }
    return QCheckBox::event(event);
}

// The base class tests the areas the style lays out, which need not match the places paintEvent
// gives the indicator and caption.
bool TVKMCheckBox::hitButton(const QPoint &pos) const {
    return rect().contains(pos);
}

// A click() made by the program does not pass through the mouse and key filter in event(), so the
// state is held here too. setChecked() does not come this way and still works.
void TVKMCheckBox::nextCheckState() {
    if (!m_readOnly)
        QCheckBox::nextCheckState();
}

void TVKMCheckBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption and picture are drawn further down, so this option serves only for the indicator
    // and its geometry.
    option.text.clear();
    option.icon = QIcon();
    const Qt::Alignment alignment = CheckBoxAlignment(m_horAlignment, m_verAlignment);
    const QSize content = ContentSize();

    QRect room;
    QRect focusRect;
    if (m_likeButton) {
        QStyleOptionButton bevel;
        bevel.initFrom(this);
        // The states of a checkable push button: styles draw "on" as pressed in.
        bevel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        // A partially checked box is drawn as not pressed in.
        if (checkState() == Qt::Checked)
            bevel.state |= QStyle::State_On;
        painter.drawControl(QStyle::CE_PushButtonBevel, bevel);
        // A push button centres its caption; one placed at a side keeps clear of the bevel.
        const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &bevel, this) / 2;
        room = style()
                   ->subElementRect(QStyle::SE_PushButtonContents, &bevel, this)
                   .adjusted(margin, 0, -margin, 0);
        // The content moves with the bevel, so that it looks pressed in together with it.
        if (bevel.state & (QStyle::State_Sunken | QStyle::State_On))
            room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &bevel, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &bevel, this));
        focusRect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &bevel, this);
    } else {
        room = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        // The indicator sits level with the first (top), middle or last (bottom) line of the
        // caption, or with the picture.
        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        const int line = m_picture.isNull() ? fontMetrics().height() : content.height();
        // With a line of 20 and an indicator of 14 the offset is 3, which centres the indicator on
        // that line. With a line of 10 it is -2, and qMax keeps the indicator from leaving the
        // control. For vaCenter the style's own position stands.
        const int offset = (line - indicator.rect.height()) / 2;
        if (m_verAlignment == vaTop)
            indicator.rect.moveTop(rect().top() + qMax(0, offset));
        else if (m_verAlignment == vaBottom)
            indicator.rect.moveBottom(rect().bottom() - qMax(0, offset));
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    }

    QRect drawn;
    if (!m_picture.isNull()) {
        drawn = QStyle::alignedRect(layoutDirection(), alignment, content, room);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QIcon::State state = isChecked() ? QIcon::On : QIcon::Off;
        painter.save();
        // A picture larger than the room would otherwise paint over the indicator or the bevel.
        painter.setClipRect(room);
        m_picture.paint(&painter, drawn, Qt::AlignCenter, mode, state);
        painter.restore();
    } else {
        // visualAlignment swaps left and right for a right-to-left layout, as alignedRect does for
        // the picture.
        int flags = int(QStyle::visualAlignment(layoutDirection(), alignment)) |
                    Qt::TextShowMnemonic | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        // Hiding the mnemonic drops only the underline; the ampersand is still not shown.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        // Cut to the room, so that the focus frame surrounds just the visible part of the caption.
        drawn = fontMetrics().boundingRect(room, flags, text()) & room;
        painter.save();
        painter.setClipRect(room);
        painter.drawItemText(room, flags, palette(), isEnabled(), text(),
                             m_likeButton ? QPalette::ButtonText : foregroundRole());
        painter.restore();
    }

    // Without the bevel, an empty caption leaves nothing to frame.
    if (hasFocus() && (m_likeButton || !drawn.isEmpty())) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The cut to rect() belongs to the check box case only, since & binds tighter than the
        // conditional.
        focus.rect = m_likeButton ? focusRect : drawn.adjusted(-2, -1, 2, 1) & rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
