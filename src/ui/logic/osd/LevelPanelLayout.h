#pragma once

#include "runtime/Clock.h"

#include <chrono>

// Where and how long the level panel shows after a step of brightness: a
// small panel at the bottom centre of the display that changed, fully there
// for 1.5 seconds after the last change, then fading out.
namespace glowmere::ui::logic::LevelPanelLayout {

inline constexpr Duration shownFor = std::chrono::milliseconds(1500);
inline constexpr Duration fadeFor = std::chrono::milliseconds(240);
inline constexpr int fadeSteps = 6;

// The panel's size in the interface's points, and its distance from the
// display's bottom edge.
inline constexpr int width = 300;
inline constexpr int height = 76;
inline constexpr int bottomMargin = 72;

struct Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Frame&) const = default;
};

// The panel's frame on a display of the given frame (in the same points):
// centred across it and above its bottom edge; on the edge itself (and
// no larger than the display) where the display is too small for the margin.
Frame panelFrame(const Frame& display);

// The panel's opacity the given time after the last change: 1 while shown,
// down to 0 across the fade.
double opacityAfter(Duration sinceChange);

} // namespace glowmere::ui::logic::LevelPanelLayout
