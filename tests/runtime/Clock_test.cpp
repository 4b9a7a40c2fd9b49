/*
 * Checks the clock that stands in for real time in tests. Its sleeps return after moving the
 * monotonic and wall time together and noting the duration, while advancing moves time without
 * noting a sleep. The cases cover this bookkeeping, attempts to go backwards and use from several
 * threads.
 */
#include "runtime/Clock.h"

#include <gmock/gmock.h>
#include <thread>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

TEST(VirtualClockTest, SleepsAreRecordedAndMoveBothClocksWhileAdvancingIsNotASleep) {
    VirtualClock clock;
    const MonotonicTime monotonicStart = clock.monotonicNow();
    const WallTime wallStart = clock.wallNow();

    clock.sleep(40ms);
    clock.sleep(0ms);
    clock.sleep(50ms);
    EXPECT_THAT(clock.sleeps(), ElementsAre(40ms, 0ms, 50ms));
    EXPECT_EQ(clock.totalSlept(), 90ms);
    EXPECT_EQ(clock.monotonicNow() - monotonicStart, 90ms);
    EXPECT_EQ(clock.wallNow() - wallStart, 90ms);

    // Time now stands at 90 + 1000 = 1090 ms, while the slept total stays at 90 ms.
    clock.advance(1s);
    EXPECT_EQ(clock.totalSlept(), 90ms);
    EXPECT_EQ(clock.monotonicNow() - monotonicStart, 1090ms);
    EXPECT_EQ(clock.wallNow() - wallStart, 1090ms);

    // Clearing drops the record and its total but does not turn time back.
    clock.clearSleeps();
    EXPECT_TRUE(clock.sleeps().empty());
    EXPECT_EQ(clock.totalSlept(), 0ms);
    EXPECT_EQ(clock.monotonicNow() - monotonicStart, 1090ms);
}

TEST(VirtualClockTest, TimeNeverMovesBackwards) {
    VirtualClock clock;
    const MonotonicTime start = clock.monotonicNow();

    clock.advanceTo(start + 5s);
    // The target lies before the present 5 s, so this changes nothing; the negative steps below
    // must not subtract either.
    clock.advanceTo(start + 2s);
    clock.advance(-1s);
    clock.sleep(-1s);

    EXPECT_EQ(clock.monotonicNow() - start, 5s);
}

TEST(VirtualClockTest, SleepsFromSeveralThreadsAreAllRecorded) {
    VirtualClock clock;
    const MonotonicTime start = clock.monotonicNow();
    constexpr int threadCount = 4;
    constexpr int sleepsPerThread = 250;

    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&clock] {
            for (int i = 0; i < sleepsPerThread; ++i) {
                clock.sleep(1ms);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }

    // A lost update between threads would leave fewer than 4 * 250 = 1000 entries or less than
    // 1000 ms.
    EXPECT_EQ(clock.sleeps().size(), std::size_t{threadCount * sleepsPerThread});
    EXPECT_EQ(clock.totalSlept(), 1000ms);
    EXPECT_EQ(clock.monotonicNow() - start, 1000ms);
}

} // namespace
} // namespace glowmere
