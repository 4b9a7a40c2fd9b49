/*
 * Checks the return of a monitor to this computer's input, a coroutine that switches, reads the
 * input back and repeats until the monitor settles or the attempts run out. The fixture starts
 * with a monitor that has moved to another input and runs everything, including the monitor's
 * delayed reactions, on a virtual clock. A log sink stamps each line with that clock, so the tests
 * can check when a step happened and how often. The tests alter what the monitor does meanwhile:
 * it ignores the switch, reacts late, drops off the bus or gets another choice.
 */
#include "manager/DisplayManager.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using Response = sim::InputBehaviour::Response;

constexpr std::uint16_t macInput = 0x0F;
constexpr std::uint16_t otherInput = 0x11;

// Log entries with the virtual time they were written at.
class TimedLog final : public Log::Sink {
public:
    // Keeps only a reference, so the clock must outlive the sink.
    explicit TimedLog(Clock& clock) : clock_(clock) {}
    bool accepts(Log::Level) const override { return true; }
    void write(const Log::Entry& entry) override {
        // Lines may be written on another thread than the one a test reads from, so writing and
        // reading take the same lock.
        const std::lock_guard lock(mutex_);
        entries_.emplace_back(clock_.monotonicNow(), entry.text);
    }
    // When the first entry with this text was written.
    std::optional<MonotonicTime> timeOf(const std::string& text) const {
        const std::lock_guard lock(mutex_);
        for (const auto& [time, entryText] : entries_) {
            if (entryText == text) {
                return time;
            }
        }
        return std::nullopt;
    }
    // Matches by prefix, so one call can count the lines of all attempts, while a full text with
    // its number counts a single attempt.
    int count(const std::string& prefix) const {
        const std::lock_guard lock(mutex_);
        int matches = 0;
        for (const auto& entry : entries_) {
            matches += entry.second.starts_with(prefix) ? 1 : 0;
        }
        return matches;
    }

private:
    Clock& clock_;
    mutable std::mutex mutex_;
    std::vector<std::pair<MonotonicTime, std::string>> entries_;
};

class ReturnToMacTest : public testing::ManagerTest {
protected:
    // One monitor that showed this computer on 0x0F when it was loaded and
    // shows 0x11 now.
    void startOnOtherInput(sim::InputBehaviour behaviour = {}, bool withPanel = false) {
        sim::MonitorSpec monitor = testing::basicMonitor();
        monitor.capabilities = "(prot(monitor)vcp(10 12 60(0F 11 12))mccs_ver(2.2))";
        monitor.vcp[0x60] = {true, macInput, 3, 0};
        useDisplays({monitor}, withPanel);
        // The monitor's own delays go through the test's loop as well; otherwise they would not
        // keep step with the virtual time of the return.
        lab->setScheduler([this](Duration delay, std::function<void()> job) {
            loop.postAfter(delay, std::move(job));
        });
        // The start has to come while the monitor still reports 0x0F, as this is where the
        // computer's input is learned. Only then is the register moved to 0x11.
        startManager();
        display = shown(0);
        ASSERT_EQ(display->macInput.get(), macInput);
        lab->monitor(0).setFeature(0x60, {true, otherInput, 3, 0});
        lab->monitor(0).setInputBehaviour(behaviour);
        // Replaces the fixture's sink last, so start-up lines don't enter the counts.
        Log::setSink(timed);
    }

    void startReturn() {
        started = clock.monotonicNow();
        // Spawned rather than run to its end, so a test can step the loop and interfere while the
        // return is under way.
        spawn(manager->returnToMac(display));
    }

    // Seconds from the start of the return to the log line.
    double secondsUntil(const std::string& text) const {
        const auto time = timed->timeOf(text);
        // A missing line gives -1, which fails every lower bound; comparing with greater than -1
        // only asks whether the line was written.
        return time ? std::chrono::duration<double>(*time - started).count() : -1;
    }

    std::shared_ptr<TimedLog> timed = std::make_shared<TimedLog>(clock);
    std::shared_ptr<ExternalDisplay> display;
    MonotonicTime started{};
};

TEST_F(ReturnToMacTest, AMonitorThatTakesTheInputSettlesAfterThreeReadings) {
    startOnOtherInput();
    // An error from before, which a return that succeeds must clear.
    manager->lastError.set("earlier");
    startReturn();
    loop.runAll();

    EXPECT_GT(secondsUntil("Lab Monitor: switching to this computer's input 0x0F, attempt 1"), -1);
    const double settled = secondsUntil("Lab Monitor: monitor settled on this computer's input");
    // Readings come about a second apart from 3 s on, so three in a row, at 3, 4 and 5 s, end just
    // after 5 s.
    EXPECT_GE(settled, 5.0);
    EXPECT_LT(settled, 6.0);
    EXPECT_EQ(manager->lastError.get(), std::nullopt);
    EXPECT_FALSE(display->isReturningToMac.get());
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, macInput);
}

TEST_F(ReturnToMacTest, ASecondReturnWhileOneRunsDoesNothing) {
    startOnOtherInput();
    startReturn();
    loop.runFor(1s);
    const long request = display->inputRequest.get();
    ASSERT_TRUE(display->isReturningToMac.get());

    spawn(manager->returnToMac(display));
    // The counter stays put, so the second call can't pass for a newer choice and cancel the first
    // return.
    EXPECT_EQ(display->inputRequest.get(), request);
    loop.runAll();
    EXPECT_EQ(timed->count("Lab Monitor: switching to this computer's input"), 1);
}

TEST_F(ReturnToMacTest, AnotherInputBetweenMacReadingsRestartsTheStreak) {
    startOnOtherInput();
    startReturn();
    // The first reading (3 s) shows the Mac input, the second another input,
    // then the Mac input again.
    loop.postAfter(3500ms, [this] { lab->monitor(0).setFeature(0x60, {true, otherInput, 3, 0}); });
    loop.postAfter(4600ms, [this] { lab->monitor(0).setFeature(0x60, {true, macInput, 3, 0}); });
    loop.runAll();

    const double settled = secondsUntil("Lab Monitor: monitor settled on this computer's input");
    // The reading at 4 s shows the other input and clears the streak; those at 5, 6 and 7 s make a
    // new one.
    EXPECT_GE(settled, 7.0);
    EXPECT_LT(settled, 8.0);
    EXPECT_EQ(timed->count("Lab Monitor: switching to this computer's input"), 1);
}

TEST_F(ReturnToMacTest, AFailedReadBetweenMacReadingsKeepsTheStreak) {
    startOnOtherInput();
    startReturn();
    // The register is gone for the reading at 5 s only. Those at 3 and 4 s still count, so the one
    // at 6 s is the third; a cleared streak would have taken until 8 s.
    loop.postAfter(4500ms, [this] { lab->monitor(0).removeFeature(0x60); });
    loop.postAfter(5500ms, [this] { lab->monitor(0).setFeature(0x60, {true, macInput, 3, 0}); });
    loop.runAll();

    const double settled = secondsUntil("Lab Monitor: monitor settled on this computer's input");
    EXPECT_GE(settled, 6.0);
    EXPECT_LT(settled, 7.0);
}

TEST_F(ReturnToMacTest, AMonitorThatIgnoresTheSwitchGivesUpAfterFourAttempts) {
    startOnOtherInput({Response::ignore, {}, {}, 5s, {}});
    startReturn();
    loop.runAll();

    const double first =
        secondsUntil("Lab Monitor: monitor did not take this computer's input, attempt 1");
    // An attempt without success waits 20 seconds; the slack covers the transfers and the last
    // reading.
    EXPECT_GE(first, 20.0);
    EXPECT_LT(first, 21.5);
    // Four attempts are made, each with one switch and one failure line, and only after the last
    // does the user see an error.
    EXPECT_EQ(timed->count("Lab Monitor: monitor did not take this computer's input, attempt"), 4);
    EXPECT_EQ(timed->count("Lab Monitor: switching to this computer's input 0x0F, attempt"), 4);
    EXPECT_EQ(manager->lastError.get(), "Lab Monitor did not return to this computer's input. Try "
                                        "again or use the monitor's buttons.");
    EXPECT_FALSE(display->isReturningToMac.get());
}

TEST_F(ReturnToMacTest, AHotPlugDuringTheWaitExtendsItTo28Seconds) {
    startOnOtherInput({Response::ignore, {}, {}, 5s, {}});
    startReturn();
    // The lab's events reach the manager from their own thread; waiting for
    // them keeps the virtual time from running past them.
    loop.postAfter(5s, [this] {
        lab->unplug(0);
        lab->waitForEvents();
    });
    // Comes back under the same id, so the pulse is recorded for the display that the return is
    // waiting on.
    loop.postAfter(8s, [this] {
        lab->replug(0, display->id);
        lab->waitForEvents();
    });
    loop.runFor(40s);

    EXPECT_TRUE(manager->hotPlugPulses.get().contains(display->id));
    const double first =
        secondsUntil("Lab Monitor: monitor did not take this computer's input, attempt 1");
    // Without the hot plug this line would come at about 20 seconds, as in the test before.
    EXPECT_GE(first, 28.0);
    EXPECT_LT(first, 29.5);
    // The remaining attempts run out, so that no return is left suspended.
    loop.runAll();
    EXPECT_FALSE(display->isReturningToMac.get());
}

TEST_F(ReturnToMacTest, AMonitorSeenOnTheMacInputLateGetsUpTo38Seconds) {
    // The monitor shows the new input only after 18.5 seconds, so three readings can't be complete
    // by the usual 20. Having been seen on the right input, it gets more time instead of another
    // switch.
    startOnOtherInput({Response::obey, {}, 18500ms, 5s, {}});
    startReturn();
    loop.runAll();

    const double settled = secondsUntil("Lab Monitor: monitor settled on this computer's input");
    EXPECT_GT(settled, 20.0);
    EXPECT_LT(settled, 23.0);
    EXPECT_EQ(timed->count("Lab Monitor: monitor did not take this computer's input"), 0);
}

TEST_F(ReturnToMacTest, ALaterInputChoiceSupersedesTheReturnQuietly) {
    startOnOtherInput({Response::ignore, {}, {}, 5s, {}});
    startReturn();
    // Attempt 2 starts after the first 20-second wait.
    loop.runFor(25s);
    ASSERT_EQ(timed->count("Lab Monitor: switching to this computer's input 0x0F, attempt 2"), 1);
    spawn(manager->selectInput(0x12, display));
    loop.runAll();

    EXPECT_EQ(timed->count("Lab Monitor: return to this computer replaced by another input"), 1);
    EXPECT_EQ(timed->count("Lab Monitor: monitor did not take this computer's input, attempt 2"),
              0);
    EXPECT_EQ(timed->count("Lab Monitor: switching to this computer's input 0x0F, attempt 3"), 0);
    // Being replaced is no failure: the return leaves one log line and no error for the user.
    EXPECT_EQ(manager->lastError.get(), std::nullopt);
    EXPECT_FALSE(display->isReturningToMac.get());
    // This monitor ignores every switch, so the register still holds 0x11 and not the chosen 0x12.
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, otherInput);
}

TEST_F(ReturnToMacTest, ARefusedTurnOnSendsNoSwitch) {
    // The panel is needed here, because the only active display can't be turned off.
    startOnOtherInput({}, true);
    run(manager->disableOutput(display, std::nullopt));
    ASSERT_EQ(manager->disabled.get().size(), 1U);
    // Set after the turn-off, so only turning back on is refused.
    lab->setOutputRefusals(display->id, {false, true});
    lab->monitor(0).clearTraffic();

    startReturn();
    loop.runAll();

    EXPECT_GT(secondsUntil("Turning computer output back on for Lab Monitor (id 2)"), -1);
    EXPECT_EQ(manager->lastError.get(),
              "Couldn't turn Lab Monitor back on. If it was disconnected, plug the cable back in.");
    // The output has to be on before the monitor is switched; otherwise it would be sent to an
    // input without a signal.
    EXPECT_EQ(timed->count("Lab Monitor: switching to this computer's input"), 0);
    EXPECT_FALSE(display->isReturningToMac.get());
}

} // namespace
} // namespace glowmere
