/*
 * Turns colour choices into paintable colours and into stored numbers and back, and measures how
 * well two colours contrast. A scheme choice carries only its number until a palette is consulted,
 * so its colour follows the palette in force at each call, while a plain choice ignores the
 * palette.
 */
#include "VKMColours.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A plain colour fills only the low 24 bits, which leaves the top bit free to mark a scheme
// colour.
constexpr std::uint32_t SchemeFlag = 0x80000000u;

// The palette colour that stands for a Windows system colour number.
QColor SchemeColour(int Index, const QPalette &Palette) {
    // The colour group is named in each case, so the result does not depend on the palette's
    // current group. Numbers without a case of their own, even those above 24, reach the default
    // and still get a colour.
    switch (Index) {
    case 5: // COLOR_WINDOW
        return Palette.color(QPalette::Active, QPalette::Base);
    case 8: // COLOR_WINDOWTEXT
        return Palette.color(QPalette::Active, QPalette::Text);
    case 13: // COLOR_HIGHLIGHT
        return Palette.color(QPalette::Active, QPalette::Highlight);
    case 14: // COLOR_HIGHLIGHTTEXT
        return Palette.color(QPalette::Active, QPalette::HighlightedText);
    case 16: // COLOR_BTNSHADOW
        return Palette.color(QPalette::Active, QPalette::Dark);
    case 17: // COLOR_GRAYTEXT
        return Palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // COLOR_BTNTEXT
        return Palette.color(QPalette::Active, QPalette::ButtonText);
    case 20: // COLOR_BTNHIGHLIGHT
        return Palette.color(QPalette::Active, QPalette::Light);
    case 21: // COLOR_3DDKSHADOW
        return Palette.color(QPalette::Active, QPalette::Shadow);
    case 22: // COLOR_3DLIGHT
        return Palette.color(QPalette::Active, QPalette::Midlight);
    case 23: // COLOR_INFOTEXT
        return Palette.color(QPalette::Active, QPalette::ToolTipText);
    case 24: // COLOR_INFOBK
        return Palette.color(QPalette::Active, QPalette::ToolTipBase);
    case 7: // COLOR_MENUTEXT
    case 9: // COLOR_CAPTIONTEXT
        return Palette.color(QPalette::Active, QPalette::WindowText);
    case 15: // COLOR_BTNFACE
        return Palette.color(QPalette::Active, QPalette::Button);
    default: // scroll bar, desktop, captions, menus, borders, work space
        return Palette.color(QPalette::Active, QPalette::Window);
    }
}

} // namespace

// rgb() brings any colour model to opaque RGB, so equal colours compare equal however they were
// specified.
TColourChoice::TColourChoice(const QColor &Plain) : m_plain(Plain.rgb()) {}

TColourChoice TColourChoice::Scheme(int Index) {
    TColourChoice colour;
    colour.m_scheme = Index;
    return colour;
}

QColor TColourChoice::Colour() const {
    return Colour(QApplication::palette());
}

QColor TColourChoice::Colour(const QPalette &Palette) const {
    if (IsScheme())
        return SchemeColour(m_scheme, Palette);
    return QColor(m_plain);
}

// m_plain means nothing in a scheme colour and is left out there. A plain colour never equals a
// scheme colour, even when both look the same.
bool TColourChoice::operator==(const TColourChoice &Other) const {
    return m_scheme == Other.m_scheme && (IsScheme() || m_plain == Other.m_plain);
}

TColor StoredColour(const TColourChoice &Colour) {
    if (Colour.IsScheme())
        return SystemColour(Colour.SchemeIndex());
    const QColor plain = Colour.Colour();
    // Red goes in the lowest byte, the reverse of QRgb: red 255, green 128, blue 0 gives
    // 0x000080FF.
    return TColor(plain.red() | (plain.green() << 8) | (plain.blue() << 16));
}

TColourChoice ColourFromStored(TColor Stored) {
    // Unsigned, so that the flag test and the shifts work on the bare bits. 0x8000000F has the
    // flag and gives scheme colour 15.
    const auto value = static_cast<std::uint32_t>(Stored);
    if (value & SchemeFlag)
        return TColourChoice::Scheme(int(value & 0xFFu));
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

QColor ToQColor(TColor Stored) {
    return ColourFromStored(Stored).Colour();
}

double RelativeLuminance(const QColor &Colour) {
    // Undoes the sRGB gamma of a channel from 0 to 1, with a straight line near black. The weights
    // below add up to 1, so white gives 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) +
           0.0722 * linear(Colour.blueF());
}

double ContrastRatio(const QColor &First, const QColor &Second) {
    const double a = RelativeLuminance(First);
    const double b = RelativeLuminance(Second);
    // Ordering by luminance makes the arguments interchangeable, and the 0.05 keeps the divisor
    // above zero for black: 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Yellow on white reaches only about 1.07, so Fallback is returned. Fallback itself is not
// measured; the caller has to pass one that suits Background.
QColor ReadableOn(const QColor &Preferred, const QColor &Background, const QColor &Fallback) {
    return ContrastRatio(Preferred, Background) >= ReadableContrast ? Preferred : Fallback;
}
