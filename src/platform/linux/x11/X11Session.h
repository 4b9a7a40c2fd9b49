#pragma once

#include <functional>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// Reads one environment variable; absent when unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

EnvironmentLookup processEnvironment();

// Whether the session runs a Wayland compositor: WAYLAND_DISPLAY is set and
// not empty, or XDG_SESSION_TYPE is "wayland". There an X server is at best
// XWayland, whose outputs, gamma and CRTCs stand for nothing real, so the
// program does not use X at all.
bool isWaylandSession(const EnvironmentLookup& environment);

// The X display to use: $DISPLAY, unless the session is Wayland's or the
// variable is unset or empty.
std::optional<std::string> x11DisplayName(const EnvironmentLookup& environment);

} // namespace glowmere::linux_backend
