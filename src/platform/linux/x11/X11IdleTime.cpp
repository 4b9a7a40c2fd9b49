/*
 * Turns crossings of the X server's idle counter into calls of a handler. watch() opens a
 * connection, looks up the counter and hands both to an IdleWatch, whose thread sleeps in poll
 * until the connection has data or the wake descriptor is written. The handler runs on that
 * thread. Releasing the watch writes the descriptor, joins the thread and only then removes the
 * alarms and closes the connection.
 */
#include "platform/linux/x11/X11IdleTime.h"

#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/linux/x11/X11Session.h"
#include "platform/log/Log.h"
#include "platform/seam/FileDescriptor.h"

#include <X11/extensions/sync.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace glowmere::linux_backend {

namespace {

struct Sync {
    int eventBase = 0;
    XSyncCounter idleTime = 0;
};

std::optional<Sync> idleCounter(Display* display) {
    Sync sync;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // XSyncInitialize has to precede the other SYNC requests on a connection, so each connection
    // that is to use the counter goes through here.
    if (XSyncQueryExtension(display, &sync.eventBase, &errorBase) == 0 ||
        XSyncInitialize(display, &major, &minor) == 0) {
        return std::nullopt;
    }
    int count = 0;
    XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(counters[i].name, "IDLETIME") == 0) {
            sync.idleTime = counters[i].counter;
        }
    }
    if (counters != nullptr) {
        XSyncFreeSystemCounterList(counters);
    }
    // An id of 0 is X's None, so it doubles as the sign that no counter had the name.
    return sync.idleTime == 0 ? std::nullopt : std::optional<Sync>(sync);
}

// An alarm that sends an event when IDLETIME crosses the value in the
// direction of the test.
XSyncAlarm alarmAt(Display* display, XSyncCounter counter, std::int64_t milliseconds,
                   XSyncTestType test) {
    XSyncAlarmAttributes attributes{};
    attributes.trigger.counter = counter;
    attributes.trigger.value_type = XSyncAbsolute;
    // XSyncValue holds a signed high and an unsigned low 32-bit half: 300000 ms becomes high 0,
    // low 300000, and 5000000000 ms becomes high 1, low 705032704.
    XSyncIntsToValue(&attributes.trigger.wait_value,
                     static_cast<unsigned int>(milliseconds & 0xFFFFFFFF),
                     static_cast<int>(milliseconds >> 32));
    attributes.trigger.test_type = test;
    // A delta of 0 leaves the threshold where it is after the alarm fires. Transition tests stay
    // active with it, so one alarm reports every later crossing too.
    XSyncIntToValue(&attributes.delta, 0);
    attributes.events = True;
    return XSyncCreateAlarm(display,
                            XSyncCACounter | XSyncCAValueType | XSyncCAValue | XSyncCATestType |
                                XSyncCADelta | XSyncCAEvents,
                            &attributes);
}

// One watch: its connection, both alarms and the thread reading their events.
class IdleWatch {
public:
    IdleWatch(X11Display display, Sync sync, Duration after, std::function<void(bool)> handler,
              FileDescriptor wake)
        : display_(std::move(display)), sync_(sync), handler_(std::move(handler)),
          wake_(std::move(wake)) {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(after).count();
        const X11ErrorTrap trap(display_.get());
        // Both alarms share one threshold. With 300000 ms, the counter rising through 300000 fires
        // idle_, and the next input, which drops it back to near 0, fires active_.
        idle_ = alarmAt(display_.get(), sync_.idleTime, milliseconds, XSyncPositiveTransition);
        active_ = alarmAt(display_.get(), sync_.idleTime, milliseconds, XSyncNegativeTransition);
        XFlush(display_.get());
        // Started last, because run() reads both alarm ids and the wake descriptor, which must be
        // set by then.
        thread_ = std::thread([this] { run(); });
    }

    // The write makes the thread's poll return, and the join guarantees that no handler call is
    // running or can follow once the watch is gone. The watch must not be released from inside its
    // own handler, since a thread cannot join itself.
    ~IdleWatch() {
        const std::uint64_t one = 1;
        if (::write(wake_.get(), &one, sizeof one) != static_cast<ssize_t>(sizeof one)) {
            Log::ui().error("Cannot wake the idle time's thread: errno {}", errno);
        }
        thread_.join();
        // Set after the join, as the alarm ids are still compared by the thread until then.
        const X11ErrorTrap trap(display_.get());
        XSyncDestroyAlarm(display_.get(), idle_);
        XSyncDestroyAlarm(display_.get(), active_);
        XSync(display_.get(), False);
    }
    IdleWatch(const IdleWatch&) = delete;
    IdleWatch& operator=(const IdleWatch&) = delete;

private:
    void run() {
        Display* display = display_.get();
        const int connection = ConnectionNumber(display);
        while (true) {
            {
                // Lives only while events are drained, so the process-wide error hook is not held
                // during the wait in poll.
                const X11ErrorTrap trap(display);
                // The queue is emptied before each poll: Xlib may already have read events from
                // the socket into its own queue, and poll, which sees only the socket, would sleep
                // on them.
                while (XPending(display) > 0) {
                    XEvent event;
                    XNextEvent(display, &event);
                    // Extension event numbers are assigned by the server, so the type is known
                    // only relative to the base queried at the start.
                    if (event.type != sync_.eventBase + XSyncAlarmNotify) {
                        continue;
                    }
                    const auto& alarm = reinterpret_cast<const XSyncAlarmNotifyEvent&>(event);
                    if (alarm.alarm == idle_) {
                        handler_(true);
                    } else if (alarm.alarm == active_) {
                        handler_(false);
                    }
                }
            }
            std::array<pollfd, 2> watched{pollfd{connection, POLLIN, 0},
                                          pollfd{wake_.get(), POLLIN, 0}};
            if (poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            // The wake descriptor is never read, so it stays readable and a wake sent while the
            // handler runs is still seen by the next poll. A lost connection ends the thread too,
            // and the destructor then still joins it.
            if ((watched[1].revents & POLLIN) != 0 ||
                (watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                return;
            }
        }
    }

    X11Display display_;
    Sync sync_;
    std::function<void(bool)> handler_;
    FileDescriptor wake_;
    XSyncAlarm idle_ = 0;
    XSyncAlarm active_ = 0;
    std::thread thread_;
};

} // namespace

std::shared_ptr<X11IdleTime> X11IdleTime::open(const std::string& displayName) {
    // This connection is only a probe and closes on return; each watch opens its own by name.
    const X11Display display = openX11Display(displayName);
    if (!display || !idleCounter(display.get())) {
        return nullptr;
    }
    return std::shared_ptr<X11IdleTime>(new X11IdleTime(displayName));
}

Subscription X11IdleTime::watch(Duration after, std::function<void(bool idle)> handler) {
    X11Display display = openX11Display(displayName_);
    const auto sync = display ? idleCounter(display.get()) : std::nullopt;
    FileDescriptor wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!sync || !wake.valid()) {
        Log::ui().error("The X server's idle time cannot be watched");
        return {};
    }
    // IdleWatch cannot be copied, but a lambda holding a shared_ptr to it can. The lambda is
    // mutable so that it can reset its pointer, and letting go of the last one runs ~IdleWatch.
    auto watching = std::make_shared<IdleWatch>(std::move(display), *sync, after,
                                                std::move(handler), std::move(wake));
    return Subscription([watching]() mutable { watching.reset(); });
}

std::shared_ptr<X11IdleTime> openX11IdleTime() {
    const auto environment = processEnvironment();
    if (isWaylandSession(environment)) {
        return nullptr;
    }
    const auto name = x11DisplayName(environment);
    return name ? X11IdleTime::open(*name) : nullptr;
}

} // namespace glowmere::linux_backend
