#include "ui/logic/osd/LevelPanelLayout.h"

#include <algorithm>

namespace glowmere::ui::logic::LevelPanelLayout {

Frame panelFrame(const Frame& display) {
    const int panelWidth = std::min(width, display.width);
    const int panelHeight = std::min(height, display.height);
    const int below = std::clamp(display.height - panelHeight, 0, bottomMargin);
    return {display.x + (display.width - panelWidth) / 2,
            display.y + display.height - panelHeight - below, panelWidth, panelHeight};
}

double opacityAfter(Duration sinceChange) {
    if (sinceChange <= shownFor) {
        return 1.0;
    }
    const double faded = std::chrono::duration<double>(sinceChange - shownFor) /
                         std::chrono::duration<double>(fadeFor);
    return std::clamp(1.0 - faded, 0.0, 1.0);
}

} // namespace glowmere::ui::logic::LevelPanelLayout
