#pragma once

#include "runtime/Clock.h"

#include <atomic>

namespace glowmere::soak {

// The models' clock in the soak: the loop's virtual time, except that the
// DDC/CI pacing sleeps of the worker threads take no time. They are counted
// instead, so that only the soak moves the clock and a seed replays the same
// timeline however the workers are scheduled.
class InstantPacingClock final : public Clock {
public:
    explicit InstantPacingClock(VirtualClock& time) : time_(time) {}

    WallTime wallNow() const override { return time_.wallNow(); }
    MonotonicTime monotonicNow() const override { return time_.monotonicNow(); }
    void sleep(Duration) override { sleeps_.fetch_add(1, std::memory_order_relaxed); }

    long sleeps() const { return sleeps_.load(std::memory_order_relaxed); }

private:
    VirtualClock& time_;
    std::atomic<long> sleeps_{0};
};

} // namespace glowmere::soak
