/*
 * Reduces a display model to plain facts and decides from them which section and rows a card has
 * and what its subtitle says. The facts are a copy taken at one moment, so layout() and subtitle()
 * never touch the model. expectedControls() builds its facts from the capabilities instead and
 * passes them to the same layout(), so the rows held for a loading card follow the rules of the
 * real ones.
 */
#include "ui/logic/cards/CardState.h"

#include "ddc/MCCS.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace glowmere::ui::logic::ExternalCard {

using Localization::localized;
using LoadState = ExternalDisplay::LoadState;

Facts facts(const ExternalDisplay& display, bool isDisabledEntry) {
    Facts result;
    result.loadState = display.loadState.get();
    for (const auto& [code, feature] : display.features.get()) {
        result.codes.insert(code);
    }
    result.usesSoftwareControls = display.usesSoftwareControls();
    result.brightnessAbsence = display.brightnessAbsence();
    result.hasExtraGroups = !display.extraGroups().empty();
    result.isReturningToMac = display.isReturningToMac.get();
    result.isDisabledEntry = isDisabledEntry;
    // A missing feature and a feature without a value both leave the name unset; subtitle() then
    // falls back to "DDC/CI".
    if (const auto input = display.feature(Codes::inputSource); input && input->current.get()) {
        result.currentInputName = display.inputName(*input->current.get());
    }
    return result;
}

Layout layout(const Facts& facts) {
    Layout result;
    // Set before the early returns, so that a card showing the note or still loading can have its
    // software sliders too.
    result.softwareSliders = facts.usesSoftwareControls && !facts.brightnessAbsence;
    if (facts.loadState == LoadState::unavailable) {
        result.section = Section::note;
        return result;
    }
    // One known code is enough to show the controls before the state is ready. A ready monitor
    // without codes also gets that section, just without the rows that depend on codes.
    const bool loaded = facts.loadState == LoadState::ready || !facts.codes.empty();
    if (!loaded) {
        result.section = Section::loading;
        return result;
    }
    const auto has = [&facts](std::uint8_t code) { return facts.codes.contains(code); };
    result.section = Section::controls;
    // Brightness and contrast give way to software control, while volume, mute and inputs still
    // depend on the codes alone. Mute also needs volume: a set holding just 0x8D shows neither.
    result.brightness = !facts.usesSoftwareControls && has(Codes::brightness);
    result.contrast = !facts.usesSoftwareControls && has(Codes::contrast);
    result.volume = has(Codes::volume);
    result.mute = result.volume && has(Codes::mute);
    result.inputs = has(Codes::inputSource);
    result.moreSettings = facts.hasExtraGroups;
    return result;
}

std::optional<ExpectedControls> expectedControls(const ExternalDisplay& display) {
    const auto& capabilities = display.capabilities.get();
    if (!capabilities) {
        return std::nullopt;
    }
    static constexpr std::array<std::uint8_t, 5> ownCodes{
        Codes::brightness, Codes::contrast, Codes::inputSource, Codes::volume, Codes::mute};
    Facts expected;
    // Ready is assumed so that layout() reaches the controls even when no code survives the filter
    // below.
    expected.loadState = LoadState::ready;
    expected.usesSoftwareControls = display.usesSoftwareControls();
    for (const std::uint8_t code : capabilities->codes) {
        if (MCCS::hidden().contains(code)) {
            continue;
        }
        expected.codes.insert(code);
        // A code that is not hidden and has no row of its own stands for the further settings, as
        // the groups themselves are not consulted here.
        if (std::find(ownCodes.begin(), ownCodes.end(), code) == ownCodes.end()) {
            expected.hasExtraGroups = true;
        }
    }
    ExpectedControls result{layout(expected), {}};
    if (result.layout.inputs) {
        const auto listed = capabilities->values.find(Codes::inputSource);
        const auto& custom = display.customInputs.get();
        // A custom list replaces the monitor's list completely, even when it is empty; the hidden
        // inputs are then taken out of whichever list was chosen.
        const std::vector<std::uint16_t> inputs = custom ? *custom
                                                  : listed != capabilities->values.end()
                                                      ? listed->second
                                                      : std::vector<std::uint16_t>{};
        const auto& hidden = display.hiddenInputs.get();
        std::copy_if(inputs.begin(), inputs.end(), std::back_inserter(result.inputs),
                     [&hidden](std::uint16_t code) { return !hidden.contains(code); });
    }
    return result;
}

std::string subtitle(const Facts& facts) {
    // The order is the precedence: a return in progress hides the turned-off text, and both hide
    // the load state.
    if (facts.isReturningToMac) {
        return localized("Returning to this computer…");
    }
    if (facts.isDisabledEntry) {
        return localized("Computer output off");
    }
    if (facts.loadState != LoadState::unavailable) {
        if (facts.currentInputName) {
            return Localization::localizedFormat("Current input: %1", *facts.currentInputName);
        }
        return "DDC/CI";
    }
    return facts.usesSoftwareControls ? localized("Software control")
                                      : localized("No DDC response");
}

} // namespace glowmere::ui::logic::ExternalCard
