#pragma once

#include "manager/BrightnessKeys.h"
#include "model/KeySettings.h"

#include <optional>
#include <string>
#include <string_view>

// What the settings window says about the brightness keys: the choices of
// "Brightness keys" and the sentence under them, which tells what the choice
// does on this session.
namespace glowmere::ui::logic::KeyTexts {

// "Off", "Display under the pointer", "Every display".
std::string title(Store::BrightnessKeys setting);

// Which desktop the session runs, as far as the lines to bind the keys go.
enum class Desktop { sway, hyprland, other };
// From $XDG_CURRENT_DESKTOP (a colon-separated list, any case).
Desktop desktopFrom(std::string_view currentDesktop);

// The sentence under the setting for its state. Where the keys cannot be
// taken it names what to bind instead, with the exact lines for Sway and
// Hyprland; where the desktop's own shortcut settings bind them (a portal's
// shortcuts), the shortcuts to bind there. On a session that tells no
// pointer position it says what `pointer` means there: the focused output
// where a compositor (`focusFrom`, "Sway") tells it, else every display.
std::string explanation(Store::BrightnessKeys setting, BrightnessKeys::State state, Desktop desktop,
                        bool boundInDesktopSettings = false,
                        const std::optional<std::string>& focusFrom = std::nullopt);

} // namespace glowmere::ui::logic::KeyTexts
