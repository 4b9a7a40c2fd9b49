/*
 * Converts between gamma tables of fractions and 16-bit ramps whose full scale is 65535. gammaRamp
 * also fits a table to another length by linear interpolation, keeping both end samples when each
 * side has at least two.
 */
#include "platform/linux/GammaRamp.h"

#include <algorithm>
#include <cmath>

namespace glowmere::linux_backend {

namespace {

constexpr double fullScale = 65535.0;

// A fraction already within 0..1.
std::uint16_t toSample(double fraction) {
    // Rounds to nearest, halves upwards: 0.5 gives 32767.5, so 32768.
    return static_cast<std::uint16_t>(std::lround(fraction * fullScale));
}

} // namespace

std::vector<float> gammaFractions(std::span<const std::uint16_t> ramp) {
    std::vector<float> table;
    table.reserve(ramp.size());
    for (const std::uint16_t sample : ramp) {
        table.push_back(static_cast<float>(sample / fullScale));
    }
    return table;
}

std::vector<std::uint16_t> gammaRamp(std::span<const float> table, std::size_t size) {
    std::vector<std::uint16_t> ramp(size);
    // An empty table yields a ramp of zeros in the requested size.
    if (table.empty() || size == 0) {
        return ramp;
    }
    // Clamped before stretching, so a NaN or an outlier stays in its place.
    std::vector<double> samples;
    samples.reserve(table.size());
    for (const float sample : table) {
        // A NaN fails the comparison and becomes 0.
        samples.push_back(sample > 0.0F ? std::min(static_cast<double>(sample), 1.0) : 0.0);
    }
    // Handling single samples here keeps size - 1 from being a zero divisor and samples.size() - 2
    // from wrapping below.
    if (samples.size() == size || samples.size() == 1 || size == 1) {
        for (std::size_t index = 0; index < size; ++index) {
            ramp[index] = toSample(samples[std::min(index, samples.size() - 1)]);
        }
        return ramp;
    }
    // Three samples stretched to five give a step of 0.5; index 3 lands at 1.5, halfway between
    // samples 1 and 2.
    const double step = static_cast<double>(samples.size() - 1) / static_cast<double>(size - 1);
    for (std::size_t index = 0; index < size; ++index) {
        const double position = static_cast<double>(index) * step;
        // The last position is the last sample itself; the cap keeps below + 1 in range and gives
        // that sample full weight.
        const auto below = std::min(static_cast<std::size_t>(position), samples.size() - 2);
        const double weight = position - static_cast<double>(below);
        ramp[index] = toSample(samples[below] * (1.0 - weight) + samples[below + 1] * weight);
    }
    return ramp;
}

std::vector<std::uint16_t> linearGammaRamp(std::size_t size) {
    std::vector<std::uint16_t> ramp(size);
    for (std::size_t index = 0; index < size; ++index) {
        // One entry would divide 0 by 0, so it is set to full scale.
        ramp[index] = size == 1
                          ? 0xFFFF
                          : toSample(static_cast<double>(index) / static_cast<double>(size - 1));
    }
    return ramp;
}

} // namespace glowmere::linux_backend
