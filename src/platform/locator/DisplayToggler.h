#pragma once

#include "platform/seam/DisplayServices.h"

namespace glowmere::DisplayToggler {

// Turns the computer's output to a display off or on for this login session.
bool setEnabled(DisplayID id, bool enabled);

} // namespace glowmere::DisplayToggler
