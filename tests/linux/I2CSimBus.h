#pragma once

#include "platform/sim/LabI2CBus.h"

namespace glowmere::testing {

// The tests' i2c-dev: the lab's, whose calls they read.
using I2CSimBus = sim::LabI2CBus;

} // namespace glowmere::testing
