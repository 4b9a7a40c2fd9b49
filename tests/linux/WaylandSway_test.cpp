#include "DrmFakeSysfs.h"
#include "linux/SwayHeadless.h"
#include "linux/WaylandTestSupport.h"
#include "platform/linux/wayland/WaylandSession.h"

#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::Reconfigurations;
using glowmere::testing::SwayHeadless;
namespace Flags = ReconfigurationFlags;

DisplayID idOf(const std::string& connector) {
    return drmDisplayID(*ConnectorName::parse("card0-" + connector));
}

std::vector<std::string> connectors(const WaylandDisplays& displays) {
    std::vector<std::string> names;
    for (const OutputHead& head : displays.outputs().heads()) {
        names.push_back(head.connector);
    }
    return names;
}

// One Sway for every check, so the program starts it once. Sway 1.7's
// headless heads list a mode without a size, report themselves disabled and
// refuse configurations, and its swaymsg cannot unplug an output; the
// configuration paths and unplugging are the test compositor's to show.
TEST(WaylandSway, HeadlessSwayIsRecognisedAndItsHeadsAppear) {
    std::string why;
    const auto sway = SwayHeadless::start(why);
    if (!sway) {
        GTEST_SKIP() << "no headless Sway: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays = openWaylandDisplays(noDrm.drmRoot(), sway->socket());
    ASSERT_NE(displays, nullptr);
    EXPECT_EQ(displays->outputs().family(), "wlroots");
    EXPECT_EQ(connectors(*displays), std::vector<std::string>{"HEADLESS-1"});

    Reconfigurations calls(*displays);
    ASSERT_TRUE(sway->message({"create_output"}));
    EXPECT_TRUE(calls.waitFor(idOf("HEADLESS-2"), Flags::added));
    EXPECT_EQ(connectors(*displays), (std::vector<std::string>{"HEADLESS-1", "HEADLESS-2"}));
    EXPECT_EQ(displays->displayName(idOf("HEADLESS-2")), "Headless output 2");

    // A headless output has no gamma: its control answers failed.
    EXPECT_EQ(displays->gammaTableCapacity(idOf("HEADLESS-1")), 0U);
    EXPECT_NE(displays->writeGamma(idOf("HEADLESS-1"), {{0.5F}, {0.5F}, {0.5F}}), 0);
}

} // namespace
} // namespace glowmere::linux_backend
