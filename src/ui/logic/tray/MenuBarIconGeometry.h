#pragma once

#include <array>

namespace glowmere::ui::logic::MenuBarIcon {

// The tray icon's drawing in logical units, y pointing down: a monitor
// outline on a stand with a large sparkle at its upper right corner and a
// small one inside the screen.

struct Point {
    double x = 0;
    double y = 0;
};

struct CubicCurve {
    Point control1;
    Point control2;
    Point end;
};

// A closed path: from start through four cubic curves back to start.
struct SparklePath {
    Point start;
    std::array<CubicCurve, 4> curves;
};

struct RoundedRect {
    double x;
    double y;
    double width;
    double height;
    double radius;
};

struct Segment {
    Point from;
    Point to;
};

inline constexpr double width = 20;
inline constexpr double height = 16;
inline constexpr double lineWidth = 1.5;

inline constexpr RoundedRect screen{1.5, 2.5, 14, 9.5, 2};
// Stroked with round caps: the foot, then the neck.
inline constexpr std::array<Segment, 2> stand{
    {{{5.5, 14.5}, {11.5, 14.5}}, {{8.5, 12.0}, {8.5, 14.5}}}};

inline constexpr Point largeSparkleCentre{16.5, 3.5};
inline constexpr double largeSparkleRadius = 3.5;
inline constexpr Point smallSparkleCentre{6.0, 7.25};
inline constexpr double smallSparkleRadius = 2.0;

// A four-pointed star: tips on the axes at radius from the centre, joined by
// curves whose control points both sit on the diagonal at 0.28 of the radius,
// so the sides bend in towards the centre.
SparklePath sparkle(Point centre, double radius);

struct Bounds {
    double left;
    double top;
    double right;
    double bottom;
};

// The extent of the path. Every control point lies inside the tips, so the
// points' extent is the curve's.
Bounds bounds(const SparklePath& path);

} // namespace glowmere::ui::logic::MenuBarIcon
