#pragma once
// What the label tests draw with and how they read the pixels back.

#include "VKMLabel.h"
#include "VKMMathLabel.h"

#include <QApplication>
#include <QImage>

#include <memory>

// Distinct colours, so every drawn pixel tells which copy it came from. Text is drawn without
// antialiasing in these tests, so a pixel is exactly one of them.
const QColor Background(255, 255, 255);
const QColor Highlight(0, 200, 0);
const QColor Shadow(0, 0, 200);
const QColor Caption(0, 0, 128);
const QColor GrayText(150, 150, 0);
const QColor Behind(255, 255, 0);

struct TInk {
    int count = 0;
    QPointF centroid;
    QRect bounds;
};

inline TInk InkOf(const QImage &image, const QColor &colour) {
    TInk ink;
    qreal x = 0;
    qreal y = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.pixelColor(column, row) == colour) {
                ++ink.count;
                x += column;
                y += row;
                ink.bounds |= QRect(column, row, 1, 1);
            }
    if (ink.count > 0)
        ink.centroid = QPointF(x / ink.count, y / ink.count);
    return ink;
}

// Everything that is not the background.
inline QRect InkBounds(const QImage &image, const QColor &background) {
    QRect bounds;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.pixelColor(column, row) != background)
                bounds |= QRect(column, row, 1, 1);
    return bounds;
}

inline QFont TestFont(int pointSize = 14) {
    QFont font(QStringLiteral("DejaVu Sans"), pointSize, QFont::Bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

inline std::unique_ptr<TVKMLabel> MakeLabel(bool math, const QString &caption,
                                            QWidget *parent = nullptr) {
    std::unique_ptr<TVKMLabel> label;
    if (math)
        label = std::make_unique<TVKMMathLabel>(caption, parent);
    else
        label = std::make_unique<TVKMLabel>(caption, parent);
    label->setFont(TestFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Caption);
    label->setPalette(palette);
    label->resize(240, 40);
    return label;
}

inline QImage Grab(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QString GlyphText(const QVector<TMathGlyph> &glyphs) {
    QString text;
    for (const TMathGlyph &glyph : glyphs)
        text += glyph.text;
    return text;
}

// The desktop colours the labels take their relief and disabled text from, set to the distinct
// colours above.
inline void UseTestPalette() {
    QPalette platform = QApplication::palette();
    platform.setColor(QPalette::Light, Highlight);
    platform.setColor(QPalette::Dark, Shadow);
    platform.setColor(QPalette::Window, Background);
    platform.setColor(QPalette::Disabled, QPalette::WindowText, GrayText);
    QApplication::setPalette(platform);
}
