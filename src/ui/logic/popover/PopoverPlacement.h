#pragma once

#include "runtime/Clock.h"

#include <optional>
#include <string_view>
#include <vector>

namespace glowmere::ui::logic::PopoverPlacement {

// Rectangles in the desktop's coordinates, in points.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// Space between the anchor and the popover.
inline constexpr int gap = 4;

// Where the popover's top left corner goes for an anchor (the tray icon, or
// the pointer when the tray does not say where its icon is): below the
// anchor when the anchor sits in the upper half of the screen's available
// area, above it otherwise, centred on it; always inside the available area.
Point origin(Rect anchor, int width, int height, Rect available);

// Where a window's frame goes so that it lies wholly inside the available
// area: moved no more than it must; from the area's top left where it is
// larger. Windows (the one without a tray, the settings) are placed so
// after every change of their size.
Point keptInside(Rect frame, Rect available);

// A window's frame that is centred in the available area, no larger than it.
Rect centred(int width, int height, Rect available);

// A screen as Qt lays it out: its geometry in device-independent points,
// and how many of its pixels make one.
struct ScreenArea {
    Rect geometry;
    double ratio = 1;
};

// A point a panel names in screen pixels (a StatusNotifierItem's Activate)
// in Qt's device-independent coordinates: each screen keeps its origin and
// is scaled from there. A point on no screen is taken as it is.
Point fromScreenPixels(Point pixel, const std::vector<ScreenArea>& screens);

// Where the popover hangs from on Wayland, where a client cannot learn where
// its icon is: the corner of the screen's available area where the
// desktop's panel keeps its tray (XDG_CURRENT_DESKTOP given): bottom right
// on KDE Plasma, whose panel is at the bottom; top right elsewhere (GNOME
// Shell's top bar, and most panels that draw a tray on Wayland).
Rect waylandAnchor(Rect available, std::string_view currentDesktop);

// A click on the tray icon while the popover is open first closes the
// popover, as any click outside it does, and then activates the icon. An
// activation this soon after the popover closed is that same click.
inline constexpr Duration echoWindow = std::chrono::milliseconds(300);
bool isEchoOfClosingClick(std::optional<MonotonicTime> closedAt, MonotonicTime now);

} // namespace glowmere::ui::logic::PopoverPlacement
