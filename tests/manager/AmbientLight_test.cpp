/*
 * Drives ambient light following from a lab sensor through to the values that a lab monitor and
 * the built-in panel end up with, and checks the curve arithmetic on its own. The fixture hands
 * the sensor to the lab, installs the lab and then starts the manager; a test sets a lux level
 * with light(), lets the loop's time pass and reads the result on the hardware side. The fixture's
 * curves run from 0:0 to 1000:100, so the expected percentage is the lux divided by ten. The
 * timing tests rest on readings being smoothed by a median and on writes being kept 30 seconds
 * apart.
 */
#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/Pause.h"
#include "manager/Transitions.h"
#include "platform/sim/SimLightSensor.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using namespace std::chrono_literals;

TEST(AmbientLightCurve, IsLinearBetweenPointsAndFlatBeyondThem) {
    const Store::LightCurve curve{{10, 20}, {110, 60}, {1000, 100}};
    struct Case {
        double lux;
        double percent;
    };
    // 60 lux is halfway from 10 to 110, so it gives 20 + 40 / 2 = 40; 555 is halfway from 110 to
    // 1000 and gives 80. 0 and 5000 lie outside the points and take the nearest end's percentage.
    for (const Case& c :
         {Case{0, 20}, Case{10, 20}, Case{60, 40}, Case{110, 60}, Case{555, 80}, Case{5000, 100}}) {
        EXPECT_DOUBLE_EQ(AmbientLight::percentFor(c.lux, curve), c.percent) << c.lux;
    }
}

// One lab monitor and the panel, with a lab light sensor; the curve maps
// 0 to 1000 lux onto 0 to 100 percent.
class AmbientLightTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        sim::MonitorSpec later = testing::basicMonitor();
        later.name = "Later";
        // Known to the lab but not attached, so that a test can plug it in while the manager runs.
        later.connected = false;
        useDisplays({testing::basicMonitor(), later});
        lab->useLightSensor(sensor);
        lab->install();
        startManager();
        // The curves are stored per display key, and shown(0) exists once the manager has started,
        // so this comes last.
        ambient().setCurve(shown(0)->key, {{0, 0}, {1000, 100}});
        ambient().setCurve(Store::displayKey(*lab->displayServices(), *lab->builtInID()),
                           {{0, 0}, {1000, 100}});
    }

    AmbientLight& ambient() { return manager->ambientLight(); }

    // Sets the sensor's level and lets the loop take it.
    void light(double lux) {
        sensor->setLux(lux);
        loop.runUntilIdle();
    }
    void wait(Duration duration) { loop.runFor(duration); }

    // Read from the monitor itself, not from the manager's model, so it shows what was really
    // written.
    std::uint16_t brightness() { return lab->monitor(0).feature(0x10)->current; }
    // Brightness writes the monitor took (each write is sent twice).
    std::size_t brightnessWrites() {
        std::size_t count = 0;
        for (const auto& [code, value] : lab->monitor(0).appliedWrites()) {
            count += code == 0x10 ? 1 : 0;
        }
        return count / 2;
    }

    std::shared_ptr<sim::SimLightSensor> sensor = std::make_shared<sim::SimLightSensor>();
};

// Claiming follows the switch in both directions, and the switch is also saved in the defaults.
// After stop() the switch can still be flipped, but it must not claim the sensor again.
TEST_F(AmbientLightTest, OffByDefaultAndTheSensorIsClaimedOnlyWhenOn) {
    EXPECT_TRUE(ambient().sensorAvailable());
    EXPECT_FALSE(ambient().isOn.get());
    EXPECT_FALSE(sensor->isClaimed());
    ambient().isOn = true;
    EXPECT_TRUE(sensor->isClaimed());
    EXPECT_TRUE(Store::followAmbientLight(*lab->services().defaults));
    ambient().isOn = false;
    EXPECT_FALSE(sensor->isClaimed());

    // The end of the run releases the sensor for good.
    ambient().isOn = true;
    manager->stop();
    EXPECT_FALSE(sensor->isClaimed());
    ambient().isOn = false;
    ambient().isOn = true;
    EXPECT_FALSE(sensor->isClaimed());
}

TEST_F(AmbientLightTest, ABriefFlashIsSmoothedAway) {
    light(300);
    ambient().isOn = true;
    loop.runAll();
    ASSERT_EQ(brightness(), 30);
    const auto writes = brightnessWrites();

    // A minute later a torch shines on the sensor for two seconds.
    wait(60s);
    light(310);
    wait(1s);
    // By the curve 20000 lux would mean 100 percent. The flash lasts 2 seconds, too short to move
    // the median, so neither a write up nor one back down may appear.
    light(20000);
    wait(2s);
    light(300);
    wait(1s);
    light(305);
    loop.runAll();

    // 305 lux is 30.5 percent, too near the 30 already set to be worth a write, while the reported
    // lux does move on to 305.
    EXPECT_EQ(brightnessWrites(), writes);
    EXPECT_EQ(brightness(), 30);
    EXPECT_NEAR(ambient().lux.get().value(), 305, 1e-9);
}

TEST_F(AmbientLightTest, SmallStepsAreIgnoredAndLargeOnesWaitForTheInterval) {
    ambient().isOn = true;
    light(500);
    loop.runAll();
    ASSERT_EQ(brightness(), 50);
    ASSERT_EQ(brightnessWrites(), 1U);

    // Four percent away: not worth a write, however long it lasts.
    light(540);
    wait(60s);
    EXPECT_EQ(brightnessWrites(), 1U);

    // Twenty percent: written once the median has moved (half the window).
    light(700);
    // The change must show after 4 seconds at the earliest and 6 at the latest, which brackets the
    // moment the median passes to the new level.
    wait(4s);
    EXPECT_EQ(brightnessWrites(), 1U);
    wait(2s);
    EXPECT_EQ(brightness(), 70);
    EXPECT_EQ(brightnessWrites(), 2U);

    // Moving again at once: held back to 30 seconds after the last
    // write, then written once.
    light(900);
    // The last write came 4 to 6 seconds after light(700), so 27 seconds from here is at most 29
    // after it and still held back; the 4 seconds that follow make it at least 31.
    wait(27s);
    EXPECT_EQ(brightnessWrites(), 2U);
    wait(4s);
    EXPECT_EQ(brightness(), 90);
    EXPECT_EQ(brightnessWrites(), 3U);
    loop.runAll();
    EXPECT_EQ(brightnessWrites(), 3U);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.9F);
}

TEST_F(AmbientLightTest, AMoveByHandSuspendsFollowingForThatDisplay) {
    ambient().isOn = true;
    light(500);
    loop.runAll();
    const auto model = shown(0);

    // A set on the model that following did not make counts as a move by hand, and suspends this
    // display's key alone.
    model->set(model->feature(0x10), 80);
    loop.runAll();
    EXPECT_TRUE(ambient().isSuspended(model->key));

    // Both waits are longer than the 30 seconds between writes, so the monitor staying at 80 is
    // due to the suspension and not to the interval. The panel, not suspended, goes to 100 lux's
    // 10 percent.
    wait(40s);
    light(100);
    wait(40s);
    EXPECT_EQ(brightness(), 80);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.1F);

    // Turning the setting on again follows every display again.
    ambient().isOn = false;
    ambient().isOn = true;
    loop.runAll();
    EXPECT_FALSE(ambient().isSuspended(model->key));
    EXPECT_EQ(brightness(), 10);
}

TEST_F(AmbientLightTest, ItsOwnGradualMoveIsFollowingAndAMoveByHandDuringOneSuspendsIt) {
    // With a transition time set, a change of level is written as many small moves. These reach
    // the same feature as a move by hand, so following has to tell its own from the user's.
    manager->transitions().time = 3s;
    ambient().isOn = true;
    light(500);
    loop.runAll();
    const auto model = shown(0);
    const std::string panelKey = Store::displayKey(*lab->displayServices(), *lab->builtInID());
    const std::size_t before = brightnessWrites();

    wait(30s);
    light(900);
    loop.runAll();
    EXPECT_EQ(brightness(), 90);
    // The way from 50 to 90 takes more than ten writes, which proves that the move was gradual and
    // not a single jump.
    EXPECT_GT(brightnessWrites() - before, 10U);
    EXPECT_FALSE(ambient().isSuspended(model->key));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.9F);

    wait(30s);
    light(100);
    const auto feature = model->feature(0x10);
    // Runs one job or timer at a time to stop in the middle of the move from 90 down to 10, once
    // the value is below 70. The count keeps a move that never starts from looping forever; the
    // assertion after the loop then fails.
    for (int job = 0; job < 10000 &&
                      !(manager->transitions().moving(model->key) && *feature->current.get() < 70);
         ++job) {
        ASSERT_TRUE(loop.runNext() || loop.advanceToNextTimer());
    }
    ASSERT_EQ(manager->transitions().moving(model->key), Transitions::Cause::ambientLight);
    // 75 is above the level already reached, so the falling move cannot arrive at it by itself.
    // The move must end there for this monitor, while the panel's goes on to 10 percent.
    model->set(feature, 75);
    loop.runAll();

    EXPECT_TRUE(ambient().isSuspended(model->key));
    EXPECT_FALSE(manager->transitions().moving(model->key));
    EXPECT_EQ(brightness(), 75);
    EXPECT_FALSE(ambient().isSuspended(panelKey));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.1F);
}

TEST_F(AmbientLightTest, AMonitorPluggedInWhileFollowingIsBroughtInLine) {
    ambient().isOn = true;
    light(300);
    loop.runAll();

    const DisplayID id = lab->plugIn(1);
    // Stored before refresh(), so the curve is in place when the manager first meets the monitor.
    // At 300 lux it has to come to 30 without any change of light.
    Store::setLightCurve(*lab->services().defaults, {{0, 0}, {1000, 100}},
                         Store::displayKey(*lab->displayServices(), id));
    manager->refresh();
    loop.runAll();

    EXPECT_EQ(lab->monitor(1).feature(0x10)->current, 30);
}

TEST(AmbientLightWithoutSensor, IsNotOffered) {
    // The fixture above always has a sensor, so a bare ManagerTest is made by hand here and its
    // body called directly; Google Test runs no SetUp() or TearDown() for it.
    struct Test : testing::ManagerTest {
        void TestBody() override {
            useDisplays({testing::basicMonitor()});
            startManager();
            EXPECT_FALSE(manager->ambientLight().sensorAvailable());
            // Switching it on without a sensor must be harmless: the monitor keeps its starting
            // 50.
            manager->ambientLight().isOn = true;
            loop.runAll();
            EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 50);
        }
    } test;
    test.TestBody();
}

TEST_F(AmbientLightTest, APauseHoldsTheWritesAndTheLevelIsFollowedWhenItEnds) {
    ambient().isOn = true;
    light(300);
    wait(30s);
    ASSERT_EQ(brightness(), 30);
    manager->pause().start(Pause::Length::untilResumed);
    light(800);
    // Far longer than the median and the interval need, so the pause alone can be what holds the
    // value at 30.
    wait(2min);
    EXPECT_EQ(brightness(), 30);
    EXPECT_EQ(ambient().lux.get(), 800) << "the level is still shown";
    manager->pause().resume();
    // No time is let pass here: the level gathered during the pause is applied as soon as it ends.
    loop.runUntilIdle();
    EXPECT_EQ(brightness(), 80);
}

TEST_F(AmbientLightTest, TheCurrentLightBecomesTheCurvesPointForTheLevelSetByHand) {
    const std::string key = shown(0)->key;
    EXPECT_FALSE(ambient().useCurrentLight(key)) << "no level is known before following";
    ambient().isOn = true;
    light(300);
    wait(30s);
    ASSERT_EQ(brightness(), 30);
    // At 300 lux the curve says 30; setting 50 by hand suspends the display and is the level that
    // the new point will take.
    shown(0)->set(shown(0)->feature(0x10), 50);
    loop.runUntilIdle();
    ASSERT_TRUE(ambient().isSuspended(key));

    // Adds the point 300:50 between the two ends and lifts the suspension, so the display follows
    // again by the changed curve.
    EXPECT_TRUE(ambient().useCurrentLight(key));
    EXPECT_EQ(ambient().curve(key), (Store::LightCurve{{0, 0}, {300, 50}, {1000, 100}}));
    EXPECT_FALSE(ambient().isSuspended(key));
    light(800);
    wait(40s);
    // 50 + 50 * (800 - 300) / (1000 - 300) = 85.7, rounded to 86; the old curve would give 80.
    EXPECT_EQ(brightness(), 86) << "800 lux lies between the new point and 1000:100";
}

TEST(AmbientLightCurve, APointIsInsertedInOrderOrReplacesOneAtTheSameLux) {
    const Store::LightCurve curve{{0, 10}, {200, 45}, {1000, 85}};
    struct Case {
        Store::LightPoint point;
        Store::LightCurve expected;
    };
    // Both numbers of a point are rounded before it is placed: 200.4 becomes 200 and replaces that
    // point, and 20.6 percent becomes 21. A point past the last one is appended.
    const Case cases[] = {
        {{200.4, 60}, {{0, 10}, {200, 60}, {1000, 85}}},
        {{50, 20.6}, {{0, 10}, {50, 21}, {200, 45}, {1000, 85}}},
        {{5000, 100}, {{0, 10}, {200, 45}, {1000, 85}, {5000, 100}}},
        {{0, 0}, {{0, 0}, {200, 45}, {1000, 85}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmbientLight::withPoint(curve, c.point), c.expected) << c.point.lux;
    }
}

} // namespace
} // namespace glowmere
