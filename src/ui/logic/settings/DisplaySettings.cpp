/*
 * Turns an external display's inputs, nicknames and load state into what the settings show, and
 * the user's edits into what to store. The functions hold no state of their own. In the pickers 0
 * means no input: inputChoices() lists it first, pickerValue() maps an absent input to it, and
 * chosenInput() maps it back.
 */
#include "ui/logic/settings/DisplaySettings.h"

#include "ddc/MCCS.h"
#include "runtime/Hex.h"

#include <algorithm>

namespace glowmere::ui::logic::DisplaySettings {

std::string standardInputName(std::uint16_t input) {
    const auto& names = MCCS::inputNames();
    if (const auto name = names.find(input); name != names.end()) {
        return name->second;
    }
    return "0x" + hex2(input);
}

// Edits its own copy of the map, so the caller has to store the result. Emptying the text of an
// input without a nickname changes nothing.
std::map<std::uint16_t, std::string> aliasesAfterEdit(std::map<std::uint16_t, std::string> aliases,
                                                      std::uint16_t input,
                                                      const std::string& text) {
    if (text.empty()) {
        aliases.erase(input);
    } else {
        aliases[input] = text;
    }
    return aliases;
}

std::vector<Choice> inputChoices(const ExternalDisplay& display, std::string noneTitle) {
    std::vector<Choice> choices{{0, std::move(noneTitle)}};
    for (const std::uint16_t input : display.inputs()) {
        choices.push_back({input, display.inputName(input)});
    }
    return choices;
}

std::uint16_t pickerValue(const std::optional<std::uint16_t>& input) {
    return input.value_or(0);
}

std::optional<std::uint16_t> chosenInput(std::uint16_t value) {
    if (value == 0) {
        return std::nullopt;
    }
    return value;
}

std::vector<Choice> addableInputs(const ExternalDisplay& display) {
    const auto feature = display.feature(inputSourceCode);
    const std::vector<std::uint16_t> listed =
        feature ? feature->options.get() : std::vector<std::uint16_t>{};
    std::vector<Choice> choices;
    for (const auto& [code, name] : MCCS::inputNames()) {
        if (std::find(listed.begin(), listed.end(), code) == listed.end()) {
            choices.push_back({code, name + " (0x" + hex2(code) + ")"});
        }
    }
    return choices;
}

bool canReread(ExternalDisplay::LoadState state, bool hasWorker) {
    return hasWorker && state != ExternalDisplay::LoadState::loading;
}

// A string at hand is shown even during a load or without a worker. The note waits for the ready
// state, since before that the capabilities may still arrive.
CapabilitiesArea capabilitiesArea(bool hasCapabilities, bool hasWorker,
                                  ExternalDisplay::LoadState state) {
    if (hasCapabilities) {
        return CapabilitiesArea::rawString;
    }
    if (hasWorker && state == ExternalDisplay::LoadState::ready) {
        return CapabilitiesArea::missingNote;
    }
    return CapabilitiesArea::nothing;
}

} // namespace glowmere::ui::logic::DisplaySettings
