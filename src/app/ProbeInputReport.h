#pragma once

#include "ddc/DDCChannel.h"
#include "platform/seam/DisplayServices.h"

#include <optional>
#include <ostream>

namespace glowmere::Probe {

// The lines closing a monitor's block: its model's input profile and the
// input it shows now. Nothing without a display or without a profile.
void printInputReport(std::ostream& out, const DisplayServices& displays, DDCChannel& channel,
                      std::optional<DisplayID> display);

} // namespace glowmere::Probe
