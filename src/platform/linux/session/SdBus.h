#pragma once

#include "platform/linux/EventSource.h"

#include <memory>
#include <optional>
#include <string>
#include <systemd/sd-bus.h>

namespace glowmere::linux_backend {

// Owning handles of sd-bus objects.
struct BusRelease {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
    void operator()(sd_bus_slot* slot) const { sd_bus_slot_unref(slot); }
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Bus = std::unique_ptr<sd_bus, BusRelease>;
using BusSlot = std::unique_ptr<sd_bus_slot, BusRelease>;
using BusMessage = std::unique_ptr<sd_bus_message, BusRelease>;

// An error reply, freed when it goes away.
class BusError {
public:
    BusError() = default;
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    ~BusError() { sd_bus_error_free(&error_); }

    sd_bus_error* get() { return &error_; }
    // The error's message, or the text of the negative errno result.
    std::string describe(int result) const;

private:
    sd_bus_error error_{nullptr, nullptr, 0};
};

// A new connection to the system bus; null, with the reason, when there is none.
Bus openSystemBus(std::string& reason);
// A new connection to the bus at the address (as a client).
Bus openBusAt(const std::string& address, std::string& reason);
// A new connection to the session bus at the address, else the user's.
Bus openSessionBus(const std::optional<std::string>& address, std::string& reason);

// What an event thread waits for on the bus: its descriptor, the events it
// asks for and its next timeout.
EventSource::Wait busWait(sd_bus* bus);
// Processes every message the bus has queued; false, logged with `what` at
// debug level, when the connection ended.
bool processQueued(sd_bus* bus, const char* what);

} // namespace glowmere::linux_backend
