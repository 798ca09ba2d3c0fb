#pragma once
// The "darker" scheme of the desktop's colour settings tool, for the tests and pictures that
// look at the program on a dark desktop.

#include <QColor>
#include <QPalette>

inline QPalette DarkPalette() {
    QPalette dark;
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } roles[] = {
        {QPalette::WindowText, 0xffffff},    {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},         {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},          {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},          {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff},    {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},        {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9},
        {QPalette::Link, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06},
        {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
        {QPalette::ToolTipText, 0xffffff},
    };
    for (const auto &r : roles)
        dark.setColor(r.role, QColor(r.colour));
    return dark;
}
