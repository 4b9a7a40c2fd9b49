#include "ui/logic/tray/TrayBrightness.h"

#include "manager/DisplayManager.h"
#include "runtime/Localization.h"
#include "ui/logic/cards/CardState.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::ui::logic::TrayBrightness {

namespace {

// The monitor's own brightness control, when it is the one its card shows.
std::shared_ptr<VCPFeature> ownBrightness(const ExternalDisplay& display) {
    if (display.usesSoftwareControls()) {
        return nullptr;
    }
    auto feature = display.feature(ExternalCard::Codes::brightness);
    return feature && feature->maximum.get() > 0 ? feature : nullptr;
}

std::optional<double> shareOf(const ExternalDisplay& display) {
    if (display.usesSoftwareControls()) {
        return display.dimmer.brightness.get();
    }
    const auto feature = ownBrightness(display);
    if (!feature || !feature->current.get()) {
        return std::nullopt;
    }
    return std::clamp(static_cast<double>(*feature->current.get()) / feature->maximum.get(), 0.0,
                      1.0);
}

bool changeExternal(ExternalDisplay& display, double by) {
    if (display.brightnessAbsence()) {
        return false;
    }
    if (display.usesSoftwareControls()) {
        display.dimmer.brightness.set(std::clamp(display.dimmer.brightness.get() + by, 0.0, 1.0));
        return true;
    }
    const auto feature = ownBrightness(display);
    if (!feature || !feature->current.get()) {
        return false;
    }
    const double maximum = feature->maximum.get();
    const double moved = std::clamp(*feature->current.get() + by * maximum, 0.0, maximum);
    display.set(feature, static_cast<std::uint16_t>(std::lround(moved)));
    return true;
}

} // namespace

std::vector<Line> lines(const DisplayManager& manager) {
    std::vector<Line> found;
    for (const auto& display : manager.externals.get()) {
        const bool dimmable = display->usesSoftwareControls() && !display->brightnessAbsence();
        if (dimmable || ownBrightness(*display)) {
            found.push_back({display->id, display->name, shareOf(*display)});
        }
    }
    if (const auto& panel = manager.builtIn.get()) {
        found.push_back(
            {panel->id, Localization::localized("Built-in Display"), panel->brightness.get()});
    }
    return found;
}

bool change(DisplayManager& manager, std::uint32_t id, double by) {
    for (const auto& display : manager.externals.get()) {
        if (display->id == id) {
            return changeExternal(*display, by);
        }
    }
    if (const auto& panel = manager.builtIn.get(); panel && panel->id == id) {
        const auto moved = static_cast<float>(std::clamp(panel->brightness.get() + by, 0.0, 1.0));
        panel->setPanelBrightness(moved);
        return true;
    }
    return false;
}

void changeAll(DisplayManager& manager, double by) {
    for (const Line& line : lines(manager)) {
        change(manager, line.id, by);
    }
}

std::string shareText(const std::optional<double>& share) {
    if (!share) {
        return "—";
    }
    return fmt::format("{}%", std::lround(*share * 100));
}

} // namespace glowmere::ui::logic::TrayBrightness
