#pragma once

#include "platform/linux/session/SdBus.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace glowmere::linux_backend {

// Sets a backlight through logind's SetBrightness on the caller's session, so
// that no write access to the device is needed. The system bus is connected
// on first use and again after it was lost. Thread-safe.
class LogindBrightness {
public:
    // False when logind refuses (no active session, say) or is unreachable;
    // the reason is logged at debug level.
    bool set(const std::string& device, std::uint32_t raw);

private:
    std::mutex mutex_;
    Bus bus_;
};

} // namespace glowmere::linux_backend
