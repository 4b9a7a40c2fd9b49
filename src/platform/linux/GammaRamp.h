#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace glowmere::linux_backend {

// A gamma ramp (of an X CRTC, of a Wayland output) holds 16-bit samples;
// the program's tables hold fractions 0 to 1.

std::vector<float> gammaFractions(std::span<const std::uint16_t> ramp);

// The table as a ramp of `size` samples: clamped to 0..1 and rounded. A
// table of another length is resampled by linear interpolation, so tables
// captured on one CRTC still fit another with a different ramp size.
std::vector<std::uint16_t> gammaRamp(std::span<const float> table, std::size_t size);

// The identity ramp: sample i of n is i/(n-1) of full scale.
std::vector<std::uint16_t> linearGammaRamp(std::size_t size);

} // namespace glowmere::linux_backend
