#include "DrmFakeSysfs.h"
#include "linux/SwayHeadless.h"
#include "linux/WaylandTestSupport.h"
#include "platform/linux/wayland/WaylandSession.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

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

// Sway killed and started again on the same socket: the program sees the
// hang-up, reaches the new Sway (with one output where the old one had two)
// and reads its heads anew; its next configuration goes to the new Sway.
TEST(WaylandSway, ARestartedSwayIsReachedAgainAndReadAnew) {
    std::string why;
    const auto sway = SwayHeadless::start(why);
    if (!sway) {
        GTEST_SKIP() << "no headless Sway: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays = openWaylandDisplays(noDrm.drmRoot(), sway->socket());
    ASSERT_NE(displays, nullptr);
    Reconfigurations calls(*displays);
    ASSERT_TRUE(sway->message({"create_output"}));
    ASSERT_TRUE(calls.waitFor(idOf("HEADLESS-2"), Flags::added));
    const auto before = displays->outputs().state();

    ASSERT_TRUE(sway->restart(why)) << why;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (connectors(*displays) != std::vector<std::string>{"HEADLESS-1"} &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(connectors(*displays), std::vector<std::string>{"HEADLESS-1"});
    EXPECT_TRUE(calls.waitFor(idOf("HEADLESS-2"), Flags::removed));
    EXPECT_NE(displays->outputs().state().generation, before.generation);
    // Headless Sway 1.7 refuses it, but it answers.
    EXPECT_NE(glowmere::testing::switchOutput(*displays, idOf("HEADLESS-1"), false),
              static_cast<std::int32_t>(CompositorOutputs::Result::noAnswer));
}

} // namespace
} // namespace glowmere::linux_backend
