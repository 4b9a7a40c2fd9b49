#pragma once

#include "platform/seam/Platform.h"
#include "platform/sim/LabEvents.h"
#include "runtime/VirtualLoop.h"
#include "support/LabFixture.h"

#include <mutex>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

namespace glowmere::sim {
inline void PrintTo(const DisplayChange& change, std::ostream* out) {
    *out << "{" << change.id << ", 0x" << std::hex << change.flags << std::dec << "}";
}
} // namespace glowmere::sim

namespace glowmere::testing {

// Records the reconfiguration callbacks of the window server with
// the threads they came on.
class ReconfigurationRecorder {
public:
    explicit ReconfigurationRecorder(DisplayServices& displays)
        : subscription_(
              displays.registerReconfigurationCallback([this](DisplayID id, std::uint32_t flags) {
                  const std::lock_guard lock(mutex_);
                  calls_.push_back({id, flags});
                  threads_.insert(std::this_thread::get_id());
              })) {}

    // The calls so far, which are then forgotten.
    std::vector<sim::DisplayChange> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }
    std::set<std::thread::id> threads() const {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<sim::DisplayChange> calls_;
    std::set<std::thread::id> threads_;
    Subscription subscription_;
};

// The calls of one reconfiguration: the begin call, then one per change.
inline std::vector<sim::DisplayChange> configuration(std::vector<sim::DisplayChange> changes) {
    std::vector<sim::DisplayChange> calls{
        {changes.front().id, ReconfigurationFlags::beginConfiguration}};
    calls.insert(calls.end(), changes.begin(), changes.end());
    return calls;
}

// A lab whose timed changes run on a virtual loop, with its callbacks
// recorded.
class LabEventsTest : public LabTest {
protected:
    void useLab(sim::LabSpec spec) {
        LabTest::useLab(std::move(spec));
        lab->setScheduler([this](Duration delay, std::function<void()> job) {
            loop.postAfter(delay, std::move(job));
        });
        recorder.emplace(*lab->displayServices());
    }
    void useMonitors(std::vector<sim::MonitorSpec> monitors) {
        sim::LabSpec spec;
        spec.monitors = std::move(monitors);
        useLab(std::move(spec));
    }
    void TearDown() override {
        if (lab) {
            lab->setScheduler({});
        }
    }

    // What the callbacks got once everything announced so far was delivered.
    std::vector<sim::DisplayChange> delivered() {
        lab->waitForEvents();
        return recorder->take();
    }

    VirtualLoop loop{clock};
    std::optional<ReconfigurationRecorder> recorder;
};

} // namespace glowmere::testing
