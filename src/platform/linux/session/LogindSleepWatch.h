#pragma once

#include "platform/linux/EventSource.h"
#include "platform/linux/session/SdBus.h"

#include <functional>
#include <memory>

namespace glowmere::linux_backend {

// Follows logind's PrepareForSleep signal on a bus connection: the signal
// with false, sent once the computer has woken, calls the handler on the
// event thread.
class LogindSleepWatch final : public EventSource {
public:
    // On the system bus; null when there is none (logged at debug level).
    static std::unique_ptr<LogindSleepWatch> onSystemBus(std::function<void()> woke);
    // On a connection the caller opened and started; null when the match
    // cannot be added.
    static std::unique_ptr<LogindSleepWatch> onBus(Bus bus, std::function<void()> woke);

    Wait wait() override;
    bool dispatch(short revents) override;

private:
    LogindSleepWatch(Bus bus, std::function<void()> woke);
    static int onSignal(sd_bus_message* message, void* watch, sd_bus_error* error);

    Bus bus_;
    const std::function<void()> woke_;
    BusSlot match_;
};

} // namespace glowmere::linux_backend
