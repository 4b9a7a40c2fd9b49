#pragma once

#include "model/ExternalDisplay.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the settings section of one external monitor shows and stores.
namespace glowmere::ui::logic::DisplaySettings {

inline constexpr std::uint8_t inputSourceCode = 0x60;

// The standard name of an input code, or "0x" and its hexadecimal digits.
std::string standardInputName(std::uint16_t input);

// The nicknames after the user typed `text` for the input: an empty text
// takes the nickname away; any other is kept as typed.
std::map<std::uint16_t, std::string> aliasesAfterEdit(std::map<std::uint16_t, std::string> aliases,
                                                      std::uint16_t input, const std::string& text);

struct Choice {
    // 0 for "none".
    std::uint16_t value;
    std::string title;

    bool operator==(const Choice&) const = default;
};

// A picker of one of the display's inputs: the "none" item (value 0) with
// the given title first, then each input by the name the display gives it.
std::vector<Choice> inputChoices(const ExternalDisplay& display, std::string noneTitle);
// What the picker shows for the stored input.
std::uint16_t pickerValue(const std::optional<std::uint16_t>& input);
// What choosing the value stores: nothing for 0.
std::optional<std::uint16_t> chosenInput(std::uint16_t value);

// The inputs "Add Input" offers: every standard input the monitor's input
// feature does not list yet (all of them without that feature), in code
// order, titled like "HDMI 1 (0x11)".
std::vector<Choice> addableInputs(const ExternalDisplay& display);

// Rereading the capabilities needs a DDC/CI channel and no load under way.
bool canReread(ExternalDisplay::LoadState state, bool hasWorker);

enum class CapabilitiesArea {
    // The stored string, behind a disclosure.
    rawString,
    // A note that the monitor sent none, so default controls are used.
    missingNote,
    nothing,
};
CapabilitiesArea capabilitiesArea(bool hasCapabilities, bool hasWorker,
                                  ExternalDisplay::LoadState state);

} // namespace glowmere::ui::logic::DisplaySettings
