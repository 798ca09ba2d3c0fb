#pragma once
// The pictures of the two glyph lists, painted in the program's own flat style, each with its
// normal and its disabled image. Indexes without a picture give a null icon.

#include <QIcon>

constexpr int GlyphSize = 16;

// The large list (TVKMData): 2 done, 19 preferences, 26 cancel, 29 OK, 37 printer setup, 61 print,
// 64 printer options then print, 81 previous page, 82 next page, 99 zoom to page width, 100 zoom
// to whole page, 101 zoom in, 102 zoom out, 119 enhanced defaults, 120 conservative defaults.
QIcon PaintDataGlyph(int Index);
// The small list (TVKMDataLite): 1 exit, 4 cancel, 7 OK, 8 context help, 9 about.
QIcon PaintLiteGlyph(int Index);
