#include "VKMShownColours.h"

#include "VKMConvert.h"
#include "VKMStatOptions.h"

#include <QCoreApplication>
#include <QPalette>
#include <QStringList>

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

// Where a text reads badly, the built-in side or sides take the palette's own colours, if that
// reads better.
void GiveWay(TSide &text, TSide &background, const QPalette &palette) {
    const double shown =
        ContrastRatio(text.Colour.Colour(palette), background.Colour.Colour(palette));
    if (shown >= ReadableContrast || (!text.BuiltIn && !background.BuiltIn))
        return;
    const TColourChoice newText = text.BuiltIn ? text.Fallback : text.Colour;
    const TColourChoice newBackground =
        background.BuiltIn ? background.Fallback : background.Colour;
    if (ContrastRatio(newText.Colour(palette), newBackground.Colour(palette)) <= shown)
        return;
    text.Colour = newText;
    background.Colour = newBackground;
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
            low.append(QCoreApplication::translate("TVKMStatOptionsForm", "%1 %2:1")
                           // Cut, not rounded: 4.46 is not shown as the 4.5 it falls short of.
                           .arg(pair.Element, FloatToFixedText(std::floor(contrast * 10) / 10, 1)));
    }
    if (low.isEmpty())
        return {};
    return QCoreApplication::translate("TVKMStatOptionsForm",
                                       "Hard to read, contrast under %1:1: %2")
        .arg(FloatToFixedText(ReadableContrast, 1), low.join(QStringLiteral(", ")));
}
