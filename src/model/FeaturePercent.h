#pragma once

#include <cstdint>
#include <optional>

// A continuous feature's value as a percent of its maximum and back: the
// one conversion that the tray's lines, the linked slider, scenes, the
// ambient light and the bus share.
namespace glowmere::FeaturePercent {

// Absent for a maximum of 0 (a monitor that reports none); at most 100.
std::optional<double> percent(std::uint16_t value, std::uint16_t maximum);
// The value nearest to the percent (clamped to 0 to 100) of the maximum.
std::uint16_t value(double percent, std::uint16_t maximum);

} // namespace glowmere::FeaturePercent
