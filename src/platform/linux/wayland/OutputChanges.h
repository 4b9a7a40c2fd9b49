#pragma once

#include "platform/linux/wayland/OutputHead.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

// The outputs that changed between two looks at a compositor's heads,
// grouped by the reconfiguration flags that tell how they changed.
struct OutputChange {
    std::uint32_t flags = 0;
    std::vector<std::string> connectors;
    bool operator==(const OutputChange&) const = default;
};

// A head that appeared is added, one that went away removed; a head that got
// enabled or disabled is enabled or disabled; one that stays enabled has its
// mode set (another mode, scale or transform) or is moved. Groups come in
// the order of their first output, outputs in the order of `after`, then
// the ones that went away.
std::vector<OutputChange> outputChanges(const std::vector<OutputHead>& before,
                                        const std::vector<OutputHead>& after);

} // namespace glowmere::linux_backend
