#pragma once

#include "platform/seam/HostFacts.h"
#include "platform/seam/Platform.h"
#include "platform/sim/LabSpec.h"
#include "runtime/Clock.h"

#include <ostream>
#include <string>
#include <vector>

namespace glowmere::LabRecorder {

// Reads every external monitor of the platform once, with VCP gets and the capabilities
// request only (nothing is ever set), and describes each as a lab monitor
// that answers alike: its name, vendor and product (of its display), serial
// number and EDID UUID, its capabilities string, every VCP code the
// capabilities list and the probe reads, with its current and maximum value
// or as unsupported (a code whose read failed is left out, so that it fails
// again), the input read-back of a profiled model, and, for a monitor that
// needed a reply wait beyond the protocol's 50 ms, its reply delay as
// measured to the millisecond. A monitor that answered nothing at all passes
// no DDC/CI, and fails with the status its transfers failed with most.
std::vector<sim::MonitorSpec> record(const PlatformServices& platform, Clock& clock);

// The same as a lab that also carries what the host's facts tell (when
// given): each monitor's connector, bus, driver, adapter, I2C_FUNCS, the
// driver that held its address 0x37 and raw EDID, the external connectors
// without a usable EDID, the kernel; and of
// the traffic itself the errno counts, the rates of failed transfers and of
// invalid replies, and each code's VCP type byte; and the program's version.
sim::LabSpec recordLab(const PlatformServices& platform, Clock& clock, const HostFacts* host);

// Records the monitors into the lab file at the path, replacing it, and says
// so on `out`; a failure to write goes to `errors`. The exit status: 0, or 1
// when the file could not be written.
int recordTo(const std::string& path, std::ostream& out, std::ostream& errors,
             const PlatformServices& platform, Clock& clock);

} // namespace glowmere::LabRecorder
