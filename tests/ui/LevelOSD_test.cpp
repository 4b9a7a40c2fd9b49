/*
 * Checks the level panels that a brightness step puts on the displays: where they sit, what they
 * say, when they fade and whether they show at all. The tests change the brightness through the
 * manager and then look the result up with `osd->panel(id)`, which is null for a display without a
 * panel. One fixture reads the widgets' geometry and opacity; the other also compares pixels
 * captured from a headless Sway. Both build the `LevelOSD` on a started manager and release it
 * before the base class tears down.
 */
#include "UiFixture.h"
#include "linux/SwayHeadless.h"
#include "manager/BrightnessSteps.h"
#include "platform/linux/wayland/overlay/LayerOverlay.h"
#include "ui/logic/osd/LevelPanelLayout.h"
#include "ui/logic/tray/TrayBrightness.h"
#include "ui/osd/LevelOSD.h"
#include "ui/osd/LevelPanel.h"

#include <QApplication>
#include <chrono>
#include <functional>
#include <thread>

namespace glowmere::ui {
namespace {

using namespace std::chrono_literals;
using Direction = BrightnessSteps::Direction;
using Target = BrightnessSteps::Target;

// A full-HD monitor and a larger one right of it, each with its place on
// the desktop.
class LevelOSDTest : public testing::CardTest {
protected:
    // The right monitor starts at x = 1920, where the left one ends, and has another size. A panel
    // placed by the wrong display's bounds, or without the desktop offset, would therefore miss
    // its expected rectangle.
    void SetUp() override {
        sim::MonitorSpec left = testing::basicMonitor();
        left.name = "Left";
        left.bounds = DisplayBounds{0, 0, 1920, 1080};
        sim::MonitorSpec right = testing::basicMonitor();
        right.name = "Right";
        right.bounds = DisplayBounds{1920, 0, 2560, 1440};
        useDisplays({left, right}, false);
        startManager();
        osd = std::make_unique<LevelOSD>(*manager);
    }
    void TearDown() override {
        osd.reset();
        CardTest::TearDown();
    }

    DisplayID id(std::size_t index) const { return lab->displayID(index); }
    // The last argument, true, asks for the panel; `OnlyAskedForStepsShowWhileTheSettingIsOn`
    // passes false there and sees none. Widgets are settled before returning, so callers can look
    // up panels at once.
    void step(Target target) {
        manager->brightnessSteps().step(Direction::up, false, target, true);
        testing::settleWidgets();
    }

    std::unique_ptr<LevelOSD> osd;
};

TEST_F(LevelOSDTest, APanelShowsAtTheBottomCentreOfEachDisplayThatChanged) {
    step(Target::all);

    const LevelPanel* left = osd->panel(id(0));
    const LevelPanel* right = osd->panel(id(1));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    namespace Layout = logic::LevelPanelLayout;
    // The panel's middle is expected at x = 960 on the left monitor and at 1920 + 2560 / 2 = 3200
    // on the right one, with its lower edge `bottomMargin` above that monitor's own bottom, 1080
    // or 1440.
    EXPECT_EQ(left->geometry(),
              QRect((1920 - Layout::width) / 2, 1080 - Layout::height - Layout::bottomMargin,
                    Layout::width, Layout::height));
    EXPECT_EQ(right->geometry(),
              QRect(1920 + (2560 - Layout::width) / 2, 1440 - Layout::height - Layout::bottomMargin,
                    Layout::width, Layout::height));
    EXPECT_EQ(left->name(), "Left");
    EXPECT_EQ(left->percentText(), "55%");
    EXPECT_EQ(right->name(), "Right");

    // Never in the way: no focus, no input, no window manager.
    const Qt::WindowFlags flags = left->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_TRUE(left->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), left);
}

TEST_F(LevelOSDTest, ThePanelFadesAfterTheLastChangeAndANewOneRestartsIt) {
    // A wheel notch over the tray icon shows it as a key does.
    logic::TrayBrightness::changeAll(*manager, logic::TrayBrightness::notchStep);
    testing::settleWidgets();
    ASSERT_NE(osd->panel(id(0)), nullptr);

    // The second change comes 1400 ms after the first, and the next check 1400 ms after that. A
    // panel still timed from the first change would be 2800 ms old by then and long gone.
    loop.runFor(1400ms);
    step(Target::all);
    loop.runFor(1400ms);
    ASSERT_NE(osd->panel(id(0)), nullptr) << "restarted by the second change";
    EXPECT_DOUBLE_EQ(osd->panel(id(0))->windowOpacity(), 1.0);
    // Both changes count: a single step reads 55% in the test above, the notch and the step
    // together 60%.
    EXPECT_EQ(osd->panel(id(0))->percentText(), "60%");

    // 1620 ms after the last change the fade is under way, so the opacity must lie strictly
    // between 0 and 1.
    loop.runFor(220ms);
    ASSERT_NE(osd->panel(id(0)), nullptr);
    EXPECT_LT(osd->panel(id(0))->windowOpacity(), 1.0);
    EXPECT_GT(osd->panel(id(0))->windowOpacity(), 0.0);

    // At 1820 ms the fade has ended, and the panel is gone from the lookup, not just transparent.
    loop.runFor(200ms);
    EXPECT_EQ(osd->panel(id(0)), nullptr);
    EXPECT_EQ(osd->panel(id(1)), nullptr);
}

TEST_F(LevelOSDTest, OnlyAskedForStepsShowWhileTheSettingIsOn) {
    manager->brightnessSteps().step(Direction::up, false, Target::all, false);
    testing::settleWidgets();
    EXPECT_EQ(osd->panel(id(0)), nullptr);

    // The setting wins over the request: this step asks for the panel and still gets none.
    manager->brightnessSteps().showOSD = false;
    step(Target::all);
    EXPECT_EQ(osd->panel(id(0)), nullptr);
    EXPECT_EQ(osd->panel(id(1)), nullptr);
}

// Two lab monitors on the outputs of a headless Sway, the level drawn into
// its layer shell.
class LevelOSDOnWaylandTest : public testing::CardTest {
protected:
    // Skips, rather than fails, on a machine without the tools. The displays must be set up before
    // the overlay opens, since its callback looks connector names up in the lab's display service.
    void SetUp() override {
        std::string why;
        sway = glowmere::testing::SwayHeadless::start(why);
        if (!sway) {
            GTEST_SKIP() << "no headless Sway: " << why;
        }
        // Tried once up front, because `centre` takes a failed capture for a picture not ready yet
        // and would only run out of attempts.
        if (!sway->capture("HEADLESS-1")) {
            GTEST_SKIP() << "grim cannot take Sway's picture";
        }
        ASSERT_TRUE(sway->message({"create_output"}));
        ASSERT_TRUE(sway->message({"output", "HEADLESS-2", "scale", "2"}));
        std::vector<sim::MonitorSpec> monitors;
        // The connectors carry the names of Sway's outputs, which is how a display's ID leads to
        // the output its panel belongs on.
        for (const char* connector : {"HEADLESS-1", "HEADLESS-2"}) {
            sim::MonitorSpec monitor = testing::basicMonitor();
            monitor.connector = connector;
            monitors.push_back(monitor);
        }
        useDisplays(monitors, false);
        overlay = linux_backend::LayerOverlay::open(
            sway->socket(), [displays = lab->services().displays](DisplayID display) {
                return displays->connectorName(display);
            });
        ASSERT_NE(overlay, nullptr);
        lab->useLevelOverlay(overlay);
        lab->install();
        startManager();
        osd = std::make_unique<LevelOSD>(*manager);
    }
    // Also runs after a skip in `SetUp`, when `osd` is still null and the reset does nothing.
    void TearDown() override {
        osd.reset();
        CardTest::TearDown();
    }

    // The output's pixel at the panel's centre, once it is `wanted` (or
    // differs from it); the last one taken.
    std::array<unsigned char, 3>
    centre(const std::string& output, int scale,
           const std::function<bool(std::array<unsigned char, 3>)>& done) {
        namespace Layout = logic::LevelPanelLayout;
        // Stays black if no capture succeeds. The pixel is returned even when `done` never
        // accepted it, so callers have to check the result themselves.
        std::array<unsigned char, 3> pixel{};
        // At most 100 attempts with 50 ms between them, so about five seconds plus the time the
        // captures take.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto picture = sway->capture(output);
            if (picture) {
                // Layout sizes are logical and the picture's are physical: at scale 2, a point 100
                // above the bottom edge lies 200 rows up.
                pixel = picture->at(picture->width / 2,
                                    picture->height -
                                        (Layout::bottomMargin + Layout::height / 2) * scale);
                if (done(pixel)) {
                    break;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        return pixel;
    }

    std::unique_ptr<glowmere::testing::SwayHeadless> sway;
    std::shared_ptr<linux_backend::LayerOverlay> overlay;
    std::unique_ptr<LevelOSD> osd;
};

TEST_F(LevelOSDOnWaylandTest, EachChangedDisplaysOutputShowsTheLevelUntilItFades) {
    // Taken before the step, accepting the first picture that arrives. The same colour later
    // serves for HEADLESS-2, so both outputs must have the same background at this point.
    const auto background = centre("HEADLESS-1", 1, [](auto) { return true; });
    const auto differs = [&](std::array<unsigned char, 3> pixel) { return pixel != background; };
    manager->brightnessSteps().step(Direction::up, false, Target::all, true);
    testing::settleWidgets();
    ASSERT_NE(osd->panel(lab->displayID(0)), nullptr);
    EXPECT_EQ(osd->panel(lab->displayID(1))->percentText(), "55%");
    EXPECT_TRUE(differs(centre("HEADLESS-1", 1, differs)));
    EXPECT_TRUE(differs(centre("HEADLESS-2", 2, differs)));

    // Runs through the whole showing and fading time, with 100 ms to spare.
    loop.runFor(logic::LevelPanelLayout::shownFor + logic::LevelPanelLayout::fadeFor + 100ms);
    EXPECT_EQ(osd->panel(lab->displayID(0)), nullptr);
    const auto same = [&](std::array<unsigned char, 3> pixel) { return pixel == background; };
    // The panel's end in the lookup does not prove that its surface left the screen, so the pixels
    // must return to the background too.
    EXPECT_EQ(centre("HEADLESS-1", 1, same), background);
    EXPECT_EQ(centre("HEADLESS-2", 2, same), background);
}

} // namespace
} // namespace glowmere::ui
