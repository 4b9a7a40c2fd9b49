#pragma once

#include "platform/sim/LabSpec.h"

#include <cstdint>

namespace glowmere::soak {

// The soak's lab: the built-in panel and eight monitors, with faults on:
//  0  full-featured, with lost, garbage, wrong-checksum and wrong-code replies
//  1  no DDC/CI, no serial number
//  2  loses a quarter of its replies; refuses HDMI 2 (falls back, with a
//     hot-plug pulse) and reports inputs late
//  3  the profiled model (0x0472/0x0782) that reads its inputs back as other
//     numbers; wrong-code and null replies
//  4  ignores input switches; a stale first service handle, wrong checksums
//  5  sends no capabilities string; garbage replies, a stale first handle
//  6  no DDC/CI and no gamma; plugged in only later
//  7  the twin of 1: same model, no serial number, so the same settings
// The fault generators are seeded from the soak's seed. Only the first
// service handle of a monitor is ever stale: the manager's first refresh
// makes it on the main thread, while later handles come from whichever
// thread lists the AV services first, so more stale ones would make a seed
// replay differently.
sim::LabSpec soakLab(std::uint64_t seed);

inline constexpr std::size_t soakMonitorCount = 8;

} // namespace glowmere::soak
