/*
 * Computes a sparkle's path from its centre and radius, and the extent of such a path. sparkle()
 * takes tips and control points from two circles through onCircle(); bounds() looks only at those
 * points, not along the curves.
 */
#include "ui/logic/tray/MenuBarIconGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glowmere::ui::logic::MenuBarIcon {

namespace {

Point onCircle(Point centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

} // namespace

SparklePath sparkle(Point centre, double radius) {
    const double inner = 0.28 * radius;
    std::array<Point, 4> tips{};
    for (std::size_t i = 0; i < tips.size(); ++i) {
        tips.at(i) = onCircle(centre, radius, 90.0 * static_cast<double>(i));
    }
    SparklePath path{tips[0], {}};
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const Point control = onCircle(centre, inner, 45.0 + 90.0 * static_cast<double>(i));
        // Joins each tip to the next through the diagonal between them, as 0 and 90 degrees
        // through 45. The modulo leads the last curve back to the first tip, which closes the
        // path.
        path.curves.at(i) = {control, control, tips.at((i + 1) % tips.size())};
    }
    return path;
}

Bounds bounds(const SparklePath& path) {
    // Starting from a point of the path, not from zeros, keeps the origin out of the extent.
    Bounds result{path.start.x, path.start.y, path.start.x, path.start.y};
    const auto include = [&result](Point point) {
        result.left = std::min(result.left, point.x);
        result.top = std::min(result.top, point.y);
        result.right = std::max(result.right, point.x);
        result.bottom = std::max(result.bottom, point.y);
    };
    for (const CubicCurve& curve : path.curves) {
        include(curve.control1);
        include(curve.control2);
        include(curve.end);
    }
    return result;
}

} // namespace glowmere::ui::logic::MenuBarIcon
