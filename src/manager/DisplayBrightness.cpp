#include "manager/DisplayBrightness.h"

#include "model/FeaturePercent.h"

#include <algorithm>

namespace glowmere::DisplayBrightness {

namespace {

constexpr std::uint8_t brightnessCode = 0x10;

double clampedPercent(double percent) {
    return std::clamp(percent, 0.0, 100.0);
}

} // namespace

std::optional<double> percent(const ExternalDisplay& display) {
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

bool setPercent(ExternalDisplay& display, double percent) {
    const double value = clampedPercent(percent);
    if (display.usesSoftwareControls()) {
        display.dimmer.brightness = value / 100;
        return true;
    }
    const auto feature = display.feature(brightnessCode);
    if (!feature) {
        return false;
    }
    display.set(feature, FeaturePercent::value(value, feature->maximum.get()));
    return true;
}

void setPercent(BuiltInDisplay& display, double percent) {
    display.setPanelBrightness(static_cast<float>(clampedPercent(percent) / 100));
}

} // namespace glowmere::DisplayBrightness
