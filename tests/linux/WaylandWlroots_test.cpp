/*
 * Checks the Wayland displays over the wlroots protocols, from pairing heads with DRM connectors
 * to switching, gamma and hotplug. Most tests share a fixture in which a fake sysfs and a test
 * compositor describe the same three outputs. Requests go in through the display service, and the
 * results are read at both ends: from the service's lists and callbacks, and from the heads, ramps
 * and counters the compositor kept. Calls that arrive asynchronously are waited for before
 * anything is compared.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "linux/TestCompositor.h"
#include "linux/WaylandTestSupport.h"
#include "model/SoftwareDimmer.h"
#include "platform/linux/GammaRamp.h"
#include "platform/linux/drm/DrmDisplays.h"
#include "platform/linux/wayland/WaylandSession.h"
#include "platform/linux/wayland/wlroots/WlrOutputs.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::FakeSysfs;
using glowmere::testing::Reconfigurations;
using glowmere::testing::TestCompositor;
using namespace glowmere::testing::edid;
namespace Flags = ReconfigurationFlags;

// The parse result is dereferenced without a check, so the name must be a valid connector name
// with its card, such as "card1-DP-1".
DisplayID idOf(const char* sysfsName) {
    return drmDisplayID(*ConnectorName::parse(sysfsName));
}

// Width, height and refresh rate in millihertz, so 59951 is 59.951 Hz.
const OutputMode fullHD{1920, 1080, 60000};
const OutputMode quadHD{2560, 1440, 59951};
const OutputMode fourK{3840, 2160, 60000};

class WaylandWlrootsTest : public ::testing::Test {
protected:
    // Sysfs is filled before the displays are opened, so the connectors are there to pair with. A
    // failed assertion here keeps the test body from running, so the tests use both pointers
    // unchecked.
    void SetUp() override {
        sysfs.add({"card1-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
        sysfs.add({"card1-HDMI-A-1", lg, "connected", std::nullopt, {"i2c-8"}});
        sysfs.add({"card1-eDP-1", panel, "connected", std::nullopt, {}});
        // After the modes come the preferred index, the lit flag, the current index, x, y,
        // transform, scale and gamma size. DP-1 prefers index 0, fourK, but runs index 1, quadHD;
        // the panel's gamma size of 0 stands for an output without gamma.
        compositor = TestCompositor::start({
            // The monitor runs a mode it does not prefer, rotated and scaled.
            {"DP-1", "Dell Inc. DELL U2720Q", {fourK, quadHD}, 0, true, 1, 0, 0, 1, 1.5, 256},
            {"HDMI-A-1", "LG", {quadHD, fullHD}, 0, true, 0, 1440, 0, 0, 1.0, 1024},
            {"eDP-1", "BOE panel", {fullHD}, 0, true, 0, 3000, 0, 0, 1.0, 0},
        });
        ASSERT_NE(compositor, nullptr) << "the test compositor cannot listen";
        displays = openWaylandDisplays(sysfs.drmRoot(), compositor->socket());
        ASSERT_NE(displays, nullptr);
    }

    std::int32_t setEnabled(DisplayID id, bool enabled) {
        return glowmere::testing::switchOutput(*displays, id, enabled);
    }

    // Members are destroyed in reverse order: the fixture lets go of the displays first, then the
    // compositor, then the sysfs tree they were opened on.
    FakeSysfs sysfs;
    std::unique_ptr<TestCompositor> compositor;
    std::shared_ptr<WaylandDisplays> displays;
};

TEST_F(WaylandWlrootsTest, HeadsAreTheDrmPathsDisplaysWithTheirIdsAndNumbers) {
    EXPECT_EQ(displays->outputs().family(), "wlroots");
    // Reads the same sysfs tree without a compositor, so an ID or number that differs comes from
    // the Wayland side.
    const DrmDisplays drm(sysfs.drmRoot());
    const std::vector<DisplayID> ids = displays->onlineDisplays();
    ASSERT_EQ(ids, drm.onlineDisplays());
    // Spelling the IDs out keeps two lists that are wrong in the same way from passing.
    EXPECT_EQ(ids, (std::vector{idOf("card1-DP-1"), idOf("card1-HDMI-A-1"), idOf("card1-eDP-1")}));
    for (const DisplayID id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(displays->isBuiltin(id), drm.isBuiltin(id));
        EXPECT_EQ(displays->vendorNumber(id), drm.vendorNumber(id));
        EXPECT_EQ(displays->modelNumber(id), drm.modelNumber(id));
        EXPECT_EQ(displays->serialNumber(id), drm.serialNumber(id));
    }
    // The head's description is "Dell Inc. DELL U2720Q", so the shorter name shows that the EDID's
    // name goes first.
    EXPECT_EQ(displays->displayName(idOf("card1-DP-1")), "DELL U2720Q");
    // The panel's EDID has no name: the compositor's description stands in.
    EXPECT_EQ(displays->displayName(idOf("card1-eDP-1")), "BOE panel");
}

// The make, model and serial a wlroots compositor sends reach the heads,
// where pairing breaks ties between connectors of the same name with them.
TEST(WaylandWlrootsIdentity, TheHeadsCarryTheMakeModelAndSerialTheCompositorSends) {
    FakeSysfs sysfs;
    sysfs.add({"card1-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    TestCompositor::Head head{"DP-1", "Dell Inc. DELL U2720Q", {fourK}, 0, true, 0, 0, 0, 0, 1.0,
                              256};
    // The braces above end at the gamma size; the identity fields are set by name.
    head.make = "Dell Inc.";
    head.model = "DELL U2720Q";
    head.serialNumber = "B05R2S3";
    const auto compositor = TestCompositor::start({head});
    ASSERT_NE(compositor, nullptr) << "the test compositor cannot listen";
    const auto displays = openWaylandDisplays(sysfs.drmRoot(), compositor->socket());
    ASSERT_NE(displays, nullptr);
    const auto heads = displays->outputs().heads();
    ASSERT_EQ(heads.size(), 1U);
    EXPECT_EQ(std::tuple(heads[0].make, heads[0].model, heads[0].serialNumber),
              std::tuple("Dell Inc.", "DELL U2720Q", "B05R2S3"));
    EXPECT_EQ(displays->onlineDisplays(), std::vector{idOf("card1-DP-1")});
}

TEST_F(WaylandWlrootsTest, TurningAnOutputOffAndOnRestoresItsPlacementAndPacksTheOthers) {
    Reconfigurations calls(*displays);
    // These IDs hide the EDID samples of the same names within the test.
    const DisplayID dell = idOf("card1-DP-1");
    const DisplayID lg = idOf("card1-HDMI-A-1");

    ASSERT_EQ(setEnabled(dell, false), 0);
    EXPECT_TRUE(calls.waitFor(dell, Flags::disabled));
    EXPECT_EQ(displays->onlineDisplays(), (std::vector{lg, idOf("card1-eDP-1")}));
    EXPECT_FALSE(compositor->head("DP-1").value().enabled);
    const auto kept = compositor->head("HDMI-A-1").value();
    EXPECT_TRUE(kept.enabled);
    EXPECT_EQ(kept.modes.at(kept.current), quadHD);
    // It closes the gap the first one left.
    EXPECT_EQ(std::pair(kept.x, kept.y), std::pair(0, 0));

    ASSERT_EQ(setEnabled(dell, true), 0);
    EXPECT_TRUE(calls.waitFor(dell, Flags::enabled));
    EXPECT_EQ(displays->onlineDisplays(), (std::vector{dell, lg, idOf("card1-eDP-1")}));
    const auto restored = compositor->head("DP-1").value();
    EXPECT_TRUE(restored.enabled);
    // The remembered mode comes back, not fourK, which the head prefers.
    EXPECT_EQ(restored.modes.at(restored.current), quadHD);
    EXPECT_EQ(std::tuple(restored.x, restored.y, restored.transform, restored.scale),
              std::tuple(0, 0, 1, 1.5));
    const auto back = compositor->head("HDMI-A-1").value();
    EXPECT_EQ(std::pair(back.x, back.y), std::pair(1440, 0));
    // Two switches make two configurations: the moves of the other heads travel with the switch
    // that causes them, not in configurations of their own.
    EXPECT_EQ(compositor->appliedConfigurations(), 2);
}

TEST_F(WaylandWlrootsTest, RefusedAndCancelledConfigurationsChangeNothing) {
    const struct {
        TestCompositor::Answer answer;
        CompositorOutputs::Result result;
    } cases[] = {
        {TestCompositor::Answer::failed, CompositorOutputs::Result::failed},
        {TestCompositor::Answer::cancelled, CompositorOutputs::Result::cancelled},
    };
    // Taken once before the loop, so the second case would also show a change left behind by the
    // first.
    const auto online = displays->onlineDisplays();
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.result));
        compositor->answerConfigurationsWith(each.answer);
        // The compositor's answer comes through complete() as the numeric value of the Result.
        EXPECT_EQ(setEnabled(online.front(), false), static_cast<std::int32_t>(each.result));
        EXPECT_EQ(displays->onlineDisplays(), online);
    }
    EXPECT_EQ(compositor->appliedConfigurations(), 0);
    // A head the compositor does not list is refused before it is asked.
    EXPECT_NE(setEnabled(idOf("card3-DP-9"), false), 0);
}

TEST_F(WaylandWlrootsTest, GammaReachesTheCompositorAsTheRandrPathConvertsIt) {
    const DisplayID dell = idOf("card1-DP-1");
    const DisplayID lg = idOf("card1-HDMI-A-1");
    EXPECT_EQ(displays->gammaTableCapacity(dell), 256U);
    EXPECT_EQ(displays->gammaTableCapacity(lg), 1024U);
    // The panel's get_gamma_control answered failed: no gamma.
    EXPECT_EQ(displays->gammaTableCapacity(idOf("card1-eDP-1")), 0U);
    EXPECT_NE(displays->writeGamma(idOf("card1-eDP-1"), {{0.5F}, {0.5F}, {0.5F}}), 0);

    // Until a client sets one, an output shows the identity.
    const auto base = displays->readGamma(dell, 256);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->red.size(), 256U);
    EXPECT_FLOAT_EQ(base->red[255], 1.0F);

    // The dimmer's table for brightness 0.4 and contrast 0.7, written to both
    // outputs: the ramps arrive as gammaRamp makes them for each size.
    const GammaTables dimmed = SoftwareDimmer::dimmed(*base, 0.4, 0.7);
    ASSERT_EQ(displays->writeGamma(dell, dimmed), 0);
    ASSERT_EQ(displays->writeGamma(lg, dimmed), 0);
    // A write that returned 0 may not have been read by the compositor yet. Waiting also
    // guarantees that back() below has an entry.
    ASSERT_TRUE(compositor->waitForGammaWrites("DP-1", 1));
    ASSERT_TRUE(compositor->waitForGammaWrites("HDMI-A-1", 1));
    for (const auto& [name, size] : {std::pair("DP-1", 256), std::pair("HDMI-A-1", 1024)}) {
        SCOPED_TRACE(name);
        const auto written = compositor->gammaWrites(name).back();
        EXPECT_EQ(written[0], gammaRamp(dimmed.red, size));
        EXPECT_EQ(written[1], gammaRamp(dimmed.green, size));
        EXPECT_EQ(written[2], gammaRamp(dimmed.blue, size));
    }

    // Restoring hands the compositor its own ramps back and keeps gamma usable.
    displays->restoreColorSettings();
    ASSERT_EQ(displays->writeGamma(dell, dimmed), 0);
    // The count runs on across the release: the first write came before it, this one is the
    // second.
    ASSERT_TRUE(compositor->waitForGammaWrites("DP-1", 2));
    EXPECT_EQ(compositor->gammaReleases("DP-1"), 1);
}

TEST_F(WaylandWlrootsTest, AFastDragOutrunningTheCompositorLosesNoRampAndNoConnection) {
    const DisplayID dell = idOf("card1-DP-1");
    constexpr std::size_t steps = 3000;
    // While the compositor is not reading, the writes below pile up on the program's side.
    compositor->stallFor(std::chrono::milliseconds(300));
    for (std::size_t step = 0; step < steps; ++step) {
        // Runs from 0.1 at step 0 through 0.55 at step 50 to 0.991 at step 99, then starts over,
        // so neighbouring ramps differ.
        const float gain = 0.1F + 0.9F * static_cast<float>(step % 100) / 100.0F;
        ASSERT_EQ(displays->writeGamma(dell, {{0.0F, gain}, {0.0F, gain}, {0.0F, gain}}), 0);
    }
    // Expects all 3000 ramps, so merging or dropping intermediate ones would fail here.
    EXPECT_TRUE(compositor->waitForGammaWrites("DP-1", steps));
    // A switch needs an answer from the compositor, so success shows that the connection outlived
    // the backlog.
    EXPECT_EQ(setEnabled(dell, false), 0);
}

TEST_F(WaylandWlrootsTest, HeadsPluggedAndUnpluggedReachTheReconfigurationCallback) {
    Reconfigurations calls(*displays);
    // The connector is added before the head is announced, so the head can pair with card1.
    // Without a DRM entry a head gets a card0 ID, as the test with noDrm below shows.
    sysfs.add({"card1-DP-2", lg, "connected", std::nullopt, {}});
    // 4920 is 3000 + 1920, the right edge of the panel.
    compositor->plug({"DP-2", "LG", {fullHD}, 0, true, 0, 4920, 0, 0, 1.0, 256});
    EXPECT_TRUE(calls.waitFor(idOf("card1-DP-2"), Flags::added));
    EXPECT_EQ(displays->onlineDisplays().back(), idOf("card1-DP-2"));

    // Its sysfs entry still says connected; the compositor's word alone takes the display off the
    // list.
    compositor->unplug("HDMI-A-1");
    EXPECT_TRUE(calls.waitFor(idOf("card1-HDMI-A-1"), Flags::removed));
    const auto online = displays->onlineDisplays();
    EXPECT_EQ(std::count(online.begin(), online.end(), idOf("card1-HDMI-A-1")), 0);
}

// An output turned off in an earlier run has no remembered placement: it
// comes on in its preferred mode, to the right of the others.
TEST(WaylandWlroots, AnOutputOffSinceBeforeTheStartComesOnBesideTheOthers) {
    // DP-1 is 1920 / 2.0 = 960 wide in the layout, which is where DP-2 starts. DP-3 is off, with
    // fourK at its preferred index 1 and 0 as its current index.
    const auto compositor = TestCompositor::start({
        {"DP-1", "", {fullHD}, 0, true, 0, 0, 0, 0, 2.0, 0},
        {"DP-2", "", {quadHD}, 0, true, 0, 960, 0, 0, 1.0, 0},
        {"DP-3", "", {fullHD, fourK}, 1, false, 0, 0, 0, 0, 1.0, 0},
    });
    ASSERT_NE(compositor, nullptr);
    const FakeSysfs noDrm;
    const auto displays = openWaylandDisplays(noDrm.drmRoot(), compositor->socket());
    ASSERT_NE(displays, nullptr);
    const DisplayID late = drmDisplayID(*ConnectorName::parse("card0-DP-3"));
    ASSERT_EQ(glowmere::testing::switchOutput(*displays, late, true), 0);
    const auto head = compositor->head("DP-3").value();
    EXPECT_TRUE(head.enabled);
    EXPECT_EQ(head.modes.at(head.current), fourK);
    // DP-2 starts at 960 and is 2560 wide at scale 1.0, so the next free place is x = 3520.
    EXPECT_EQ(std::pair(head.x, head.y), std::pair(960 + 2560, 0));
}

// An unreachable socket gives a null pointer instead of an exception or an empty display list, so
// callers have to test for null.
TEST(WaylandSession, NoCompositorMeansNoWaylandDisplays) {
    EXPECT_EQ(openWaylandDisplays("/nonexistent", "/nonexistent/wayland-0"), nullptr);
}

} // namespace
} // namespace glowmere::linux_backend
