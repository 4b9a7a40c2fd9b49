#pragma once

#include "platform/linux/EventThread.h"
#include "runtime/ConcurrentSignal.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct wl_display;

namespace glowmere::linux_backend {

// A client connection to a Wayland compositor, with the one lock under which
// its proxies are used and their events dispatched. Before `startEvents` the
// owner sets the connection up with round trips on its own thread; after it,
// an event thread reads and dispatches every event (under the lock), and
// other threads only send requests and wait for the answers to arrive.
class WaylandConnection {
public:
    // Connects to the named socket, or to $WAYLAND_DISPLAY when none is
    // given; null when there is no compositor to reach.
    static std::unique_ptr<WaylandConnection> connect(const std::optional<std::string>& socket);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return display_; }
    std::mutex& mutex() { return mutex_; }

    // Sends what is queued and dispatches every answer; only before
    // startEvents. False when the connection failed.
    bool roundtrip();

    // Starts the event thread.
    void startEvents();

    // Marks that the compositor reported a change; call with the lock held,
    // from a listener. After the batch of events, outside the lock, the
    // change handlers run once for all the batch's changes.
    void markChanged() {
        changed_ = true;
        ++generation_;
    }
    // How many changes the compositor has reported; with the lock held.
    std::uint64_t generation() const { return generation_; }
    // Marks that the connection is of no more use (the compositor withdrew
    // the interface it was for), as a change; with the lock held.
    void markEnded() {
        ended_ = true;
        markChanged();
    }
    // Whether the compositor hung up, the connection failed, or it was
    // marked ended. The change handlers run once when that happens.
    bool ended() const { return ended_; }
    Subscription onChanged(std::function<void()> handler);
    // Ends the event thread; nothing is dispatched afterwards.
    void stopEvents() { events_.reset(); }

    // Sends the requests queued so far, waiting (up to a second) while the
    // compositor's socket is full; call with the lock held.
    void flush();
    // Waits, with the lock held in `lock`, until `done` holds after a batch
    // of events, or the connection failed, or the time is up; whether
    // `done` holds. Needs the event thread.
    bool waitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done,
                 std::chrono::milliseconds limit);
    // Whether the connection has failed (a protocol error, the compositor gone).
    bool failed() const;

private:
    class Source;
    explicit WaylandConnection(wl_display* display) : display_(display) {}

    wl_display* display_;
    std::mutex mutex_;
    std::condition_variable dispatched_;
    bool changed_ = false;
    std::uint64_t generation_ = 0;
    std::atomic<bool> ended_ = false;
    ConcurrentSignal<> changeHandlers_;
    std::unique_ptr<EventThread> events_;
};

} // namespace glowmere::linux_backend
