/*
 * Grabs the two screen brightness keys from the X server and calls a handler for their presses on
 * a separate thread. grab() registers the keys and starts run(), which reads events from the keys_
 * connection; ending the returned subscription wakes that thread, joins it and gives the keys
 * back. keysMutex_ guards the requests and event reads on keys_, and grabAll() and ungrabAll()
 * expect their caller to hold it. pointer() uses a second connection with its own mutex, so it
 * does not wait for the key connection.
 */
#include "platform/linux/x11/X11BrightnessKeys.h"

#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/linux/x11/X11Session.h"
#include "platform/log/Log.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace glowmere::linux_backend {

namespace {

// The modifier bit that Num Lock sets on this server's keyboard map; 0 when
// no modifier carries it.
unsigned numLockMask(Display* display) {
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    // No key produces Num Lock. Going on would be wrong, since unused slots in the modifier map
    // also hold 0 and would match.
    if (numLock == 0) {
        return 0;
    }
    XModifierKeymap* map = XGetModifierMapping(display);
    if (map == nullptr) {
        return 0;
    }
    unsigned mask = 0;
    // The map holds eight rows of max_keypermod keycodes, one row per modifier bit. Num Lock found
    // in row 4 gives 1 << 4 = 16, which is Mod2Mask.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int slot = 0; slot < map->max_keypermod; ++slot) {
            if (map->modifiermap[modifier * map->max_keypermod + slot] == numLock) {
                mask = 1U << modifier;
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

// Without and with Shift, each with every combination of the locks.
std::vector<unsigned> grabbedModifiers(unsigned numLock) {
    // A grab matches only the exact modifier state, so without these variants the keys would go
    // unnoticed while Caps Lock or Num Lock is on. With Num Lock on 16 the list is 0, 2, 16, 18,
    // 1, 3, 17, 19; with no Num Lock bit the duplicates drop out and 0, 2, 1, 3 remain.
    std::vector<unsigned> combinations;
    for (const unsigned shift : {0U, static_cast<unsigned>(ShiftMask)}) {
        for (const unsigned locks : {0U, static_cast<unsigned>(LockMask), numLock,
                                     static_cast<unsigned>(LockMask) | numLock}) {
            const unsigned combination = shift | locks;
            if (std::find(combinations.begin(), combinations.end(), combination) ==
                combinations.end()) {
                combinations.push_back(combination);
            }
        }
    }
    return combinations;
}

} // namespace

// What one grab consists of, shared by its thread and its subscription. It is filled in before the
// thread starts and not changed afterwards, so run() reads it without a lock.
struct X11BrightnessKeys::Grabbed {
    int brighter = 0;
    int dimmer = 0;
    std::vector<unsigned> modifiers;
    std::function<void(Key)> handler;

    std::vector<int> keycodes() const { return {brighter, dimmer}; }

    // Looks only at Shift and ignores the lock bits: the brighter key with Shift and Num Lock held
    // gives brighterALittle.
    std::optional<Key> keyOf(const XKeyEvent& event) const {
        const bool fine = (event.state & ShiftMask) != 0;
        if (static_cast<int>(event.keycode) == brighter) {
            return fine ? Key::brighterALittle : Key::brighter;
        }
        if (static_cast<int>(event.keycode) == dimmer) {
            return fine ? Key::dimmerALittle : Key::dimmer;
        }
        return std::nullopt;
    }
};

std::shared_ptr<X11BrightnessKeys> X11BrightnessKeys::open(const std::string& displayName) {
    X11Display keys = openX11Display(displayName);
    X11Display query = openX11Display(displayName);
    // Both connections are needed, so one failure means null. The object has to be owned by a
    // shared_ptr because grab() calls shared_from_this().
    if (!keys || !query) {
        return nullptr;
    }
    return std::shared_ptr<X11BrightnessKeys>(
        new X11BrightnessKeys(std::move(keys), std::move(query)));
}

X11BrightnessKeys::X11BrightnessKeys(X11Display keys, X11Display query)
    : keys_(std::move(keys)), query_(std::move(query)) {}

X11BrightnessKeys::~X11BrightnessKeys() = default;

bool X11BrightnessKeys::grabAll(const std::vector<int>& keycodes,
                                const std::vector<unsigned>& modifiers) {
    Display* display = keys_.get();
    X11ErrorTrap trap(display);
    // XGrabKey has no reply; a combination held by another client comes back later as an error, so
    // the result is known only after sync(). It is all or nothing: after an error, the
    // combinations that did succeed are released too.
    for (const int keycode : keycodes) {
        for (const unsigned modifier : modifiers) {
            XGrabKey(display, keycode, modifier, DefaultRootWindow(display), False, GrabModeAsync,
                     GrabModeAsync);
        }
    }
    if (const auto error = trap.sync()) {
        Log::ui().debug("Grabbing the brightness keys failed: {}", error->describe(display));
        ungrabAll(keycodes, modifiers);
        return false;
    }
    return true;
}

void X11BrightnessKeys::ungrabAll(const std::vector<int>& keycodes,
                                  const std::vector<unsigned>& modifiers) {
    Display* display = keys_.get();
    const X11ErrorTrap trap(display);
    for (const int keycode : keycodes) {
        for (const unsigned modifier : modifiers) {
            // Releases only this client's grabs; another one's stay.
            XUngrabKey(display, keycode, modifier, DefaultRootWindow(display));
        }
    }
    // Done once this returns, so another client may take them at once.
    XSync(display, False);
}

BrightnessKeySource::Grab X11BrightnessKeys::grab(std::function<void(Key)> handler) {
    auto grabbed = std::make_shared<Grabbed>();
    grabbed->handler = std::move(handler);
    {
        const std::lock_guard lock(keysMutex_);
        Display* display = keys_.get();
        grabbed->brighter = XKeysymToKeycode(display, XF86XK_MonBrightnessUp);
        grabbed->dimmer = XKeysymToKeycode(display, XF86XK_MonBrightnessDown);
        // Both keys must exist on the keyboard map; with only one of them, nothing is grabbed.
        if (grabbed->brighter == 0 || grabbed->dimmer == 0) {
            return {Outcome::unavailable, {}};
        }
        grabbed->modifiers = grabbedModifiers(numLockMask(display));
        if (!grabAll(grabbed->keycodes(), grabbed->modifiers)) {
            return {Outcome::heldElsewhere, {}};
        }
    }
    // The lock was released with the block above, which lets the failure path below take it again.
    auto wake = std::make_shared<FileDescriptor>(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake->valid()) {
        const std::lock_guard lock(keysMutex_);
        ungrabAll(grabbed->keycodes(), grabbed->modifiers);
        return {Outcome::unavailable, {}};
    }
    auto self = shared_from_this();
    // The thread holds self and grabbed but only the number of the wake descriptor. The
    // subscription keeps that descriptor open and joins the thread before letting it go.
    auto thread = std::make_shared<std::thread>(
        [self, grabbed, fd = wake->get()] { self->run(*grabbed, fd); });
    return {Outcome::taken, Subscription([self, grabbed, wake, thread] {
                const std::uint64_t one = 1;
                if (write(wake->get(), &one, sizeof one) != static_cast<ssize_t>(sizeof one)) {
                    Log::ui().error("Cannot wake the brightness keys' thread: errno {}", errno);
                }
                // Joined before keysMutex_ is taken, because run() needs that mutex to finish its
                // round. As this waits for run() to return, the subscription must not be ended
                // from inside the handler.
                thread->join();
                const std::lock_guard lock(self->keysMutex_);
                self->ungrabAll(grabbed->keycodes(), grabbed->modifiers);
            })};
}

void X11BrightnessKeys::run(const Grabbed& grabbed, int wake) {
    const int connection = ConnectionNumber(keys_.get());
    while (true) {
        // Presses are collected under the lock and handed out after it is released, so a slow
        // handler does not block others that need keysMutex_.
        std::vector<Key> pressed;
        bool waiting = false;
        {
            const std::lock_guard lock(keysMutex_);
            Display* display = keys_.get();
            const X11ErrorTrap trap(display);
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == KeyPress) {
                    if (const auto key = grabbed.keyOf(event.xkey)) {
                        pressed.push_back(*key);
                    }
                }
            }
            // Events that Xlib has already read into its queue no longer make the socket readable,
            // so poll must not be entered while this check finds some.
            waiting = XEventsQueued(display, QueuedAlready) == 0;
        }
        for (const Key key : pressed) {
            grabbed.handler(key);
        }
        if (!waiting) {
            continue;
        }
        std::array<pollfd, 2> watched{pollfd{connection, POLLIN, 0}, pollfd{wake, POLLIN, 0}};
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            Log::ui().error("The brightness keys' thread stops: poll failed, errno {}", errno);
            return;
        }
        // The eventfd is not read, so it stays readable, and a wake-up written before the thread
        // reached poll is still seen. Stopping comes before key events that arrived at the same
        // time.
        if ((watched[1].revents & POLLIN) != 0) {
            return;
        }
        // poll reports these conditions without being asked. Without this exit a closed connection
        // would make poll return at once, over and over.
        if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            Log::ui().error("The brightness keys' thread stops: the X connection closed");
            return;
        }
    }
}

std::optional<BrightnessKeySource::Point> X11BrightnessKeys::pointer() const {
    const std::lock_guard lock(queryMutex_);
    Display* display = query_.get();
    const X11ErrorTrap trap(display);
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    // Zero means the pointer is on another screen than this root window, so there is no position
    // to give.
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                      &windowY, &mask) == 0) {
        return std::nullopt;
    }
    return Point{rootX, rootY};
}

std::shared_ptr<X11BrightnessKeys> openX11BrightnessKeys() {
    const auto environment = processEnvironment();
    // In a Wayland session the X server is usually Xwayland, where a key grab does not cover keys
    // that go to native Wayland windows.
    if (isWaylandSession(environment)) {
        return nullptr;
    }
    const auto name = x11DisplayName(environment);
    return name ? X11BrightnessKeys::open(*name) : nullptr;
}

} // namespace glowmere::linux_backend
