#pragma once
// The pictures of the two glyph lists, painted in the program's own flat style, each with its
// normal and its disabled image. The windows are handed a list and name its pictures through the
// enumerations below; a place without a picture gives a null icon.

#include <QIcon>
#include <QVector>

constexpr int GlyphSize = 16;

// The large list (TVKMData), 128 places.
enum class TDataGlyph {
    Done = 2,
    Preferences = 19,
    Cancel = 26,
    OK = 29,
    PrinterSetup = 37,
    Print = 61,
    PrinterOptions = 64, // printer options, then print
    PrevPage = 81,
    NextPage = 82,
    ZoomPageWidth = 99,
    ZoomWholePage = 100,
    ZoomIn = 101,
    ZoomOut = 102,
    EnhancedDefaults = 119,
    ConservativeDefaults = 120
};
constexpr int DataGlyphCount = 128;

// The small list (TVKMDataLite), 12 places.
enum class TLiteGlyph { Exit = 1, Cancel = 4, OK = 7, ContextHelp = 8, About = 9 };
constexpr int LiteGlyphCount = 12;

// A list of pictures at the places its enumeration names.
template <typename TName>
class TGlyphList {
public:
    explicit TGlyphList(QVector<QIcon> Icons) : m_icons(std::move(Icons)) {}

    QIcon Glyph(TName Name) const { return m_icons.value(static_cast<int>(Name)); }
    int Count() const { return int(m_icons.size()); }

private:
    QVector<QIcon> m_icons;
};

using TDataGlyphs = TGlyphList<TDataGlyph>;
using TLiteGlyphs = TGlyphList<TLiteGlyph>;

TDataGlyphs PaintDataGlyphs();
TLiteGlyphs PaintLiteGlyphs();
