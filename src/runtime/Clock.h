#pragma once

#include <chrono>
#include <mutex>
#include <vector>

namespace glowmere {

using Duration = std::chrono::nanoseconds;
using MonotonicTime = std::chrono::steady_clock::time_point;
using WallTime = std::chrono::system_clock::time_point;

using namespace std::chrono_literals;

// Where the program takes its time from. The real clock sleeps; the virtual
// clock only records the requested sleeps and moves its own time forward, so
// protocol pacing can be checked in tests without waiting for it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime wallNow() const = 0;
    virtual MonotonicTime monotonicNow() const = 0;
    // Blocks the calling thread for the duration (or records that it would).
    virtual void sleep(Duration duration) = 0;
};

class SystemClock final : public Clock {
public:
    WallTime wallNow() const override;
    MonotonicTime monotonicNow() const override;
    void sleep(Duration duration) override;
};

// Deterministic clock for tests. Thread-safe: worker threads may sleep on it
// while the test loop advances it.
class VirtualClock final : public Clock {
public:
    VirtualClock();

    WallTime wallNow() const override;
    MonotonicTime monotonicNow() const override;
    // Records the sleep and advances the clock by it.
    void sleep(Duration duration) override;

    void advance(Duration duration);
    // Moves the wall time alone, as a change of the computer's time or a
    // suspend (which the monotonic time does not count) would.
    void shiftWall(Duration duration);
    // Moves the clock to the given time; never moves it backwards.
    void advanceTo(MonotonicTime time);

    std::vector<Duration> sleeps() const;
    Duration totalSlept() const;
    void clearSleeps();

private:
    mutable std::mutex mutex_;
    MonotonicTime monotonic_;
    WallTime wallStart_;
    MonotonicTime monotonicStart_;
    std::vector<Duration> sleeps_;
};

} // namespace glowmere
