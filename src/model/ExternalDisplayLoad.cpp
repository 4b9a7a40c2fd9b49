/*
 * Fills the model with features by questioning the monitor through its worker, and later brings a
 * few of them up to date. A load takes the capabilities from the store or the monitor, derives the
 * codes to try, reads them one by one and stores each feature as it arrives. Refreshing rereads a
 * short list of codes and touches only features that exist. Both suspend at each worker call, so
 * other main-thread code can change the model in between; the loading state and comparisons of
 * values before and after a read guard against that.
 */
#include "ddc/MCCS.h"
#include "model/ExternalDisplay.h"
#include "model/Store.h"
#include "platform/log/Log.h"
#include "runtime/Hex.h"

#include <algorithm>
#include <array>

namespace glowmere {

namespace {

using ReadKind = DDCChannel::ReadResult::Kind;

using MCCS::brightnessCode;
using MCCS::inputSourceCode;
constexpr long loadAttempts = 4;
constexpr long refreshAttempts = 2;

constexpr std::array<std::uint8_t, 4> priorityCodes{0x10, 0x12, 0x60, 0x62};
// Read when the monitor gives no capabilities.
constexpr std::array<std::uint8_t, 13> fallbackCodes{0x10, 0x12, 0x60, 0x62, 0x8D, 0x14, 0xDC,
                                                     0x87, 0x16, 0x18, 0x1A, 0xD6, 0xCA};
constexpr std::array<std::uint8_t, 4> refreshedCodes{0x10, 0x12, 0x60, 0x62};

template <typename List> bool contains(const List& list, std::uint8_t code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The priority codes among the candidates first, then the rest in their order.
std::vector<std::uint8_t> readingOrder(const std::vector<std::uint8_t>& candidates) {
    // Candidates 0x14, 0x60, 0x10, 0x14 come out as 0x10, 0x60, 0x14: the priority list sets the
    // order of its own codes, and a repeated code is read once.
    std::vector<std::uint8_t> order;
    for (const std::uint8_t code : priorityCodes) {
        if (contains(candidates, code)) {
            order.push_back(code);
        }
    }
    for (const std::uint8_t code : candidates) {
        if (!contains(priorityCodes, code) && !contains(order, code)) {
            order.push_back(code);
        }
    }
    return order;
}

std::vector<std::uint16_t> choiceOptions(const VCPInfo& info,
                                         const std::optional<std::vector<std::uint16_t>>& listed) {
    // The monitor's own list wins over the known names, even if it is empty. Without a list, only
    // a choice gets options.
    if (listed) {
        return *listed;
    }
    std::vector<std::uint16_t> options;
    if (info.kind == VCPInfo::Kind::choice) {
        for (const auto& [value, name] : info.valueNames) {
            options.push_back(value);
        }
    }
    return options;
}

std::string hexList(const std::vector<std::uint16_t>& values) {
    std::string text;
    for (const std::uint16_t value : values) {
        text += (text.empty() ? "0x" : ",0x") + hex2(value);
    }
    return text;
}

} // namespace

std::shared_ptr<VCPFeature>
ExternalDisplay::featureAfterRead(std::uint8_t code, const VCPInfo& info,
                                  const std::optional<std::vector<std::uint16_t>>& listed,
                                  const DDCChannel::ReadResult& result) {
    if (result.kind == ReadKind::unsupported) {
        return nullptr;
    }
    const bool choice = info.kind == VCPInfo::Kind::choice;
    if (result.kind == ReadKind::failed) {
        // With capabilities present, the code is one the monitor announced, so a choice stays
        // usable by its options although its current value is unknown. Other kinds are dropped, as
        // they would lack both a value and a maximum.
        if (!capabilities.get() || !choice) {
            return nullptr;
        }
        auto feature = std::make_shared<VCPFeature>(code, info);
        feature->options.set(choiceOptions(info, listed));
        return feature;
    }
    auto feature = std::make_shared<VCPFeature>(code, info);
    std::vector<std::uint16_t> options = choiceOptions(info, listed);
    // The value in use must be selectable even if the monitor does not list it: options 1 and 2
    // with a reading of 5 become 1, 2, 5.
    if (choice &&
        std::find(options.begin(), options.end(), result.reading.current) == options.end()) {
        options.push_back(result.reading.current);
    }
    feature->options.set(std::move(options));
    feature->current.set(result.reading.current);
    // A reported maximum of 0 becomes 1, so that a value can be divided by it.
    feature->maximum.set(result.reading.maximum == 0 ? 1 : result.reading.maximum);
    return feature;
}

std::shared_ptr<VCPFeature>
ExternalDisplay::inputFeatureAfterRead(const VCPInfo& info, const DDCChannel::ReadResult& result) {
    if (result.kind == ReadKind::unsupported) {
        return nullptr;
    }
    // Unlike other features, the input is kept after a failed read, because its options come from
    // the custom or detected list. The current value is left to the caller: normalizedInput looks
    // the options up in the stored feature.
    auto feature = std::make_shared<VCPFeature>(inputSourceCode, info);
    feature->options.set(customInputs.get() ? *customInputs.get() : detectedInputs());
    return feature;
}

Task<> ExternalDisplay::load(bool forceCapabilities) {
    const auto self = shared_from_this();
    // A display marked unavailable is tried again only when capabilities are forced, and a second
    // load gives way to the one under way.
    if (!worker || loadState.get() == LoadState::loading || isReturningToMac.get() ||
        (loadState.get() == LoadState::unavailable && !forceCapabilities)) {
        co_return;
    }
    // Features that are loaded already need only fresh values, not another full round of reads.
    if (loadState.get() == LoadState::ready && !forceCapabilities) {
        co_await refreshValues();
        co_return;
    }
    // Set before the first suspension, so a load called during the wait sees it and returns. From
    // here until its own read is done, each feature is missing from the model.
    loadState.set(LoadState::loading);
    features.set({});
    Log::display().notice("{}: loading features (force capabilities: {})", name,
                          forceCapabilities ? "true" : "false");

    // Forcing bypasses the stored capabilities, so the monitor is asked again.
    std::optional<MonitorCapabilities> stored =
        forceCapabilities ? std::nullopt : Store::capabilities(*context_.platform.defaults, key);
    std::vector<std::uint8_t> candidates;
    if (stored) {
        capabilities.set(std::move(stored));
    } else {
        const auto text =
            co_await worker->run([](DDCChannel& channel) { return channel.capabilities(); });
        std::optional<MonitorCapabilities> parsed =
            text ? MonitorCapabilities::parsing(*text) : std::nullopt;
        // Only a parsed answer is stored. After a failure an earlier entry stays in place, and
        // without one the next load asks again.
        if (parsed) {
            Store::setCapabilities(*context_.platform.defaults, parsed, key);
        }
        // Set even when empty, because featureAfterRead and detectedInputs consult it to tell
        // whether the monitor described itself.
        capabilities.set(parsed);
        if (!parsed) {
            // One brightness read tells a monitor that merely gives no usable capabilities from
            // one that is silent. A reply of unsupported is still an answer, so only a failed read
            // ends the load.
            const auto probe = co_await worker->run(
                [](DDCChannel& channel) { return channel.read(brightnessCode, loadAttempts); });
            if (probe.kind == ReadKind::failed) {
                Log::display().error("{}: no DDC answer, marking unavailable", name);
                // In automatic mode the follow-up of this state hands brightness over to the
                // software dimmer.
                loadState.set(LoadState::unavailable);
                co_return;
            }
            candidates.assign(fallbackCodes.begin(), fallbackCodes.end());
        }
    }
    // The candidates are still empty here, since the fallback codes are used only when there are
    // no capabilities.
    if (capabilities.get()) {
        for (const std::uint8_t code : capabilities.get()->codes) {
            if (!MCCS::hidden().contains(code)) {
                candidates.push_back(code);
            }
        }
    }

    for (const std::uint8_t code : readingOrder(candidates)) {
        std::optional<std::vector<std::uint16_t>> listed;
        if (const auto& caps = capabilities.get()) {
            if (const auto values = caps->values.find(code); values != caps->values.end()) {
                listed = values->second;
            }
        }
        const VCPInfo info =
            listed ? MCCS::info(code, std::span<const std::uint16_t>(*listed)) : MCCS::info(code);
        // An action has no value to read, so it is offered without asking the monitor.
        if (info.kind == VCPInfo::Kind::action) {
            storeFeature(std::make_shared<VCPFeature>(code, info));
            continue;
        }
        const auto result = co_await worker->run(
            [code](DDCChannel& channel) { return channel.read(code, loadAttempts); });
        if (code == inputSourceCode) {
            if (auto input = inputFeatureAfterRead(info, result)) {
                // The feature has to be stored first: normalizedInput checks against its options,
                // and learning the Mac input needs the current value set below. After a failed
                // read that value is empty and nothing is learned.
                storeFeature(input);
                if (result.isValue()) {
                    input->current.set(normalizedInput(result.reading.current));
                }
                learnMacInputIfUnknown();
            }
        } else if (auto feature = featureAfterRead(code, info, listed, result)) {
            storeFeature(feature);
        }
    }

    // If not one code produced a feature, the display counts as unreachable although it answered
    // earlier.
    loadState.set(features.get().empty() ? LoadState::unavailable : LoadState::ready);
    const auto input = feature(inputSourceCode);
    Log::display().notice("{}: loaded {} features, inputs {}, current input {}", name,
                          features.get().size(), input ? hexList(input->options.get()) : "",
                          input && input->current.get() ? "0x" + hex2(*input->current.get())
                                                        : "unknown");
}

Task<> ExternalDisplay::refreshValues() {
    const auto self = shared_from_this();
    if (!worker || isReturningToMac.get()) {
        co_return;
    }
    for (const std::uint8_t code : refreshedCodes) {
        const auto target = feature(code);
        if (!target) {
            continue;
        }
        // Suppose the value is 30 and the user sets 70 during the read: the reading of 30 is then
        // recognised as outdated and 70 stays.
        const auto before = target->current.get();
        const auto result = co_await worker->run(
            [code](DDCChannel& channel) { return channel.read(code, refreshAttempts); });
        // A failed read leaves the last known value in place.
        if (!result.isValue()) {
            continue;
        }
        // A value set while the read was under way reaches the monitor after
        // the read: the reading is older than the value and must not undo it.
        const bool superseded = target->current.get() != before;
        if (code == inputSourceCode) {
            const auto normalized = normalizedInput(result.reading.current);
            Log::display().info("{}: input reads raw {} → {}", name, result.reading.current,
                                normalized ? "0x" + hex2(*normalized) : "unknown, keeping last");
            // A reading that matches no offered input is ignored, so the last known input stays on
            // the model.
            if (normalized && !superseded) {
                target->current.set(normalized);
            }
            // A superseded reading still shows the input the monitor had before
            // the user's choice (which may be another computer's): that is the
            // one to learn, not the choice.
            if (superseded) {
                learnMacInputIfUnknown(normalized);
            } else {
                learnMacInputIfUnknown();
            }
            continue;
        }
        if (superseded) {
            continue;
        }
        target->current.set(result.reading.current);
        // Only a continuous value is measured against a maximum that may change; as in
        // featureAfterRead, 0 counts as 1. Setting it only when it differs spares observers a
        // needless update.
        if (target->info.kind == VCPInfo::Kind::continuous) {
            const std::uint16_t maximum = result.reading.maximum == 0 ? 1 : result.reading.maximum;
            if (target->maximum.get() != maximum) {
                target->maximum.set(maximum);
            }
        }
    }
}

} // namespace glowmere
