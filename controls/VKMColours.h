#pragma once
// Colours as the program holds them, and the stored form they take in the settings file.
//
// Inside the program a colour is a TColourChoice: a plain QColor, or one of the desktop scheme's
// colours. A scheme colour keeps which colour of the scheme it is (the chooser names it, the
// settings file stores it as such), and is painted in whatever the scheme shows for it now.
//
// The stored form (TColor, see VKMGlobals.h) is 0x00BBGGRR for a plain colour and 0x80000000 plus
// the Windows system colour number for a scheme colour. Only the settings reader and writer, and
// the edit fields that keep their colours in that form, convert to and from it.

#include "VKMGlobals.h"

#include <QColor>

class QPalette;

class TColourChoice {
public:
    // A plain colour; its alpha is ignored, colours are opaque.
    TColourChoice(const QColor &Plain = QColor(Qt::black));
    // The scheme colour with the Windows system colour number Index (0 to 24).
    static TColourChoice Scheme(int Index);

    bool IsScheme() const { return m_scheme >= 0; }
    // The system colour number of a scheme colour; -1 for a plain one.
    int SchemeIndex() const { return m_scheme; }
    // The colour to paint with: the plain colour, or the scheme's colour from the application's
    // palette.
    QColor Colour() const;
    // The colour to paint with where Palette is in force.
    QColor Colour(const QPalette &Palette) const;

    bool operator==(const TColourChoice &Other) const;
    bool operator!=(const TColourChoice &Other) const { return !(*this == Other); }

private:
    QRgb m_plain = 0;
    int m_scheme = -1;
};

// The stored form of a colour, and back. Any stored value is a colour: a system colour number
// outside the scheme's is painted like the window background, as the desktop would.
TColor StoredColour(const TColourChoice &Colour);
TColourChoice ColourFromStored(TColor Stored);

// A stored colour value as the colour to paint with.
QColor ToQColor(TColor Stored);

// The relative luminance of a colour (WCAG 2): 0 for black, 1 for white.
double RelativeLuminance(const QColor &Colour);
// The contrast ratio of two colours (WCAG 2), from 1 (the same) to 21 (black on white), in either
// order.
double ContrastRatio(const QColor &First, const QColor &Second);
// Normal-sized text reads well from this contrast with its background on.
constexpr double ReadableContrast = 4.5;
// Preferred where it reads well on Background, else Fallback (the palette's own colour for it).
QColor ReadableOn(const QColor &Preferred, const QColor &Background, const QColor &Fallback);
