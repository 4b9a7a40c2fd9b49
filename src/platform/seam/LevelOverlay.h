#pragma once

#include "platform/seam/DisplayServices.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace glowmere {

// Surfaces of the program's own above every window of one display, for the
// level shown on screen where a window cannot choose its place (a Wayland
// compositor's layer shell). The interface draws the picture; the overlay
// puts it at the bottom centre of the display, where it never takes input
// or focus. Main thread only.
class LevelOverlay {
public:
    struct Picture {
        // The size in the display's logical points.
        int width = 0;
        int height = 0;
        // Buffer pixels a point (the display's scale).
        int scale = 1;
        // (width × scale) × (height × scale) premultiplied ARGB, row by row
        // from the top.
        std::vector<std::uint32_t> pixels;
    };

    virtual ~LevelOverlay() = default;
    // The scale the display's picture is drawn at; absent when the overlay
    // reaches no output of the display.
    virtual std::optional<int> scale(DisplayID id) const = 0;
    // Shows the picture on the display, `bottomMargin` points above its
    // bottom edge, or replaces the one shown there. False when the overlay
    // reaches no output of the display.
    virtual bool show(DisplayID id, const Picture& picture, int bottomMargin) = 0;
    // Takes the display's picture away; nothing when none shows.
    virtual void hide(DisplayID id) = 0;
};

} // namespace glowmere
