#pragma once

#include "platform/seam/HostFacts.h"
#include "platform/sim/LabSpec.h"

namespace glowmere::sim {

// The host facts of a lab: a machine with i2c-dev loaded, whose user may
// open every bus, one connector per monitor. A recorded lab gives back what
// was recorded: each monitor's connector, bus, driver, adapter, I2C_FUNCS
// and raw EDID (damaged ones as they were), the connectors without EDID,
// and the kernel. Monitors without a recorded connector are "card0-DP-N"
// on bus N + 1 with the EDID their identity gives.
class LabInspector final : public HostInspector {
public:
    explicit LabInspector(LabSpec spec) : spec_(std::move(spec)) {}

    HostFacts inspect() const override;

private:
    const LabSpec spec_;
};

} // namespace glowmere::sim
