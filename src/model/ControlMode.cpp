/*
 * Turns a control mode into its stored text, its title and its one-line detail, and stored text
 * back into a mode. Stored texts are fixed, while titles and details go through localization, so a
 * saved mode survives a change of language.
 */
#include "model/ControlMode.h"

#include "runtime/Localization.h"

namespace glowmere::ControlModes {

using Localization::localized;

std::string_view textValue(ControlMode mode) {
    switch (mode) {
    case ControlMode::automatic:
        return "automatic";
    case ControlMode::ddc:
        return "ddc";
    case ControlMode::software:
        return "software";
    }
    // Reached only if the mode holds a value outside the enumeration, as each enumerator returns
    // above.
    return "automatic";
}

std::optional<ControlMode> fromText(std::string_view text) {
    // Searching through textValue keeps both directions in step. The match is exact: "DDC" gives
    // nothing.
    for (const ControlMode mode : all) {
        if (textValue(mode) == text) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string title(ControlMode mode) {
    switch (mode) {
    case ControlMode::automatic:
        return localized("Automatic");
    case ControlMode::ddc:
        return "DDC/CI";
    case ControlMode::software:
        return localized("Software");
    }
    return localized("Automatic");
}

std::string detail(ControlMode mode) {
    switch (mode) {
    case ControlMode::automatic:
        return localized("DDC/CI when the monitor answers, software when it doesn't");
    case ControlMode::ddc:
        return localized("Changes the monitor's backlight");
    case ControlMode::software:
        return localized("Dims the picture on this computer, works over any connection");
    }
    return {};
}

} // namespace glowmere::ControlModes
