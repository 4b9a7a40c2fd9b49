#pragma once

#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabSpec.h"
#include "runtime/Clock.h"
#include "support/LabMonitors.h"

#include <gtest/gtest.h>
#include <memory>

namespace glowmere::testing {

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
