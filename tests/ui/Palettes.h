/*
 * Builds a QPalette by hand with dark surfaces and light text, so that widgets can be drawn dark
 * whatever theme the desktop running them has.
 */
#pragma once

#include <QColor>
#include <QPalette>

namespace glowmere::testing {

// A dark desktop's colours, as Xfce's and KDE's dark themes give them.
inline QPalette darkPalette() {
    // Each call below without a colour group sets the role for the active, inactive and disabled
    // groups alike.
    QPalette dark;
    const QColor window(0x2B, 0x2B, 0x2B);
    const QColor text(0xE8, 0xE8, 0xE8);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x1F, 0x1F, 0x1F));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0x7A, 0xE0));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    dark.setColor(QPalette::Mid, QColor(0x5A, 0x5A, 0x5A));
    dark.setColor(QPalette::Dark, QColor(0x1A, 0x1A, 0x1A));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x8A, 0x8A));
    // These three must come after the calls that set the same roles for all groups, which would
    // otherwise overwrite them. Disabled text thus drops from 0xE8 to 0x7A, while active and
    // inactive text keep 0xE8.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7A, 0x7A, 0x7A));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7A, 0x7A, 0x7A));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7A, 0x7A, 0x7A));
    return dark;
}

} // namespace glowmere::testing
