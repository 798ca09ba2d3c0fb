#pragma once
// The colours the preferences are shown in on the desktop's palette.
//
// A colour of a built-in set is the program's choice, not the user's: where it would read badly
// on the palette in force (a contrast under ReadableContrast with what it is drawn on or under,
// as navy captions on a dark window), the palette's own colour for that element takes its place.
// A colour the user chose is shown as chosen; ContrastWarning says when it reads badly.
//
//   Preferences + palette --ShownColours--> the main window, the Preferences dialog's captions,
//                                           the read-only colour new fields take

#include "VKMColours.h"

#include <QString>
#include <QVector>

class QPalette;
struct TPreferences;

struct TShownColours {
    QColor Heading;         // captions, drawn on the palette's window colour
    TColourChoice ReadOnly; // background of read-only fields, under the palette's text colour
    QColor PickList;        // background of the opened distribution list, under the text colour
    QColor PickListSel;     // text of its selected entry
    QColor PickListSelBG;   // background of its selected entry
};
TShownColours ShownColours(const TPreferences &Look, const QPalette &Palette);

// A text the preferences colour, and what it is shown on.
struct TShownPair {
    QString Element; // the preference's caption in the Preferences dialog, without the colon
    QColor Text;
    QColor Background;
    bool Chosen = false; // the user chose one of its colours; built-in ones give way instead
};
// Every text the preferences colour, in the colours ShownColours gives them: the captions, the
// read-only fields, the list and its selected entry.
QVector<TShownPair> ShownPairs(const TPreferences &Look, const QPalette &Palette);

// The line the Preferences dialog shows under its colour choosers: the colours the user chose that
// read badly on Palette, with their contrast; empty when every text reads well.
QString ContrastWarning(const TPreferences &Look, const QPalette &Palette);
