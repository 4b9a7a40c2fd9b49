/*
 * Builds the texts and symbol names of the cards and the control mode menu from the values passed
 * in, keeping no state. Texts of the program's own are localized, with names filled in as
 * arguments, while symbol names are returned as they are. For the mute button, isMuted() reduces
 * the feature's value to a bool, from which the other three functions derive the value to write,
 * the symbol and the help text.
 */
#include "ui/logic/cards/CardText.h"

#include "runtime/Localization.h"

namespace glowmere::ui::logic {

using Localization::localized;
using Localization::localizedFormat;

namespace ExternalCard {

std::string confirmationText(std::string_view displayName,
                             const std::optional<std::string>& focusInputName) {
    std::string text = localizedFormat(
        "This computer stops sending a picture to %1 and its windows move to the other displays.",
        displayName);
    // Appended piece by piece: GCC 12 misreads `" " + std::string&&` as an
    // overlapping copy (-Wrestrict) in optimised builds.
    if (focusInputName) {
        // The space is added outside the localized sentences, so a translation need not carry it.
        text += ' ';
        text += localizedFormat("First, the monitor switches to %1.", *focusInputName);
    }
    text += ' ';
    text += localized("To bring it back, use Turn On here in the menu.");
    return text;
}

Note noDDCNote(ControlMode mode, const std::optional<std::string>& brightnessAbsence) {
    // Checked before the mode, so a known reason suppresses the retry offer even in DDC mode. The
    // full stop is added here, so the reason must come without one.
    if (brightnessAbsence) {
        return {*brightnessAbsence + ".", false};
    }
    if (mode == ControlMode::ddc) {
        return {localized("The monitor did not answer DDC/CI on this connection. Use Software mode "
                          "or a USB-C → DisplayPort cable."),
                true};
    }
    return {localized(
                "This connection does not pass DDC/CI through, so this computer applies brightness "
                "and contrast to the picture. Switching inputs needs DDC (for example, a "
                "direct USB-C → DisplayPort cable)."),
            false};
}

namespace Mute {

bool isMuted(const std::optional<std::uint16_t>& current) {
    // An unknown value compares unequal to 1 and so counts as not muted; the next press then
    // writes 1.
    return current == 1;
}

std::uint16_t pressValue(bool muted) {
    return muted ? 2 : 1;
}

std::string_view symbol(bool muted) {
    return muted ? "speaker.slash.fill" : "speaker.fill";
}

std::string help(bool muted) {
    return muted ? localized("Unmute") : localized("Mute");
}

} // namespace Mute
} // namespace ExternalCard

namespace ControlModeMenu {

std::string_view labelSymbol(bool usesSoftwareControls) {
    return usesSoftwareControls ? "wand.and.rays" : "dial.medium";
}

std::string help(ControlMode mode) {
    return localizedFormat("Control mode: %1", ControlModes::title(mode));
}

std::string pickerTitle() {
    return localized("Control mode");
}

} // namespace ControlModeMenu
} // namespace glowmere::ui::logic

namespace glowmere::ui::logic::BuiltInCard {

std::string subtitle(const std::optional<std::string>& machineName) {
    // An empty name is treated like a missing one, so the subtitle is not left blank.
    if (machineName && !machineName->empty()) {
        return *machineName;
    }
    return Localization::localized("Built-in Display");
}

} // namespace glowmere::ui::logic::BuiltInCard
