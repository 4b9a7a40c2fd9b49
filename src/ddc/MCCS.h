#pragma once

#include "ddc/VCPInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace glowmere {

// The MCCS vocabulary: the VCP codes the program knows, the names of the input
// sources and the codes never offered as controls. Built once on first use,
// read-only afterwards and safe to read from any thread.
namespace MCCS {

// The codes the layers above read and write by name.
inline constexpr std::uint8_t brightnessCode = 0x10;
inline constexpr std::uint8_t inputSourceCode = 0x60;

const std::map<std::uint8_t, VCPInfo>& catalog();
// Names of the values of VCP 0x60.
const std::map<std::uint16_t, std::string>& inputNames();
// Codes that are never turned into controls, known or not.
const std::set<std::uint8_t>& hidden();

// The catalogue entry for the code, or a generic description when the
// catalogue lacks it. listedValues are the values the monitor's capabilities
// list for the code; they only decide whether a generic entry is a choice.
VCPInfo info(std::uint8_t code,
             std::optional<std::span<const std::uint16_t>> listedValues = std::nullopt);

} // namespace MCCS
} // namespace glowmere
