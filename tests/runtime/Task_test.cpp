#include "runtime/SerialQueue.h"
#include "runtime/Task.h"
#include "runtime/VirtualLoop.h"

#include <gmock/gmock.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

// Counts the live copies of itself; passed by value, one lives in the
// coroutine frame for as long as the frame exists.
class FrameTracker {
public:
    explicit FrameTracker(int& alive) : alive_(&alive) { ++*alive_; }
    FrameTracker(const FrameTracker& other) : alive_(other.alive_) { ++*alive_; }
    FrameTracker& operator=(const FrameTracker&) = delete;
    ~FrameTracker() { --*alive_; }

private:
    int* alive_;
};

// Runs work on a serial queue and resumes the awaiting task on the loop, the
// way a worker's run does. The activity keeps the test loop from calling itself
// idle while the work is out.
template <typename Work> class RunOn {
public:
    using Result = std::invoke_result_t<Work&>;

    RunOn(MainLoop& loop, SerialQueue& queue, Work work)
        : loop_(loop), queue_(queue), work_(std::move(work)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        auto activity = std::make_shared<MainLoop::Activity>(loop_);
        queue_.async([this, handle, activity] {
            result_.emplace(work_());
            loop_.post([handle] { handle.resume(); });
        });
    }
    Result await_resume() { return std::move(*result_); }

private:
    MainLoop& loop_;
    SerialQueue& queue_;
    Work work_;
    std::optional<Result> result_;
};

class TaskTest : public ::testing::Test {
protected:
    VirtualClock clock;
    VirtualLoop loop{clock};
    const MonotonicTime start = clock.monotonicNow();
    std::vector<std::string> log;
    int alive = 0;

    Duration elapsed() const { return clock.monotonicNow() - start; }
};

Task<> markRan(bool& ran, FrameTracker) {
    ran = true;
    co_return;
}

TEST_F(TaskTest, ATaskStartsOnlyWhenStartedAndAnUnstartedOneIsDestroyedWithItsOwner) {
    bool ran = false;
    {
        Task<> task = markRan(ran, FrameTracker(alive));
        EXPECT_TRUE(task.valid());
        EXPECT_FALSE(ran);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(alive, 0);
}

Task<int> answerAfter(MainLoop& loop, Duration delay, int value) {
    co_await sleepFor(loop, delay);
    co_return value;
}

Task<> returnToComputer(MainLoop& loop, std::vector<std::string>& log, std::optional<int>& input) {
    log.push_back("switched away");
    const int answer = co_await answerAfter(loop, 38s, 0x0F);
    log.push_back("back");
    input = answer;
}

TEST_F(TaskTest, AwaitsAChildTaskThatSleepsOnTheVirtualClock) {
    std::optional<int> input;
    spawn(returnToComputer(loop, log, input));
    EXPECT_THAT(log, ElementsAre("switched away"));
    EXPECT_EQ(loop.pendingTimers(), 1u);

    loop.runFor(37s);
    EXPECT_FALSE(input.has_value());

    loop.runAll();
    EXPECT_THAT(log, ElementsAre("switched away", "back"));
    EXPECT_EQ(input, 0x0F);
    EXPECT_EQ(elapsed(), 38s);
}

Task<std::unique_ptr<int>> boxed(int value) {
    co_return std::make_unique<int>(value);
}

Task<long> sumOfBoxes(int count) {
    long total = 0;
    for (int i = 1; i <= count; ++i) {
        total += *co_await boxed(i);
    }
    co_return total;
}

TEST_F(TaskTest, ChildrenThatFinishWithoutSuspendingHandBackMoveOnlyResults) {
    constexpr int count = 1000;
    std::optional<long> total;
    spawn([](std::optional<long>& out) -> Task<> { out = co_await sumOfBoxes(count); }(total));
    EXPECT_EQ(total, long{count} * (count + 1) / 2);
}

Task<> sleepThenFinish(MainLoop& loop, Duration delay, bool& finished) {
    co_await sleepFor(loop, delay);
    finished = true;
}

Task<> awaitSleeper(MainLoop& loop, FrameTracker, bool& finished) {
    co_await sleepThenFinish(loop, 8s, finished);
}

TEST_F(TaskTest, ASpawnedTaskFrameIsDestroyedWhenItFinishes) {
    bool finished = false;
    spawn(markRan(finished, FrameTracker(alive)));
    EXPECT_TRUE(finished);
    EXPECT_EQ(alive, 0);

    finished = false;
    spawn(awaitSleeper(loop, FrameTracker(alive), finished));
    EXPECT_EQ(alive, 1);
    loop.runFor(7s);
    EXPECT_EQ(alive, 1);

    loop.runAll();
    EXPECT_TRUE(finished);
    EXPECT_EQ(alive, 0);

    // An empty task is nothing to start.
    spawn(Task<>{});
}

Task<> sleepsWith(MainLoop& loop, FrameTracker, Duration delay) {
    co_await sleepFor(loop, delay);
}

Task<> yieldsWith(MainLoop& loop, FrameTracker) {
    co_await yieldTo(loop);
}

Task<> awaitsASleeper(MainLoop& loop, FrameTracker tracker, bool& finished) {
    co_await sleepsWith(loop, tracker, 8s);
    finished = true;
}

TEST_F(TaskTest, ALoopThatGoesWithJobsWaitingCancelsTheSpawnedTasksWaitingForThem) {
    bool finished = false;
    {
        VirtualLoop ending(clock);
        // A chain of two tasks waiting for a timer (three trackers: the
        // parent's, its argument to the child and the child's), and two that
        // finish.
        spawn(awaitsASleeper(ending, FrameTracker(alive), finished));
        spawn(sleepsWith(ending, FrameTracker(alive), 0s));
        spawn(yieldsWith(ending, FrameTracker(alive)));
        EXPECT_EQ(alive, 5);
        ending.runFor(0s);
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(finished);
}

Task<> yieldsOnce(MainLoop& loop, std::vector<std::string>& log) {
    log.push_back("before yield");
    co_await yieldTo(loop);
    log.push_back("after yield");
}

TEST_F(TaskTest, YieldingLetsTheJobsPostedEarlierRunFirst) {
    loop.post([this] { log.push_back("posted earlier"); });
    spawn(yieldsOnce(loop, log));
    EXPECT_THAT(log, ElementsAre("before yield"));

    loop.runUntilIdle();
    EXPECT_THAT(log, ElementsAre("before yield", "posted earlier", "after yield"));
}

struct WorkerProbe {
    Duration workTime{};
    std::vector<int> results;
    std::vector<bool> ranOnQueue;
    std::vector<std::thread::id> resumedOn;
    bool finished = false;
};

Task<> readThroughWorker(MainLoop& loop, SerialQueue& queue, WorkerProbe& probe) {
    for (int round = 1; round <= 3; ++round) {
        const int value = co_await RunOn(loop, queue, [&queue, &probe, round] {
            probe.ranOnQueue.push_back(queue.isCurrent());
            // Keeps the work out long enough that a loop not waiting for it
            // would see itself idle first.
            std::this_thread::sleep_for(probe.workTime);
            return round * 10;
        });
        probe.results.push_back(value);
        probe.resumedOn.push_back(std::this_thread::get_id());
    }
    probe.finished = true;
}

TEST_F(TaskTest, ResumesOnTheLoopAfterWorkOnASerialQueueAndRunUntilIdleWaitsForIt) {
    SerialQueue queue("test.worker");
    WorkerProbe probe;
    probe.workTime = 10ms;

    spawn(readThroughWorker(loop, queue, probe));
    loop.runUntilIdle();

    EXPECT_TRUE(probe.finished);
    EXPECT_THAT(probe.results, ElementsAre(10, 20, 30));
    EXPECT_THAT(probe.ranOnQueue, ElementsAre(true, true, true));
    const auto mainThread = std::this_thread::get_id();
    EXPECT_THAT(probe.resumedOn, ElementsAre(mainThread, mainThread, mainThread));
    EXPECT_EQ(elapsed(), 0s);
}

TEST(TaskOnWorkerTest, TheLoopMayGoAwayAsSoonAsRunUntilIdleReturns) {
    // The worker outlives each loop, so it must be done with the loop by the
    // time the last activity ends (ThreadSanitizer watches for the rest).
    SerialQueue queue("test.worker");
    for (int round = 0; round < 50; ++round) {
        VirtualClock clock;
        VirtualLoop loop(clock);
        WorkerProbe probe;
        spawn(readThroughWorker(loop, queue, probe));
        loop.runUntilIdle();
        ASSERT_TRUE(probe.finished);
    }
}

TEST(TaskOnWorkerTest, TheLoopMayGoAwayOnceAJobPostedFromAnotherThreadEndsTheLastActivity) {
    // The way a DDC worker hands a result back: the posted job ends the
    // activity on the loop, so the loop may be idle, and gone, while the
    // posting thread is still inside post (ThreadSanitizer and
    // AddressSanitizer watch for it touching the loop then).
    SerialQueue queue("test.worker");
    for (int round = 0; round < 2000; ++round) {
        VirtualClock clock;
        auto loop = std::make_unique<VirtualLoop>(clock);
        auto activity = std::make_shared<MainLoop::Activity>(*loop);
        bool ran = false;
        queue.async([target = loop.get(), activity, &ran] {
            target->post([activity, &ran] {
                activity->end();
                ran = true;
            });
        });
        loop->runUntilIdle();
        loop.reset();
        ASSERT_TRUE(ran);
    }
    queue.waitIdle();
}

} // namespace
} // namespace glowmere
