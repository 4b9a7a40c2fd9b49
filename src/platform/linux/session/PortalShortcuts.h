#pragma once

#include "platform/linux/session/SdBus.h"
#include "platform/seam/BrightnessKeySource.h"

#include <functional>
#include <memory>
#include <string>

namespace glowmere::linux_backend {

// The brightness keys through the XDG desktop portal's global shortcuts
// (org.freedesktop.portal.GlobalShortcuts, KDE Plasma 5.27 and newer GNOME):
// a session with four shortcuts, "Brighter", "Dimmer", "Brighter a little"
// and "Dimmer a little", which the user binds in the desktop's own shortcut
// settings (to the brightness keys, or any other). The portal's Activated
// signal is a press. Each grab has a connection of its own, followed by an
// event thread of its own; ending the grab closes the portal's session.
// Wayland tells no pointer position.
class PortalShortcuts final : public BrightnessKeySource {
public:
    using Connect = std::function<Bus(std::string& reason)>;

    // The portal on the session bus; null where it offers no global
    // shortcuts (logged at debug level).
    static std::shared_ptr<PortalShortcuts> onSessionBus();
    // The same on the bus that connect opens.
    static std::shared_ptr<PortalShortcuts> onBus(Connect connect);

    // The shortcuts' ids, as the portal keeps them.
    static constexpr const char* brighterID = "brighter";
    static constexpr const char* dimmerID = "dimmer";
    static constexpr const char* brighterALittleID = "brighter-a-little";
    static constexpr const char* dimmerALittleID = "dimmer-a-little";

    Grab grab(std::function<void(Key)> handler) override;
    std::optional<Point> pointer() const override { return std::nullopt; }
    bool boundInDesktopSettings() const override { return true; }

private:
    explicit PortalShortcuts(Connect connect) : connect_(std::move(connect)) {}

    const Connect connect_;
};

} // namespace glowmere::linux_backend
