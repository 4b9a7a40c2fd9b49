/*
 * Moves libwayland traffic between the socket, the event thread and the threads that wait for
 * answers. Each turn of the event thread calls Source::wait to prepare a read and Source::dispatch
 * to finish it, with the connection's mutex held around the libwayland calls that touch the queue.
 * Listeners run in there and set changed_ or ended_; finishBatch then wakes waitFor and, with the
 * lock released, runs the change handlers. Once the connection has ended, dispatch returns false
 * and flush sends nothing more.
 */
#include "platform/linux/wayland/WaylandConnection.h"

#include "platform/log/Log.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <utility>
#include <wayland-client.h>

namespace glowmere::linux_backend {

// Reads the socket for the event thread: the read is prepared before each
// wait (dispatching what an earlier read queued), then read and dispatched.
class WaylandConnection::Source final : public EventSource {
public:
    explicit Source(WaylandConnection& connection) : connection_(connection) {}
    ~Source() override {
        // A prepared read must be either read or cancelled; left open, it would block another
        // thread in wl_display_read_events.
        if (prepared_) {
            const std::lock_guard lock(connection_.mutex_);
            wl_display_cancel_read(connection_.display_);
        }
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    Wait wait() override {
        if (!prepared_) {
            {
                const std::lock_guard lock(connection_.mutex_);
                wl_display* display = connection_.display_;
                // Preparing fails while events are still queued, so they are dispatched until the
                // queue is empty; sleeping in poll with events queued could leave them undelivered
                // until the socket next has data.
                while (wl_display_prepare_read(display) != 0) {
                    wl_display_dispatch_pending(display);
                }
                wl_display_flush(display);
                prepared_ = true;
            }
            // Dispatching above may have run listeners, so their changes are announced before the
            // wait; the lock is free by now because finishBatch takes it.
            finishBatch();
        }
        return Wait{wl_display_get_fd(connection_.display_), POLLIN, std::nullopt};
    }

    bool dispatch(short revents) override {
        bool alive = true;
        {
            const std::lock_guard lock(connection_.mutex_);
            wl_display* display = connection_.display_;
            if (prepared_) {
                prepared_ = false;
                if ((revents & POLLIN) != 0) {
                    wl_display_read_events(display);
                } else {
                    wl_display_cancel_read(display);
                }
            }
            // A hang-up may come with the compositor's last events: read
            // them first, then end.
            if (wl_display_dispatch_pending(display) < 0 || wl_display_get_error(display) != 0 ||
                (revents & (POLLHUP | POLLERR)) != 0) {
                alive = false;
                connection_.markEnded();
            }
        }
        if (!alive) {
            Log::display().error("Wayland: the connection to the compositor ended");
        }
        finishBatch();
        // A listener may have called markEnded while the socket is still fine, so alive alone does
        // not tell.
        return alive && !connection_.ended();
    }

private:
    void finishBatch() {
        connection_.dispatched_.notify_all();
        bool changed = false;
        {
            const std::lock_guard lock(connection_.mutex_);
            // Clearing the flag under the lock turns many markChanged calls into one notification,
            // and a change marked after this starts the next one.
            changed = std::exchange(connection_.changed_, false);
        }
        if (changed) {
            connection_.changeHandlers_.snapshot().notify();
        }
    }

    WaylandConnection& connection_;
    bool prepared_ = false;
};

std::unique_ptr<WaylandConnection>
WaylandConnection::connect(const std::optional<std::string>& socket) {
    wl_display* display = wl_display_connect(socket ? socket->c_str() : nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<WaylandConnection>(new WaylandConnection(display));
}

WaylandConnection::~WaylandConnection() {
    // The event source uses the display and the mutex, so it has to be gone before the disconnect.
    events_.reset();
    wl_display_disconnect(display_);
}

bool WaylandConnection::roundtrip() {
    const std::lock_guard lock(mutex_);
    return wl_display_roundtrip(display_) >= 0;
}

void WaylandConnection::startEvents() {
    {
        // What the set-up's round trips reported is no change.
        const std::lock_guard lock(mutex_);
        changed_ = false;
    }
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::make_unique<Source>(*this));
    events_ = std::make_unique<EventThread>(std::move(sources));
}

Subscription WaylandConnection::onChanged(std::function<void()> handler) {
    return changeHandlers_.subscribe([handler = std::move(handler)] { handler(); });
}

void WaylandConnection::flush() {
    // Everything goes out now: a request that finds libwayland's buffer
    // still full would end the connection.
    constexpr int writableLimit = 1000; // ms
    if (ended()) {
        return;
    }
    while (wl_display_flush(display_) < 0) {
        if (errno != EAGAIN) {
            Log::display().error("Wayland: cannot send to the compositor: {}",
                                 std::strerror(errno));
            return;
        }
        pollfd writable{wl_display_get_fd(display_), POLLOUT, 0};
        if (poll(&writable, 1, writableLimit) <= 0) {
            Log::display().error("Wayland: the compositor takes no more requests");
            return;
        }
    }
}

bool WaylandConnection::waitFor(std::unique_lock<std::mutex>& lock,
                                const std::function<bool()>& done,
                                std::chrono::milliseconds limit) {
    // One deadline for the whole wait: with a limit of 1000 ms, a batch at 300 ms that lacks the
    // answer leaves 700 ms.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (wl_display_get_error(display_) != 0 || ended() || !events_ || !events_->started()) {
            return false;
        }
        if (dispatched_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // The answer may have come just as the time ran out, so done gets the last word.
            return done();
        }
    }
    return true;
}

bool WaylandConnection::failed() const {
    return wl_display_get_error(display_) != 0;
}

} // namespace glowmere::linux_backend
