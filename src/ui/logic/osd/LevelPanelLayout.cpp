/*
 * Computes the level panel's frame and its opacity over time.
 */
#include "ui/logic/osd/LevelPanelLayout.h"

#include <algorithm>

namespace glowmere::ui::logic::LevelPanelLayout {

Frame panelFrame(const Frame& display) {
    const int panelWidth = std::min(width, display.width);
    const int panelHeight = std::min(height, display.height);
    // A display too short for the margin has the panel on its bottom edge.
    const int below = display.height - panelHeight >= bottomMargin ? bottomMargin : 0;
    // On a 1920 by 1080 display at the origin the panel starts at x 810 and y 1080 - 76 - 72 =
    // 932.
    return {display.x + (display.width - panelWidth) / 2,
            display.y + display.height - panelHeight - below, panelWidth, panelHeight};
}

double opacityAfter(Duration sinceChange) {
    if (sinceChange <= shownFor) {
        return 1.0;
    }
    // Dividing as doubles keeps the fraction that whole ticks would lose: 1620 ms is 120 of 240 ms
    // into the fade, so the opacity is 0.5.
    const double faded = std::chrono::duration<double>(sinceChange - shownFor) /
                         std::chrono::duration<double>(fadeFor);
    return std::clamp(1.0 - faded, 0.0, 1.0);
}

} // namespace glowmere::ui::logic::LevelPanelLayout
