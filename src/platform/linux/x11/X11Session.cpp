/*
 * Decides from environment variables whether X may be used and on which display; the lookup is
 * passed in, so the decisions do not depend on the real environment.
 */
#include "platform/linux/x11/X11Session.h"

#include <cstdlib>

namespace glowmere::linux_backend {

EnvironmentLookup processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

bool isWaylandSession(const EnvironmentLookup& environment) {
    const auto waylandDisplay = environment("WAYLAND_DISPLAY");
    // An empty value counts as unset and leaves the decision to XDG_SESSION_TYPE.
    if (waylandDisplay && !waylandDisplay->empty()) {
        return true;
    }
    // An absent optional never equals a string, so an unset variable gives false.
    return environment("XDG_SESSION_TYPE") == "wayland";
}

std::optional<std::string> x11DisplayName(const EnvironmentLookup& environment) {
    if (isWaylandSession(environment)) {
        return std::nullopt;
    }
    auto name = environment("DISPLAY");
    if (!name || name->empty()) {
        return std::nullopt;
    }
    return name;
}

} // namespace glowmere::linux_backend
