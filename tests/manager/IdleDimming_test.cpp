/*
 * Checks that an idle period lowers the brightness of displays driven in three ways and that input
 * brings the old values back. Settings go into the store before the manager starts; after that
 * each test flips the simulated idle monitor and compares the resulting levels. The later tests
 * change a value while dimmed, put a stored scene in place of the share, and switch the feature
 * off midway.
 */
#include "manager/DisplayManager.h"
#include "manager/IdleDimming.h"
#include "manager/SceneBook.h"
#include "model/IdleSettings.h"
#include "platform/sim/SimIdleMonitor.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

// A monitor over DDC/CI, one dimmed in software and the built-in panel, with
// the lab's idle time.
class IdleDimmingTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        sim::MonitorSpec software = testing::basicMonitor();
        software.ddc = false;
        useDisplays({testing::basicMonitor(), software});
        lab->useIdleMonitor(idle);
        lab->install();
        // Stored before startManager, so the manager already finds five minutes when it starts;
        // with nothing stored the value is 0.
        Store::setIdleDimMinutes(*lab->services().defaults, 5);
        startManager();
    }

    // The loop runs first, as it hands the writes to the display's worker; waiting for the worker
    // then makes the monitor's registers current before a test reads them.
    void say(bool isIdle) {
        idle->setIdle(isIdle);
        loop.runAll();
        shown(0)->worker->waitIdle();
    }
    // One percentage per way of dimming: the DDC monitor's register, the software dimmer and the
    // panel. The last two are fractions, so they are scaled and rounded to compare exactly.
    std::vector<double> levels() {
        return {static_cast<double>(lab->monitor(0).feature(0x10)->current),
                std::round(shown(1)->dimmer.brightness.get() * 100),
                std::round(lab->builtInBrightness() * 100)};
    }

    IdleDimming& dimming() { return manager->idleDimming(); }
    std::shared_ptr<sim::SimIdleMonitor> idle = std::make_shared<sim::SimIdleMonitor>();
};

TEST_F(IdleDimmingTest, IdleDimsEveryDisplayOnceAndInputRestoresExactly) {
    EXPECT_EQ(idle->watchedFor(), std::chrono::minutes(5));
    const auto before = lab->monitor(0).appliedWrites().size();

    say(true);
    EXPECT_TRUE(dimming().isDimmed.get());
    // The default share is 30 percent of each display's own level: 50 becomes 15, 100 becomes 30,
    // 50 becomes 15.
    EXPECT_EQ(levels(), (std::vector<double>{15, 30, 15}));
    say(true);
    // One VCP set (sent twice on the bus), nothing more while idle.
    EXPECT_EQ(lab->monitor(0).appliedWrites().size(), before + 2);

    say(false);
    EXPECT_FALSE(dimming().isDimmed.get());
    EXPECT_EQ(levels(), (std::vector<double>{50, 100, 50}));
}

TEST_F(IdleDimmingTest, AValueChangedWhileDimmedIsKept) {
    say(true);
    shown(0)->set(shown(0)->feature(0x10), 40);
    manager->builtIn.get()->setPanelBrightness(0.8F);

    say(false);

    // Only the software-dimmed display still holds its dimmed value, so only it goes back, to 100.
    EXPECT_EQ(levels(), (std::vector<double>{40, 100, 80}));
}

TEST_F(IdleDimmingTest, ASceneInPlaceOfTheShareIsAppliedAndItsValuesRestored) {
    SceneBook& book = manager->scenes();
    shown(0)->set(shown(0)->feature(0x10), 20);
    shown(0)->set(shown(0)->feature(0x12), 10);
    ASSERT_EQ(
        book.save("Night", {{shown(0)->key, {SceneFeature::brightness, SceneFeature::contrast}}}),
        SceneBook::SaveResult::saved);
    // The scene has captured 20 and 10; moving away from them shows that dimming applies the
    // stored values and that restoring returns to these.
    shown(0)->set(shown(0)->feature(0x10), 50);
    shown(0)->set(shown(0)->feature(0x12), 75);
    shown(0)->worker->waitIdle();
    const auto contrast = [this] { return lab->monitor(0).feature(0x12)->current; };
    dimming().scene = "Night";
    EXPECT_EQ(Store::idleScene(*lab->defaults()), "Night");

    // Only what the scene holds changes.
    say(true);
    EXPECT_EQ(levels(), (std::vector<double>{20, 100, 50}));
    EXPECT_EQ(contrast(), 10);
    say(false);
    EXPECT_EQ(levels(), (std::vector<double>{50, 100, 50}));
    EXPECT_EQ(contrast(), 75);

    // A value changed while the scene holds is kept, the others come back.
    say(true);
    shown(0)->set(shown(0)->feature(0x10), 35);
    say(false);
    EXPECT_EQ(levels(), (std::vector<double>{35, 100, 50}));
    EXPECT_EQ(contrast(), 75);

    // A scene no longer stored: the share.
    ASSERT_EQ(book.remove("Night"), SceneBook::EditResult::done);
    say(true);
    // The first display was left at 35, and 30 percent of that is 10.5, which ends up as 11.
    EXPECT_EQ(levels(), (std::vector<double>{11, 30, 15}));
    say(false);
    dimming().scene = std::nullopt;
    EXPECT_EQ(Store::idleScene(*lab->defaults()), std::nullopt);
}

TEST_F(IdleDimmingTest, OffByDefaultAndTurningItOffWhileDimmedRestores) {
    say(true);
    // Zero minutes both ends the watch and undoes the dimming in force, without waiting for input.
    dimming().minutes = 0;
    loop.runAll();
    shown(0)->worker->waitIdle();
    EXPECT_EQ(levels(), (std::vector<double>{50, 100, 50}));
    EXPECT_EQ(idle->watchedFor(), std::nullopt);
    EXPECT_EQ(Store::idleDimMinutes(*lab->services().defaults), 0);

    lab->defaults()->remove("idleDimMinutes");
    EXPECT_EQ(Store::idleDimMinutes(*lab->services().defaults), 0);
    EXPECT_EQ(Store::idleDimShare(*lab->services().defaults), 30);
}

} // namespace
} // namespace glowmere
