/*
 * Turns logind's PrepareForSleep signal into a call of a wake handler. onSystemBus opens a
 * connection and hands it to onBus, which builds the watch and asks for the signal without waiting
 * for the bus to agree. After that an event thread takes turns between wait, which says what to
 * wait for, and dispatch, which lets sd-bus run onSignal.
 */
#include "platform/linux/session/LogindSleepWatch.h"

#include "platform/log/Log.h"

#include <cstring>
#include <limits>

namespace glowmere::linux_backend {

namespace {

// Given to sd-bus because its default for a null install callback closes the connection when the
// match is refused. With this one a refusal is logged and the connection stays open.
int onMatchInstalled(sd_bus_message* reply, void*, sd_bus_error*) {
    if (const sd_bus_error* error = sd_bus_message_get_error(reply)) {
        Log::display().debug("Events: the bus refused the PrepareForSleep match: {}",
                             error->message != nullptr ? error->message : error->name);
    }
    return 0;
}

} // namespace

std::unique_ptr<LogindSleepWatch> LogindSleepWatch::onSystemBus(std::function<void()> woke) {
    std::string reason;
    Bus bus = openSystemBus(reason);
    if (!bus) {
        Log::display().debug("Events: no system bus, so no wake events: {}", reason);
        return nullptr;
    }
    return onBus(std::move(bus), std::move(woke));
}

std::unique_ptr<LogindSleepWatch> LogindSleepWatch::onBus(Bus bus, std::function<void()> woke) {
    std::unique_ptr<LogindSleepWatch> watch(new LogindSleepWatch(std::move(bus), std::move(woke)));
    sd_bus_slot* slot = nullptr;
    // Asynchronous, so that a slow bus does not hold up the start.
    const int result = sd_bus_match_signal_async(
        watch->bus_.get(), &slot, "org.freedesktop.login1", "/org/freedesktop/login1",
        "org.freedesktop.login1.Manager", "PrepareForSleep", &LogindSleepWatch::onSignal,
        &onMatchInstalled, watch.get());
    if (result < 0) {
        Log::display().debug("Events: no PrepareForSleep match: {}", std::strerror(-result));
        return nullptr;
    }
    // match_ is declared after bus_, so the slot, whose callback holds a plain pointer to the
    // watch, is released first.
    watch->match_.reset(slot);
    return watch;
}

LogindSleepWatch::LogindSleepWatch(Bus bus, std::function<void()> woke)
    : bus_(std::move(bus)), woke_(std::move(woke)) {}

int LogindSleepWatch::onSignal(sd_bus_message* message, void* watch, sd_bus_error*) {
    // An int, since sd-bus writes a boolean as one; a bool would be too small.
    int sleeping = 0;
    if (const int result = sd_bus_message_read(message, "b", &sleeping); result < 0) {
        Log::display().debug("Events: unreadable PrepareForSleep: {}", std::strerror(-result));
        return 0;
    }
    Log::display().debug("Events: {}", sleeping != 0 ? "going to sleep" : "woke from sleep");
    const auto* self = static_cast<const LogindSleepWatch*>(watch);
    if (sleeping == 0 && self->woke_) {
        self->woke_();
    }
    return 0;
}

EventSource::Wait LogindSleepWatch::wait() {
    Wait next{sd_bus_get_fd(bus_.get()), 0, std::nullopt};
    const int events = sd_bus_get_events(bus_.get());
    // A negative result is an error code, not poll bits, so it becomes 0.
    next.events = static_cast<short>(events > 0 ? events : 0);
    std::uint64_t deadline = 0;
    // The maximum stands for no timeout. Cast to signed microseconds it would be -1, a deadline
    // long past.
    if (sd_bus_get_timeout(bus_.get(), &deadline) >= 0 &&
        deadline != std::numeric_limits<std::uint64_t>::max()) {
        // sd-bus and the steady clock both count CLOCK_MONOTONIC.
        next.deadline = std::chrono::steady_clock::time_point(std::chrono::microseconds(deadline));
    }
    return next;
}

bool LogindSleepWatch::dispatch(short) {
    // sd_bus_process takes one step per call. Stopping before it returns 0 could strand messages
    // already read from the descriptor, which would not signal them again.
    for (;;) {
        const int result = sd_bus_process(bus_.get(), nullptr);
        if (result < 0) {
            Log::display().debug("Events: the system bus went away: {}", std::strerror(-result));
            return false;
        }
        if (result == 0) {
            return true;
        }
    }
}

} // namespace glowmere::linux_backend
