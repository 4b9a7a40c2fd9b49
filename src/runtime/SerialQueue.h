#pragma once

#include <functional>
#include <memory>
#include <string>

namespace glowmere {

// One thread that runs jobs one at a time in the order they were queued.
// Destroying the queue lets the jobs already queued finish, then joins the
// thread; when the last owner lets go from a job on the queue's own thread,
// the thread finishes the remaining jobs and ends by itself.
class SerialQueue {
public:
    using Job = std::function<void()>;

    explicit SerialQueue(std::string label);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    const std::string& label() const { return label_; }

    // Thread-safe. Once the queue is closed the job is dropped at once, on
    // the calling thread.
    void async(Job job);
    // Ends the queue's work for good: the jobs not started yet are dropped
    // here, on the calling thread, and so is every job queued later; the job
    // under way finishes and the thread ends. Returns at once; waitIdle waits
    // for the job under way.
    void close();
    // Blocks until every job queued so far has run. Must not be called from
    // the queue's own thread.
    void waitIdle();
    bool isCurrent() const;

private:
    struct State;
    std::string label_;
    std::shared_ptr<State> state_;
};

} // namespace glowmere
