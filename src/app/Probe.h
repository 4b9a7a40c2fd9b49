#pragma once

#include "runtime/Clock.h"

#include <ostream>

namespace glowmere::Probe {

// Lists the external AV services, talks DDC/CI to the monitor behind each and
// prints what it learns, one line at a time.
void run(std::ostream& out, Clock& clock);

} // namespace glowmere::Probe
