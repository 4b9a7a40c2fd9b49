/*
 * Checks the generation guard on CompositorOutputs::apply, with one test body for the wlroots and
 * the KDE backend. state() hands out a generation that apply() takes back with the switches; after
 * an announced change the old one is answered with cancelled, and a caller has to read the state
 * again.
 */
#include "linux/TestCompositor.h"
#include "platform/linux/wayland/kde/KdeOutputs.h"
#include "platform/linux/wayland/wlroots/WlrOutputs.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::TestCompositor;

const OutputMode fullHD{1920, 1080, 60000};

std::unique_ptr<CompositorOutputs> openFamily(TestCompositor::Family family,
                                              const std::string& socket) {
    if (family == TestCompositor::Family::kde) {
        return KdeOutputs::open(socket);
    }
    return WlrOutputs::open(socket);
}

// A head plugged between reading the state and applying switches made from
// it: the switches are not sent (they would leave the new head out of the
// layout); made from the state read afterwards, they are.
TEST(WaylandStaleState, SwitchesMadeBeforeTheLastAnnouncedChangeAreNotSent) {
    for (const auto family : {TestCompositor::Family::wlroots, TestCompositor::Family::kde}) {
        SCOPED_TRACE(family == TestCompositor::Family::kde ? "KWin" : "wlroots");
        const auto compositor = TestCompositor::start(
            {
                {"DP-1", "one", {fullHD}, 0, true, 0, 0, 0, 0, 1.0, 0},
                {"DP-2", "two", {fullHD}, 0, true, 0, 1920, 0, 0, 1.0, 0},
            },
            family);
        ASSERT_NE(compositor, nullptr);
        const auto outputs = openFamily(family, compositor->socket());
        ASSERT_NE(outputs, nullptr);
        const auto before = outputs->state();

        // 3840 is 2 x 1920, the right edge of the two heads already there.
        compositor->plug({"DP-3", "three", {fullHD}, 0, true, 0, 3840, 0, 0, 1.0, 0});
        // The backend learns of the plug asynchronously, so the loop polls for it; the size check
        // below turns a timeout into a failure.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (outputs->heads().size() != 3 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(outputs->heads().size(), 3U);

        const OutputSwitch off{"DP-1", false, std::nullopt, std::nullopt, false, 0};
        EXPECT_EQ(outputs->apply({off}, before.generation), CompositorOutputs::Result::cancelled);
        EXPECT_EQ(compositor->appliedConfigurations(), 0);
        // The generation is read again after the third head was seen, so the same switch now goes
        // through and the count rises from 0 to 1.
        EXPECT_EQ(outputs->apply({off}, outputs->state().generation),
                  CompositorOutputs::Result::applied);
        EXPECT_EQ(compositor->appliedConfigurations(), 1);
    }
}

} // namespace
} // namespace glowmere::linux_backend
