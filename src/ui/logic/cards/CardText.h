#pragma once

#include "model/ControlMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere::ui::logic::ExternalCard {

// What turning the output off does, in two or three sentences: the picture
// stops, the monitor first switches to the focus input when there is one,
// and how to undo it.
std::string confirmationText(std::string_view displayName,
                             const std::optional<std::string>& focusInputName);

// The note shown when the monitor cannot be read over DDC/CI. In forced DDC
// mode it offers to try again. When nothing can change the brightness either,
// the note says why instead of promising software dimming.
struct Note {
    std::string text;
    bool offersRetry;

    bool operator==(const Note&) const = default;
};
Note noDDCNote(ControlMode mode, const std::optional<std::string>& brightnessAbsence);

// The button next to the volume slider. MCCS: 1 mutes, 2 unmutes.
namespace Mute {
bool isMuted(const std::optional<std::uint16_t>& current);
std::uint16_t pressValue(bool muted);
std::string_view symbol(bool muted);
std::string help(bool muted);
} // namespace Mute

} // namespace glowmere::ui::logic::ExternalCard

namespace glowmere::ui::logic::ControlModeMenu {

// The menu button's symbol: a wand while the picture is dimmed in software,
// a dial while the monitor's own controls are used.
std::string_view labelSymbol(bool usesSoftwareControls);
// "Control mode: " and the mode's title.
std::string help(ControlMode mode);
std::string pickerTitle();

} // namespace glowmere::ui::logic::ControlModeMenu

namespace glowmere::ui::logic::BuiltInCard {

// The card's subtitle: the computer's own name, else "Built-in Display".
std::string subtitle(const std::optional<std::string>& machineName);

} // namespace glowmere::ui::logic::BuiltInCard
