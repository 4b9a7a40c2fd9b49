/*
 * Checks that displays opened over the KDE output protocol can be switched off and on, refused and
 * unplugged. The fixture puts two connectors in a fake sysfs and starts a compositor with heads of
 * the same names, which openWaylandDisplays pairs into display IDs. The tests then act on one end,
 * wait for the reconfiguration call and compare the program's online list with the heads the
 * compositor holds.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "linux/TestCompositor.h"
#include "linux/WaylandTestSupport.h"
#include "platform/linux/wayland/WaylandSession.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::FakeSysfs;
using glowmere::testing::Reconfigurations;
using glowmere::testing::switchOutput;
using glowmere::testing::TestCompositor;
using namespace glowmere::testing::edid;
namespace Flags = ReconfigurationFlags;

DisplayID idOf(const char* sysfsName) {
    return drmDisplayID(*ConnectorName::parse(sysfsName));
}

const OutputMode quadHD{2560, 1440, 59951};
const OutputMode fourK{3840, 2160, 60000};

// KWin's protocols, spoken by the test compositor: no KWin runs here.
class WaylandKdeTest : public ::testing::Test {
protected:
    void SetUp() override {
        sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
        sysfs.add({"card0-DP-2", lg, "connected", std::nullopt, {"i2c-8"}});
        // After the modes come the preferred index, the lit flag, the current index, x, y,
        // transform, scale and gamma size: DP-1 prefers fourK but runs quadHD.
        compositor = TestCompositor::start(
            {
                {"DP-1", "DELL U2720Q", {fourK, quadHD}, 0, true, 1, 0, 0, 3, 1.25, 0},
                {"DP-2", "LG HDR 4K", {quadHD}, 0, true, 0, 2048, 0, 0, 1.0, 0},
            },
            TestCompositor::Family::kde);
        ASSERT_NE(compositor, nullptr);
        displays = openWaylandDisplays(sysfs.drmRoot(), compositor->socket());
        ASSERT_NE(displays, nullptr);
    }

    FakeSysfs sysfs;
    std::unique_ptr<TestCompositor> compositor;
    std::shared_ptr<WaylandDisplays> displays;
};

TEST_F(WaylandKdeTest, DevicesAreSwitchedOffAndOnAgainWithoutGamma) {
    EXPECT_EQ(displays->outputs().family(), "KWin");
    // These IDs hide the EDID samples of the same names, which SetUp uses.
    const DisplayID dell = idOf("card0-DP-1");
    const DisplayID lg = idOf("card0-DP-2");
    EXPECT_EQ(displays->onlineDisplays(), (std::vector{dell, lg}));
    EXPECT_EQ(displays->gammaTableCapacity(dell), 0U);

    Reconfigurations calls(*displays);
    ASSERT_EQ(switchOutput(*displays, dell, false), 0);
    EXPECT_TRUE(calls.waitFor(dell, Flags::disabled));
    EXPECT_EQ(displays->onlineDisplays(), std::vector{lg});
    // The other closes the gap the first one left.
    EXPECT_EQ(compositor->head("DP-2").value().x, 0);

    ASSERT_EQ(switchOutput(*displays, dell, true), 0);
    EXPECT_TRUE(calls.waitFor(dell, Flags::enabled));
    // quadHD is not the preferred mode, so finding it here shows that the mode in use before the
    // switch was remembered.
    const auto restored = compositor->head("DP-1").value();
    EXPECT_EQ(restored.modes.at(restored.current), quadHD);
    EXPECT_EQ(std::tuple(restored.x, restored.y, restored.transform, restored.scale),
              std::tuple(0, 0, 3, 1.25));
    EXPECT_EQ(compositor->head("DP-2").value().x, 2048);

    // The refusal has to come back as the switch's own result, and the display must stay online.
    compositor->answerConfigurationsWith(TestCompositor::Answer::failed);
    EXPECT_EQ(switchOutput(*displays, dell, false),
              static_cast<std::int32_t>(CompositorOutputs::Result::failed));
    EXPECT_EQ(displays->onlineDisplays(), (std::vector{dell, lg}));
}

TEST_F(WaylandKdeTest, DevicesPluggedAndUnpluggedReachTheReconfigurationCallback) {
    Reconfigurations calls(*displays);
    // The sysfs entry stays in place, so the removal can only be learnt from the compositor.
    compositor->unplug("DP-2");
    EXPECT_TRUE(calls.waitFor(idOf("card0-DP-2"), Flags::removed));
    EXPECT_EQ(displays->onlineDisplays(), std::vector{idOf("card0-DP-1")});
}

} // namespace
} // namespace glowmere::linux_backend
