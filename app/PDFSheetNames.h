#pragma once
// What the sheet's captions give the keyboard and screen readers: the Alt letter of each caption
// (chosen so that no two shown at once, nor the menu bar's or the calculate button's, are the
// same), and the name a field or button is read by, which is its caption as it reads.
//
//   a caption of the sheet --ShownCaption--> the caption with the mark of its Alt letter
//                          --SpokenCaption--> "Mean (μ)", "Standard deviation (σ)", "P(X ≤ A)"

#include "PDFSheet.h"

#include <QString>
#include <QStringList>

// Caption as the sheet shows it: with "&" before its Alt letter where it has one, clear of the
// letters the menu bar and the calculate button hold in the language shown. "A :" and "p :" have
// none, since the menus "C&alculate" and "&Print" hold theirs.
QString ShownCaption(const QString &Caption);
// The name a screen reader gives the control a caption stands for: the caption's words without the
// markup of its symbols, its Alt letter's mark and the closing colon, and abbreviations written
// out. Caption may be given with or without its Alt letter's mark.
QString SpokenCaption(const QString &Caption);
// The captions of the parameter fields a row shows together, each with its Alt letter: a fixed
// caption's own ("&Mean (^m):", "&n :"), the others the first of their letters that is clear of
// the menus, the sheet's other captions and each other (none where no letter is left).
QStringList ShownFieldCaptions(const QStringList &Captions);
// The name of a range button: its caption as it reads, "P(X ≤ A)".
QString RangeName(TRangeType Range);
