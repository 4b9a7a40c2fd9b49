#pragma once

#include "platform/seam/IdleMonitor.h"

#include <memory>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// The idle time of a Wayland compositor that tells it: ext-idle-notify-v1
// where offered (the standard), else KDE's org_kde_kwin_idle (KWin, and
// wlroots compositors that predate the standard, as Sway 1.7). A watch is a
// notification for the first seat with the time given, whose idled (idle)
// and resumed events are the idle and the first input after it. Each watch
// has a connection and an event thread of its own.
class WaylandIdleNotify final : public IdleMonitor {
public:
    enum class Protocol { extIdleNotify, kdeIdle };

    // Connects to the socket (or $WAYLAND_DISPLAY); null without a
    // compositor or where it offers neither protocol, or no seat.
    static std::shared_ptr<WaylandIdleNotify> open(const std::optional<std::string>& socket);

    Protocol protocol() const { return protocol_; }
    Subscription watch(Duration after, std::function<void(bool idle)> handler) override;

private:
    WaylandIdleNotify(std::optional<std::string> socket, Protocol protocol)
        : socket_(std::move(socket)), protocol_(protocol) {}

    const std::optional<std::string> socket_;
    const Protocol protocol_;
};

} // namespace glowmere::linux_backend
