// Google Test first: Xlib's macros (None, Bool, Status) would clash with it.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "linux/RandrXvfb.h"
#include "manager/DisplayManager.h"
#include "manager/IdleDimming.h"
#include "model/IdleSettings.h"
#include "platform/linux/x11/X11Handles.h"
#include "platform/linux/x11/X11IdleTime.h"
#include "support/ManagerFixture.h"

#include <X11/extensions/XTest.h>
#include <chrono>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using namespace std::chrono_literals;

// A lab monitor dimmed by the idle time of a private X server, whose
// IDLETIME counter XTest's pointer motion sets back.
class X11IdleTimeTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        std::string why;
        server = testing::XvfbServer::start(why);
        if (!server) {
            GTEST_SKIP() << "Xvfb could not start: " << why;
        }
        control = openX11Display(server->name());
        ASSERT_TRUE(control);
        idle = X11IdleTime::open(server->name());
        if (!idle) {
            GTEST_SKIP() << "the X server has no IDLETIME counter";
        }
    }
    void TearDown() override {
        if (manager) {
            manager->stop();
            manager = nullptr;
        }
        if (lab) {
            lab->useIdleMonitor(nullptr);
            lab->install();
        }
        idle = nullptr;
    }

    // Runs the loop until the condition holds, letting the watch's thread post.
    void moveThePointer() {
        XTestFakeMotionEvent(control.get(), -1, 10 + moves++, 10, 0);
        XSync(control.get(), False);
    }

    std::unique_ptr<testing::XvfbServer> server;
    X11Display control;
    std::shared_ptr<X11IdleTime> idle;
    int moves = 0;
};

TEST_F(X11IdleTimeTest, TheAlarmsSayIdleAfterTheTimeAndActiveAtTheFirstInput) {
    std::atomic<int> idleCalls{0};
    std::atomic<int> activeCalls{0};
    moveThePointer();
    const Subscription watching =
        idle->watch(300ms, [&](bool isIdle) { ++(isIdle ? idleCalls : activeCalls); });
    EXPECT_TRUE(eventually([&] { return idleCalls == 1; }));
    EXPECT_EQ(activeCalls, 0);

    moveThePointer();
    EXPECT_TRUE(eventually([&] { return activeCalls == 1; }));
    EXPECT_TRUE(eventually([&] { return idleCalls == 2; })) << "idle again after the input";
}

TEST_F(X11IdleTimeTest, TheManagerDimsWhileTheServerIsIdleAndRestoresAtInput) {
    useDisplays({testing::basicMonitor()}, false);
    lab->useIdleMonitor(idle);
    lab->install();
    startManager();
    moveThePointer();
    // A minute is the setting's least; the watch here is given less.
    IdleDimming& dimming = manager->idleDimming();
    const Subscription watching = idle->watch(300ms, [&](bool isIdle) {
        loop.post([&dimming, isIdle] { dimming.idleChanged(isIdle); });
    });
    dimming.minutes = 60;
    const auto brightness = [this] {
        manager->externals.get()[0]->worker->waitIdle();
        return lab->monitor(0).feature(0x10)->current;
    };

    ASSERT_TRUE(eventually([&] { return dimming.isDimmed.get(); }));
    EXPECT_EQ(brightness(), 15);
    moveThePointer();
    ASSERT_TRUE(eventually([&] { return !dimming.isDimmed.get(); }));
    EXPECT_EQ(brightness(), 50);
}

} // namespace
} // namespace glowmere::linux_backend
