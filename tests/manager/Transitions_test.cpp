/*
 * Applies scenes with a transition time and checks how the values travel on a DDC/CI monitor, on a
 * monitor dimmed in software and on the built-in panel. applyScene() puts one scene in the book
 * and applies it; the models then change step by step, and a worker writes the monitor's steps,
 * which sets() reads back from the recorded traffic. Model and monitor can be apart for a moment,
 * so tests that compare them first wait for the worker. Time is virtual and moves on as the worker
 * writes, so limits on time leave room for a set or two.
 */
#include "ddc/DDCChannel.h"
#include "manager/BrightnessSteps.h"
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "manager/SceneBook.h"
#include "manager/Transitions.h"
#include "model/BrightnessSettings.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

// A monitor over DDC/CI, one without it (dimmed in software) and the panel.
class TransitionsTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        sim::MonitorSpec software = testing::basicMonitor();
        software.name = "No DDC";
        software.ddc = false;
        useDisplays({testing::basicMonitor(), software});
        startManager();
        // The tests use index 1 as the display without DDC, so a different order or mode has to
        // stop them here.
        ASSERT_TRUE(shown(1)->usesSoftwareControls());
    }

    Transitions& transitions() { return manager->transitions(); }

    // A scene of the values, saved and then applied from other values.
    void applyScene(const SceneDisplay& monitor, const SceneDisplay& dimmed,
                    std::optional<double> panel) {
        // Both monitors are in the scene each time; one whose values are all empty asks for no
        // change. The panel is added only when a value is given for it.
        Scene scene{"Evening", {monitor, dimmed}};
        if (panel) {
            scene.displays.push_back(
                {Store::displayKey(*lab->displayServices(), *lab->builtInID()), "Panel"});
            scene.displays.back().panelBrightness = panel;
        }
        // Assigned directly instead of through save(), so the displays need not show the values
        // first.
        manager->scenes().scenes = std::vector<Scene>{scene};
        ASSERT_TRUE(manager->scenes().apply("Evening").found);
    }
    SceneDisplay monitorValues(std::optional<std::uint16_t> brightness,
                               std::optional<std::uint16_t> contrast = std::nullopt) {
        SceneDisplay values{shown(0)->key, "Lab Monitor"};
        values.brightness = brightness;
        values.contrast = contrast;
        return values;
    }
    SceneDisplay dimmedValues(std::optional<double> brightness) {
        SceneDisplay values{shown(1)->key, "No DDC"};
        values.softwareBrightness = brightness;
        return values;
    }

    // The VCP sets the monitor took, with when the first of their two
    // packets reached it.
    struct Set {
        std::uint8_t code;
        std::uint16_t value;
        MonotonicTime at;
    };
    // Picks the sets out of the monitor's traffic. The two packets of a set are taken to be
    // neighbours, so the second is skipped without a look at it and each set is listed once.
    std::vector<Set> sets() {
        std::vector<Set> found;
        const auto traffic = lab->monitor(0).traffic();
        for (std::size_t i = 0; i < traffic.size(); ++i) {
            const auto& bytes = traffic[i].bytes;
            // The size is tested before bytes[1] is read, so a shorter packet is never indexed
            // past its end. 0x03 is the DDC/CI opcode for setting a VCP feature.
            if (traffic[i].direction != sim::Transfer::Direction::write || bytes.size() != 6 ||
                bytes[1] != 0x03) {
                continue;
            }
            // The value comes high byte first: 0x01 and 0x2C make 300.
            found.push_back(
                {bytes[2], static_cast<std::uint16_t>(bytes[3] << 8 | bytes[4]), traffic[i].time});
            ++i; // The same set again.
        }
        return found;
    }
    std::uint16_t held(std::uint8_t code) { return lab->monitor(0).feature(code)->current; }

    // Every value an observable takes, with when it took it.
    template <typename T> struct Trace {
        std::vector<std::pair<T, MonotonicTime>> values;
        Subscription watch;
    };
    template <typename T> std::unique_ptr<Trace<T>> trace(Observable<T>& value) {
        // On the heap, because the callback keeps a plain pointer to the trace, which must stay
        // valid when the trace is handed to the caller.
        auto recorded = std::make_unique<Trace<T>>();
        recorded->watch = value.subscribe([this, list = recorded.get()](const T& now) {
            list->values.emplace_back(now, loop.now());
        });
        return recorded;
    }

    // Runs the loop until its clock has passed the time. (runFor would run
    // on: the monitor's worker moves the virtual clock to each next step as
    // it writes.)
    void runUntil(MonotonicTime time) {
        // Work that is ready goes first; the clock jumps to the next timer only when there is
        // none. The loop may end past the time, or before it when nothing is left to run.
        while (loop.now() < time && (loop.runNext() || loop.advanceToNextTimer())) {
        }
    }

    // The most steps a move of that length may take, one per interval.
    static std::size_t mostSteps(Duration length, Duration interval) {
        // The division rounds down and one is added for the step at the end: a second in intervals
        // of 300 ms allows 3 + 1 = 4.
        return static_cast<std::size_t>(length / interval) + 1;
    }
};

// The two directions differ. Setting 30 s stores the limit of 10000, but a stored number outside
// the range is not brought to the nearest limit: 10001 reads as zero, as -5 does.
TEST_F(TransitionsTest, TheSettingIsStoredInMillisecondsWithinTenSeconds) {
    auto& defaults = *lab->services().defaults;
    EXPECT_EQ(transitions().time.get(), Duration::zero());
    transitions().time = 2500ms;
    EXPECT_EQ(defaults.integer("transitionMilliseconds"), 2500);
    transitions().time = 30s;
    EXPECT_EQ(defaults.integer("transitionMilliseconds"), 10000);
    for (const std::int64_t stored : {-5, 0, 10001}) {
        defaults.setInteger("transitionMilliseconds", stored);
        EXPECT_EQ(Store::transitionTime(defaults), Duration::zero()) << stored;
    }
    defaults.setInteger("transitionMilliseconds", 10000);
    EXPECT_EQ(Store::transitionTime(defaults), 10s);
}

TEST_F(TransitionsTest, ZeroSetsEveryValueAtOnce) {
    shown(0)->set(shown(0)->feature(0x10), 20);
    loop.runAll();
    lab->monitor(0).clearTraffic();

    applyScene(monitorValues(80, 40), dimmedValues(0.3), 0.9);
    loop.runUntilIdle();

    EXPECT_EQ(held(0x10), 80);
    EXPECT_EQ(held(0x12), 40);
    // One set for brightness and one for contrast, with nothing in between.
    EXPECT_EQ(sets().size(), 2U);
    EXPECT_DOUBLE_EQ(shown(1)->dimmer.brightness.get(), 0.3);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.9F);
    EXPECT_FALSE(transitions().moving(shown(0)->key));
}

TEST_F(TransitionsTest, AMonitorValueMovesInStepsOfOneSetTimeAndEndsOnItsTarget) {
    shown(0)->set(shown(0)->feature(0x10), 20);
    loop.runAll();
    lab->monitor(0).clearTraffic();
    transitions().time = 1s;
    const MonotonicTime start = loop.now();

    applyScene(monitorValues(80), dimmedValues(std::nullopt), std::nullopt);
    loop.runUntilIdle();
    // Applying the scene only starts the move; the first step has not been sent yet.
    EXPECT_TRUE(sets().empty());
    EXPECT_EQ(transitions().moving(shown(0)->key), Transitions::Cause::scene);
    // Half of one second on the way from 20 to 80 is 20 + 60 / 2 = 50.
    runUntil(start + 500ms);
    // Half way there, give or take a step.
    EXPECT_NEAR(held(0x10), 50, 5);
    loop.runAll();

    const auto written = sets();
    ASSERT_GE(written.size(), 10U);
    EXPECT_LE(written.size(), mostSteps(1s, DDCChannel::setTime));
    // Strictly rising values mean that no step is sent twice, and the distance in time leaves the
    // monitor room to finish one set before the next.
    for (std::size_t i = 1; i < written.size(); ++i) {
        EXPECT_GT(written[i].value, written[i - 1].value) << i;
        EXPECT_GE(written[i].at - written[i - 1].at, DDCChannel::setTime) << i;
    }
    EXPECT_EQ(written.back().value, 80);
    EXPECT_LE(written.back().at - start, 1s + DDCChannel::setTime * 2);
    EXPECT_EQ(held(0x10), 80);
    EXPECT_FALSE(transitions().moving(shown(0)->key));
}

TEST_F(TransitionsTest, TwoMonitorValuesShareTheMonitorsSetTime) {
    shown(0)->set(shown(0)->feature(0x10), 0);
    shown(0)->set(shown(0)->feature(0x12), 0);
    loop.runAll();
    lab->monitor(0).clearTraffic();
    transitions().time = 10s;

    applyScene(monitorValues(100, 100), dimmedValues(std::nullopt), std::nullopt);
    loop.runAll();

    // Each step writes both, so a step comes every two set times: a long
    // move asks no more of the monitor than one set per set time.
    const auto written = sets();
    EXPECT_LE(written.size(), 2 * mostSteps(10s, 2 * DDCChannel::setTime));
    // Leaves room for four sets fewer, which is two steps of two values.
    EXPECT_GE(written.size(), 2 * mostSteps(10s, 2 * DDCChannel::setTime) - 4);
    EXPECT_EQ(held(0x10), 100);
    EXPECT_EQ(held(0x12), 100);
}

TEST_F(TransitionsTest, ASoftwareDimmedMonitorAndThePanelMoveToo) {
    const DisplayID dimmedID = shown(1)->id;
    const auto dimmer = trace(shown(1)->dimmer.brightness);
    const auto panel = trace(manager->builtIn.get()->brightness);
    // Counted before the move, so that the difference below is the move's own writes: one gamma
    // write for each brightness the dimmer takes.
    const std::size_t gammaBefore = lab->gammaWrites(dimmedID).size();
    transitions().time = 2s;
    const MonotonicTime start = loop.now();

    applyScene(monitorValues(std::nullopt), dimmedValues(0.2), 0.9);
    loop.runAll();

    const std::size_t most = mostSteps(2s, DDCChannel::setTime);
    ASSERT_GE(dimmer->values.size(), 10U);
    EXPECT_LE(dimmer->values.size(), most);
    EXPECT_EQ(lab->gammaWrites(dimmedID).size() - gammaBefore, dimmer->values.size());
    ASSERT_GE(panel->values.size(), 10U);
    EXPECT_LE(panel->values.size(), most);
    // Dimming goes down to 0.2 while the panel goes up to 0.9. A repeated value or a step back
    // would fail here.
    for (std::size_t i = 1; i < dimmer->values.size(); ++i) {
        EXPECT_LT(dimmer->values[i].first, dimmer->values[i - 1].first) << i;
    }
    for (std::size_t i = 1; i < panel->values.size(); ++i) {
        EXPECT_GT(panel->values[i].first, panel->values[i - 1].first) << i;
    }
    EXPECT_DOUBLE_EQ(dimmer->values.back().first, 0.2);
    EXPECT_LE(dimmer->values.back().second - start, 2s + DDCChannel::setTime);
    EXPECT_FLOAT_EQ(panel->values.back().first, 0.9F);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.9F);
}

TEST_F(TransitionsTest, AModelTheManagerNoLongerShowsIsNotWrittenAgain) {
    transitions().time = 3s;
    // Held as a task in flight would hold it.
    const auto model = shown(0);
    // Copied, since shown(0) stands for another model after the refresh.
    const std::string key = model->key;
    applyScene(monitorValues(100), dimmedValues(std::nullopt), std::nullopt);
    runUntil(loop.now() + 500ms);
    ASSERT_EQ(transitions().moving(key), Transitions::Cause::scene);

    // The monitor comes back under another display id: a new model stands
    // for it, and the old one's steps would undo what the new one shows.
    lab->plugIn(0, lab->unusedDisplayID());
    manager->refresh();
    loop.runUntilIdle();
    ASSERT_NE(shown(0), model);
    // The old worker may still be busy with a step taken before the change. Waiting for it and
    // then clearing the traffic leaves only later sets to be found, and about 2.5 s of the move
    // would still have been to come.
    model->worker->waitIdle();
    lab->monitor(0).clearTraffic();
    loop.runAll();

    EXPECT_TRUE(sets().empty());
    EXPECT_FALSE(transitions().moving(key));
}

// Each case starts a move from 20 to 90, breaks in after 600 ms and checks that the move has ended
// for good, with the other value left where it was.
TEST_F(TransitionsTest, AChangeByOtherMeansEndsTheDisplaysMoveWhereItIs) {
    struct Case {
        const char* name;
        std::function<void()> change;
        // The brightness the monitor must hold afterwards. 0 marks the key's case, where it
        // depends on how far the move had come: five below that point.
        std::uint16_t held;
    };
    const std::vector<Case> cases{
        {"its slider", [this] { shown(0)->set(shown(0)->feature(0x10), 5); }, 5},
        {"a brightness key",
         [this] {
             const auto feature = shown(0)->feature(0x10);
             const auto before = *feature->current.get();
             manager->brightnessSteps().step(BrightnessSteps::Direction::down, false,
                                             BrightnessSteps::Target::all, false);
             ASSERT_EQ(*feature->current.get(), before - 5);
         },
         0},
        {"the shared slider", [this] { manager->linkedBrightness().setAll(0.1); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no transition time the values go straight back to 20, so each case starts alike
        // whatever the one before left behind.
        transitions().time = Duration::zero();
        applyScene(monitorValues(20, 20), dimmedValues(std::nullopt), std::nullopt);
        loop.runAll();
        transitions().time = 2s;
        applyScene(monitorValues(90, 90), dimmedValues(std::nullopt), std::nullopt);
        runUntil(loop.now() + 600ms);
        // Where the model is; its worker may not have written it yet.
        const std::uint16_t reached = *shown(0)->feature(0x10)->current.get();
        // 600 ms of 2 s from 20 to 90 is about 20 + 70 * 0.3 = 41. At either end there would be no
        // move to interrupt.
        ASSERT_GT(reached, 20);
        ASSERT_LT(reached, 90);
        std::optional<std::string> endedFor;
        // The subscription is declared after endedFor, so it goes first and its callback cannot
        // reach a variable that is gone.
        const auto ended = transitions().interrupted.subscribe(
            [&endedFor](const std::string& key, Transitions::Cause) { endedFor = key; });

        // The worker has to finish the move's last step before the traffic is cleared, or that
        // step would be counted with the change.
        shown(0)->worker->waitIdle();
        lab->monitor(0).clearTraffic();
        const std::uint16_t contrast = *shown(0)->feature(0x12)->current.get();
        c.change();
        loop.runAll();

        EXPECT_EQ(endedFor, shown(0)->key);
        EXPECT_FALSE(transitions().moving(shown(0)->key));
        const std::uint16_t expected = c.held != 0 ? c.held : reached - 5;
        EXPECT_EQ(held(0x10), expected);
        // Contrast stays where the move had brought it, too.
        EXPECT_EQ(held(0x12), contrast);
        // The change alone reaches the monitor; no step follows it.
        std::vector<std::pair<std::uint8_t, std::uint16_t>> written;
        for (const Set& set : sets()) {
            written.emplace_back(set.code, set.value);
        }
        // The times are dropped for this comparison. Exactly one set of 0x10 may appear, and none
        // of 0x12, although contrast was moving as well.
        EXPECT_THAT(written, ElementsAre(std::pair<std::uint8_t, std::uint16_t>(0x10, expected)));
    }
}

} // namespace
} // namespace glowmere
