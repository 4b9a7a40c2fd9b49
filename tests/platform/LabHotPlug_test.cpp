/*
 * Checks what plugging, unplugging and renumbering simulated monitors does to the ways a host sees
 * them: the online list, the registry walk, service handles, lookups by display id and gamma
 * tables. Tests change the lab, compare these views at once, and then fetch the callbacks with
 * delivered(), which also empties the recorder for the next step. Index and display id are
 * separate: the index stays with a monitor, while its id can change or pass to another monitor.
 */
#include "LabEventsFixture.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/locator/PrivateAPI.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using sim::DisplayChange;
using testing::basicMonitor;
using testing::configuration;
using ::testing::ElementsAre;
namespace Flags = ReconfigurationFlags;

// Differs from basicMonitor() in name, numbers and gamma capacity, so that a lookup shows which
// monitor answered. It starts unplugged.
sim::MonitorSpec otherMonitor() {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.name = "Other Monitor";
    monitor.vendor = 0x0472;
    monitor.product = 0x0782;
    monitor.serial = 777;
    monitor.gammaCapacity = 256;
    monitor.connected = false;
    return monitor;
}

class LabHotPlugTest : public testing::LabEventsTest {
protected:
    // Monitors 0 and 1 share the serial number 4242, so the tests tell them apart by id and
    // position. Monitor 2 waits unplugged.
    void SetUp() override { useMonitors({basicMonitor(), basicMonitor(), otherMonitor()}); }

    std::vector<DisplayID> online() const { return lab->displayServices()->onlineDisplays(); }
    // The serial numbers of the registry walk's external services, in order.
    std::vector<std::optional<std::uint32_t>> walkedSerials() const {
        std::vector<std::optional<std::uint32_t>> serials;
        for (const auto& entry : AVServiceLocator::externalServices(lab->registry())) {
            serials.push_back(entry.serial);
        }
        return serials;
    }
    // Status of a read through the service handle.
    static std::uint32_t readStatus(AVService& service) {
        // Eleven bytes is the length of a DDC/CI feature reply. The content is ignored; a status
        // of 0 means the transfer went through.
        std::vector<std::uint8_t> reply(11);
        return service.readI2C(0x37, 0x51, reply);
    }
};

TEST_F(LabHotPlugTest, AnUnpluggedMonitorLeavesTheListTheWalkAndItsTransfersFail) {
    const DisplayID id = lab->displayID(1);
    // Fetched once and kept, to show that the same handle fails while the monitor is away and
    // works again after its return.
    const auto handle = AVServiceLocator::externalServices(lab->registry()).at(1).service;
    ASSERT_EQ(readStatus(*handle), 0U);
    ASSERT_THAT(walkedSerials(), ElementsAre(4242U, 4242U));

    lab->unplug(1);

    EXPECT_THAT(online(), ElementsAre(lab->displayID(0)));
    EXPECT_THAT(walkedSerials(), ElementsAre(4242U));
    EXPECT_EQ(readStatus(*handle), sim::SimMonitor::notAttached);
    EXPECT_EQ(lab->displayServices()->vendorNumber(id), 0U);
    EXPECT_EQ(lab->displayServices()->displayName(id), std::nullopt);
    EXPECT_EQ(lab->monitorFor(id), nullptr);
    EXPECT_THAT(delivered(), configuration({{id, Flags::removed}}));

    // Back under its id: the handle of its connection works again.
    EXPECT_EQ(lab->plugIn(1), id);
    EXPECT_THAT(online(), ElementsAre(lab->displayID(0), id));
    EXPECT_EQ(readStatus(*handle), 0U);
    EXPECT_THAT(delivered(), configuration({{id, Flags::added}}));

    // Replugged under a new id, in two reconfigurations.
    const DisplayID fresh = lab->unusedDisplayID();
    EXPECT_EQ(lab->replug(1, fresh), fresh);
    EXPECT_EQ(lab->displayID(1), fresh);
    EXPECT_THAT(online(), ElementsAre(lab->displayID(0), fresh));
    // The serial number moves with the monitor to its new id, and the old id answers 0.
    EXPECT_EQ(lab->displayServices()->serialNumber(fresh), 4242U);
    EXPECT_EQ(lab->displayServices()->serialNumber(id), 0U);
    const auto calls = delivered();
    // Spelled out because configuration() puts a single begin call in front, while leaving and
    // returning each bring their own here.
    EXPECT_THAT(calls, ElementsAre(DisplayChange{id, Flags::beginConfiguration},
                                   DisplayChange{id, Flags::removed},
                                   DisplayChange{fresh, Flags::beginConfiguration},
                                   DisplayChange{fresh, Flags::added}));
    EXPECT_GT(lab->unusedDisplayID(), fresh);
}

TEST_F(LabHotPlugTest, AnIDGivenToAnotherMonitorAnswersForThatMonitor) {
    const DisplayID id = lab->displayID(0);
    const auto before = AVServiceLocator::externalServices(lab->registry()).at(0).service;
    GammaTables dimmed = *lab->gamma(id);
    dimmed.red.assign(dimmed.red.size(), 0.5F);
    ASSERT_EQ(lab->displayServices()->writeGamma(id, dimmed), 0);
    ASSERT_THAT(walkedSerials(), ElementsAre(4242U, 4242U));

    // The id still belongs to monitor 0, which must be unplugged before monitor 2 can take it
    // over.
    EXPECT_EQ(lab->plugIn(2, id), id);

    const auto displays = lab->displayServices();
    EXPECT_FALSE(lab->isPluggedIn(0));
    // The newcomer goes to the end of the list, although its id stood first before.
    EXPECT_THAT(online(), ElementsAre(lab->displayID(1), id));
    EXPECT_EQ(displays->vendorNumber(id), 0x0472U);
    EXPECT_EQ(displays->modelNumber(id), 0x0782U);
    EXPECT_EQ(displays->serialNumber(id), 777U);
    EXPECT_EQ(displays->displayName(id), "Other Monitor");
    EXPECT_EQ(displays->gammaTableCapacity(id), 256U);
    // Up to 1024 entries are requested, but the table ends at the new monitor's capacity of 256.
    EXPECT_EQ(displays->readGamma(id, 1024)->red.size(), 256U);
    EXPECT_EQ(lab->monitorFor(id), &lab->monitor(2));
    EXPECT_THAT(walkedSerials(), ElementsAre(4242U, 777U));
    EXPECT_EQ(readStatus(*before), sim::SimMonitor::notAttached);
    EXPECT_EQ(readStatus(*AVServiceLocator::externalServices(lab->registry()).at(1).service), 0U);
    // The monitor that had the id leaves first.
    EXPECT_THAT(delivered(), ElementsAre(DisplayChange{id, Flags::beginConfiguration},
                                         DisplayChange{id, Flags::removed},
                                         DisplayChange{id, Flags::beginConfiguration},
                                         DisplayChange{id, Flags::added}));

    // A plugged-in monitor that moves to another id leaves its old one in the
    // same reconfiguration.
    const DisplayID fresh = lab->unusedDisplayID();
    // This makes three calls, one begin with the old id and then the two changes, against four in
    // the takeover above.
    lab->plugIn(2, fresh);
    EXPECT_THAT(online(), ElementsAre(lab->displayID(1), fresh));
    EXPECT_THAT(delivered(), configuration({{id, Flags::removed}, {fresh, Flags::added}}));
}

TEST_F(LabHotPlugTest, ADisplayThatLeavesComesBackWithItsColourSettings) {
    const DisplayID id = lab->displayID(0);
    const GammaTables identity = *lab->gamma(id);
    GammaTables dimmed = identity;
    dimmed.red.assign(dimmed.red.size(), 0.5F);
    ASSERT_EQ(lab->displayServices()->writeGamma(id, dimmed), 0);

    lab->replug(0);

    EXPECT_EQ(*lab->displayServices()->readGamma(id, 1024), identity);
    // Only the test's own write is logged; the return to the initial tables does not count as one.
    EXPECT_EQ(lab->gammaWrites(id).size(), 1U);
}

} // namespace
} // namespace glowmere
