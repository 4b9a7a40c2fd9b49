#include "ui/logic/cards/CardState.h"

#include "runtime/Localization.h"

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
    if (const auto input = display.feature(Codes::inputSource); input && input->current.get()) {
        result.currentInputName = display.inputName(*input->current.get());
    }
    return result;
}

Layout layout(const Facts& facts) {
    Layout result;
    result.softwareSliders = facts.usesSoftwareControls && !facts.brightnessAbsence;
    if (facts.loadState == LoadState::unavailable) {
        result.section = Section::note;
        return result;
    }
    const bool loaded = facts.loadState == LoadState::ready || !facts.codes.empty();
    if (!loaded) {
        result.section = Section::loading;
        return result;
    }
    const auto has = [&facts](std::uint8_t code) { return facts.codes.contains(code); };
    result.section = Section::controls;
    result.brightness = !facts.usesSoftwareControls && has(Codes::brightness);
    result.contrast = !facts.usesSoftwareControls && has(Codes::contrast);
    result.volume = has(Codes::volume);
    result.mute = result.volume && has(Codes::mute);
    result.inputs = has(Codes::inputSource);
    result.moreSettings = facts.hasExtraGroups;
    return result;
}

std::string subtitle(const Facts& facts) {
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
