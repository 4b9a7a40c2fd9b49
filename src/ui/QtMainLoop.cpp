#include "ui/QtMainLoop.h"

#include "platform/log/Log.h"

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

namespace glowmere::ui {

QtMainLoop::QtMainLoop(Clock& clock)
    : clock_(clock), context_(std::make_unique<QObject>()),
      wakeUp_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!wakeUp_.valid()) {
        // Still correct, through Qt's own queue, only less visible to the
        // thread sanitizer.
        Log::ui().error("No eventfd for the main loop ({}), waking it through Qt instead",
                        std::strerror(errno));
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, context_.get(),
                     [this] { drain(); });
}

QtMainLoop::~QtMainLoop() {
    end();
}

void QtMainLoop::end() {
    // Dropping a job can cancel a task whose frame posts or drops more.
    for (;;) {
        std::deque<Job> jobs;
        std::map<std::uint64_t, Job> timers;
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
            jobs.swap(jobs_);
        }
        timers.swap(timers_);
        if (jobs.empty() && timers.empty()) {
            return;
        }
    }
}

void QtMainLoop::post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake();
}

void QtMainLoop::wake() {
    if (!wakeUp_.valid()) {
        QMetaObject::invokeMethod(
            context_.get(), [this] { drain(); }, Qt::QueuedConnection);
        return;
    }
    const std::uint64_t one = 1;
    // Only fails when the counter is about to overflow, and then a wake-up
    // is pending anyway.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp_.get(), &one, sizeof one);
}

void QtMainLoop::drain() {
    if (wakeUp_.valid()) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = ::read(wakeUp_.get(), &count, sizeof count);
    }
    for (;;) {
        Job job;
        {
            const std::lock_guard lock(mutex_);
            if (jobs_.empty() || ended_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void QtMainLoop::postAfter(Duration delay, Job job) {
    const MonotonicTime deadline = clock_.monotonicNow() + delay;
    if (QThread::currentThread() == context_->thread()) {
        startTimer(deadline, std::move(job));
        return;
    }
    // Timers belong to the thread that starts them: start it on the GUI thread.
    post(
        [this, deadline, job = std::move(job)]() mutable { startTimer(deadline, std::move(job)); });
}

MonotonicTime QtMainLoop::now() const {
    return clock_.monotonicNow();
}

void QtMainLoop::startTimer(MonotonicTime deadline, Job job) {
    {
        const std::lock_guard lock(mutex_);
        if (ended_) {
            return;
        }
    }
    // Rounded up, so a job never runs before its deadline.
    const auto remaining = std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - now()),
                                    std::chrono::milliseconds(0));
    const std::uint64_t timer = nextTimer_++;
    timers_.emplace(timer, std::move(job));
    QTimer::singleShot(remaining, Qt::PreciseTimer, context_.get(), [this, timer] { fire(timer); });
}

void QtMainLoop::fire(std::uint64_t timer) {
    const auto found = timers_.find(timer);
    if (found == timers_.end()) {
        return;
    }
    const Job job = std::move(found->second);
    timers_.erase(found);
    job();
}

} // namespace glowmere::ui
