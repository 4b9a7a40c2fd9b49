#pragma once

#include "platform/Log.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabSpec.h"
#include "runtime/Clock.h"

#include <gtest/gtest.h>
#include <memory>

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

// Installs a lab of the given monitors on a virtual clock for one test, with
// the log captured.
class LabTest : public ::testing::Test {
protected:
    void useLab(sim::LabSpec spec) {
        lab = sim::Lab::create(std::move(spec), clock);
        lab->install();
    }
    void useMonitors(std::vector<sim::MonitorSpec> monitors) {
        sim::LabSpec spec;
        spec.monitors = std::move(monitors);
        useLab(std::move(spec));
    }

    VirtualClock clock;
    Log::ScopedCapture log;
    std::shared_ptr<sim::Lab> lab;
};

} // namespace glowmere::testing
