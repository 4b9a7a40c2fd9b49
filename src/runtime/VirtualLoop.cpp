#include "runtime/VirtualLoop.h"

namespace glowmere {

VirtualLoop::VirtualLoop(VirtualClock& clock) : clock_(clock) {}

VirtualLoop::~VirtualLoop() {
    for (;;) {
        std::deque<Job> ready;
        std::multimap<std::pair<MonotonicTime, std::uint64_t>, Job> timers;
        {
            const std::lock_guard lock(mutex_);
            ready.swap(ready_);
            timers.swap(timers_);
        }
        if (ready.empty() && timers.empty()) {
            return;
        }
        // Destroyed outside the lock: a job's destruction may end a worker
        // whose last report takes it, or post more.
        ready.clear();
        timers.clear();
    }
}

void VirtualLoop::post(Job job) {
    // Notifies under the lock, as activityEnded does: the job may be the last
    // thing the loop waits for, so the loop may go away as soon as the lock
    // is released.
    const std::lock_guard lock(mutex_);
    ready_.push_back(std::move(job));
    wake_.notify_all();
}

void VirtualLoop::postAfter(Duration delay, Job job) {
    const std::lock_guard lock(mutex_);
    const auto deadline = clock_.monotonicNow() + (delay > Duration::zero() ? delay : Duration{});
    timers_.emplace(std::make_pair(deadline, sequence_++), std::move(job));
    wake_.notify_all();
}

MonotonicTime VirtualLoop::now() const {
    return clock_.monotonicNow();
}

void VirtualLoop::activityBegan() {
    const std::lock_guard lock(mutex_);
    ++activities_;
}

void VirtualLoop::activityEnded() {
    // Notifies under the lock: once the last activity ends, runUntilIdle may
    // return and the loop go away, so nothing of it may be touched afterwards.
    const std::lock_guard lock(mutex_);
    --activities_;
    wake_.notify_all();
}

MainLoop::Job VirtualLoop::takeNext() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!ready_.empty()) {
            Job job = std::move(ready_.front());
            ready_.pop_front();
            return job;
        }
        if (!timers_.empty() && timers_.begin()->first.first <= clock_.monotonicNow()) {
            Job job = std::move(timers_.begin()->second);
            timers_.erase(timers_.begin());
            return job;
        }
        if (activities_ == 0) {
            return {};
        }
        wake_.wait(lock);
    }
}

void VirtualLoop::runUntilIdle() {
    while (Job job = takeNext()) {
        ++jobsRun_;
        job();
    }
}

bool VirtualLoop::runNext() {
    Job job = takeNext();
    if (!job) {
        return false;
    }
    ++jobsRun_;
    job();
    return true;
}

bool VirtualLoop::advanceToNextTimer() {
    MonotonicTime deadline;
    {
        const std::lock_guard lock(mutex_);
        if (timers_.empty()) {
            return false;
        }
        deadline = timers_.begin()->first.first;
    }
    clock_.advanceTo(deadline);
    return true;
}

std::size_t VirtualLoop::runAll() {
    const std::size_t before = jobsRun_;
    runUntilIdle();
    while (advanceToNextTimer()) {
        runUntilIdle();
    }
    return jobsRun_ - before;
}

void VirtualLoop::runFor(Duration duration) {
    const MonotonicTime end = clock_.monotonicNow() + duration;
    runUntilIdle();
    for (;;) {
        MonotonicTime deadline;
        {
            const std::lock_guard lock(mutex_);
            if (timers_.empty() || timers_.begin()->first.first > end) {
                break;
            }
            deadline = timers_.begin()->first.first;
        }
        clock_.advanceTo(deadline);
        runUntilIdle();
    }
    clock_.advanceTo(end);
    runUntilIdle();
}

std::size_t VirtualLoop::pendingTimers() const {
    const std::lock_guard lock(mutex_);
    return timers_.size();
}

std::size_t VirtualLoop::pendingJobs() const {
    const std::lock_guard lock(mutex_);
    return ready_.size();
}

} // namespace glowmere
