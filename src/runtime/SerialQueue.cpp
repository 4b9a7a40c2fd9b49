/*
 * Runs queued jobs on one worker thread, which sleeps on a condition variable until there is a job
 * or a reason to end. The mutex, flags and job list live in a state block that the queue and the
 * worker share, so the worker can outlast the queue object. Jobs run and are destroyed with the
 * mutex released, so they may call back into the queue.
 */
#include "runtime/SerialQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace glowmere {

struct SerialQueue::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    bool running = false;
    bool stopping = false;
    bool closed = false;
    std::thread thread;
};

SerialQueue::SerialQueue(std::string label)
    : label_(std::move(label)), state_(std::make_shared<State>()) {
    auto state = state_;
    // Linux allows 15 characters in a thread name; the end of a longer label is kept.
    std::string threadName = label_.size() > 15 ? label_.substr(label_.size() - 15) : label_;
    state_->thread = std::thread([state, threadName] {
        pthread_setname_np(pthread_self(), threadName.c_str());
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->changed.wait(
                lock, [&] { return !state->jobs.empty() || state->stopping || state->closed; });
            // Stopping alone doesn't end the loop while jobs remain, so the destructor drains the
            // queue; close empties the list itself, so the worker leaves at once.
            if (state->jobs.empty()) {
                return;
            }
            Job job = std::move(state->jobs.front());
            state->jobs.pop_front();
            state->running = true;
            lock.unlock();
            job();
            // Frees what the job captured before running is cleared, so waitIdle also waits for
            // that, and outside the lock, as it may destroy this queue.
            job = nullptr;
            lock.lock();
            state->running = false;
            state->changed.notify_all();
        }
    });
}

SerialQueue::~SerialQueue() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    if (!state_->thread.joinable()) {
        return;
    }
    if (std::this_thread::get_id() == state_->thread.get_id()) {
        // A thread can't join itself. The worker goes on with its own reference to the state.
        state_->thread.detach();
    } else {
        state_->thread.join();
    }
}

void SerialQueue::async(Job job) {
    // Declared outside the locked block so that a refused job is destroyed after the mutex is
    // released.
    Job dropped;
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->closed) {
            dropped = std::move(job);
        } else {
            state_->jobs.push_back(std::move(job));
        }
    }
    state_->changed.notify_all();
    // A dropped job may hold the last owner of this queue: nothing of it is
    // touched once the job is gone.
}

void SerialQueue::close() {
    // Destroying the dropped jobs may destroy this queue, so the state is held locally; declared
    // first, it outlives them.
    const std::shared_ptr<State> state = state_;
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(state->mutex);
        state->closed = true;
        dropped.swap(state->jobs);
    }
    state->changed.notify_all();
}

void SerialQueue::waitIdle() {
    std::unique_lock lock(state_->mutex);
    // An empty list isn't enough: a job being run has already been taken off it.
    state_->changed.wait(lock, [&] { return state_->jobs.empty() && !state_->running; });
}

bool SerialQueue::isCurrent() const {
    return std::this_thread::get_id() == state_->thread.get_id();
}

} // namespace glowmere
