#include "VKMShownColours.h"

#include "VKMConvert.h"
#include "VKMStatOptions.h"

#include <QCoreApplication>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// One side of a text and its background.
struct TSide {
    TColourChoice Colour;
    bool Chosen = false;    // a colour the user chose, which stays as chosen
    bool BuiltIn = false;   // a built-in set's colour, which may give way
    TColourChoice Fallback; // the palette's own colour for the element
};

bool BuiltIn(TColourChoice TPreferences::*Member, const TPreferences &Look) {
    const TColourChoice &colour = Look.*Member;
    return colour == EnhancedDefaults.*Member || colour == ConservativeDefaults.*Member;
}

TSide Preference(TColourChoice TPreferences::*Member, const TPreferences &Look,
                 const TColourChoice &Fallback) {
    const bool builtIn = BuiltIn(Member, Look);
    return {Look.*Member, !builtIn, builtIn, Fallback};
}

// The palette's own colour, which no preference sets.
TSide PaletteSide(const QColor &Colour) {
    return {Colour, false, false, Colour};
}

// Black or white, whichever reads better on Background: one of them always reads well.
TColourChoice PlainestOn(const QColor &Background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, Background) >= ContrastRatio(white, Background) ? black : white;
}

// Where a text reads badly, the built-in side or sides take the palette's own colours, if that
// reads better. A built-in text that the palette's own colours cannot make readable (some
// desktops pair their selection colours so) is shown in black or white.
void GiveWay(TSide &text, TSide &background, const QPalette &palette) {
    const auto contrast = [&palette](const TSide &a, const TSide &b) {
        return ContrastRatio(a.Colour.Colour(palette), b.Colour.Colour(palette));
    };
    const double shown = contrast(text, background);
    if (shown >= ReadableContrast || (!text.BuiltIn && !background.BuiltIn))
        return;
    TSide newText = text;
    TSide newBackground = background;
    if (text.BuiltIn)
        newText.Colour = text.Fallback;
    if (background.BuiltIn)
        newBackground.Colour = background.Fallback;
    if (contrast(newText, newBackground) > shown) {
        text = newText;
        background = newBackground;
    }
    if (text.BuiltIn && contrast(text, background) < ReadableContrast)
        text.Colour = PlainestOn(background.Colour.Colour(palette));
}

struct TPairSides {
    const char *Element;
    TSide Text;
    TSide Background;
};

// The four texts the preferences colour, each after giving way.
QVector<TPairSides> Sides(const TPreferences &Look, const QPalette &Palette) {
    const QColor text = Palette.color(QPalette::Active, QPalette::Text);
    QVector<TPairSides> pairs = {
        {QT_TRANSLATE_NOOP("TVKMStatOptionsForm", "Heading Colour"),
         Preference(&TPreferences::HeadingColour, Look,
                    Palette.color(QPalette::Active, QPalette::WindowText)),
         PaletteSide(Palette.color(QPalette::Active, QPalette::Window))},
        // The conservative set's colours: the desktop's button face, window, highlight.
        {QT_TRANSLATE_NOOP("TVKMStatOptionsForm", "Read Only Colour"), PaletteSide(text),
         Preference(&TPreferences::ReadOnlyColour, Look, TColourChoice::Scheme(15))},
        {QT_TRANSLATE_NOOP("TVKMStatOptionsForm", "PDF List Colour"), PaletteSide(text),
         Preference(&TPreferences::PickListColour, Look, TColourChoice::Scheme(5))},
        {QT_TRANSLATE_NOOP("TVKMStatOptionsForm", "PDF List Selected Colours"),
         Preference(&TPreferences::PickListSelColour, Look, TColourChoice::Scheme(14)),
         Preference(&TPreferences::PickListSelBGColour, Look, TColourChoice::Scheme(13))},
    };
    for (TPairSides &pair : pairs)
        GiveWay(pair.Text, pair.Background, Palette);
    return pairs;
}

} // namespace

TShownColours ShownColours(const TPreferences &Look, const QPalette &Palette) {
    const QVector<TPairSides> sides = Sides(Look, Palette);
    TShownColours shown;
    shown.Heading = sides.at(0).Text.Colour.Colour(Palette);
    shown.ReadOnly = sides.at(1).Background.Colour;
    shown.PickList = sides.at(2).Background.Colour.Colour(Palette);
    shown.PickListSel = sides.at(3).Text.Colour.Colour(Palette);
    shown.PickListSelBG = sides.at(3).Background.Colour.Colour(Palette);
    return shown;
}

QVector<TShownPair> ShownPairs(const TPreferences &Look, const QPalette &Palette) {
    QVector<TShownPair> pairs;
    for (const TPairSides &sides : Sides(Look, Palette))
        pairs.append({QCoreApplication::translate("TVKMStatOptionsForm", sides.Element),
                      sides.Text.Colour.Colour(Palette), sides.Background.Colour.Colour(Palette),
                      sides.Text.Chosen || sides.Background.Chosen});
    return pairs;
}

QString ContrastWarning(const TPreferences &Look, const QPalette &Palette) {
    QStringList low;
    for (const TShownPair &pair : ShownPairs(Look, Palette)) {
        const double contrast = ContrastRatio(pair.Text, pair.Background);
        if (pair.Chosen && contrast < ReadableContrast)
            low.append(
                QCoreApplication::translate("TVKMStatOptionsForm", "%1 %2:1")
                    // 4.46 is not shown as the 4.5 it falls short of.
                    .arg(pair.Element,
                         FloatToFixedText(std::min(std::round(contrast * 10) / 10, 4.4), 1)));
    }
    if (low.isEmpty())
        return {};
    return QCoreApplication::translate("TVKMStatOptionsForm",
                                       "Hard to read, contrast under %1:1: %2")
        .arg(FloatToFixedText(ReadableContrast, 1), low.join(QStringLiteral(", ")));
}
