#pragma once

#include "platform/linux/x11/RandrLayout.h"
#include "platform/seam/DisplayServices.h"

#include <cstdint>
#include <vector>

namespace glowmere::linux_backend {

// The outputs that changed between two looks at the screen, grouped by the
// reconfiguration flags that tell how they changed.
struct RandrChange {
    std::uint32_t flags = 0;
    std::vector<DisplayID> outputs;
    bool operator==(const RandrChange&) const = default;
};

// An output that became connected is added, one that went away (or got
// disconnected) removed; a connected output that got or lost a CRTC is
// enabled or disabled; one that stays shown has its mode set (another mode
// or rotation) or is moved. When the screen's size changed every shown
// output also gets desktopShapeChanged. Groups come in the order of their
// first output, outputs in the screen's order.
std::vector<RandrChange> randrChanges(const RandrScreen& before, const RandrScreen& after);

} // namespace glowmere::linux_backend
