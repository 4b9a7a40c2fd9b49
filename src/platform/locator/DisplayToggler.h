#pragma once

#include "platform/seam/DisplayServices.h"

namespace glowmere::DisplayToggler {

// Turns the computer's output to a display off or on for this login session,
// in a configuration of the given display services.
bool setEnabled(DisplayServices& displays, DisplayID id, bool enabled);

} // namespace glowmere::DisplayToggler
