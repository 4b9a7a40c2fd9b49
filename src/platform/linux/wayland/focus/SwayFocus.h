#pragma once

#include "platform/linux/x11/X11Session.h"
#include "platform/seam/OutputFocus.h"

#include <memory>
#include <string>

namespace glowmere::linux_backend {

// Sway's focused output, asked at each step through its IPC socket
// ($SWAYSOCK): GET_OUTPUTS, whose answer marks the focused output.
class SwayFocus final : public OutputFocus {
public:
    explicit SwayFocus(std::string socket) : socket_(std::move(socket)) {}
    // Null where $SWAYSOCK names no socket.
    static std::shared_ptr<SwayFocus> fromEnvironment(const EnvironmentLookup& environment);

    std::optional<std::string> focusedConnector() const override;
    std::string compositor() const override { return "Sway"; }

private:
    const std::string socket_;
};

} // namespace glowmere::linux_backend
