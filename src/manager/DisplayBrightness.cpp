#include "manager/DisplayBrightness.h"

#include <algorithm>
#include <cmath>

namespace glowmere::DisplayBrightness {

namespace {

constexpr std::uint8_t brightnessCode = 0x10;

double clampedPercent(double percent) {
    return std::clamp(percent, 0.0, 100.0);
}

} // namespace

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
    return std::min(100.0, *feature->current.get() * 100.0 / feature->maximum.get());
}

std::optional<double> percent(const BuiltInDisplay& display) {
    return display.brightness.get() * 100.0;
}

bool setPercent(ExternalDisplay& display, double percent) {
    const double value = clampedPercent(percent);
    if (display.brightnessAbsence()) {
        return false;
    }
    if (display.usesSoftwareControls()) {
        display.dimmer.brightness = value / 100;
        return true;
    }
    const auto feature = display.feature(brightnessCode);
    if (!feature) {
        return false;
    }
    const auto raw = static_cast<std::uint16_t>(std::lround(value * feature->maximum.get() / 100));
    display.set(feature, raw);
    return true;
}

void setPercent(BuiltInDisplay& display, double percent) {
    display.setPanelBrightness(static_cast<float>(clampedPercent(percent) / 100));
}

} // namespace glowmere::DisplayBrightness
