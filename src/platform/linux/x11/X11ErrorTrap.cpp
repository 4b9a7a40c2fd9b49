/*
 * Routes Xlib protocol errors to the trap set for their connection. The traps alive on a thread
 * form a stack linked through outer_, with innermostTrap at its top, and the handler walks it from
 * the inside out. Nested traps must therefore go in the reverse order of their creation. The
 * installed handler and its count are shared by the whole process.
 */
#include "platform/linux/x11/X11ErrorTrap.h"

#include <array>
#include <atomic>
#include <fmt/format.h>
#include <mutex>

namespace glowmere::linux_backend {

namespace {

// The one process-wide hook: who installed our handler, and what it replaced.
struct HandlerInstallation {
    std::mutex mutex;
    int traps = 0;
    std::atomic<XErrorHandler> previous = nullptr;
};

HandlerInstallation& installation() {
    static HandlerInstallation instance;
    return instance;
}

thread_local X11ErrorTrap* innermostTrap = nullptr;

} // namespace

int handleX11Error(Display* display, XErrorEvent* event) {
    for (X11ErrorTrap* trap = innermostTrap; trap != nullptr; trap = trap->outer_) {
        if (trap->display_ == display) {
            // Later errors are swallowed as well, but only the first is kept for sync() and
            // error().
            if (!trap->error_) {
                trap->error_ = X11Error{event->error_code, event->request_code, event->minor_code,
                                        event->resourceid};
            }
            return 0;
        }
    }
    const XErrorHandler previous = installation().previous.load();
    return previous != nullptr ? previous(display, event) : 0;
}

std::string X11Error::describe(Display* display) const {
    std::array<char, 128> text{};
    XGetErrorText(display, code, text.data(), static_cast<int>(text.size()));
    return fmt::format("{}, request {}.{}", text.data(), request, minorCode);
}

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display), outer_(innermostTrap) {
    {
        HandlerInstallation& hook = installation();
        const std::lock_guard lock(hook.mutex);
        if (hook.traps++ == 0) {
            hook.previous.store(XSetErrorHandler(handleX11Error));
        }
    }
    innermostTrap = this;
}

X11ErrorTrap::~X11ErrorTrap() {
    // Skips the round trip when every request is already answered: with 12 as the next serial and
    // 11 processed, 12 < 12 is false; with 9 processed, 10 < 12 waits. This must come before the
    // trap leaves the stack, or a late error would miss it.
    if (LastKnownRequestProcessed(display_) + 1 < NextRequest(display_)) {
        XSync(display_, False);
    }
    innermostTrap = outer_;
    HandlerInstallation& hook = installation();
    const std::lock_guard lock(hook.mutex);
    if (--hook.traps == 0) {
        XSetErrorHandler(hook.previous.exchange(nullptr));
    }
}

std::optional<X11Error> X11ErrorTrap::sync() {
    XSync(display_, False);
    return error_;
}

} // namespace glowmere::linux_backend
