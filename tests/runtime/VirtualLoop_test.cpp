/*
 * Pins down the order in which the virtual loop runs posted jobs and timers, and which calls may
 * move its clock. Jobs made by the fixture log a name with the virtual millisecond they ran at, so
 * one comparison of the log checks order and time together. No test waits in real time: time
 * passes only when the loop moves the clock.
 */
#include "runtime/VirtualLoop.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

class VirtualLoopTest : public ::testing::Test {
protected:
    // The order of these members matters: the loop is built on the clock, and start is read from
    // it, so the clock must be constructed first.
    VirtualClock clock;
    VirtualLoop loop{clock};
    const MonotonicTime start = clock.monotonicNow();
    std::vector<std::string> log;

    Duration elapsed() const { return clock.monotonicNow() - start; }

    // A job that logs its name and the virtual time it ran at, in milliseconds.
    MainLoop::Job record(std::string name) {
        // Calling record only builds the job. A test that wants to log from inside another job
        // calls the result at once, as in record("b")().
        return [this, name = std::move(name)] {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed());
            log.push_back(name + "@" + std::to_string(ms.count()));
        };
    }
};

TEST_F(VirtualLoopTest, PostedJobsRunInPostingOrderIncludingOnesPostedByJobs) {
    loop.post(record("a"));
    loop.post([this] {
        record("b")();
        // Posted while b runs, d joins the queue behind c, which was already waiting.
        loop.post(record("d"));
    });
    loop.post(record("c"));
    EXPECT_EQ(loop.pendingJobs(), 3u);

    loop.runUntilIdle();

    EXPECT_THAT(log, ElementsAre("a@0", "b@0", "c@0", "d@0"));
    EXPECT_EQ(loop.pendingJobs(), 0u);
}

TEST_F(VirtualLoopTest, TimersRunAtTheirDeadlinesInDeadlineOrderWithTiesInPostingOrder) {
    loop.postAfter(3s, record("3s"));
    loop.postAfter(1s, record("1s-first"));
    loop.postAfter(2s, [this] {
        record("2s")();
        // Delays count from when the timer is posted: these land at 2.5 s and
        // at 3 s, the latter after the 3 s timer posted earlier.
        loop.postAfter(1s, record("3s-from-job"));
        loop.postAfter(500ms, record("2.5s-from-job"));
    });
    loop.postAfter(1s, record("1s-second"));

    // The count takes in timers added during the run: four posted here and two by the 2 s job.
    EXPECT_EQ(loop.runAll(), 6u);

    EXPECT_THAT(log, ElementsAre("1s-first@1000", "1s-second@1000", "2s@2000", "2.5s-from-job@2500",
                                 "3s@3000", "3s-from-job@3000"));
    EXPECT_EQ(elapsed(), 3s);
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST_F(VirtualLoopTest, RunUntilIdleRunsDueTimersButNeverMovesTheClock) {
    loop.postAfter(1ms, record("later"));
    loop.postAfter(0s, record("zero"));
    // A negative delay counts as due now and not as an earlier deadline; otherwise this timer
    // would run before the zero one posted ahead of it.
    loop.postAfter(-5s, record("negative"));

    loop.runUntilIdle();

    EXPECT_THAT(log, ElementsAre("zero@0", "negative@0"));
    EXPECT_EQ(elapsed(), 0s);
    EXPECT_EQ(loop.pendingTimers(), 1u);
    loop.runAll();
}

// Waiting jobs go before due timers. The timer "due" is posted first, yet it runs after "a" and
// even after "from-a", which is queued only while "a" runs.
TEST_F(VirtualLoopTest, RunNextRunsOneJobOrDueTimerAtATime) {
    loop.postAfter(1ms, record("later"));
    loop.postAfter(0s, record("due"));
    loop.post([this] {
        record("a")();
        loop.post(record("from-a"));
    });

    EXPECT_TRUE(loop.runNext());
    EXPECT_THAT(log, ElementsAre("a@0"));
    EXPECT_TRUE(loop.runNext());
    EXPECT_TRUE(loop.runNext());
    EXPECT_THAT(log, ElementsAre("a@0", "from-a@0", "due@0"));
    // The later timer is not due: nothing runs and the clock stays.
    EXPECT_FALSE(loop.runNext());
    EXPECT_EQ(elapsed(), 0s);
    EXPECT_EQ(loop.pendingTimers(), 1u);
    loop.runAll();
}

TEST_F(VirtualLoopTest, AdvanceToNextTimerOnlyMovesTheClockToTheEarliestDeadline) {
    EXPECT_FALSE(loop.advanceToNextTimer());
    EXPECT_EQ(elapsed(), 0s);

    loop.postAfter(5s, record("5s"));
    loop.postAfter(2s, record("2s"));
    // Moving the clock and running what has come due are separate steps: the 2 s timer is due
    // after this call but runs only in runUntilIdle below.
    EXPECT_TRUE(loop.advanceToNextTimer());
    EXPECT_EQ(elapsed(), 2s);
    EXPECT_TRUE(log.empty());

    loop.runUntilIdle();
    EXPECT_THAT(log, ElementsAre("2s@2000"));
    loop.runAll();
}

// The end of the span is inclusive. A timer at exactly 3 s runs, and so does the zero-delay one it
// posts at that moment, while the one at 3001 ms stays for the next call.
TEST_F(VirtualLoopTest, RunForRunsTimersWithinTheSpanAndEndsWithTheClockAtItsEnd) {
    loop.postAfter(1s, record("1s"));
    loop.postAfter(3s, [this] {
        record("3s")();
        loop.postAfter(0s, record("3s-follow-up"));
    });
    loop.postAfter(3001ms, record("3.001s"));

    loop.runFor(3s);
    EXPECT_THAT(log, ElementsAre("1s@1000", "3s@3000", "3s-follow-up@3000"));
    EXPECT_EQ(elapsed(), 3s);
    EXPECT_EQ(loop.pendingTimers(), 1u);

    log.clear();
    loop.runFor(500ms);
    EXPECT_THAT(log, ElementsAre("3.001s@3001"));
    EXPECT_EQ(elapsed(), 3500ms);

    // With no timer left the clock still covers the whole span: 3.5 s plus 8 s is 11.5 s.
    loop.runFor(8s);
    EXPECT_EQ(elapsed(), 11500ms);
}

} // namespace
} // namespace glowmere
