/*
 * Checks QtMainLoop against a real Qt event loop: jobs and coroutines handed to it must run on the
 * thread that runs the events, in order, and be dropped with the loop. Tests queue their work
 * first, then run events until the last job calls quit. The final test instead uses a virtual
 * clock and runs no events.
 */
#include "runtime/Task.h"
#include "ui/QtMainLoop.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

namespace glowmere::ui {
namespace {

// Runs Qt's event loop until quit is called; a generous guard ends it should
// something never arrive, and the test's checks then fail.
class QtMainLoopTest : public ::testing::Test {
protected:
    // Blocks until quit() or the guard. The timer has the event loop as its context, so it cannot
    // fire once that is destroyed.
    void runEvents() {
        QTimer::singleShot(std::chrono::seconds(20), &events, [this] { events.quit(); });
        events.exec();
    }
    void quit() { events.quit(); }

    SystemClock clock;
    // Declared after the clock it refers to, so it is built later and destroyed earlier.
    QtMainLoop loop{clock};
    QEventLoop events;
    const std::thread::id guiThread = std::this_thread::get_id();
};

TEST_F(QtMainLoopTest, JobsPostedFromAnyThreadRunOnTheGuiThreadInOrder) {
    constexpr int threads = 4;
    constexpr int jobsEach = 250;
    std::map<int, std::vector<int>> received;
    // 4 threads of 250 jobs make 1000. The counter is a plain int because the jobs that lower it
    // are all meant to run on the GUI thread.
    int remaining = threads * jobsEach;
    bool offThread = false;

    std::vector<std::thread> posters;
    for (int poster = 0; poster < threads; ++poster) {
        posters.emplace_back([&, poster] {
            for (int job = 0; job < jobsEach; ++job) {
                loop.post([&, poster, job] {
                    offThread = offThread || std::this_thread::get_id() != guiThread;
                    received[poster].push_back(job);
                    if (--remaining == 0) {
                        quit();
                    }
                });
            }
        });
    }
    runEvents();
    for (std::thread& poster : posters) {
        poster.join();
    }

    EXPECT_FALSE(offThread);
    for (int poster = 0; poster < threads; ++poster) {
        const std::vector<int>& jobs = received[poster];
        ASSERT_EQ(jobs.size(), static_cast<std::size_t>(jobsEach));
        // Order is checked for each poster alone; how the jobs of different threads interleave is
        // left open.
        EXPECT_TRUE(std::is_sorted(jobs.begin(), jobs.end())) << poster;
    }
}

TEST_F(QtMainLoopTest, DelayedJobsComeAfterPostedOnesInDeadlineOrder) {
    std::vector<std::string> order;
    bool fromWorkerOnGui = false;
    const auto done = [&](std::string name) {
        order.push_back(std::move(name));
        if (order.size() == 4) {
            quit();
        }
    };
    // Queued out of order on purpose, the longest delay first, so that running them in the order
    // of the calls would fail.
    loop.postAfter(40ms, [&] { done("late"); });
    loop.postAfter(1ms, [&] { done("soon"); });
    loop.post([&] { done("posted"); });
    std::thread worker([&] {
        loop.postAfter(15ms, [&] {
            fromWorkerOnGui = std::this_thread::get_id() == guiThread;
            done("worker");
        });
    });
    runEvents();
    worker.join();

    EXPECT_EQ(order, (std::vector<std::string>{"posted", "soon", "worker", "late"}));
    EXPECT_TRUE(fromWorkerOnGui);
}

Task<> sleepAndYield(MainLoop& loop, std::vector<std::thread::id>& resumedOn,
                     std::function<void()> finished) {
    // Both ways of suspending are covered, a timed sleep and a plain yield, and the thread is
    // noted after each.
    co_await sleepFor(loop, 2ms);
    resumedOn.push_back(std::this_thread::get_id());
    co_await yieldTo(loop);
    resumedOn.push_back(std::this_thread::get_id());
    finished();
}

TEST_F(QtMainLoopTest, TasksResumeOnTheLoop) {
    std::vector<std::thread::id> resumedOn;
    spawn(sleepAndYield(loop, resumedOn, [this] { quit(); }));
    // The task is still asleep, as no events have run yet; resuming inside spawn would show here.
    EXPECT_TRUE(resumedOn.empty());
    runEvents();
    EXPECT_EQ(resumedOn, (std::vector<std::thread::id>{guiThread, guiThread}));
}

TEST_F(QtMainLoopTest, JobsStillPendingGoAwayWithTheLoop) {
    bool ran = false;
    {
        // Destroyed at the end of the block, before any events run, with one immediate and one
        // delayed job still queued.
        QtMainLoop shortLived(clock);
        shortLived.post([&ran] { ran = true; });
        shortLived.postAfter(1ms, [&ran] { ran = true; });
    }
    // Waiting 20 ms on the surviving loop gives the 1 ms job time to fall due, had it outlived its
    // own loop.
    loop.postAfter(20ms, [this] { quit(); });
    runEvents();
    EXPECT_FALSE(ran);
}

TEST(QtMainLoopClock, TellsTheTimeOfItsClock) {
    VirtualClock virtualClock;
    const QtMainLoop loop(virtualClock);
    const MonotonicTime start = loop.now();
    EXPECT_EQ(start, virtualClock.monotonicNow());
    // The virtual clock moves only when told to, so the difference is exactly 5 s.
    virtualClock.advance(5s);
    EXPECT_EQ(loop.now() - start, 5s);
}

} // namespace
} // namespace glowmere::ui
