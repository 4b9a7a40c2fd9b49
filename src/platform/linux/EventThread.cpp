/*
 * Runs event sources on one thread around poll. The thread first dispatches each source once, then
 * repeatedly asks the remaining ones what to wait for, polls, and dispatches those that are ready
 * or past their deadline. An eventfd polled beside them lets stop() interrupt a wait. The loop
 * uses raw pointers into sources_, so that list must not change until the thread is joined.
 */
#include "platform/linux/EventThread.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>

namespace glowmere::linux_backend {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds until the earliest deadline, rounded up; -1 for none.
int pollTimeout(const std::optional<Clock::time_point>& deadline) {
    if (!deadline) {
        return -1;
    }
    const auto remaining = *deadline - Clock::now();
    if (remaining <= Clock::duration::zero()) {
        return 0;
    }
    // Rounding down would turn a remaining 0.4 ms into 0 and make the loop spin until the
    // deadline.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(remaining).count();
    // The cap keeps the value within int. A 90 s deadline wakes after 60 s with nothing due, then
    // waits the other 30 s.
    return static_cast<int>(std::min<long long>(milliseconds, 60'000));
}

} // namespace

EventThread::EventThread(std::vector<std::unique_ptr<EventSource>> sources)
    : sources_(std::move(sources)) {
    std::erase(sources_, nullptr);
    if (sources_.empty()) {
        return;
    }
    stop_ = FileDescriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    // Without the eventfd a running thread could not be woken to stop, so none is started.
    if (!stop_.valid()) {
        Log::display().error("Events: no eventfd: {}", std::strerror(errno));
        return;
    }
    thread_ = std::thread([this] { run(); });
}

EventThread::~EventThread() {
    stop();
}

void EventThread::stop() {
    // Not joinable when no thread started or an earlier stop() joined it, so the destructor may
    // follow an explicit stop().
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        // A write to an eventfd fails only when its counter would overflow,
        // which one write per stop never makes it do.
        if (::write(stop_.get(), &one, sizeof one) != static_cast<ssize_t>(sizeof one)) {
            Log::display().error("Events: cannot wake the event thread: {}", std::strerror(errno));
        }
        thread_.join();
    }
    sources_.clear();
}

void EventThread::run() {
    std::vector<EventSource*> active;
    for (const auto& source : sources_) {
        // Sources may hold input from before the first wait.
        if (source->dispatch(0)) {
            active.push_back(source.get());
        }
    }
    std::vector<pollfd> fds;
    while (!active.empty()) {
        // The eventfd takes slot 0, so active[i] belongs to fds[i + 1].
        fds.assign(1, pollfd{stop_.get(), POLLIN, 0});
        std::optional<Clock::time_point> deadline;
        std::vector<std::optional<Clock::time_point>> deadlines;
        for (EventSource* source : active) {
            const EventSource::Wait wait = source->wait();
            // poll ignores a negative descriptor, so a source can wait for its deadline alone.
            fds.push_back(pollfd{wait.fd, wait.events, 0});
            deadlines.push_back(wait.deadline);
            if (wait.deadline && (!deadline || *wait.deadline < *deadline)) {
                deadline = wait.deadline;
            }
        }
        const int ready = ::poll(fds.data(), fds.size(), pollTimeout(deadline));
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::display().error("Events: poll failed: {}", std::strerror(errno));
            return;
        }
        // Checked before the sources, so a stop request wins over input that is ready too.
        if (fds[0].revents != 0) {
            return;
        }
        const auto now = Clock::now();
        std::vector<EventSource*> remaining;
        for (std::size_t i = 0; i < active.size(); ++i) {
            const short revents = fds[i + 1].revents;
            const bool due = deadlines[i] && *deadlines[i] <= now;
            // A source neither ready nor due is kept without a dispatch; otherwise its dispatch
            // result decides.
            if ((revents == 0 && !due) || active[i]->dispatch(revents)) {
                remaining.push_back(active[i]);
            }
        }
        active = std::move(remaining);
    }
}

} // namespace glowmere::linux_backend
