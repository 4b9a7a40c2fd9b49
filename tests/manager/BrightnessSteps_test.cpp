/*
 * Checks brightness steps from the request or key press down to the values that the displays hold.
 * A lab of three unlike monitors and a panel is built with lab keys, and the manager is started on
 * it; tests then call step() directly, or press a key, whose step runs as a job on the loop.
 * Monitor writes are carried out by each display's worker on a thread of its own, so a test runs
 * the loop first and waits for the workers next, before it reads levels. Tests that need other
 * displays stop and drop the manager before they replace the lab.
 */
#include "manager/BrightnessKeys.h"
#include "manager/BrightnessSteps.h"
#include "manager/DisplayManager.h"
#include "platform/sim/SimBrightnessKeys.h"
#include "support/ManagerFixture.h"

#include <condition_variable>
#include <gmock/gmock.h>
#include <mutex>

namespace glowmere {
namespace {

using Direction = BrightnessSteps::Direction;
using Key = BrightnessKeySource::Key;
using Target = BrightnessSteps::Target;

// Three monitors side by side right of the panel: one of a 0-100 scale, one
// of a 0-10 scale and one without DDC/CI (dimmed in software).
class BrightnessStepsTest : public testing::ManagerTest {
protected:
    void SetUp() override { build(true); }

    // Also called by a test that needs the same monitors without the panel, after it has dropped
    // the manager. The lab is created here directly, as the panel needs bounds of its own for the
    // pointer tests.
    void build(bool withPanel) {
        sim::MonitorSpec hundred = testing::basicMonitor();
        hundred.name = "Hundred";
        hundred.bounds = DisplayBounds{0, 0, 1920, 1080};
        sim::MonitorSpec ten = testing::basicMonitor();
        ten.name = "Ten";
        // Value 5 of a maximum of 10, so that one step of this scale is a tenth of the range, more
        // than either kind of brightness step asks for.
        ten.vcp[0x10] = {true, 5, 10, 0};
        ten.bounds = DisplayBounds{1920, 0, 2560, 1440};
        sim::MonitorSpec software = testing::basicMonitor();
        software.name = "Projector";
        software.ddc = false;
        software.bounds = DisplayBounds{4480, 0, 1280, 720};
        sim::LabSpec spec;
        std::uint32_t serial = 100;
        for (auto* monitor : {&hundred, &ten, &software}) {
            // All three start from the same basic monitor, so each is given its own serial number,
            // 100 to 102.
            monitor->serial = serial++;
            spec.monitors.push_back(*monitor);
        }
        if (withPanel) {
            spec.builtIn = sim::BuiltInSpec{0.5F, std::nullopt, std::string("Panel"), std::nullopt,
                                            DisplayBounds{-1440, 0, 1440, 900}};
        }
        // The keys go to the lab before it is installed, and the lab is installed before the
        // manager starts, since the manager decides at its start whether to take the keys.
        lab = sim::Lab::create(std::move(spec), clock);
        lab->useBrightnessKeys(keys);
        lab->install();
        startManager();
        // Assigned anew on each build, because the subscription belongs to the manager just
        // started.
        subscription = steps().shown.subscribe(
            [this](const std::vector<DisplayID>& ids) { shownIDs.push_back(ids); });
    }

    BrightnessSteps& steps() { return manager->brightnessSteps(); }
    BrightnessKeys& brightnessKeys() { return manager->brightnessKeys(); }

    // Each display's brightness: the two monitors' own values, the dimmer's
    // and the panel's in percent.
    std::vector<double> levels() {
        // Callers wait for the workers first, or a write still under way would be missed. The
        // fractions are rounded because 0.55 as a float times 100 need not be exactly 55.
        return {static_cast<double>(lab->monitor(0).feature(0x10)->current),
                static_cast<double>(lab->monitor(1).feature(0x10)->current),
                std::round(shown(2)->dimmer.brightness.get() * 100),
                std::round(lab->builtInBrightness() * 100)};
    }

    void press(Key key) {
        // press() returns true while the keys are grabbed; the step itself happens when the loop
        // runs the job.
        ASSERT_TRUE(keys->press(key));
        loop.runAll();
    }

    std::shared_ptr<sim::SimBrightnessKeys> keys = std::make_shared<sim::SimBrightnessKeys>();
    // Declared before the subscription, so it is destroyed after it and the callback's target
    // outlives the callback.
    std::vector<std::vector<DisplayID>> shownIDs;
    Subscription subscription;
};

TEST_F(BrightnessStepsTest, AStepMovesEveryDisplayByAShareOfItsOwnRange) {
    struct Case {
        Direction direction;
        bool fine;
        std::vector<double> levels;
    };
    // From 50, 5 of 10, 100 % in software and the panel at 50 %: a fine step
    // of the 0-10 scale is still one step of it.
    const Case cases[] = {
        {Direction::up, false, {55, 6, 100, 55}},
        {Direction::up, true, {51, 6, 100, 51}},
        {Direction::down, false, {45, 4, 95, 45}},
        {Direction::down, true, {49, 4, 99, 49}},
    };
    for (const Case& c : cases) {
        // The lab monitor and the manager's model each hold a value, so both are put back;
        // otherwise a case would start from where the one before it ended.
        lab->monitor(0).setFeature(0x10, {true, 50, 100, 0});
        lab->monitor(1).setFeature(0x10, {true, 5, 10, 0});
        shown(0)->feature(0x10)->current = 50;
        shown(1)->feature(0x10)->current = 5;
        shown(2)->dimmer.brightness = 1.0;
        manager->builtIn.get()->setPanelBrightness(0.5F);
        // A plain step is 5 percent of the range and a fine one 1 percent. On the 0-10 scale these
        // are 0.5 and 0.1, and both still move it by one, from 5 to 6 or 4.
        const auto outcome = steps().step(c.direction, c.fine, Target::all, false);
        loop.runAll();
        for (const auto& display : manager->externals.get()) {
            display->worker->waitIdle();
        }
        EXPECT_EQ(levels(), c.levels)
            << (c.direction == Direction::up ? "up" : "down") << (c.fine ? " fine" : "");
        // All four count as stepped even when going up, where the software dimmer is already at
        // 100 percent and stays there.
        EXPECT_EQ(outcome.stepped.size(), 4U);
        EXPECT_EQ(outcome.refusal, std::nullopt);
    }
}

TEST_F(BrightnessStepsTest, AStepStopsAtTheEndsAndWritesNothingBeyondThem) {
    shown(0)->set(shown(0)->feature(0x10), 98);
    // Not waiting after the set is deliberate: the step starts from the 98 just asked for, not
    // from what the monitor has reported, and 98 + 5 is cut to 100.
    steps().step(Direction::up, false, Target::all, false);
    shown(0)->worker->waitIdle();
    EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 100);
    const auto writes = lab->monitor(0).appliedWrites().size();

    steps().step(Direction::up, false, Target::all, false);
    shown(0)->worker->waitIdle();

    // The count was taken with the worker idle, so it is final. At the maximum a further step
    // sends nothing, rather than writing 100 again.
    EXPECT_EQ(lab->monitor(0).appliedWrites().size(), writes);
    EXPECT_DOUBLE_EQ(shown(2)->dimmer.brightness.get(), 1.0);
}

TEST_F(BrightnessStepsTest, ThePointerChoosesTheDisplayOrRefusesWhenItIsOnNone) {
    struct Case {
        std::optional<BrightnessKeySource::Point> pointer;
        std::vector<double> levels;
        bool refused;
    };
    // The bounds decide: x 100 is in the first monitor, 2000 in the second (1920 to 4480) and -10
    // in the panel (-1440 to 0). 5000,1000 is within the projector's width but below its height of
    // 720.
    const Case cases[] = {
        {BrightnessKeySource::Point{100, 100}, {55, 5, 100, 50}, false},
        {BrightnessKeySource::Point{2000, 1300}, {50, 6, 100, 50}, false},
        {BrightnessKeySource::Point{-10, 10}, {50, 5, 100, 55}, false},
        // Below the smaller monitors: on no display.
        {BrightnessKeySource::Point{5000, 1000}, {50, 5, 100, 50}, true},
        // The session does not tell: every display.
        {std::nullopt, {55, 6, 100, 55}, false},
    };
    for (const Case& c : cases) {
        // The projector's dimmer needs no reset, as it starts at 100 percent and every step here
        // goes up.
        shown(0)->set(shown(0)->feature(0x10), 50);
        shown(1)->set(shown(1)->feature(0x10), 5);
        manager->builtIn.get()->setPanelBrightness(0.5F);
        keys->movePointer(c.pointer);
        const auto outcome = steps().step(Direction::up, false, Target::pointer, false);
        for (const auto& display : manager->externals.get()) {
            display->worker->waitIdle();
        }
        const std::string where =
            c.pointer ? std::to_string(c.pointer->x) + "," + std::to_string(c.pointer->y) : "none";
        EXPECT_EQ(levels(), c.levels) << where;
        EXPECT_EQ(outcome.refusal.has_value(), c.refused) << where;
        // A refusal and a stepped display exclude each other: exactly one of them is expected in
        // every case.
        EXPECT_EQ(outcome.stepped.empty(), c.refused) << where;
    }
}

TEST_F(BrightnessStepsTest, ThePointerOnTwoDisplaysOfOnePictureIsRefused) {
    // The manager is stopped and released before useDisplays() replaces the lab that it works on.
    manager->stop();
    manager = nullptr;
    sim::MonitorSpec first = testing::basicMonitor();
    // Both monitors get the same bounds, as when one mirrors the other, so a point on one is
    // always on the other too and the pointer cannot choose between them.
    first.bounds = DisplayBounds{0, 0, 1920, 1080};
    sim::MonitorSpec mirror = first;
    mirror.serial = 7;
    useDisplays({first, mirror}, false);
    lab->useBrightnessKeys(keys);
    lab->install();
    startManager();
    keys->movePointer(BrightnessKeySource::Point{10, 10});

    const auto outcome =
        manager->brightnessSteps().step(Direction::up, false, Target::pointer, true);

    EXPECT_TRUE(outcome.stepped.empty());
    // With no refusal the empty text fails this check, where reading the missing value would
    // throw.
    EXPECT_THAT(outcome.refusal.value_or(""), ::testing::HasSubstr("same picture"));
    EXPECT_EQ(manager->externals.get()[0]->feature(0x10)->current.get(), 50);
}

// Without DDC/CI and without gamma nothing would change the picture: the
// step refuses rather than move a dimmer that dims nothing.
TEST_F(BrightnessStepsTest, AMonitorNothingCanDimTakesNoStep) {
    manager->stop();
    manager = nullptr;
    sim::MonitorSpec dark = testing::basicMonitor();
    dark.ddc = false;
    // The fixture's projector also lacks DDC/CI but can be dimmed through gamma; a capacity of 0
    // takes that way from this monitor too.
    dark.gammaCapacity = 0;
    dark.bounds = DisplayBounds{0, 0, 1920, 1080};
    useDisplays({dark}, false);
    lab->useBrightnessKeys(keys);
    lab->install();
    startManager();
    keys->movePointer(BrightnessKeySource::Point{10, 10});
    const double before = shown(0)->dimmer.brightness.get();

    // Target::all must refuse as well: with no display able to take the step, an empty result
    // alone would not say why.
    for (const Target target : {Target::pointer, Target::all}) {
        const auto outcome = steps().step(Direction::down, false, target, true);
        EXPECT_TRUE(outcome.stepped.empty());
        EXPECT_TRUE(outcome.refusal.has_value());
    }
    EXPECT_DOUBLE_EQ(shown(0)->dimmer.brightness.get(), before);
}

TEST_F(BrightnessStepsTest, TheKeysStepLikeTheSettingSaysAndAskForTheLevelOnScreen) {
    // The lab has a built-in panel: the desktop handles its keys until the
    // user chooses.
    EXPECT_EQ(brightnessKeys().setting.get(), Store::BrightnessKeys::off);
    EXPECT_FALSE(keys->isGrabbed());

    brightnessKeys().setting = Store::BrightnessKeys::pointer;
    EXPECT_EQ(brightnessKeys().state.get(), BrightnessKeys::State::taken);
    EXPECT_EQ(Store::brightnessKeys(*lab->services().defaults), Store::BrightnessKeys::pointer);
    keys->movePointer(BrightnessKeySource::Point{2000, 10});
    press(Key::brighter);
    press(Key::dimmerALittle);
    press(Key::dimmerALittle);
    shown(1)->worker->waitIdle();
    // Only the second monitor is under the pointer: 5 goes up to 6, then two fine steps take it to
    // 5 and 4. Each press announced its display once, hence three entries.
    EXPECT_EQ(levels(), (std::vector<double>{50, 4, 100, 50}));
    EXPECT_EQ(shownIDs.size(), 3U);
    EXPECT_EQ(shownIDs.back(), (std::vector<DisplayID>{lab->displayID(1)}));

    brightnessKeys().setting = Store::BrightnessKeys::all;
    // Turning this off silences the announcement but not the step: all the displays move by a fine
    // step, and the list stays at three entries.
    steps().showOSD = false;
    press(Key::brighterALittle);
    shown(0)->worker->waitIdle();
    EXPECT_EQ(levels(), (std::vector<double>{51, 5, 100, 51}));
    EXPECT_EQ(shownIDs.size(), 3U);
    EXPECT_FALSE(Store::showOSD(*lab->services().defaults));

    brightnessKeys().setting = Store::BrightnessKeys::off;
    // Switching off releases the grab, so the press is not taken.
    EXPECT_FALSE(keys->press(Key::brighter));
    EXPECT_EQ(brightnessKeys().state.get(), BrightnessKeys::State::off);
}

TEST_F(BrightnessStepsTest, KeysHeldByAnotherClientAreSaidOnceAndNotFoughtFor) {
    keys->holdElsewhere(true);
    brightnessKeys().setting = Store::BrightnessKeys::pointer;
    // Five minutes pass to show that no timer tries the grab again: one attempt, one log line, and
    // the state stays as it was.
    clock.advance(std::chrono::minutes(5));
    loop.runAll();

    EXPECT_EQ(brightnessKeys().state.get(), BrightnessKeys::State::heldElsewhere);
    EXPECT_EQ(keys->grabAttempts(), 1);
    int said = 0;
    for (const auto& text : log->texts()) {
        said += text.find("brightness keys are held by another program") != std::string::npos;
    }
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(keys->press(Key::brighter));
}

TEST_F(BrightnessStepsTest, AHeldKeyCoalescesInTheMonitorsWorker) {
    brightnessKeys().setting = Store::BrightnessKeys::all;
    keys->movePointer(std::nullopt);
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool released = false;
    // Runs on the worker's thread. The first transfer marks itself as held and blocks until
    // released; later ones return at once. Waiting on the condition gives up the mutex, so the
    // test can take it meanwhile.
    lab->monitor(0).setTransferHook([&](sim::Transfer::Direction) {
        std::unique_lock lock(mutex);
        if (held) {
            return;
        }
        held = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    });
    const auto before = lab->monitor(0).appliedWrites().size();

    // The first repeat's write holds the bus; the next five wait as one.
    // Each press is its own job on the loop, run while the write is under way.
    const auto repeat = [&] {
        // Runs a single job and does not use press(), which would run the whole loop.
        ASSERT_TRUE(keys->press(Key::brighter));
        ASSERT_TRUE(loop.runNext());
    };
    repeat();
    {
        std::unique_lock lock(mutex);
        // The first write must be on the bus before the other presses come; otherwise it could be
        // merged with them and 55 would never be sent.
        changed.wait(lock, [&] { return held; });
    }
    for (int count = 0; count < 5; ++count) {
        repeat();
    }
    {
        const std::lock_guard lock(mutex);
        // Five more presses have raised the wanted value from 55 through 60, 65, 70 and 75 to 80;
        // only the last is still waiting when the bus is free.
        released = true;
        changed.notify_all();
    }
    shown(0)->worker->waitIdle();
    // The hook refers to locals of this test, so it is removed, with the worker idle, before they
    // go out of scope.
    lab->monitor(0).setTransferHook({});

    // Each set goes on the bus twice: 55, then the last repeat's 80.
    const auto writes = lab->monitor(0).appliedWrites();
    using Write = std::pair<std::uint8_t, std::uint16_t>;
    EXPECT_EQ(
        std::vector<Write>(writes.begin() + static_cast<std::ptrdiff_t>(before), writes.end()),
        (std::vector<Write>{{0x10, 55}, {0x10, 55}, {0x10, 80}, {0x10, 80}}));
}

TEST_F(BrightnessStepsTest, WithoutABuiltInPanelTheKeysFollowThePointerFromTheStart) {
    // SetUp() has already started a manager on a lab with the panel, where the keys start switched
    // off. That one is dropped, and the same monitors are built without it to see the other
    // default.
    manager->stop();
    manager = nullptr;
    build(false);
    EXPECT_EQ(brightnessKeys().setting.get(), Store::BrightnessKeys::pointer);
    EXPECT_EQ(brightnessKeys().state.get(), BrightnessKeys::State::taken);
}

} // namespace
} // namespace glowmere
