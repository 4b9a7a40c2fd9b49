/*
 * Sets a backlight's brightness through logind over the system bus, for the caller's own session.
 * The connection is opened at first use and kept for later calls; failures are logged at debug
 * level and returned as false.
 */
#include "platform/linux/session/LogindBrightness.h"

#include "platform/log/Log.h"

namespace glowmere::linux_backend {

namespace {

constexpr std::uint64_t callTimeoutMicroseconds = 2'000'000;

} // namespace

bool LogindBrightness::set(const std::string& device, std::uint32_t raw) {
    // The lock is held through the whole call, so concurrent callers share one connection and take
    // turns.
    const std::lock_guard lock(mutex_);
    // A connection that has closed is replaced here; if opening fails, the next call tries again.
    if (!bus_ || sd_bus_is_open(bus_.get()) <= 0) {
        std::string reason;
        bus_ = openSystemBus(reason);
        if (!bus_) {
            Log::display().debug("Backlight: no system bus for logind: {}", reason);
            return false;
        }
        // The slider waits for the answer on the main thread.
        sd_bus_set_method_call_timeout(bus_.get(), callTimeoutMicroseconds);
    }
    BusError error;
    const int result = sd_bus_call_method(
        bus_.get(), "org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
        "org.freedesktop.login1.Session", "SetBrightness", error.get(), nullptr, "ssu", "backlight",
        device.c_str(), raw);
    if (result < 0) {
        Log::display().debug("Backlight: logind did not set {} to {}: {}", device, raw,
                             error.describe(result));
        return false;
    }
    return true;
}

} // namespace glowmere::linux_backend
