#pragma once

#include "platform/linux/x11/X11Session.h"
#include "platform/seam/OutputFocus.h"

#include <memory>
#include <string>

namespace glowmere::linux_backend {

// Hyprland's focused monitor, asked at each step through its command
// socket: `j/monitors`, whose answer marks the focused monitor.
class HyprlandFocus final : public OutputFocus {
public:
    explicit HyprlandFocus(std::string socket) : socket_(std::move(socket)) {}
    // The socket of the instance in $HYPRLAND_INSTANCE_SIGNATURE, under
    // $XDG_RUNTIME_DIR/hypr (older versions: /tmp/hypr); null where there is none.
    static std::shared_ptr<HyprlandFocus> fromEnvironment(const EnvironmentLookup& environment);

    std::optional<std::string> focusedConnector() const override;
    std::string compositor() const override { return "Hyprland"; }

private:
    const std::string socket_;
};

} // namespace glowmere::linux_backend
