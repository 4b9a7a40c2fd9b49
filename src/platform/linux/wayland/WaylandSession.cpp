/*
 * Chooses which compositor interface the display services run on. The families are tried in a
 * fixed order and the first that opens is handed to WaylandDisplays together with the DRM root. A
 * trial connection comes before them, so an unreachable compositor and one without a usable
 * interface leave different notices in the log.
 */
#include "platform/linux/wayland/WaylandSession.h"

#include "platform/linux/wayland/ReconnectingOutputs.h"
#include "platform/linux/wayland/WaylandConnection.h"
#include "platform/linux/wayland/kde/KdeOutputs.h"
#include "platform/linux/wayland/mutter/MutterOutputs.h"
#include "platform/linux/wayland/wlroots/WlrOutputs.h"
#include "platform/linux/x11/X11Session.h"
#include "platform/log/Log.h"

namespace glowmere::linux_backend {

std::shared_ptr<WaylandDisplays> openWaylandDisplays(const std::filesystem::path& drmRoot,
                                                     const std::optional<std::string>& socket,
                                                     const std::optional<std::string>& busAddress) {
    // A socket given by the caller skips the environment check, so a named compositor is tried
    // whatever kind of session the process runs in.
    if (!socket && !isWaylandSession(processEnvironment())) {
        return nullptr;
    }
    // The connection is a temporary that ends with this condition; nothing below reuses it.
    if (!WaylandConnection::connect(socket)) {
        Log::display().notice("Wayland: no compositor to reach at {}",
                              socket.value_or("$WAYLAND_DISPLAY"));
        return nullptr;
    }
    if (auto wlroots = WlrOutputs::open(socket)) {
        Log::display().info("Wayland: wlroots output management{}",
                            wlroots->hasGammaControl() ? " and gamma control" : "");
        // The lambda copies the socket name because it may run long after the caller's argument is
        // gone.
        return WaylandDisplays::create(
            std::make_shared<ReconnectingOutputs>(std::move(wlroots),
                                                  [socket] { return WlrOutputs::open(socket); }),
            drmRoot);
    }
    if (auto kde = KdeOutputs::open(socket)) {
        Log::display().info("Wayland: KDE output management");
        return WaylandDisplays::create(
            std::make_shared<ReconnectingOutputs>(std::move(kde),
                                                  [socket] { return KdeOutputs::open(socket); }),
            drmRoot);
    }
    if (auto mutter = MutterOutputs::open(busAddress)) {
        Log::display().info("Wayland: Mutter's DisplayConfig");
        return WaylandDisplays::create(std::move(mutter), drmRoot);
    }
    Log::display().notice("Wayland: the compositor offers no output interface this program "
                          "knows: no output switching and no software dimming");
    return nullptr;
}

} // namespace glowmere::linux_backend
