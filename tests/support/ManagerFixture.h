#pragma once

#include "manager/DisplayManager.h"
#include "support/ModelFixture.h"

#include <chrono>
#include <memory>
#include <thread>

namespace glowmere::testing {

// A lab with a built-in panel and the given monitors, and a manager on the
// virtual loop; each monitor gets its own serial number.
class ManagerTest : public ModelTest {
protected:
    // As the program ends: every monitor's queue closes and its transfer
    // under way ends before the lab's monitors go.
    ~ManagerTest() override {
        if (manager) {
            manager->stop();
        }
    }

    void useDisplays(std::vector<sim::MonitorSpec> monitors, bool withPanel = true) {
        sim::LabSpec spec;
        std::uint32_t serial = 100;
        for (auto& monitor : monitors) {
            if (monitor.serial == testing::basicMonitor().serial) {
                monitor.serial = serial++;
            }
        }
        spec.monitors = std::move(monitors);
        if (withPanel) {
            spec.builtIn =
                sim::BuiltInSpec{0.5F, std::nullopt, std::string("Built-in Retina Display")};
        }
        useLab(std::move(spec));
    }

    void startManager() {
        manager = DisplayManager::create(context());
        loop.runAll();
    }

    std::shared_ptr<ExternalDisplay> shown(std::size_t index) const {
        for (const auto& model : manager->externals.get()) {
            if (model->id == lab->displayID(index)) {
                return model;
            }
        }
        return nullptr;
    }

    // Runs the virtual loop until the condition holds, letting a real
    // session's thread (a window server's, a compositor's) post to it; up
    // to `rounds` rounds 10 ms apart.
    template <typename Condition> bool eventually(Condition condition, int rounds = 300) {
        for (int round = 0; round < rounds; ++round) {
            loop.runUntilIdle();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::shared_ptr<DisplayManager> manager;
};

} // namespace glowmere::testing
