#pragma once

#include "runtime/Clock.h"

#include <optional>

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

// A click on the tray icon while the popover is open first closes the
// popover, as any click outside it does, and then activates the icon. An
// activation this soon after the popover closed is that same click.
inline constexpr Duration echoWindow = std::chrono::milliseconds(300);
bool isEchoOfClosingClick(std::optional<MonotonicTime> closedAt, MonotonicTime now);

} // namespace glowmere::ui::logic::PopoverPlacement
