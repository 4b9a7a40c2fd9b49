#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <optional>
#include <span>
#include <string_view>

namespace glowmere::ui {

// The system symbols the interface shows, each with the freedesktop icon
// name that stands for it in an icon theme and a drawing of our own for
// when the theme has none.
struct SymbolName {
    std::string_view symbol;
    std::string_view themeName;
};

std::span<const SymbolName> symbolNames();
std::optional<std::string_view> symbolThemeName(std::string_view symbol);

// The theme's icon when the theme has it, else the drawing in the palette's
// foreground colour.
QIcon symbol(std::string_view name, const QPalette& palette);
// The same, with the drawing in the given colour (a theme icon keeps its own).
QIcon symbol(std::string_view name, const QColor& colour);
// Always the drawing, at any size and device pixel ratio. Disabled icons are
// drawn fainter.
QIcon drawnSymbol(std::string_view name, const QColor& colour);

} // namespace glowmere::ui
