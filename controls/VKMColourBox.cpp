#include "VKMColourBox.h"

#include "VKMEdit.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr TColor Rgb(int r, int g, int b) {
    return TColor(r | (g << 8) | (b << 16));
}

QIcon Swatch(TColor colour) {
    QPixmap pixmap(24, 12);
    pixmap.fill(TVKMEdit2::ToQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 23, 11);
    return QIcon(pixmap);
}

} // namespace

const std::vector<TNamedColour> &ChooserColours() {
    static const std::vector<TNamedColour> colours = {
        {Rgb(0, 0, 0), QStringLiteral("Black")},
        {Rgb(128, 0, 0), QStringLiteral("Maroon")},
        {Rgb(0, 128, 0), QStringLiteral("Green")},
        {Rgb(128, 128, 0), QStringLiteral("Olive")},
        {Rgb(0, 0, 128), QStringLiteral("Navy")},
        {Rgb(128, 0, 128), QStringLiteral("Purple")},
        {Rgb(0, 128, 128), QStringLiteral("Teal")},
        {Rgb(128, 128, 128), QStringLiteral("Gray")},
        {Rgb(192, 192, 192), QStringLiteral("Silver")},
        {Rgb(255, 0, 0), QStringLiteral("Red")},
        {Rgb(0, 255, 0), QStringLiteral("Lime")},
        {Rgb(255, 255, 0), QStringLiteral("Yellow")},
        {Rgb(0, 0, 255), QStringLiteral("Blue")},
        {Rgb(255, 0, 255), QStringLiteral("Fuchsia")},
        {Rgb(0, 255, 255), QStringLiteral("Aqua")},
        {Rgb(255, 255, 255), QStringLiteral("White")},
        {SystemColour(0), QStringLiteral("Scroll Bar")},
        {SystemColour(1), QStringLiteral("Desktop")},
        {SystemColour(2), QStringLiteral("Active Caption")},
        {SystemColour(3), QStringLiteral("Inactive Caption")},
        {SystemColour(4), QStringLiteral("Menu")},
        {SystemColour(5), QStringLiteral("Window")},
        {SystemColour(6), QStringLiteral("Window Frame")},
        {SystemColour(7), QStringLiteral("Menu Text")},
        {SystemColour(8), QStringLiteral("Window Text")},
        {SystemColour(9), QStringLiteral("Caption Text")},
        {SystemColour(10), QStringLiteral("Active Border")},
        {SystemColour(11), QStringLiteral("Inactive Border")},
        {SystemColour(12), QStringLiteral("Application Workspace")},
        {SystemColour(13), QStringLiteral("Highlight")},
        {SystemColour(14), QStringLiteral("Highlight Text")},
        {SystemColour(15), QStringLiteral("Button Face")},
        {SystemColour(16), QStringLiteral("Button Shadow")},
        {SystemColour(17), QStringLiteral("Gray Text")},
        {SystemColour(18), QStringLiteral("Button Text")},
        {SystemColour(19), QStringLiteral("Inactive Caption Text")},
        {SystemColour(20), QStringLiteral("Button Highlight")},
        {SystemColour(21), QStringLiteral("3D Dark Shadow")},
        {SystemColour(22), QStringLiteral("3D Light")},
        {SystemColour(23), QStringLiteral("Info Text")},
        {SystemColour(24), QStringLiteral("Info Background")},
    };
    return colours;
}

TVKMColourBox::TVKMColourBox(QWidget *parent) : QComboBox(parent) {
    setIconSize(QSize(24, 12));
    for (const TNamedColour &entry : ChooserColours())
        AddEntry(entry.Colour, entry.Name);
    setCurrentIndex(0);
    m_shown = Colour();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        const TColor now = Colour();
        if (now == m_shown)
            return;
        m_shown = now;
        emit ColourChanged(now);
    });
}

void TVKMColourBox::AddEntry(TColor colour, const QString &name) {
    addItem(Swatch(colour), name, QVariant::fromValue<qint32>(colour));
}

TColor TVKMColourBox::Colour() const {
    return currentData().value<qint32>();
}

void TVKMColourBox::SetColour(TColor Value) {
    int index = findData(QVariant::fromValue<qint32>(Value));
    if (index < 0) {
        // One extra entry holds whatever colour is not listed; a new one replaces it.
        const QString name = TVKMEdit2::ToQColor(Value).name(QColor::HexRgb).toUpper();
        if (m_extra < 0) {
            AddEntry(Value, name);
            m_extra = count() - 1;
        } else {
            setItemIcon(m_extra, Swatch(Value));
            setItemText(m_extra, name);
            setItemData(m_extra, QVariant::fromValue<qint32>(Value));
        }
        index = m_extra;
    }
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

void TVKMColourBox::contextMenuEvent(QContextMenuEvent *event) {
    event->accept();
    const QColor chosen = PickColour(TVKMEdit2::ToQColor(Colour()));
    if (chosen.isValid())
        SetColour(Rgb(chosen.red(), chosen.green(), chosen.blue()));
}
