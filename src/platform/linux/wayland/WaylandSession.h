#pragma once

#include "platform/linux/wayland/WaylandDisplays.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// The display services of the session's Wayland compositor, through the
// first family whose interface it offers: the wlroots protocols
// (zwlr_output_manager_v1 in the registry), else KDE's output management
// (kde_output_management_v2 in the registry), else Mutter's DisplayConfig on
// the session bus (at `busAddress`, else the user's). Null on a session that is not
// Wayland's (X11Session's isWaylandSession), without a compositor to reach,
// or when it offers none of them (logged once: the session then goes without
// output switching and software dimming). The Wayland families reach their
// compositor again after it restarts (ReconnectingOutputs); Mutter's
// DisplayConfig is read again when its bus name changes owner.
std::shared_ptr<WaylandDisplays>
openWaylandDisplays(const std::filesystem::path& drmRoot,
                    const std::optional<std::string>& socket = std::nullopt,
                    const std::optional<std::string>& busAddress = std::nullopt);

} // namespace glowmere::linux_backend
