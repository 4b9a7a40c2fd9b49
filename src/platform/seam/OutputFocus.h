#pragma once

#include <optional>
#include <string>

namespace glowmere {

// Which output has the focus, where the compositor tells it (a Wayland
// session tells no program where the pointer is): the output a step for
// the display under the pointer goes to.
class OutputFocus {
public:
    virtual ~OutputFocus() = default;
    // The focused output's connector ("DP-1"); absent when the compositor
    // cannot be asked now or names none.
    virtual std::optional<std::string> focusedConnector() const = 0;
    // The compositor that tells it, for the settings' sentence: "Sway",
    // "Hyprland".
    virtual std::string compositor() const = 0;
};

} // namespace glowmere
