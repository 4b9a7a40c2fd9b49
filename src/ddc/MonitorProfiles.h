#pragma once

#include "platform/seam/DisplayServices.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace glowmere {

// The built-in correction for a monitor model that misreports its inputs over
// DDC/CI.
struct InputProfile {
    // The inputs the model really has (VCP 0x60 values), in the order offered.
    std::vector<std::uint16_t> inputs;
    // From a value read back from VCP 0x60 to the value that selects that
    // input; a value without an entry needs no translation.
    std::map<std::uint16_t, std::uint16_t> readMap;

    bool operator==(const InputProfile&) const = default;
};

// Input profiles of the monitor models known to misreport. The table is built
// once on first use; both lookups may be called from any thread.
namespace MonitorProfiles {

// The profile of the display's model, by the vendor and model numbers the
// window server reports for it; absent when the model has none.
std::optional<InputProfile> inputProfile(const DisplayServices& displays, DisplayID id);
// The profile of the model with this EDID manufacturer ID and product code;
// only an exact match counts.
std::optional<InputProfile> inputProfile(std::uint32_t vendor, std::uint32_t product);

} // namespace MonitorProfiles
} // namespace glowmere
