/*
 * Gives the program real time from the standard clocks, and a simulated time that moves only when
 * told to. The simulated clock keeps one monotonic value, which sleep, advance and advanceTo push
 * forward, and works out the wall time from how far that value has come since construction. One
 * mutex guards this state and the list of recorded sleeps.
 */
#include "runtime/Clock.h"

#include <numeric>
#include <thread>

namespace glowmere {

WallTime SystemClock::wallNow() const {
    return std::chrono::system_clock::now();
}

MonotonicTime SystemClock::monotonicNow() const {
    return std::chrono::steady_clock::now();
}

void SystemClock::sleep(Duration duration) {
    if (duration > Duration::zero()) {
        std::this_thread::sleep_for(duration);
    }
}

namespace {
// A fixed, recognisable starting point keeps test output stable.
constexpr auto virtualWallStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
} // namespace

// The monotonic start copies monotonic_, so monotonic_ must stay declared before it in the class.
VirtualClock::VirtualClock()
    : monotonic_(MonotonicTime{} + std::chrono::hours(1)),
      wallStart_(std::chrono::time_point_cast<WallTime::duration>(WallTime{virtualWallStart})),
      monotonicStart_(monotonic_) {}

WallTime VirtualClock::wallNow() const {
    const std::lock_guard lock(mutex_);
    // After advance(5s) on a new clock this gives 2026-01-01 00:00:05 UTC; a shiftWall(1h) then
    // makes it 01:00:05 while monotonicNow stays put.
    return wallStart_ +
           std::chrono::duration_cast<WallTime::duration>(monotonic_ - monotonicStart_);
}

MonotonicTime VirtualClock::monotonicNow() const {
    const std::lock_guard lock(mutex_);
    return monotonic_;
}

void VirtualClock::sleep(Duration duration) {
    const std::lock_guard lock(mutex_);
    // Zero and negative requests are recorded too, though only a positive one moves the time.
    sleeps_.push_back(duration);
    if (duration > Duration::zero()) {
        monotonic_ += duration;
    }
}

void VirtualClock::advance(Duration duration) {
    const std::lock_guard lock(mutex_);
    if (duration > Duration::zero()) {
        monotonic_ += duration;
    }
}

void VirtualClock::shiftWall(Duration duration) {
    const std::lock_guard lock(mutex_);
    wallStart_ += std::chrono::duration_cast<WallTime::duration>(duration);
}

void VirtualClock::advanceTo(MonotonicTime time) {
    const std::lock_guard lock(mutex_);
    if (time > monotonic_) {
        monotonic_ = time;
    }
}

std::vector<Duration> VirtualClock::sleeps() const {
    const std::lock_guard lock(mutex_);
    return sleeps_;
}

Duration VirtualClock::totalSlept() const {
    const std::lock_guard lock(mutex_);
    return std::accumulate(sleeps_.begin(), sleeps_.end(), Duration::zero());
}

void VirtualClock::clearSleeps() {
    const std::lock_guard lock(mutex_);
    sleeps_.clear();
}

} // namespace glowmere
