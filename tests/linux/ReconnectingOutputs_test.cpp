/*
 * Checks that outputs reached through a Wayland compositor survive the loss of its output
 * management. A test compositor withdraws and offers that interface on demand, while
 * ReconnectingOutputs notices the loss and connects again by itself. The test therefore polls for
 * each change of state before it goes on. Each state carries a generation, which ties a switch to
 * the connection it was planned from.
 */
#include "linux/TestCompositor.h"
#include "platform/linux/wayland/ReconnectingOutputs.h"
#include "platform/linux/wayland/kde/KdeOutputs.h"
#include "platform/linux/wayland/wlroots/WlrOutputs.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::TestCompositor;
using std::chrono::milliseconds;

TEST(ReconnectDelay, DoublesFromATenthOfASecondUpToTheBound) {
    const struct {
        unsigned failures;
        milliseconds delay;
    } cases[] = {
        {0, milliseconds(100)}, {1, milliseconds(200)},
        {2, milliseconds(400)}, {5, milliseconds(3200)},
        {6, reconnectBound},    {7, reconnectBound},
        {64, reconnectBound},   {4'000'000'000U, reconnectBound},
    };
    // The largest counts make sure that the doubling cannot overflow into a short delay.
    for (const auto& each : cases) {
        EXPECT_EQ(reconnectDelay(each.failures), each.delay) << each.failures << " failures";
    }
}

// Waits up to 15 seconds for the condition.
bool eventually(const std::function<bool()>& condition) {
    // The steady clock keeps the limit right if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

// The compositor withdraws its output management (wlroots first says the
// manager is finished) and offers it again later: meanwhile switches get no
// answer; then the outputs are reached anew, and only switches made from the
// new connection's state are sent.
TEST(ReconnectingOutputs, AWithdrawnOutputManagementIsReachedAgainWhenItReturns) {
    const OutputMode fullHD{1920, 1080, 60000};
    for (const auto family : {TestCompositor::Family::wlroots, TestCompositor::Family::kde}) {
        SCOPED_TRACE(family == TestCompositor::Family::kde ? "KWin" : "wlroots");
        const auto compositor = TestCompositor::start(
            {
                {"DP-1", "one", {fullHD}, 0, true, 0, 0, 0, 0, 1.0, 0},
                {"DP-2", "two", {fullHD}, 0, true, 0, 1920, 0, 0, 1.0, 0},
            },
            family);
        ASSERT_NE(compositor, nullptr);
        const std::string socket = compositor->socket();
        // Captures by value, because ReconnectingOutputs keeps the function and calls it again
        // later to reconnect.
        const auto open = [family, socket]() -> std::unique_ptr<CompositorOutputs> {
            if (family == TestCompositor::Family::kde) {
                return KdeOutputs::open(socket);
            }
            return WlrOutputs::open(socket);
        };
        ReconnectingOutputs outputs(open(), open);
        const auto before = outputs.state();
        ASSERT_EQ(before.heads.size(), 2U);
        const OutputSwitch off{"DP-1", false, std::nullopt, std::nullopt, false, 0};

        compositor->withdrawManagement();
        ASSERT_TRUE(eventually([&] { return !outputs.connected(); }));
        // The generation is read just now, so the refusal comes from the lost connection and not
        // from an outdated state.
        EXPECT_EQ(outputs.apply({off}, outputs.state().generation),
                  CompositorOutputs::Result::noAnswer);
        // The outputs last read stay meanwhile.
        EXPECT_EQ(outputs.heads(), before.heads);

        compositor->offerManagement();
        ASSERT_TRUE(eventually([&] { return outputs.connected(); }));
        EXPECT_EQ(outputs.connections(), 2U);
        // This generation dates from the first connection, so the switch is cancelled. The
        // compositor's count of 0 proves that it was not sent.
        EXPECT_EQ(outputs.apply({off}, before.generation), CompositorOutputs::Result::cancelled);
        EXPECT_EQ(compositor->appliedConfigurations(), 0);
        // The same switch goes through once it names the current generation, and reaches the
        // compositor exactly once.
        EXPECT_EQ(outputs.apply({off}, outputs.state().generation),
                  CompositorOutputs::Result::applied);
        EXPECT_EQ(compositor->appliedConfigurations(), 1);
    }
}

} // namespace
} // namespace glowmere::linux_backend
