/*
 * Works out where the popover goes, in integer coordinates whose y grows downwards. An anchor
 * comes either from the caller or, on Wayland, from waylandAnchor(), which makes one up in a
 * corner; origin() places the popover beside it and keeps it within the available area. The
 * remaining functions move or centre a frame, convert pixels and recognise a click that follows a
 * closing.
 */
#include "ui/logic/popover/PopoverPlacement.h"

#include <algorithm>

namespace glowmere::ui::logic::PopoverPlacement {

namespace {

// The start of a span of `length` kept inside [low, low + room), or at low
// when it does not fit.
int clampedStart(int wanted, int length, int low, int room) {
    // The lower bound is applied last, so it wins when the span is too long: length 600 in a room
    // of 500 from 0 starts at 0, not at -100.
    return std::max(low, std::min(wanted, low + room - length));
}

} // namespace

Point origin(Rect anchor, int width, int height, Rect available) {
    const int anchorMiddle = anchor.y + anchor.height / 2;
    // An anchor in the upper half opens the popover downwards, one in the lower half or exactly on
    // the middle upwards.
    const bool below = anchorMiddle < available.y + available.height / 2;
    const int wantedY = below ? anchor.y + anchor.height + gap : anchor.y - gap - height;
    const int wantedX = anchor.x + anchor.width / 2 - width / 2;
    return {clampedStart(wantedX, width, available.x, available.width),
            clampedStart(wantedY, height, available.y, available.height)};
}

Point keptInside(Rect frame, Rect available) {
    return {clampedStart(frame.x, frame.width, available.x, available.width),
            clampedStart(frame.y, frame.height, available.y, available.height)};
}

Rect centred(int width, int height, Rect available) {
    const int fittingWidth = std::min(width, available.width);
    const int fittingHeight = std::min(height, available.height);
    return {available.x + (available.width - fittingWidth) / 2,
            available.y + (available.height - fittingHeight) / 2, fittingWidth, fittingHeight};
}

Point fromScreenPixels(Point pixel, const std::vector<ScreenArea>& screens) {
    for (const ScreenArea& screen : screens) {
        const Rect& area = screen.geometry;
        const double width = area.width * screen.ratio;
        const double height = area.height * screen.ratio;
        // The screen's origin is used unscaled, and only the distance from it is divided by the
        // ratio. With an origin of 1920 and a ratio of 2, pixel 2120 becomes 1920 + 200 / 2 =
        // 2020. The first screen that matches wins.
        if (pixel.x >= area.x && pixel.x < area.x + width && pixel.y >= area.y &&
            pixel.y < area.y + height) {
            return {area.x + static_cast<int>((pixel.x - area.x) / screen.ratio),
                    area.y + static_cast<int>((pixel.y - area.y) / screen.ratio)};
        }
    }
    // A pixel outside all the screens is returned unconverted.
    return pixel;
}

Rect waylandAnchor(Rect available, std::string_view currentDesktop) {
    const bool plasma = currentDesktop.find("KDE") != std::string_view::npos;
    const int right = available.x + available.width - 1;
    // The one-pixel anchor lies inside the right edge, at the bottom for KDE and at the top
    // otherwise, so that origin() opens the popover away from that edge.
    return {right, plasma ? available.y + available.height - 1 : available.y, 1, 1};
}

bool isEchoOfClosingClick(std::optional<MonotonicTime> closedAt, MonotonicTime now) {
    // The order check keeps a time before the closing from counting as an echo, as its negative
    // difference would be below the window.
    return closedAt && now >= *closedAt && now - *closedAt < echoWindow;
}

} // namespace glowmere::ui::logic::PopoverPlacement
