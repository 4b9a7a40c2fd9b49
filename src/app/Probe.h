#pragma once

#include "platform/seam/Platform.h"
#include "runtime/Clock.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace glowmere::Probe {

// The codes the report reads from every monitor: brightness, contrast,
// input and volume, with the attempts of each read.
inline constexpr std::array<std::uint8_t, 4> probedCodes{0x10, 0x12, 0x60, 0x62};
inline constexpr long probeAttempts = 4;

// Lists the external AV services of the platform's registry, talks DDC/CI to the monitor behind
// each and prints what it learns, one line at a time. A monitor whose device did not open has a
// "Device: " line with the cause after its header; when there is one, `errors` (if given) is told
// to run the diagnosis.
void run(std::ostream& out, const PlatformServices& platform, Clock& clock,
         std::ostream* errors = nullptr);

} // namespace glowmere::Probe
