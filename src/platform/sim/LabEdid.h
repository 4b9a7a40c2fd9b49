#pragma once

#include "platform/sim/LabSpec.h"

#include <cstdint>
#include <vector>

namespace glowmere::sim {

// A base EDID block of the monitor's identity (vendor, product, serial) in
// the standard layout, with its checksum: what the lab's connectors and
// buses give for a monitor whose recording kept no EDID of its own.
std::vector<std::uint8_t> identityEdid(const MonitorSpec& monitor);

} // namespace glowmere::sim
