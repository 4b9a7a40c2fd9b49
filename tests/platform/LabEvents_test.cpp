/*
 * Checks how the simulated lab hands reconfiguration and wake events to its subscribers. The tests
 * announce events from the main thread, the lab calls the subscribers on another thread, and
 * waitForEvents() or delivered() holds the test until those calls are done. Results are read only
 * after such a wait or once the lab is destroyed, since an earlier read would race the event
 * thread.
 */
#include "LabEventsFixture.h"

#include <atomic>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

using sim::DisplayChange;
using testing::basicMonitor;
using testing::configuration;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Flags = ReconfigurationFlags;

class LabEventsTest : public testing::LabEventsTest {
protected:
    void SetUp() override { useMonitors({basicMonitor(), basicMonitor()}); }
};

TEST_F(LabEventsTest, AScriptedReconfigurationArrivesOnTheEventThreadBeginFirst) {
    // Without flags each id is reported as setMode. The begin call carries the first id, so {3, 2}
    // makes three calls: begin for 3, then 3, then 2.
    lab->scriptReconfiguration({3, 2});
    lab->scriptReconfiguration({2}, Flags::moved | Flags::setMain);

    EXPECT_THAT(delivered(),
                ElementsAre(DisplayChange{3, Flags::beginConfiguration},
                            DisplayChange{3, Flags::setMode}, DisplayChange{2, Flags::setMode},
                            DisplayChange{2, Flags::beginConfiguration},
                            DisplayChange{2, Flags::moved | Flags::setMain}));
    EXPECT_EQ(recorder->threads().size(), 1U);
    EXPECT_FALSE(recorder->threads().contains(std::this_thread::get_id()));
    // A scripted reconfiguration changes nothing.
    EXPECT_EQ(lab->displayServices()->onlineDisplays().size(), 2U);
}

TEST_F(LabEventsTest, AnEndedSubscriptionGetsNoMoreCalls) {
    std::atomic<int> ended{0};
    auto subscription = lab->displayServices()->registerReconfigurationCallback(
        [&](DisplayID, std::uint32_t) { ++ended; });
    // One that ends itself from its first call.
    std::atomic<int> once{0};
    // Declared before it is assigned because the callback captures it by reference and resets it
    // while it is running.
    Subscription self;
    self = lab->displayServices()->registerReconfigurationCallback([&](DisplayID, std::uint32_t) {
        ++once;
        self.reset();
    });

    lab->scriptReconfiguration({2});
    lab->waitForEvents();
    // Ended only after the first event was delivered, so its count stops at that event's two
    // calls, begin and change.
    subscription.reset();
    lab->scriptReconfiguration({2, 3});

    EXPECT_EQ(delivered().size(), 2U + 3U);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(LabEventsTest, SubscriptionsCanEndAfterTheLabIsGone) {
    auto other = sim::Lab::create({}, clock);
    std::atomic<int> calls{0};
    auto reconfiguration = other->displayServices()->registerReconfigurationCallback(
        [&](DisplayID, std::uint32_t) { ++calls; });
    auto wake = other->events()->onWake([&] { ++calls; });
    other->scriptReconfiguration({5});
    other->wake();

    // The lab finishes what it announced before it goes.
    other.reset();
    // Two calls for display 5, begin and change, plus one for the wake.
    EXPECT_EQ(calls, 3);
    reconfiguration.reset();
    wake.reset();
}

TEST_F(LabEventsTest, WakeReachesTheHandlersOnTheEventThread) {
    std::mutex mutex;
    std::vector<std::thread::id> woken;
    const auto record = [&] {
        const std::lock_guard lock(mutex);
        woken.push_back(std::this_thread::get_id());
    };
    auto kept = lab->events()->onWake(record);
    auto ended = lab->events()->onWake(record);
    ended.reset();

    lab->wake();
    lab->waitForEvents();

    ASSERT_EQ(woken.size(), 1U);
    EXPECT_NE(woken[0], std::this_thread::get_id());
    EXPECT_THAT(delivered(), IsEmpty());
}

} // namespace
} // namespace glowmere
