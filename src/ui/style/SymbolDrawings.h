#pragma once

#include <QRectF>
#include <string_view>

class QPainter;
class QColor;

namespace glowmere::ui {

// Draws the named symbol, fitted into target, in the colour (opaque). False
// when there is no drawing of that name.
bool drawSymbol(QPainter& painter, std::string_view name, const QRectF& target,
                const QColor& colour);
bool hasSymbolDrawing(std::string_view name);

} // namespace glowmere::ui
