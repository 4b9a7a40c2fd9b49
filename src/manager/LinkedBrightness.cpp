/*
 * Couples the brightness of all displays through one shared value from 0 to 1. setAll maps that
 * value through each display's stored range and writes the percent, while updateAverage goes the
 * other way and averages the displays' positions. BrightnessWatch calls updateAverage, and so does
 * setRange, because a new range shifts a position even when the brightness stays the same.
 */
#include "manager/LinkedBrightness.h"

#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace glowmere {

LinkedBrightness::LinkedBrightness(DisplayManager& manager)
    : isOn(Store::linkBrightness(*manager.context().platform.defaults),
           [defaults = manager.context().platform.defaults](bool on) {
               Store::setLinkBrightness(*defaults, on);
           }),
      manager_(manager), watch_(manager, [this](const std::string&) { updateAverage(); }) {
    // Gives average its value at once, without waiting for a call from the watch.
    updateAverage();
}

// For a range of 20 to 80, a shared 0.5 gives 20 + 0.5 * 60 = 50. Values outside 0 to 1 end at the
// range's ends.
double LinkedBrightness::percentFor(double shared, const Range& range) {
    return range.minimum + std::clamp(shared, 0.0, 1.0) * (range.maximum - range.minimum);
}

std::optional<double> LinkedBrightness::sharedFor(double percent, const Range& range) {
    const double width = range.maximum - range.minimum;
    // A range without width would mean dividing by zero. Otherwise 35 in a range of 20 to 80 gives
    // 15 / 60 = 0.25, and a percent below 20 gives 0.
    if (width <= 0) {
        return std::nullopt;
    }
    return std::clamp((percent - range.minimum) / width, 0.0, 1.0);
}

LinkedBrightness::Range LinkedBrightness::range(const std::string& key) const {
    return Store::brightnessRange(*manager_.context().platform.defaults, key);
}

void LinkedBrightness::setRange(const std::string& key, Range range) {
    // Clamped first, then ordered: 120 and 30 become 100 and 30, and are stored as 30 to 100.
    range.minimum = std::clamp(range.minimum, 0.0, 100.0);
    range.maximum = std::clamp(range.maximum, 0.0, 100.0);
    if (range.minimum > range.maximum) {
        std::swap(range.minimum, range.maximum);
    }
    Store::setBrightnessRange(*manager_.context().platform.defaults, range, key);
    rangeChanged.notify(key);
    updateAverage();
}

void LinkedBrightness::setAll(double value) {
    for (const auto& display : manager_.externals.get()) {
        DisplayBrightness::setPercent(*display, percentFor(value, range(display->key)));
    }
    if (const auto& panel = manager_.builtIn.get()) {
        // The panel's key is looked up by its id, where an external display carries its own.
        DisplayBrightness::setPercent(
            *panel, percentFor(value, range(Store::displayKey(*manager_.context().platform.displays,
                                                              panel->id))));
    }
}

void LinkedBrightness::updateAverage() {
    double sum = 0;
    int count = 0;
    // A display with no percent, or with a range of no width, is left out of both sum and count.
    // Positions 0.25 and 0.75 give 0.5.
    const auto add = [&](std::optional<double> percent, const std::string& key) {
        if (!percent) {
            return;
        }
        if (const auto shared = sharedFor(*percent, range(key))) {
            sum += *shared;
            ++count;
        }
    };
    for (const auto& display : manager_.externals.get()) {
        add(DisplayBrightness::percent(*display), display->key);
    }
    if (const auto& panel = manager_.builtIn.get()) {
        add(DisplayBrightness::percent(*panel),
            Store::displayKey(*manager_.context().platform.displays, panel->id));
    }
    average = count > 0 ? std::optional(sum / count) : std::nullopt;
}

} // namespace glowmere
