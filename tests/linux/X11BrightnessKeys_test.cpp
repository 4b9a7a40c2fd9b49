// Google Test first: Xlib's macros (None, Bool, Status) would clash with it.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "linux/RandrXvfb.h"
#include "manager/BrightnessKeys.h"
#include "manager/DisplayManager.h"
#include "platform/linux/x11/X11BrightnessKeys.h"
#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/linux/x11/X11Handles.h"
#include "support/ManagerFixture.h"

#include <X11/XF86keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using Key = BrightnessKeySource::Key;

// Two lab monitors side by side on a private X server's 3840x1440 screen,
// the keys taken from that server and pressed through XTest, as a keyboard
// would.
class X11BrightnessKeysTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        std::string why;
        server = testing::XvfbServer::start(why, "3840x1440");
        if (!server) {
            GTEST_SKIP() << "Xvfb could not start: " << why;
        }
        control = openX11Display(server->name());
        ASSERT_TRUE(control);
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        if (XTestQueryExtension(control.get(), &event, &error, &major, &minor) == 0) {
            GTEST_SKIP() << "the X server has no XTest";
        }
        brighter = XKeysymToKeycode(control.get(), XF86XK_MonBrightnessUp);
        dimmer = XKeysymToKeycode(control.get(), XF86XK_MonBrightnessDown);
        ASSERT_NE(brighter, 0);
        ASSERT_NE(dimmer, 0);
        keys = X11BrightnessKeys::open(server->name());
        ASSERT_TRUE(keys);

        sim::MonitorSpec left = testing::basicMonitor();
        left.name = "Left";
        left.bounds = DisplayBounds{0, 0, 1920, 1080};
        sim::MonitorSpec right = testing::basicMonitor();
        right.name = "Right";
        right.bounds = DisplayBounds{1920, 0, 1920, 1440};
        useDisplays({left, right}, false);
        lab->useBrightnessKeys(keys);
        lab->install();
        // Without a built-in panel the keys would be taken at the start;
        // each test takes them itself.
        Store::setBrightnessKeys(*lab->services().defaults, Store::BrightnessKeys::off);
        startManager();
    }

    // Every connection to the server goes before it does: Xlib ends the
    // process when a connection's server has gone.
    void TearDown() override {
        if (manager) {
            manager->stop();
            manager = nullptr;
        }
        if (lab) {
            lab->useBrightnessKeys(nullptr);
            lab->install();
        }
        keys = nullptr;
    }

    void movePointer(int x, int y) {
        XTestFakeMotionEvent(control.get(), -1, x, y, 0);
        XSync(control.get(), False);
    }

    void type(KeyCode key, bool shifted) {
        const KeyCode shift = XKeysymToKeycode(control.get(), XK_Shift_L);
        if (shifted) {
            XTestFakeKeyEvent(control.get(), shift, True, 0);
        }
        XTestFakeKeyEvent(control.get(), key, True, 0);
        XTestFakeKeyEvent(control.get(), key, False, 0);
        if (shifted) {
            XTestFakeKeyEvent(control.get(), shift, False, 0);
        }
        XSync(control.get(), False);
    }

    void toggleNumLock() {
        const KeyCode numLock = XKeysymToKeycode(control.get(), XK_Num_Lock);
        XTestFakeKeyEvent(control.get(), numLock, True, 0);
        XTestFakeKeyEvent(control.get(), numLock, False, 0);
        XSync(control.get(), False);
    }

    // Waits for the press to reach the main loop (the keys' thread posts it),
    // then runs it and lets the monitors take their writes. A press that is
    // not to arrive is given a fifth of a second.
    bool stepArrives(int patience = 500) {
        for (int tries = 0; tries < patience && loop.pendingJobs() == 0; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (loop.pendingJobs() == 0) {
            return false;
        }
        loop.runAll();
        for (const auto& display : manager->externals.get()) {
            display->worker->waitIdle();
        }
        return true;
    }

    std::pair<int, int> levels() {
        return {lab->monitor(0).feature(0x10)->current, lab->monitor(1).feature(0x10)->current};
    }

    std::unique_ptr<testing::XvfbServer> server;
    X11Display control;
    KeyCode brighter = 0;
    KeyCode dimmer = 0;
    std::shared_ptr<X11BrightnessKeys> keys;
};

TEST_F(X11BrightnessKeysTest, EachKeyStepsTheDisplayUnderThePointerAndShiftStepsFinely) {
    manager->brightnessKeys().setting = Store::BrightnessKeys::pointer;
    ASSERT_EQ(manager->brightnessKeys().state.get(), BrightnessKeys::State::taken);
    struct Case {
        int x;
        int y;
        bool up;
        bool shifted;
        std::pair<int, int> levels;
    };
    const Case cases[] = {
        {100, 100, true, false, {55, 50}},  {100, 100, true, true, {56, 50}},
        {100, 100, false, true, {55, 50}},  {2500, 1300, false, false, {55, 45}},
        {2500, 1300, true, true, {55, 46}}, {1919, 0, false, false, {50, 46}},
    };
    for (const Case& c : cases) {
        movePointer(c.x, c.y);
        type(c.up ? brighter : dimmer, c.shifted);
        ASSERT_TRUE(stepArrives()) << c.x << "," << c.y;
        EXPECT_EQ(levels(), c.levels)
            << c.x << "," << c.y << (c.up ? " up" : " down") << (c.shifted ? " with Shift" : "");
    }

    // Num Lock on changes the key's modifiers; the grab covers them.
    toggleNumLock();
    type(brighter, false);
    EXPECT_TRUE(stepArrives());
    toggleNumLock();
    EXPECT_EQ(levels(), (std::pair<int, int>{55, 46}));
}

TEST_F(X11BrightnessKeysTest, AllStepsEveryDisplayWhereverThePointerIs) {
    manager->brightnessKeys().setting = Store::BrightnessKeys::all;
    movePointer(3000, 1400);
    type(dimmer, false);
    ASSERT_TRUE(stepArrives());
    type(brighter, true);
    ASSERT_TRUE(stepArrives());
    EXPECT_EQ(levels(), (std::pair<int, int>{46, 46}));

    // Given back: the next press reaches nobody here.
    manager->brightnessKeys().setting = Store::BrightnessKeys::off;
    type(brighter, false);
    EXPECT_FALSE(stepArrives(20));
}

TEST_F(X11BrightnessKeysTest, KeysAnotherClientHoldsAreLeftToItAndSaidOnce) {
    const Window root = DefaultRootWindow(control.get());
    XGrabKey(control.get(), brighter, 0, root, False, GrabModeAsync, GrabModeAsync);
    XSync(control.get(), False);

    manager->brightnessKeys().setting = Store::BrightnessKeys::pointer;
    EXPECT_EQ(manager->brightnessKeys().state.get(), BrightnessKeys::State::heldElsewhere);
    // Nothing of ours stays grabbed: the other key is free for anyone.
    const X11Display other = openX11Display(server->name());
    {
        X11ErrorTrap trap(other.get());
        XGrabKey(other.get(), dimmer, 0, DefaultRootWindow(other.get()), False, GrabModeAsync,
                 GrabModeAsync);
        EXPECT_EQ(trap.sync(), std::nullopt);
    }
    movePointer(100, 100);
    type(brighter, false);
    EXPECT_FALSE(stepArrives(20));
    loop.runFor(std::chrono::minutes(1));
    EXPECT_EQ(levels(), (std::pair<int, int>{50, 50}));
    int said = 0;
    for (const auto& text : log->texts()) {
        said += text.find("brightness keys are held by another program") != std::string::npos;
    }
    EXPECT_EQ(said, 1);
}

} // namespace
} // namespace glowmere::linux_backend
