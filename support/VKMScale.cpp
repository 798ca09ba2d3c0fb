/*
 * Enlarges a finished window by one factor, in two recursive passes over its widget tree: first
 * the faces, then sizes, places and layouts. Both passes pick children through PartsOf, which
 * leaves out nested windows and widgets already marked with the scale property. The second pass
 * writes that mark, which stops a widget from growing twice and lets AppliedScale find the factor
 * later. Pixel lengths are rounded in one place, ScaledLength.
 */
#include "VKMScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Set on every widget that was grown, to the factor it was grown by.
const char *const ScaleProperty = "zeviraScale";

// A font set in pixels reports a point size of -1; QFontInfo then gives the points of the face
// actually used.
double Points(const QFont &Font) {
    return Font.pointSizeF() > 0 ? Font.pointSizeF() : QFontInfo(Font).pointSizeF();
}

bool SameSize(const QFont &A, const QFont &B) {
    // The tolerance absorbs the rounding left by converting between pixels and points.
    return std::abs(Points(A) - Points(B)) < 0.01;
}

bool Grown(const QWidget &Widget) {
    return Widget.property(ScaleProperty).isValid();
}

// The toolkit's compound controls place their own parts on every resize, and its frames (main
// window, bars) their items: neither holds a place of the program's.
bool PlacesItsOwnParts(const QWidget &Widget) {
    // The places pass stops at these controls, so it does not enter tab pages or splitter panes;
    // the faces pass does go into them.
    return qobject_cast<const QAbstractScrollArea *>(&Widget) ||
           qobject_cast<const QAbstractSpinBox *>(&Widget) ||
           qobject_cast<const QComboBox *>(&Widget) || qobject_cast<const QToolBar *>(&Widget) ||
           qobject_cast<const QMenuBar *>(&Widget) || qobject_cast<const QTabWidget *>(&Widget) ||
           qobject_cast<const QSplitter *>(&Widget);
}

bool LaysOutItsOwnItems(const QWidget &Widget) {
    return qobject_cast<const QMainWindow *>(&Widget) ||
           qobject_cast<const QStatusBar *>(&Widget) ||
           qobject_cast<const QDialogButtonBox *>(&Widget) || PlacesItsOwnParts(Widget);
}

// The children that belong to Widget's window and were not grown already.
QList<QWidget *> PartsOf(const QWidget &Widget) {
    // Direct children are enough, because both passes call themselves for each part.
    QList<QWidget *> parts;
    for (QWidget *child : Widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !Grown(*child))
            parts.append(child);
    return parts;
}

// Faces from the top down. Whether a face has a size of its own is read against the face its
// parent had before either changed: both come as copies, never as the widgets' own faces.
void ScaleFonts(QWidget &Widget, const QFont Was, const QFont Inherited, double Factor) {
    // Taken before the setFont below, which hands the new face down to the children at once and
    // would hide what they had before.
    QList<QPair<QWidget *, QFont>> parts;
    for (QWidget *part : PartsOf(Widget))
        parts.append({part, part->font()});
    // Both tests are needed: the attribute says a face was set on this widget, the mask that the
    // setting included a size. Otherwise the size is inherited and must stay so.
    if (Widget.testAttribute(Qt::WA_SetFont) && (Was.resolveMask() & QFont::SizeResolved)) {
        QFont now = ScaledFont(Was, Factor);
        // With factor 1.5 and a parent at 8 points, a 10-point title becomes 15, while a bold
        // 8-point label drops its own size and takes whatever its parent ends up with.
        if (SameSize(Was, Inherited)) {
            // Made from its parent's face with another weight or family: it keeps following it.
            now = Was;
            now.setResolveMask(Was.resolveMask() & ~QFont::SizeResolved);
        }
        Widget.setFont(now);
    }
    // The children are measured against Was, the old face; against the new one, a child of equal
    // size would look as if it had a size of its own.
    for (const auto &[part, font] : parts)
        ScaleFonts(*part, font, Was, Factor);
}

void ScaleLayout(QLayout &Layout, double Factor) {
    Layout.setContentsMargins(ScaledMargins(Layout.contentsMargins(), Factor));
    if (auto *box = qobject_cast<QBoxLayout *>(&Layout)) {
        // Zero needs no scaling, and a negative spacing is Qt's sign that the style decides, so
        // neither is written back.
        if (box->spacing() > 0)
            box->setSpacing(ScaledLength(box->spacing(), Factor));
    } else if (auto *grid = qobject_cast<QGridLayout *>(&Layout)) {
        if (grid->horizontalSpacing() > 0)
            grid->setHorizontalSpacing(ScaledLength(grid->horizontalSpacing(), Factor));
        if (grid->verticalSpacing() > 0)
            grid->setVerticalSpacing(ScaledLength(grid->verticalSpacing(), Factor));
    } else if (auto *form = qobject_cast<QFormLayout *>(&Layout)) {
        if (form->horizontalSpacing() > 0)
            form->setHorizontalSpacing(ScaledLength(form->horizontalSpacing(), Factor));
        if (form->verticalSpacing() > 0)
            form->setVerticalSpacing(ScaledLength(form->verticalSpacing(), Factor));
    }
    // Only nested layouts are followed, since widget and spacer items give null here. The widgets
    // are reached through their parent widget instead.
    for (int i = 0; i < Layout.count(); ++i)
        if (QLayout *inner = Layout.itemAt(i)->layout())
            ScaleLayout(*inner, Factor);
}

void ScaleSizes(QWidget &Widget, double Factor) {
    const QSize least = Widget.minimumSize();
    const QSize most = Widget.maximumSize();
    // Equal limits mean a fixed size, which has to remain fixed after growing, so both limits are
    // set together.
    if (least == most) {
        Widget.setFixedSize(ScaledSize(least, Factor));
    } else {
        // Growing: the greatest size first, so that the least never passes it on the way.
        Widget.setMaximumSize(ScaledSize(most, Factor));
        Widget.setMinimumSize(ScaledSize(least, Factor));
    }
}

void ScaleHeader(QHeaderView &Header, double Factor) {
    Header.setDefaultSectionSize(ScaledLength(Header.defaultSectionSize(), Factor));
    for (int section = 0; section < Header.count(); ++section)
        Header.resizeSection(section, ScaledLength(Header.sectionSize(section), Factor));
}

void ScalePlaces(QWidget &Widget, bool Top, double Factor) {
    // The place as it was: a new least size may already push the control wider.
    const QRect place = Widget.geometry();
    ScaleSizes(Widget, Factor);
    const QWidget *parent = Widget.parentWidget();
    // Only a control without a layout above it is moved; a layout would overwrite the place. The
    // top widget keeps its position, and as a window it is resized only if it was given a size and
    // is not fixed, since ScaleSizes has already dealt with a fixed one.
    if (!Top && !(parent && parent->layout()))
        Widget.setGeometry(ScaledRect(place, Factor));
    else if (Top && Widget.isWindow() && Widget.minimumSize() != Widget.maximumSize() &&
             Widget.testAttribute(Qt::WA_Resized))
        Widget.resize(ScaledSize(place.size(), Factor));
    if (QLayout *layout = Widget.layout(); layout && !LaysOutItsOwnItems(Widget))
        ScaleLayout(*layout, Factor);
    if (auto *button = qobject_cast<QAbstractButton *>(&Widget); button && !button->icon().isNull())
        button->setIconSize(ScaledSize(button->iconSize(), Factor));
    if (auto *view = qobject_cast<QAbstractScrollArea *>(&Widget))
        for (QHeaderView *header : view->findChildren<QHeaderView *>(Qt::FindDirectChildrenOnly))
            ScaleHeader(*header, Factor);
    // Written before the return below, so that compound controls are marked too. Their inner parts
    // get no mark from this pass and find the factor through their parent.
    Widget.setProperty(ScaleProperty, Factor);
    if (PlacesItsOwnParts(Widget))
        return;
    for (QWidget *part : PartsOf(Widget))
        ScalePlaces(*part, false, Factor);
}

} // namespace

double ScaleForPointSize(double PointSize) {
    // 12 points give 1.5; 6 points would give 0.75 and are raised to 1.
    return std::max(1.0, PointSize / DesignPointSize);
}

double FontScale(const QFont &Font) {
    return ScaleForPointSize(Points(Font));
}

double DesktopScale() {
    return FontScale(QApplication::font());
}

int ScaledLength(int Pixels, double Factor) {
    // Halves round away from zero: 5 at 1.5 is 7.5 and becomes 8, and -5 becomes -8.
    return int(std::lround(Pixels * Factor));
}

QPoint ScaledPoint(const QPoint &Point, double Factor) {
    return {ScaledLength(Point.x(), Factor), ScaledLength(Point.y(), Factor)};
}

QSize ScaledSize(const QSize &Size, double Factor) {
    // QWIDGETSIZE_MAX is Qt's "no limit", so it is passed through, and a bounded side is capped
    // there because Qt accepts no larger size.
    const auto side = [Factor](int length) {
        return length >= QWIDGETSIZE_MAX ? length
                                         : std::min(ScaledLength(length, Factor), QWIDGETSIZE_MAX);
    };
    return {side(Size.width()), side(Size.height())};
}

QRect ScaledRect(const QRect &Rect, double Factor) {
    const QPoint topLeft = ScaledPoint(Rect.topLeft(), Factor);
    // The end is one past the last pixel, unlike QRect::right(). At 1.5, a control at x 5 of width
    // 5 runs from 8 to 15, so its width is 7 and not the 8 that scaling the width alone would
    // give; a neighbour at 10 starts at 15 and still touches it.
    const QPoint end = ScaledPoint(Rect.topLeft() + QPoint(Rect.width(), Rect.height()), Factor);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QMargins ScaledMargins(const QMargins &Margins, double Factor) {
    return {ScaledLength(Margins.left(), Factor), ScaledLength(Margins.top(), Factor),
            ScaledLength(Margins.right(), Factor), ScaledLength(Margins.bottom(), Factor)};
}

QFont ScaledFont(const QFont &Font, double Factor) {
    QFont scaled = Font;
    // The pixel size is -1 for a font given in points, so just one of the two units is scaled. The
    // floor of 1 is there because Qt refuses a pixel size of 0.
    if (Font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, ScaledLength(Font.pixelSize(), Factor)));
    else if (Font.pointSizeF() > 0)
        scaled.setPointSizeF(Font.pointSizeF() * Factor);
    return scaled;
}

void ScaleWindow(QWidget &Widget, double Factor) {
    // A factor of 1 or less leaves no mark either, so a later call with a larger factor can still
    // grow the widget.
    if (Factor <= 1 || Grown(Widget))
        return;
    // A window does not normally inherit its owner's face, so its own is compared with the
    // application's face for its class.
    const QWidget *parent = Widget.isWindow() ? nullptr : Widget.parentWidget();
    // The faces have to come first: ScalePlaces marks the children, and PartsOf would then hide
    // them from this pass.
    ScaleFonts(Widget, Widget.font(), parent ? parent->font() : QApplication::font(&Widget),
               Factor);
    ScalePlaces(Widget, true, Factor);
}

void ScaleWindow(QWidget &Widget) {
    ScaleWindow(Widget, DesktopScale());
}

double AppliedScale(const QWidget &Widget) {
    // A window inside another is grown, or not, on its own.
    for (const QWidget *widget = &Widget; widget; widget = widget->parentWidget()) {
        if (const QVariant factor = widget->property(ScaleProperty); factor.isValid())
            return factor.toDouble();
        // Tested after the property, so a window's own mark counts but its owner's does not: an
        // ungrown dialog of a window grown by 1.5 gives 1.
        if (widget->isWindow())
            break;
    }
    return 1;
}
