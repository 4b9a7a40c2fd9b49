#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {
class DisplayManager;
}

// The brightness of every display, as the tray icon offers it: a line per
// display in its context menu, and the wheel over the icon moving all of
// them at once.
namespace glowmere::ui::logic::TrayBrightness {

// One wheel notch over the icon, and one press of a menu's − or +, as a
// share of each display's range.
inline constexpr double notchStep = 0.05;
inline constexpr double menuStep = 0.10;

struct Line {
    // The display id; the built-in panel's too.
    std::uint32_t id;
    std::string name;
    // From 0 to 1; absent while the monitor's brightness is not known.
    std::optional<double> share;

    bool operator==(const Line&) const = default;
};

// The external monitors in the popover's order, then the panel; a monitor
// whose brightness cannot be adjusted (DisplayBrightness::adjustable) is
// left out.
std::vector<Line> lines(const DisplayManager& manager);

// Moves the display's brightness by the share, within its range, as
// DisplayBrightness::step does; false when it has no brightness to move.
bool change(DisplayManager& manager, std::uint32_t id, double by);
// Moves every display's brightness by the share.
void changeAll(DisplayManager& manager, double by);

// "40 %" for a line's share, "—" while it is unknown.
std::string shareText(const std::optional<double>& share);

} // namespace glowmere::ui::logic::TrayBrightness
