#pragma once

#include "runtime/Clock.h"
#include "runtime/MainLoop.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

namespace glowmere {

// A deterministic main loop on a virtual clock. Posted jobs run in order;
// timers run in deadline order (ties in posting order) once the clock has
// reached them. Time moves only when the test asks for it, or when code
// sleeps on the virtual clock.
class VirtualLoop final : public MainLoop {
public:
    explicit VirtualLoop(VirtualClock& clock);
    // Drops the jobs and timers left while the loop is still whole: what they
    // hold (a model, its monitor's queue) may, as it goes, wait for another
    // thread that still reports to the loop.
    ~VirtualLoop() override;
    VirtualLoop(const VirtualLoop&) = delete;
    VirtualLoop& operator=(const VirtualLoop&) = delete;

    void post(Job job) override;
    void postAfter(Duration delay, Job job) override;
    MonotonicTime now() const override;

    // Runs ready jobs and due timers until none is left and no activity of
    // another thread is outstanding. Does not move the clock.
    void runUntilIdle();
    // Runs the next ready job or due timer, waiting for the activities of
    // other threads as runUntilIdle does; false when there is none. Lets a
    // test look at the program between two jobs.
    bool runNext();
    // Moves the clock to the earliest timer; false when there is none.
    bool advanceToNextTimer();
    // Runs until idle, advancing the clock timer by timer, until no timer is
    // left. Returns the number of jobs run.
    std::size_t runAll();
    // Like runAll, but stops advancing at now + duration (and moves the clock
    // there).
    void runFor(Duration duration);

    std::size_t pendingTimers() const;
    std::size_t pendingJobs() const;

protected:
    void activityBegan() override;
    void activityEnded() override;

private:
    // Takes the next job to run, waiting for outstanding activities; an empty
    // job means idle.
    Job takeNext();

    VirtualClock& clock_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> ready_;
    std::multimap<std::pair<MonotonicTime, std::uint64_t>, Job> timers_;
    std::uint64_t sequence_ = 0;
    int activities_ = 0;
    std::size_t jobsRun_ = 0;
};

} // namespace glowmere
