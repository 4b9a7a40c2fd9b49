#pragma once

#include "platform/linux/x11/X11Handles.h"
#include "platform/seam/IdleMonitor.h"

#include <memory>
#include <string>

namespace glowmere::linux_backend {

// The session's idle time from the X server's SYNC extension: its IDLETIME
// counter (milliseconds since the last input) with two alarms, one when the
// counter rises past the time given and one when it falls below it again
// (the first input). Each watch has a connection and a thread of its own.
class X11IdleTime final : public IdleMonitor {
public:
    // Null when the display cannot be reached or has no IDLETIME counter.
    static std::shared_ptr<X11IdleTime> open(const std::string& displayName);

    Subscription watch(Duration after, std::function<void(bool idle)> handler) override;

private:
    explicit X11IdleTime(std::string displayName) : displayName_(std::move(displayName)) {}

    const std::string displayName_;
};

// The session's idle time on X11 ($DISPLAY); null on a Wayland session or
// without an X server.
std::shared_ptr<X11IdleTime> openX11IdleTime();

} // namespace glowmere::linux_backend
