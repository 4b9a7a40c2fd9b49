/*
 * Checks how two lists of display IDs become reconfiguration reports, first through the plain
 * comparison and then through DrmChanges fed with udev events. The fixture plugs monitors in and
 * out of a simulated lab, a test hands an event to handle(), and the hub passes the reports to a
 * callback that records them. Records pile up, so a test clears them between steps.
 */
#include "platform/linux/drm/DrmChanges.h"
#include "support/LabFixture.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using Calls = std::vector<std::pair<DisplayID, std::uint32_t>>;

TEST(DrmChanges, ListsWhatCameAndWhatWent) {
    using Ids = std::vector<DisplayID>;
    // Order alone is no change, as {2, 1} against {1, 2} shows. Added IDs keep the order of the
    // new list, removed ones that of the old, and the added group comes first when both occur.
    const std::vector<std::tuple<Ids, Ids, std::vector<Reconfiguration>>> cases{
        {{1, 2}, {1, 2}, {}},
        {{2, 1}, {1, 2}, {}},
        {{1}, {1, 3, 2}, {{{3, 2}, ReconfigurationFlags::added}}},
        {{1, 2, 3}, {2}, {{{1, 3}, ReconfigurationFlags::removed}}},
        {{1, 2},
         {2, 4},
         {{{4}, ReconfigurationFlags::added}, {{1}, ReconfigurationFlags::removed}}},
        {{}, {}, {}},
    };
    for (const auto& [before, after, expected] : cases) {
        EXPECT_EQ(reconfigurationsBetween(before, after), expected);
    }
}

class DrmChangesTest : public testing::LabTest {
protected:
    void SetUp() override {
        useMonitors({testing::basicMonitor(), testing::basicMonitor()});
        // Built once both monitors are in place, since the first event is judged against the list
        // known by then.
        changes = std::make_unique<DrmChanges>(lab->displayServices(), hub);
        subscription = hub->add([this](DisplayID id, std::uint32_t flags) {
            // The hub calls twice per report, first with beginConfiguration set. Keeping only the
            // second call makes one change one record.
            if ((flags & ReconfigurationFlags::beginConfiguration) == 0) {
                calls.emplace_back(id, flags);
            }
        });
    }

    std::shared_ptr<ReconfigurationHub> hub = std::make_shared<ReconfigurationHub>();
    std::unique_ptr<DrmChanges> changes;
    Subscription subscription;
    Calls calls;
};

TEST_F(DrmChangesTest, UdevEventsReportTheDisplaysThatCameAndWent) {
    const DisplayID first = lab->displayID(0);
    const DisplayID second = lab->displayID(1);
    const DrmEvent hotplug{"change", "card0", true, std::nullopt};

    lab->unplug(1);
    changes->handle(hotplug);
    EXPECT_EQ(calls, (Calls{{second, ReconfigurationFlags::removed}}));

    calls.clear();
    lab->plugIn(1);
    // A connector's own event leads to a comparison of the lists even without the hot-plug flag.
    changes->handle(DrmEvent{"add", "card0-DP-2", false, std::nullopt});
    EXPECT_EQ(calls, (Calls{{second, ReconfigurationFlags::added}}));

    // A hot-plug that changed no list may still be another monitor on a
    // connector; a card event without hot-plug is nothing.
    calls.clear();
    changes->handle(hotplug);
    EXPECT_EQ(calls, (Calls{{first, ReconfigurationFlags::setMode},
                            {second, ReconfigurationFlags::setMode}}));
    calls.clear();
    changes->handle(DrmEvent{"change", "card0", false, std::nullopt});
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace glowmere::linux_backend
