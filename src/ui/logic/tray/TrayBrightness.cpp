/*
 * Gives the tray its list of displays with their brightness, and passes its changes on. The
 * manager keeps external displays and the built-in panel apart, so lines() and change() go through
 * the externals first and then the panel. Shares are fractions that shareText() turns into
 * percent.
 */
#include "ui/logic/tray/TrayBrightness.h"

#include "manager/BrightnessSteps.h"
#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::ui::logic::TrayBrightness {

namespace {

// Through the one conversion of every display's brightness to a percent
// that the cards' linked slider, the scenes and the bus use too.
std::optional<double> shareOf(const ExternalDisplay& display) {
    const auto percent = DisplayBrightness::percent(display);
    if (!percent) {
        return std::nullopt;
    }
    return std::clamp(*percent / 100, 0.0, 1.0);
}

} // namespace

std::vector<Line> lines(const DisplayManager& manager) {
    std::vector<Line> found;
    for (const auto& display : manager.externals.get()) {
        if (DisplayBrightness::adjustable(*display)) {
            // An adjustable display whose brightness is not known is listed too, with an empty
            // share.
            found.push_back({display->id, display->name, shareOf(*display)});
        }
    }
    if (const auto& panel = manager.builtIn.get()) {
        found.push_back(
            {panel->id, Localization::localized("Built-in Display"), panel->brightness.get()});
    }
    return found;
}

// For an external display the result is that of the step; for the panel it is true once the id
// matches. An id that no display has gives false.
bool change(DisplayManager& manager, std::uint32_t id, double by) {
    for (const auto& display : manager.externals.get()) {
        if (display->id == id) {
            return DisplayBrightness::step(*display, by);
        }
    }
    if (const auto& panel = manager.builtIn.get(); panel && panel->id == id) {
        DisplayBrightness::step(*panel, by);
        return true;
    }
    return false;
}

void changeAll(DisplayManager& manager, double by) {
    manager.brightnessSteps().move(by, BrightnessSteps::Target::all, true);
}

// An unknown share shows a dash, so it is not mistaken for 0%. Others round to the nearest
// percent: 0.346 gives "35%".
std::string shareText(const std::optional<double>& share) {
    if (!share) {
        return "—";
    }
    return fmt::format("{}%", std::lround(*share * 100));
}

} // namespace glowmere::ui::logic::TrayBrightness
