/*
 * Reads and writes a display's brightness as a percent or moves it by a share, choosing between
 * the software dimmer, the monitor's brightness feature and the built-in panel. For monitors
 * adjustable() is the gate: settingFor() and step() ask it first, and setPercent() applies what
 * settingFor() worked out. The dimmer and the panel work on a scale from 0 to 1, the feature in
 * whole units from 0 to its own maximum.
 */
#include "manager/DisplayBrightness.h"

#include "ddc/MCCS.h"
#include "model/FeaturePercent.h"

#include <algorithm>
#include <cmath>

namespace glowmere::DisplayBrightness {

namespace {

using MCCS::brightnessCode;

double clampedPercent(double percent) {
    return std::clamp(percent, 0.0, 100.0);
}

} // namespace

bool adjustable(const ExternalDisplay& display) {
    if (display.usesSoftwareControls()) {
        return !display.brightnessAbsence();
    }
    const auto feature = display.feature(brightnessCode);
    return feature && feature->maximum.get() > 0;
}

std::optional<double> percent(const ExternalDisplay& display) {
    if (display.brightnessAbsence()) {
        return std::nullopt;
    }
    if (display.usesSoftwareControls()) {
        return display.dimmer.brightness.get() * 100;
    }
    const auto feature = display.feature(brightnessCode);
    if (!feature || !feature->current.get()) {
        return std::nullopt;
    }
    return FeaturePercent::percent(*feature->current.get(), feature->maximum.get());
}

std::optional<double> percent(const BuiltInDisplay& display) {
    return display.brightness.get() * 100.0;
}

std::optional<Setting> settingFor(const ExternalDisplay& display, double percent) {
    const double value = clampedPercent(percent);
    if (!adjustable(display)) {
        return std::nullopt;
    }
    if (display.usesSoftwareControls()) {
        // A null feature tells setPercent() to use the dimmer: 30 percent becomes the fraction
        // 0.3.
        return Setting{nullptr, 0, value / 100};
    }
    auto feature = display.feature(brightnessCode);
    if (!feature) {
        return std::nullopt;
    }
    const auto written = FeaturePercent::value(value, feature->maximum.get());
    return Setting{std::move(feature), written, 0};
}

bool setPercent(ExternalDisplay& display, double percent) {
    const auto setting = settingFor(display, percent);
    if (!setting) {
        return false;
    }
    if (setting->feature) {
        display.set(setting->feature, setting->value);
    } else {
        display.dimmer.brightness = setting->fraction;
    }
    return true;
}

bool step(ExternalDisplay& display, double share) {
    if (!adjustable(display)) {
        return false;
    }
    if (display.usesSoftwareControls()) {
        display.dimmer.brightness = std::clamp(display.dimmer.brightness.get() + share, 0.0, 1.0);
        return true;
    }
    const auto feature = display.feature(brightnessCode);
    // adjustable() has made sure that the feature exists, but not that its level is known.
    if (!feature->current.get()) {
        return false;
    }
    const int maximum = feature->maximum.get();
    // A level above the maximum counts as the maximum, so a step down from 120 on a scale of 100
    // starts at 100.
    const int current = std::min<int>(*feature->current.get(), maximum);
    int units = static_cast<int>(std::lround(share * maximum));
    // On a scale of 15 a fine step is 0.15 units, which rounds to 0 and would leave the level
    // where it is; it becomes one unit in the direction of the share.
    if (units == 0 && share != 0) {
        units = share > 0 ? 1 : -1;
    }
    const int moved = std::clamp(current + units, 0, maximum);
    // At an end of the range a held key writes nothing more.
    if (moved != *feature->current.get()) {
        display.set(feature, static_cast<std::uint16_t>(moved));
    }
    // True at an end of the range too, so the display still counts as stepped and its level can be
    // shown.
    return true;
}

void step(BuiltInDisplay& display, double share) {
    const auto moved = static_cast<float>(std::clamp(display.brightness.get() + share, 0.0, 1.0));
    if (moved != display.brightness.get()) {
        display.setPanelBrightness(moved);
    }
}

void setPercent(BuiltInDisplay& display, double percent) {
    display.setPanelBrightness(static_cast<float>(clampedPercent(percent) / 100));
}

} // namespace glowmere::DisplayBrightness
