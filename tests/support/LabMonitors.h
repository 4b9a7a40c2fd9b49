#pragma once

#include "platform/sim/LabSpec.h"

namespace glowmere::testing {

// A monitor that answers brightness and contrast and sends a short
// capabilities string.
inline sim::MonitorSpec basicMonitor() {
    sim::MonitorSpec monitor;
    monitor.name = "Lab Monitor";
    monitor.vendor = 0x10AC;
    monitor.product = 0xA05A;
    monitor.serial = 4242;
    monitor.capabilities = "(prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))";
    monitor.vcp[0x10] = {true, 50, 100, 0};
    monitor.vcp[0x12] = {true, 75, 100, 0};
    monitor.vcp[0x60] = {true, 0x0F, 0x12, 0};
    return monitor;
}

} // namespace glowmere::testing
