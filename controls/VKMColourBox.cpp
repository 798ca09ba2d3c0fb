/*
 * Fills a combo box with colours and keeps a vector of them in step with its entries, so an
 * entry's index also finds its colour. The shared list supplies the fixed entries at construction,
 * and one further entry may be appended later and then rewritten in place. A pick from the list, a
 * call to SetColour and the answer of the colour dialog all end in a comparison with m_shown, the
 * colour last announced, which decides whether ColourChanged is emitted.
 */
#include "VKMColourBox.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

TColourChoice Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// The swatch has the size the constructor gives to setIconSize. A scheme colour is looked up in
// the application's palette at this call, so the icon holds the colour found at that moment.
QIcon Swatch(const TColourChoice &colour) {
    QPixmap pixmap(24, 12);
    pixmap.fill(colour.Colour());
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the width and height given, so 23 by 11 frames
    // the whole 24 by 12 pixmap; the frame keeps white visible on a white list.
    painter.drawRect(0, 0, 23, 11);
    return QIcon(pixmap);
}

} // namespace

// Built once, on the first call, and shared by the boxes. The names stay untranslated here and are
// only marked for the translation tools, so their context must remain the class name that tr()
// looks them up under. The sixteen plain colours come first, so Scheme(n) sits at entry 16 + n:
// Scheme(5) is entry 21.
const std::vector<TNamedColour> &ChooserColours() {
    static const std::vector<TNamedColour> colours = {
        {Rgb(0, 0, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Black"))},
        {Rgb(128, 0, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Maroon"))},
        {Rgb(0, 128, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Green"))},
        {Rgb(128, 128, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Olive"))},
        {Rgb(0, 0, 128), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Navy"))},
        {Rgb(128, 0, 128), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Purple"))},
        {Rgb(0, 128, 128), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Teal"))},
        {Rgb(128, 128, 128), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Gray"))},
        {Rgb(192, 192, 192), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Silver"))},
        {Rgb(255, 0, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Red"))},
        {Rgb(0, 255, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Lime"))},
        {Rgb(255, 255, 0), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Yellow"))},
        {Rgb(0, 0, 255), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Blue"))},
        {Rgb(255, 0, 255), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Fuchsia"))},
        {Rgb(0, 255, 255), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Aqua"))},
        {Rgb(255, 255, 255), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "White"))},
        {TColourChoice::Scheme(0),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Scroll Bar"))},
        {TColourChoice::Scheme(1), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Desktop"))},
        {TColourChoice::Scheme(2),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Active Caption"))},
        {TColourChoice::Scheme(3),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Inactive Caption"))},
        {TColourChoice::Scheme(4), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Menu"))},
        {TColourChoice::Scheme(5), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Window"))},
        {TColourChoice::Scheme(6),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Window Frame"))},
        {TColourChoice::Scheme(7), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Menu Text"))},
        {TColourChoice::Scheme(8),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Window Text"))},
        {TColourChoice::Scheme(9),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Caption Text"))},
        {TColourChoice::Scheme(10),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Active Border"))},
        {TColourChoice::Scheme(11),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Inactive Border"))},
        {TColourChoice::Scheme(12),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Application Workspace"))},
        {TColourChoice::Scheme(13),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Highlight"))},
        {TColourChoice::Scheme(14),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Highlight Text"))},
        {TColourChoice::Scheme(15),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Button Face"))},
        {TColourChoice::Scheme(16),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Button Shadow"))},
        {TColourChoice::Scheme(17),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Gray Text"))},
        {TColourChoice::Scheme(18),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Button Text"))},
        {TColourChoice::Scheme(19),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Inactive Caption Text"))},
        {TColourChoice::Scheme(20),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Button Highlight"))},
        {TColourChoice::Scheme(21),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "3D Dark Shadow"))},
        {TColourChoice::Scheme(22), QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "3D Light"))},
        {TColourChoice::Scheme(23),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Info Text"))},
        {TColourChoice::Scheme(24),
         QStringLiteral(QT_TRANSLATE_NOOP("TVKMColourBox", "Info Background"))},
    };
    return colours;
}

TVKMColourBox::TVKMColourBox(QWidget *parent) : QComboBox(parent) {
    setIconSize(QSize(24, 12));
    for (const TNamedColour &entry : ChooserColours())
        AddEntry(entry.Colour, tr(qUtf8Printable(entry.Name)));
    setCurrentIndex(0);
    // Set before the connection is made, so that filling the box announces nothing and the first
    // real change has a colour to be compared with.
    m_shown = Colour();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const TColourChoice now = Colour();
        // Another index need not mean another colour for the listeners, so the colours are
        // compared, not the indexes.
        if (now == m_shown)
            return;
        // Stored before the signal goes out, so a slot that calls SetColour again is compared with
        // the new colour.
        m_shown = now;
        emit ColourChanged(now);
    });
}

// The colour goes in before the item, because adding the first item to an empty combo box already
// selects it, and Colour() must find an element for that index.
void TVKMColourBox::AddEntry(const TColourChoice &colour, const QString &name) {
    m_colours.push_back(colour);
    addItem(Swatch(colour), name);
}

TColourChoice TVKMColourBox::Colour() const {
    const int index = currentIndex();
    // With nothing selected the index is -1, and the answer is a default choice, plain black.
    return index >= 0 ? m_colours[std::size_t(index)] : TColourChoice();
}

void TVKMColourBox::SetColour(const TColourChoice &Value) {
    // The search goes by identity, not by look: a plain white does not match a scheme colour that
    // is painted white now. A failed search gives the size of m_colours, which equals count()
    // because the two grow together.
    int index = int(std::find(m_colours.begin(), m_colours.end(), Value) - m_colours.begin());
    if (index == count()) {
        // One extra entry holds whatever colour is not listed; a new one replaces it.
        const QString name = Value.Colour().name(QColor::HexRgb).toUpper();
        if (m_extra < 0) {
            AddEntry(Value, name);
            m_extra = count() - 1;
        } else {
            // The colour is replaced before the selection moves, since the slot on
            // currentIndexChanged reads it from m_colours.
            m_colours[std::size_t(m_extra)] = Value;
            setItemIcon(m_extra, Swatch(Value));
            setItemText(m_extra, name);
        }
        index = m_extra;
    }
    // If this moves the selection, the connected slot updates m_shown and emits, and the check
    // below then finds nothing left to announce. If the extra entry was already selected, no index
    // signal comes and that check has to emit.
    setCurrentIndex(index);
    // The extra entry may have changed colour under an unchanged index.
    if (Colour() != m_shown) {
        m_shown = Colour();
        emit ColourChanged(m_shown);
    }
}

QColor TVKMColourBox::PickColour(const QColor &initial) {
    return QColorDialog::getColor(initial, this);
}

// Accepting the event keeps it from going on to the parent widget. The dialog returns a plain
// colour, so confirming a scheme colour unchanged still replaces it by a plain one.
void TVKMColourBox::contextMenuEvent(QContextMenuEvent *event) {
    event->accept();
    const QColor chosen = PickColour(Colour().Colour());
    // A cancelled dialog gives an invalid QColor, which would otherwise be turned into plain
    // black.
    if (chosen.isValid())
        SetColour(chosen);
}
