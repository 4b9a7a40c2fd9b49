#include "DrmFakeSysfs.h"
#include "linux/MutterHeadless.h"
#include "linux/WaylandTestSupport.h"
#include "platform/linux/wayland/WaylandSession.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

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

std::string layoutOf(const WaylandDisplays& displays) {
    return glowmere::testing::layoutOf(displays.outputs().heads());
}

// Three monitors in a row: each switch sequence leaves the layout Mutter
// reports adjacent, without overlap, and the primary role where it was.
TEST(WaylandMutter, ThreeMonitorsStayAdjacentThroughEverySwitch) {
    std::string why;
    const auto mutter = MutterHeadless::start(why, {"1280x720", "1920x1080", "1600x900"});
    if (!mutter) {
        GTEST_SKIP() << "no headless Mutter: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays =
        openWaylandDisplays(noDrm.drmRoot(), mutter->waylandSocket(), mutter->busAddress());
    ASSERT_NE(displays, nullptr);
    const std::string start = layoutOf(*displays);
    // Mutter puts the largest first and makes it primary: left Meta-1, middle
    // Meta-0, right Meta-2. Turning the left one off and on is the primary's.
    ASSERT_EQ(start, "Meta-1 0,0* Meta-0 1920,0 Meta-2 3200,0");

    const struct {
        const char* connector;
        bool enabled;
        const char* layout;
    } steps[] = {
        {"Meta-0", false, "Meta-1 0,0* Meta-2 1920,0"},
        {"Meta-0", true, "Meta-1 0,0* Meta-0 1920,0 Meta-2 3200,0"},
        {"Meta-1", false, "Meta-0 0,0* Meta-2 1280,0"},
        {"Meta-2", false, "Meta-0 0,0*"},
        {"Meta-1", true, "Meta-1 0,0* Meta-0 1920,0"},
        {"Meta-2", true, "Meta-1 0,0* Meta-0 1920,0 Meta-2 3200,0"},
    };
    Reconfigurations calls(*displays);
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.connector) + (step.enabled ? " on" : " off"));
        const DisplayID id = idOf(step.connector);
        ASSERT_EQ(switchOutput(*displays, id, step.enabled), 0);
        EXPECT_TRUE(calls.waitFor(id, step.enabled ? Flags::enabled : Flags::disabled));
        EXPECT_EQ(layoutOf(*displays), step.layout);
    }
}

// A new Mutter (a crash, gnome-shell --replace) with a third monitor: the
// program reads its state again, and its next switch keeps the new monitor.
TEST(WaylandMutter, ARestartedMutterIsReadAgainBeforeTheNextSwitch) {
    std::string why;
    const auto mutter = MutterHeadless::start(why);
    if (!mutter) {
        GTEST_SKIP() << "no headless Mutter: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays =
        openWaylandDisplays(noDrm.drmRoot(), mutter->waylandSocket(), mutter->busAddress());
    ASSERT_NE(displays, nullptr);
    ASSERT_EQ(displays->outputs().heads().size(), 2U);

    ASSERT_TRUE(mutter->restartMutter({"1280x720", "1920x1080", "1600x900"}, why)) << why;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (displays->outputs().heads().size() != 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(displays->outputs().heads().size(), 3U);

    Reconfigurations calls(*displays);
    const DisplayID middle = idOf("Meta-0");
    ASSERT_EQ(switchOutput(*displays, middle, false), 0);
    EXPECT_TRUE(calls.waitFor(middle, Flags::disabled));
    EXPECT_EQ(layoutOf(*displays), "Meta-1 0,0* Meta-2 1920,0");
}

} // namespace
} // namespace glowmere::linux_backend
