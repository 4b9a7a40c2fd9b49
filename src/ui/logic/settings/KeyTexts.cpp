/*
 * Builds the texts about the brightness keys from the setting, the state of the keys and the
 * session. explanation() settles an off setting first and then lets the state pick the text. Where
 * the keys are neither taken nor held elsewhere, it appends the lines of bindingLines(), whose
 * syntax follows the desktop that desktopFrom() recognised. For the pointer setting,
 * withoutPointer() adds a note both there and where the desktop's own settings bind the keys.
 */
#include "ui/logic/settings/KeyTexts.h"

#include "runtime/Localization.h"

#include <algorithm>
#include <cctype>

namespace glowmere::ui::logic::KeyTexts {

namespace {

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The lines that bind the keys to the same steps, for the desktop.
std::string bindingLines(Desktop desktop, Store::BrightnessKeys setting) {
    // Only `all` and `pointer` get here, as explanation() returns early for `off`. A step without
    // the flag is the pointer one.
    const std::string target = setting == Store::BrightnessKeys::all ? " --all" : "";
    switch (desktop) {
    case Desktop::sway:
        return "bindsym XF86MonBrightnessUp exec glowmere ctl step up" + target +
               "\nbindsym XF86MonBrightnessDown exec glowmere ctl step down" + target;
    case Desktop::hyprland:
        return "bind = , XF86MonBrightnessUp, exec, glowmere ctl step up" + target +
               "\nbind = , XF86MonBrightnessDown, exec, glowmere ctl step down" + target;
    case Desktop::other:
        break;
    }
    // Bare commands without key names, because here the user picks the keys in the desktop's own
    // shortcut dialog. As in the other cases there is no newline at the end; explanation() adds
    // the one before a following note.
    return "glowmere ctl step up" + target + "\nglowmere ctl step down" + target;
}

// What a step for the display under the pointer does where the session
// tells no pointer position.
std::string withoutPointer(const std::optional<std::string>& focusFrom) {
    if (focusFrom) {
        return Localization::localizedFormat(
            "%1 tells which output has the focus, so a step changes the display on it.",
            *focusFrom);
    }
    return Localization::localized("The session does not tell where the pointer is, "
                                   "so a step changes every display.");
}

} // namespace

std::string title(Store::BrightnessKeys setting) {
    switch (setting) {
    case Store::BrightnessKeys::off:
        return Localization::localized("Off");
    case Store::BrightnessKeys::pointer:
        return Localization::localized("Display under the pointer");
    case Store::BrightnessKeys::all:
        return Localization::localized("Every display");
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new setting has no title.
    return {};
}

Desktop desktopFrom(std::string_view currentDesktop) {
    // The added colons make the searches match whole entries, also at either end of the list:
    // "GNOME:Sway" becomes ":gnome:sway:" and matches, while "swayfx" becomes ":swayfx:" and does
    // not.
    const std::string names = ":" + lowered(currentDesktop) + ":";
    if (names.find(":sway:") != std::string::npos) {
        return Desktop::sway;
    }
    if (names.find(":hyprland:") != std::string::npos) {
        return Desktop::hyprland;
    }
    return Desktop::other;
}

std::string explanation(Store::BrightnessKeys setting, BrightnessKeys::State state, Desktop desktop,
                        bool boundInDesktopSettings, const std::optional<std::string>& focusFrom) {
    using State = BrightnessKeys::State;
    if (setting == Store::BrightnessKeys::off) {
        return Localization::localized("The brightness keys are left to the desktop.");
    }
    switch (state) {
    case State::taken:
        // Taken through the desktop's shortcut settings, the keys do nothing until the user binds
        // them there, so the text asks for that instead of describing a key press.
        if (boundInDesktopSettings) {
            std::string bind = Localization::localized(
                "Bind “Brighter”, “Dimmer”, “Brighter a little” and “Dimmer a little” to the "
                "brightness keys in the desktop's shortcut settings.");
            return setting == Store::BrightnessKeys::all ? bind
                                                         : bind + " " + withoutPointer(focusFrom);
        }
        return setting == Store::BrightnessKeys::all
                   ? Localization::localized("The brightness keys change every display, the "
                                             "built-in one included: 5 % a press, 1 % with Shift.")
                   : Localization::localized("The brightness keys change the display under the "
                                             "pointer: 5 % a press, 1 % with Shift.");
    case State::heldElsewhere:
        return Localization::localizedFormat(
            "The desktop handles these keys; bind %1 instead.",
            "“glowmere ctl step up” and “glowmere ctl step down” (with --fine for 1 %)");
    // `off` here is the state of the keys, not the setting, which was ruled out above; it gets the
    // same binding instructions as `unavailable`.
    case State::unavailable:
    case State::off:
        break;
    }
    std::string text = desktop == Desktop::other
                           ? Localization::localized("This session lets no program take the "
                                                     "keys; bind these in the desktop's keyboard "
                                                     "shortcuts:")
                           : Localization::localized("This session lets no program take the "
                                                     "keys; add these lines to its configuration:");
    text += "\n" + bindingLines(desktop, setting);
    if (setting == Store::BrightnessKeys::pointer) {
        text += "\n" + withoutPointer(focusFrom);
    }
    return text;
}

} // namespace glowmere::ui::logic::KeyTexts
