#include "DrmFakeSysfs.h"
#include "linux/MutterHeadless.h"
#include "linux/WaylandTestSupport.h"
#include "platform/linux/wayland/WaylandSession.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::MutterHeadless;
using glowmere::testing::Reconfigurations;
using glowmere::testing::switchOutput;
namespace Flags = ReconfigurationFlags;

DisplayID idOf(const std::string& connector) {
    return drmDisplayID(*ConnectorName::parse("card0-" + connector));
}

OutputHead headNamed(const WaylandDisplays& displays, const std::string& connector) {
    for (const OutputHead& head : displays.outputs().heads()) {
        if (head.connector == connector) {
            return head;
        }
    }
    ADD_FAILURE() << connector << " is gone";
    return {};
}

// One Mutter for every check, so the program starts it once.
TEST(WaylandMutter, HeadlessMutterListsSwitchesAndReportsItsMonitors) {
    std::string why;
    const auto mutter = MutterHeadless::start(why);
    if (!mutter) {
        GTEST_SKIP() << "no headless Mutter: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays =
        openWaylandDisplays(noDrm.drmRoot(), mutter->waylandSocket(), mutter->busAddress());
    ASSERT_NE(displays, nullptr);
    EXPECT_EQ(displays->outputs().family(), "Mutter");

    // The online list: both virtual monitors, paired by connector name.
    const DisplayID small = idOf("Meta-0");
    const DisplayID large = idOf("Meta-1");
    auto online = displays->onlineDisplays();
    std::sort(online.begin(), online.end());
    auto expected = std::vector{small, large};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(online, expected);
    EXPECT_EQ(displays->displayName(small), "MetaVendor");
    EXPECT_FALSE(displays->isBuiltin(small));
    const auto largeBefore = headNamed(*displays, "Meta-1").placement;
    const auto smallBefore = headNamed(*displays, "Meta-0").placement;
    ASSERT_TRUE(largeBefore && smallBefore);
    EXPECT_EQ(smallBefore->mode, (OutputMode{1280, 720, 60000}));

    // Off and on again with ApplyMonitorsConfig "temporary"; MonitorsChanged
    // brings the reconfigurations; the other monitor keeps its place.
    Reconfigurations calls(*displays);
    ASSERT_EQ(switchOutput(*displays, small, false), 0);
    EXPECT_TRUE(calls.waitFor(small, Flags::disabled));
    EXPECT_EQ(displays->onlineDisplays(), std::vector{large});
    EXPECT_EQ(headNamed(*displays, "Meta-1").placement, largeBefore);

    ASSERT_EQ(switchOutput(*displays, small, true), 0);
    EXPECT_TRUE(calls.waitFor(small, Flags::enabled));
    EXPECT_EQ(displays->onlineDisplays().size(), 2U);
    EXPECT_EQ(headNamed(*displays, "Meta-0").placement, smallBefore);
    EXPECT_EQ(headNamed(*displays, "Meta-1").placement, largeBefore);
    // Nothing of it was stored as the user's layout.
    EXPECT_FALSE(std::filesystem::exists(mutter->home() / ".config" / "monitors.xml"));

    // The monitor at 0,0 too: the other moves there meanwhile (Mutter wants
    // the layout to start at 0,0) and back afterwards.
    ASSERT_EQ(switchOutput(*displays, large, false), 0);
    EXPECT_TRUE(calls.waitFor(large, Flags::disabled));
    EXPECT_EQ(displays->onlineDisplays(), std::vector{small});
    ASSERT_EQ(switchOutput(*displays, large, true), 0);
    EXPECT_TRUE(calls.waitFor(large, Flags::enabled));
    EXPECT_EQ(headNamed(*displays, "Meta-0").placement, smallBefore);
    EXPECT_EQ(headNamed(*displays, "Meta-1").placement, largeBefore);

    // Virtual monitors have no CRTC, so Mutter's gamma calls reach none.
    EXPECT_EQ(displays->gammaTableCapacity(small), 0U);
    EXPECT_NE(displays->writeGamma(small, {{0.5F}, {0.5F}, {0.5F}}), 0);
    displays->restoreColorSettings();
}

} // namespace
} // namespace glowmere::linux_backend
