#include "DrmFakeSysfs.h"
#include "linux/KWinHeadless.h"
#include "linux/WaylandTestSupport.h"
#include "platform/linux/wayland/ReconnectingOutputs.h"
#include "platform/linux/wayland/WaylandSession.h"
#include "platform/linux/wayland/kde/KdeOutputs.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::KWinHeadless;
using glowmere::testing::layoutOf;
using glowmere::testing::Reconfigurations;
using glowmere::testing::switchOutput;
namespace Flags = ReconfigurationFlags;

DisplayID idOf(const std::string& connector) {
    return drmDisplayID(*ConnectorName::parse("card0-" + connector));
}

// What KWin reports to a client that connects now: the layout (the first
// in its output order starred), then its output order after a bar, "dark"
// where a place in it belongs to an output that is off.
std::string reported(const KWinHeadless& kwin) {
    const auto outputs = KdeOutputs::open(kwin.socket());
    if (!outputs) {
        return "no KWin";
    }
    const auto heads = outputs->heads();
    std::string text = layoutOf(heads) + " |";
    std::uint32_t last = 0;
    for (const OutputHead& head : heads) {
        last = std::max(last, head.priority);
    }
    for (std::uint32_t place = 1; place <= last; ++place) {
        const auto holder = std::find_if(heads.begin(), heads.end(), [&](const OutputHead& head) {
            return head.priority == place;
        });
        text += ' ' + (holder == heads.end() ? std::string("dark") : holder->connector);
    }
    return text;
}

constexpr const char* allThree =
    "Virtual-0 0,0* Virtual-1 1024,0 Virtual-2 2048,0 | Virtual-0 Virtual-1 Virtual-2";

// Three outputs in a row, first to last in KWin's order: each switch leaves
// the lit ones adjacent, hands the place of an output turned off to the
// next one (so that Plasma's panels leave the dark screen) and gives it
// back when the output returns.
TEST(WaylandKWin, EachSwitchKeepsTheLayoutAdjacentAndTheOutputOrderOnLitOutputs) {
    std::string why;
    const auto kwin = KWinHeadless::start(why, 3);
    if (!kwin) {
        GTEST_SKIP() << "no headless KWin: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays = openWaylandDisplays(noDrm.drmRoot(), kwin->socket());
    ASSERT_NE(displays, nullptr);
    ASSERT_EQ(displays->outputs().family(), "KWin");
    ASSERT_EQ(reported(*kwin), allThree);

    const struct {
        const char* connector;
        bool enabled;
        const char* reported;
    } steps[] = {
        {"Virtual-0", false, "Virtual-1 0,0* Virtual-2 1024,0 | Virtual-1 Virtual-2"},
        {"Virtual-0", true, allThree},
        {"Virtual-1", false, "Virtual-0 0,0* Virtual-2 1024,0 | Virtual-0 Virtual-2"},
        {"Virtual-1", true, allThree},
        {"Virtual-0", false, "Virtual-1 0,0* Virtual-2 1024,0 | Virtual-1 Virtual-2"},
        {"Virtual-2", false, "Virtual-1 0,0* | Virtual-1"},
        {"Virtual-0", true, "Virtual-0 0,0* Virtual-1 1024,0 | Virtual-0 Virtual-1"},
        {"Virtual-2", true, allThree},
        {"Virtual-2", false, "Virtual-0 0,0* Virtual-1 1024,0 | Virtual-0 Virtual-1"},
        {"Virtual-0", false, "Virtual-1 0,0* | Virtual-1"},
        {"Virtual-2", true, "Virtual-1 0,0* Virtual-2 1024,0 | Virtual-1 Virtual-2"},
        {"Virtual-0", true, allThree},
    };
    Reconfigurations calls(*displays);
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.connector) + (step.enabled ? " on" : " off"));
        const DisplayID id = idOf(step.connector);
        ASSERT_EQ(switchOutput(*displays, id, step.enabled), 0);
        EXPECT_TRUE(calls.waitFor(id, step.enabled ? Flags::enabled : Flags::disabled));
        EXPECT_EQ(reported(*kwin), step.reported);
        // The program reads the same from its own connection.
        EXPECT_EQ(layoutOf(displays->outputs().heads()),
                  std::string(step.reported).substr(0, std::string(step.reported).find(" |")));
    }
    // The last lit output stays on.
    ASSERT_EQ(switchOutput(*displays, idOf("Virtual-0"), false), 0);
    ASSERT_EQ(switchOutput(*displays, idOf("Virtual-1"), false), 0);
    EXPECT_NE(switchOutput(*displays, idOf("Virtual-2"), false), 0);
    EXPECT_EQ(reported(*kwin), "Virtual-2 0,0* | Virtual-2");
}

// Waits up to 15 seconds for the heads to read so.
bool waitForLayout(const CompositorOutputs& outputs, const std::string& layout) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (layoutOf(outputs.heads()) != layout) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// KWin killed between two switches and started again, with every output
// lit: the program reaches the new KWin and makes the next switch from what
// it reports; a switch made from the old KWin's state is not sent.
TEST(WaylandKWin, ARestartedKWinIsReachedAgainAndTheNextSwitchIsMadeFromItsState) {
    std::string why;
    const auto kwin = KWinHeadless::start(why, 3);
    if (!kwin) {
        GTEST_SKIP() << "no headless KWin: " << why;
    }
    const glowmere::testing::FakeSysfs noDrm;
    const auto displays = openWaylandDisplays(noDrm.drmRoot(), kwin->socket());
    ASSERT_NE(displays, nullptr);
    ReconnectingOutputs own(KdeOutputs::open(kwin->socket()),
                            [&] { return KdeOutputs::open(kwin->socket()); });
    ASSERT_EQ(switchOutput(*displays, idOf("Virtual-0"), false), 0);
    ASSERT_EQ(reported(*kwin), "Virtual-1 0,0* Virtual-2 1024,0 | Virtual-1 Virtual-2");
    ASSERT_TRUE(waitForLayout(own, "Virtual-1 0,0* Virtual-2 1024,0"));
    const auto before = own.state();

    ASSERT_TRUE(kwin->restart(why)) << why;
    ASSERT_EQ(reported(*kwin), allThree);
    const std::string allLit = "Virtual-0 0,0* Virtual-1 1024,0 Virtual-2 2048,0";
    ASSERT_TRUE(waitForLayout(displays->outputs(), allLit));
    ASSERT_TRUE(waitForLayout(own, allLit));
    EXPECT_EQ(own.connections(), 2U);
    const OutputSwitch middleOff{"Virtual-1", false, std::nullopt, std::nullopt, false, 0};
    EXPECT_EQ(own.apply({middleOff}, before.generation), CompositorOutputs::Result::cancelled);
    EXPECT_EQ(reported(*kwin), allThree);

    ASSERT_EQ(switchOutput(*displays, idOf("Virtual-1"), false), 0);
    EXPECT_EQ(reported(*kwin), "Virtual-0 0,0* Virtual-2 1024,0 | Virtual-0 Virtual-2");
}

} // namespace
} // namespace glowmere::linux_backend
