/*
 * Shared sd-bus helpers: opening connections, putting errors into words, and fitting a connection
 * into an event thread. The open functions return an owning handle, or null with the reason filled
 * in. An event thread uses busWait to learn what to wait for and processQueued to handle what
 * came.
 */
#include "platform/linux/session/SdBus.h"

#include "platform/log/Log.h"

#include <cstring>
#include <limits>

namespace glowmere::linux_backend {

std::string BusError::describe(int result) const {
    // The bus's own words come first; the errno text serves when the error was left unset. Either
    // sign of result works.
    if (error_.message != nullptr) {
        return error_.message;
    }
    if (error_.name != nullptr) {
        return error_.name;
    }
    return std::strerror(result < 0 ? -result : result);
}

Bus openSystemBus(std::string& reason) {
    sd_bus* bus = nullptr;
    const int result = sd_bus_open_system(&bus);
    if (result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    return Bus(bus);
}

Bus openBusAt(const std::string& address, std::string& reason) {
    sd_bus* raw = nullptr;
    if (const int result = sd_bus_new(&raw); result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    // Owned from here on, so a failure below releases the connection.
    Bus bus(raw);
    // Address and client flag must be set before the start. The flag makes sd-bus register with
    // the bus daemon and get a unique name.
    int result = sd_bus_set_address(raw, address.c_str());
    if (result >= 0) {
        result = sd_bus_set_bus_client(raw, 1);
    }
    if (result >= 0) {
        result = sd_bus_start(raw);
    }
    if (result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    return bus;
}

Bus openSessionBus(const std::optional<std::string>& address, std::string& reason) {
    // A given address is final: if it fails, the user's bus is not tried.
    if (address) {
        return openBusAt(*address, reason);
    }
    sd_bus* raw = nullptr;
    if (const int result = sd_bus_open_user(&raw); result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    return Bus(raw);
}

EventSource::Wait busWait(sd_bus* bus) {
    EventSource::Wait next{sd_bus_get_fd(bus), 0, std::nullopt};
    const int events = sd_bus_get_events(bus);
    next.events = static_cast<short>(events > 0 ? events : 0);
    std::uint64_t deadline = 0;
    // A deadline of 5'000'000 becomes 5 s on the steady clock; the maximum means none.
    if (sd_bus_get_timeout(bus, &deadline) >= 0 &&
        deadline != std::numeric_limits<std::uint64_t>::max()) {
        // sd-bus and the steady clock both count CLOCK_MONOTONIC.
        next.deadline = std::chrono::steady_clock::time_point(std::chrono::microseconds(deadline));
    }
    return next;
}

bool processQueued(sd_bus* bus, const char* what) {
    for (;;) {
        // Each call handles at most one message, and 0 says that nothing is left.
        const int result = sd_bus_process(bus, nullptr);
        if (result < 0) {
            Log::display().debug("{}: the bus went away: {}", what, std::strerror(-result));
            return false;
        }
        if (result == 0) {
            return true;
        }
    }
}

} // namespace glowmere::linux_backend
