/*
 * Works out which inputs a monitor offers, what they are called and which one it is showing. The
 * offered list lives in the options of the input source feature, so it is empty until load has
 * stored that feature. Raw readings are normalized against this list before they reach the model.
 * Edits go through customInputs, whose follow-up stores the list and updates the options.
 */
#include "ddc/MCCS.h"
#include "model/ExternalDisplay.h"
#include "platform/log/Log.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <array>

namespace glowmere {

namespace {

using MCCS::inputSourceCode;
constexpr long inputReadAttempts = 1;
// Offered when nothing better is known about a monitor's inputs.
constexpr std::array<std::uint16_t, 5> fallbackInputs{0x0F, 0x10, 0x11, 0x12, 0x1B};

} // namespace

std::vector<std::uint16_t> ExternalDisplay::inputs() const {
    const auto input = feature(inputSourceCode);
    return input ? input->options.get() : std::vector<std::uint16_t>{};
}

std::vector<std::uint16_t> ExternalDisplay::visibleInputs() const {
    std::vector<std::uint16_t> visible;
    for (const std::uint16_t input : inputs()) {
        if (!hiddenInputs.get().contains(input)) {
            visible.push_back(input);
        }
    }
    return visible;
}

std::vector<std::uint16_t> ExternalDisplay::detectedInputs() const {
    // The first source that exists wins, even if its list is empty: the profile, then the
    // capabilities, then the fixed fallback.
    if (inputProfile) {
        return inputProfile->inputs;
    }
    if (const auto& caps = capabilities.get()) {
        if (const auto values = caps->values.find(inputSourceCode); values != caps->values.end()) {
            return values->second;
        }
    }
    return {fallbackInputs.begin(), fallbackInputs.end()};
}

std::optional<std::uint16_t> ExternalDisplay::normalizedInput(std::uint16_t raw) const {
    std::uint16_t value = raw;
    // The profile translates values the monitor reports differently from those it offers. If
    // readMap took 0x01 to 0x0F, a raw 0x01 would become 0x0F, while a value without an entry
    // stays as read.
    if (inputProfile && !inputProfile->readMap.empty()) {
        if (const auto mapped = inputProfile->readMap.find(raw);
            mapped != inputProfile->readMap.end()) {
            value = mapped->second;
        }
    }
    const auto list = inputs();
    // A value that is not offered counts as unknown. This includes every value while the input
    // feature is not stored yet.
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        return std::nullopt;
    }
    return value;
}

std::string ExternalDisplay::inputName(std::uint16_t input) const {
    // An empty alias counts as none, so the standard name shows again.
    if (const auto alias = inputAliases.get().find(input);
        alias != inputAliases.get().end() && !alias->second.empty()) {
        return alias->second;
    }
    const auto& names = MCCS::inputNames();
    if (const auto name = names.find(input); name != names.end()) {
        return name->second;
    }
    return Localization::localized("Input 0x") + hex2(input);
}

void ExternalDisplay::addInput(std::uint16_t input) {
    std::vector<std::uint16_t> list = inputs();
    // Returning early for a known input leaves customInputs unset if it was; otherwise the
    // detected list would be frozen as a custom one.
    if (std::find(list.begin(), list.end(), input) != list.end()) {
        return;
    }
    list.push_back(input);
    customInputs.set(std::move(list));
}

void ExternalDisplay::removeInput(std::uint16_t input) {
    std::vector<std::uint16_t> list = inputs();
    std::erase(list, input);
    customInputs.set(std::move(list));
    // A removed input must not stay behind as a focus or Mac input. Once macInput is cleared,
    // learnMacInputIfUnknown may fill it again.
    if (focusInput.get() == input) {
        focusInput.set(std::nullopt);
    }
    if (macInput.get() == input) {
        macInput.set(std::nullopt);
    }
}

Task<std::optional<std::uint16_t>> ExternalDisplay::readInput() {
    const auto self = shared_from_this();
    if (!worker) {
        co_return std::nullopt;
    }
    // Taken before the wait, during which the main thread may change the value or replace the
    // feature.
    const auto before = feature(inputSourceCode);
    const auto beforeValue = before ? before->current.get() : std::nullopt;
    const auto result = co_await worker->run(
        [](DDCChannel& channel) { return channel.read(inputSourceCode, inputReadAttempts); });
    if (!result.isValue()) {
        co_return std::nullopt;
    }
    const auto normalized = normalizedInput(result.reading.current);
    Log::display().info("{}: input reads raw {} → {}", name, result.reading.current,
                        normalized ? "0x" + hex2(*normalized) : "unknown");
    // An input chosen while the read was under way reaches the monitor after
    // it: the older reading must not undo the choice on the model.
    if (const auto input = feature(inputSourceCode);
        normalized && input && (input != before || input->current.get() == beforeValue)) {
        // Also reached when a load replaced the feature during the read, since the earlier value
        // then says nothing about the new one.
        input->current.set(normalized);
    }
    // The caller gets what the monitor reported, even when a newer choice kept it off the model.
    co_return normalized;
}

void ExternalDisplay::learnMacInputIfUnknown() {
    const auto input = feature(inputSourceCode);
    learnMacInputIfUnknown(input ? input->current.get() : std::nullopt);
}

void ExternalDisplay::learnMacInputIfUnknown(std::optional<std::uint16_t> shown) {
    // A known input is never overwritten. With the output off, the input shown cannot be taken for
    // this computer's.
    if (macInput.get() || !isOutputEnabled.get() || !feature(inputSourceCode) || !shown) {
        return;
    }
    Log::display().notice("{}: assuming this computer's input is 0x{}", name, hex2(*shown));
    macInput.set(shown);
}

} // namespace glowmere
