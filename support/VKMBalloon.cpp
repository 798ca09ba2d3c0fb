#include "VKMBalloon.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {

// The balloon's proportions in pixels: room around the text, the corners' radius, and the
// pointer, which leaves the body's bottom edge between PointerBase and PointerBase + PointerWidth
// and ends PointerLength below it, PointerTip from the body's left edge.
constexpr int PaddingX = 6;
constexpr int PaddingY = 4;
constexpr qreal Radius = 7;
constexpr int PointerLength = 11;
constexpr int PointerBase = 10;
constexpr int PointerWidth = 11;
constexpr int PointerTip = 3;

// How long a tip stays: ten seconds, and longer for long texts, as the desktop's tips do.
int ShowTime(const QString &Text) {
    return 10000 + 40 * std::max(0, int(Text.size()) - 100);
}

QRect TextBounds(const QString &Text, const QFont &Face) {
    return QFontMetrics(Face).boundingRect(QRect(0, 0, 2000, 2000),
                                           Qt::AlignLeft | Qt::TextExpandTabs, Text);
}

} // namespace

TBalloonShape BalloonShape(const QSize &TextSize, TBalloonSide Side) {
    const int width = std::max(TextSize.width() + 2 * PaddingX, PointerBase + PointerWidth + 8);
    const int height = std::max(TextSize.height() + 2 * PaddingY, int(2 * Radius) + 2);
    // Drawn for a body above and to the right of the tip, then mirrored onto the other sides.
    // Half-pixel edges keep the one-pixel outline on whole pixels.
    QPainterPath body;
    body.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), Radius, Radius);
    QPainterPath pointer;
    pointer.moveTo(PointerBase, height - 2);
    pointer.lineTo(PointerTip, height + PointerLength - 0.5);
    pointer.lineTo(PointerBase + PointerWidth, height - 2);
    pointer.closeSubpath();
    TBalloonShape shape;
    shape.size = QSize(width, height + PointerLength);
    shape.outline = body.united(pointer);
    shape.tip = QPoint(PointerTip, shape.size.height());
    shape.textRect = QRect(PaddingX, PaddingY, TextSize.width(), TextSize.height());

    QTransform mirror;
    mirror.translate(Side.right ? 0 : shape.size.width(), Side.above ? 0 : shape.size.height());
    mirror.scale(Side.right ? 1 : -1, Side.above ? 1 : -1);
    shape.outline = mirror.map(shape.outline);
    shape.tip = mirror.map(shape.tip);
    if (!Side.above)
        shape.textRect.moveTop(PointerLength + PaddingY);
    if (!Side.right)
        shape.textRect.moveLeft(width - PaddingX - TextSize.width());
    return shape;
}

TBalloonSide BalloonSide(const QRect &Available, const QPoint &Mouse, const QSize &Size) {
    TBalloonSide side;
    side.above = Mouse.y() - Size.height() >= Available.top();
    side.right = Mouse.x() + Size.width() <= Available.right() + 1;
    return side;
}

QRegion BalloonMask(const TBalloonShape &Shape) {
    // The outline's own pixels belong to the balloon: the mask reaches half a pixel beyond it.
    QPainterPathStroker pen;
    pen.setWidth(1);
    const QPainterPath whole = Shape.outline.united(pen.createStroke(Shape.outline)).simplified();
    return QRegion(whole.toFillPolygon().toPolygon(), Qt::WindingFill);
}

TVKMBalloon::TVKMBalloon()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::BypassWindowManagerHint),
      m_masked(!TranslucentWindowsAvailable()) {
    setObjectName(QStringLiteral("VKMBalloon"));
    // A tip is looked at, never used: the mouse and the focus stay where they were.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (!m_masked)
        setAttribute(Qt::WA_TranslucentBackground);
}

void TVKMBalloon::ShowText(const QString &Text, const QPoint &Mouse, const QFont &Face) {
    m_text = Text;
    setFont(Face);
    const QSize textSize = TextBounds(Text, Face).size();
    const QScreen *screen = QGuiApplication::screenAt(Mouse);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize size = BalloonShape(textSize, TBalloonSide()).size;
    m_shape = BalloonShape(textSize, BalloonSide(screen->availableGeometry(), Mouse, size));
    setFixedSize(m_shape.size);
    move(Mouse - m_shape.tip);
    if (m_masked)
        setMask(BalloonMask(m_shape));
    update();
    show();
    raise();
}

void TVKMBalloon::paintEvent(QPaintEvent *) {
    const QPalette colours = QToolTip::palette();
    QPainter painter(this);
    // Inside a mask, soft edges would blend with pixels the mask throws away.
    painter.setRenderHint(QPainter::Antialiasing, !m_masked);
    painter.setPen(QPen(colours.color(QPalette::ToolTipText), 1));
    painter.setBrush(colours.color(QPalette::ToolTipBase));
    painter.drawPath(m_shape.outline);
    painter.setPen(colours.color(QPalette::ToolTipText));
    painter.drawText(m_shape.textRect, Qt::AlignLeft | Qt::TextExpandTabs, m_text);
}

TVKMBalloonHints::TVKMBalloonHints(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("HintOpt"));
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &TVKMBalloonHints::HideBalloon);
    qApp->installEventFilter(this);
}

TVKMBalloonHints::~TVKMBalloonHints() {
    qApp->removeEventFilter(this);
}

void TVKMBalloonHints::SetStyle(TTipStyle Style) {
    m_style = Style;
    if (m_style != tsBalloon)
        HideBalloon();
    if (m_style != tsStandard)
        QToolTip::hideText();
}

TVKMBalloon *TVKMBalloonHints::ShownBalloon() const {
    return m_balloon && m_balloon->isVisible() ? m_balloon.get() : nullptr;
}

void TVKMBalloonHints::HideBalloon() {
    m_hideTimer.stop();
    m_owner = nullptr;
    if (m_balloon)
        m_balloon->hide();
}

void TVKMBalloonHints::ShowBalloon(QWidget *Owner, const QPoint &Mouse) {
    if (!m_balloon)
        m_balloon = std::make_unique<TVKMBalloon>();
    m_owner = Owner;
    const QString text = Owner->toolTip();
    m_balloon->ShowText(text, Mouse, Owner->window()->font());
    m_hideTimer.start(Owner->toolTipDuration() > 0 ? Owner->toolTipDuration() : ShowTime(text));
}

bool TVKMBalloonHints::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        if (m_style == tsNone)
            return true;
        auto *widget = qobject_cast<QWidget *>(watched);
        // A widget without a tip of its own passes the request on to its parent; item views and
        // the like answer it themselves.
        if (m_style != tsBalloon || !widget || widget->toolTip().isEmpty())
            return false;
        ShowBalloon(widget, static_cast<QHelpEvent *>(event)->globalPos());
        event->accept();
        return true;
    }
    if (!m_owner || !m_balloon || !m_balloon->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::Wheel:
        HideBalloon();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        if (watched == m_owner || watched == m_owner->window())
            HideBalloon();
        break;
    case QEvent::MouseMove:
        // Leaving the widget's area ends the tip, also where the widget itself gets no Leave
        // (the mouse went out through one of its children).
        if (!m_owner->rect().contains(
                m_owner->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition())
                    .toPoint()))
            HideBalloon();
        break;
    default:
        break;
    }
    return false;
}

// Last in the file: the X11 header defines macros (KeyPress, None) that would clash with Qt's
// names above.
#if defined(ZEVIRA_HAVE_X11)
#include <X11/Xlib.h>
#endif

bool TranslucentWindowsAvailable() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
#if defined(ZEVIRA_HAVE_X11)
    // A compositing manager owns the selection _NET_WM_CM_Sn of the screen it composites.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return false;
    Display *display = x11->display();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
#else
    return false;
#endif
}
