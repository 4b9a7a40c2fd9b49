#pragma once

#include "platform/seam/FileDescriptor.h"
#include "runtime/MainLoop.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

class QObject;
class QSocketNotifier;

namespace glowmere::ui {

// The main loop of the program: Qt's event loop on the GUI thread. Jobs posted
// from any thread run there in posting order; delayed jobs run from monotonic
// precise timers. Build it on the GUI thread; jobs still pending when it ends
// or goes away are dropped there.
//
// Other threads never call into Qt: they queue the job under the loop's lock
// and wake the GUI thread through an eventfd it watches. So the hand-over is
// one the thread sanitizer can follow, and a job that runs a nested event
// loop still sees the jobs after it run in order.
class QtMainLoop final : public MainLoop {
public:
    explicit QtMainLoop(Clock& clock);
    ~QtMainLoop() override;
    QtMainLoop(const QtMainLoop&) = delete;
    QtMainLoop& operator=(const QtMainLoop&) = delete;

    void post(Job job) override;
    void postAfter(Duration delay, Job job) override;
    MonotonicTime now() const override;

    // Ends the loop for good, on the GUI thread: the jobs and timers still
    // waiting are dropped here, and jobs posted later never run (they are
    // dropped when the loop goes). Tasks waiting for any of them are
    // cancelled.
    void end();

private:
    void wake();
    // On the GUI thread: runs the queued jobs, one at a time.
    void drain();
    // On the GUI thread: runs the job once the clock reaches the deadline.
    void startTimer(MonotonicTime deadline, Job job);
    void fire(std::uint64_t timer);

    Clock& clock_;
    // Lives on the GUI thread; timers are bound to it.
    const std::unique_ptr<QObject> context_;
    const FileDescriptor wakeUp_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::mutex mutex_;
    std::deque<Job> jobs_;
    bool ended_ = false;
    // The delayed jobs by timer, on the GUI thread only.
    std::map<std::uint64_t, Job> timers_;
    std::uint64_t nextTimer_ = 0;
};

} // namespace glowmere::ui
