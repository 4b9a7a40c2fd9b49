/*
 * Watches the X server on a thread of its own and reports display changes to the hub. start opens
 * a second connection, selects the events and takes a first look at the screen. The thread then
 * sleeps until the connection or the wake descriptor is readable, drains the events, looks again
 * and reports the differences from the last look. Events serve only as a signal; what changed
 * comes from comparing the two looks. Destruction wakes the thread and joins it.
 */
#include "platform/linux/x11/RandrEvents.h"

#include "platform/linux/x11/RandrChanges.h"
#include "platform/linux/x11/RandrServer.h"
#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/log/Log.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>

namespace glowmere::linux_backend {

namespace {

std::optional<RandrScreen> lookAtScreen(Display* display) {
    const X11ErrorTrap trap(display);
    auto snapshot = readRandrScreen(display, DefaultRootWindow(display));
    if (!snapshot) {
        return std::nullopt;
    }
    return std::move(snapshot->screen);
}

} // namespace

std::unique_ptr<RandrEvents> RandrEvents::start(const std::string& displayName,
                                                ReconfigurationHub& hub) {
    X11Display display = openX11Display(displayName);
    if (!display) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (XRRQueryExtension(display.get(), &eventBase, &errorBase) == 0) {
        return nullptr;
    }
    // The loop never reads this counter, so once written it stays readable: a wake sent before the
    // thread reaches poll is not lost.
    FileDescriptor wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake.valid()) {
        return nullptr;
    }
    std::optional<RandrScreen> screen;
    {
        // Selected before the first look, so no change slips in between.
        const X11ErrorTrap trap(display.get());
        XRRSelectInput(display.get(), DefaultRootWindow(display.get()),
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask |
                           RROutputChangeNotifyMask);
        screen = lookAtScreen(display.get());
    }
    if (!screen) {
        return nullptr;
    }
    return std::unique_ptr<RandrEvents>(
        new RandrEvents(std::move(display), eventBase, std::move(wake), hub, std::move(*screen)));
}

// The thread may enter run() before the constructor returns, and run() uses the other members.
// Members are initialised in the order the class declares them, so thread_ has to be declared
// after those.
RandrEvents::RandrEvents(X11Display display, int eventBase, FileDescriptor wake,
                         ReconfigurationHub& hub, RandrScreen screen)
    : display_(std::move(display)), eventBase_(eventBase), wake_(std::move(wake)), hub_(hub),
      screen_(std::move(screen)), thread_([this] { run(); }) {}

RandrEvents::~RandrEvents() {
    const std::uint64_t one = 1;
    if (write(wake_.get(), &one, sizeof one) != static_cast<ssize_t>(sizeof one)) {
        Log::display().error("Cannot wake the RandR event thread: errno {}", errno);
    }
    // The hub is held by reference and used by the thread, so it must live until this join is
    // done.
    thread_.join();
}

void RandrEvents::run() {
    const int connection = ConnectionNumber(display_.get());
    while (true) {
        // Events Xlib already read (while answering a request) wait in its
        // queue, not on the socket.
        if (XEventsQueued(display_.get(), QueuedAlready) == 0) {
            std::array<pollfd, 2> watched{pollfd{connection, POLLIN, 0},
                                          pollfd{wake_.get(), POLLIN, 0}};
            if (poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Log::display().error("RandR event thread stops: poll failed, errno {}", errno);
                return;
            }
            // Checked before the connection, so a stop request wins over X events that arrive at
            // the same time.
            if ((watched[1].revents & POLLIN) != 0) {
                return;
            }
            if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                // Xlib would end the process on the next read of a dead connection.
                Log::display().error("RandR event thread stops: the X connection closed");
                return;
            }
        }
        if (drain()) {
            reportChanges();
        }
    }
}

bool RandrEvents::drain() {
    const X11ErrorTrap trap(display_.get());
    bool changed = false;
    // Empties the queue before the caller looks at the screen, so a burst of events, such as
    // several CRTCs set in a row, leads to one comparison.
    while (XPending(display_.get()) > 0) {
        XEvent event;
        XNextEvent(display_.get(), &event);
        if (event.type == eventBase_ + RRScreenChangeNotify ||
            event.type == eventBase_ + RRNotify) {
            // Brings the screen size that Xlib keeps on the client side up to date.
            XRRUpdateConfiguration(&event);
            changed = true;
        }
    }
    return changed;
}

void RandrEvents::reportChanges() {
    auto screen = lookAtScreen(display_.get());
    if (!screen) {
        // The old screen_ stays, so the next successful look still finds the changes missed here.
        return;
    }
    const std::vector<RandrChange> changes = randrChanges(screen_, *screen);
    // The changes hold ids and flags but no pointers into the old screen, so it can be replaced
    // before they are reported.
    screen_ = std::move(*screen);
    for (const RandrChange& change : changes) {
        hub_.report(change.outputs, change.flags);
    }
}

} // namespace glowmere::linux_backend
