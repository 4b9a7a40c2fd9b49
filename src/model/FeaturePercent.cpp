/*
 * Converts without keeping any state.
 */
#include "model/FeaturePercent.h"

#include <algorithm>
#include <cmath>

namespace glowmere::FeaturePercent {

std::optional<double> percent(std::uint16_t value, std::uint16_t maximum) {
    if (maximum == 0) {
        return std::nullopt;
    }
    // A value above its maximum, such as 120 of 100, reads as 100.
    return std::min(100.0, value * 100.0 / maximum);
}

std::uint16_t value(double percent, std::uint16_t maximum) {
    // Halves round up: 50 percent of 255 is 127.5, giving 128.
    return static_cast<std::uint16_t>(std::lround(std::clamp(percent, 0.0, 100.0) * maximum / 100));
}

} // namespace glowmere::FeaturePercent
