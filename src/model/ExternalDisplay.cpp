/*
 * Builds the model of one external monitor and ties its observable state to the stored settings
 * and the software dimmer. Creation settles name, key and worker, then the constructor loads the
 * stored settings and installs follow-ups: changed settings are written back, and a change of load
 * state, output or control mode decides anew whether the dimmer is active. A user's change is put
 * on the feature at once and handed to the worker, which carries it to the monitor. An input
 * change also schedules a later refresh.
 */
#include "model/ExternalDisplay.h"

#include "ddc/MCCS.h"
#include "model/Store.h"
#include "platform/log/Log.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

#include <algorithm>

namespace glowmere {

namespace {

using MCCS::inputSourceCode;
constexpr Duration refreshAfterInputWrite = 8s;
// Shown on the card itself rather than among the further settings.
constexpr std::array<std::uint8_t, 5> codesOutsideExtraGroups{0x10, 0x12, 0x60, 0x62, 0x8D};

std::string displayName(DisplayID id, std::optional<std::string> given,
                        const DisplayServices& displays) {
    // Only an absent name falls through to the host's name and then to the localized text; an
    // empty one is used as it is.
    if (given) {
        return *given;
    }
    if (auto hostName = displays.displayName(id)) {
        return *hostName;
    }
    return Localization::localized("External Monitor");
}

// The monitor's channel starts from the reply wait it needed last time, and
// every change of that wait is stored on the main thread.
std::shared_ptr<DDCWorker> makeWorker(DisplayID id, const std::string& key,
                                      const std::optional<AVServiceLocator::Entry>& service,
                                      const std::string& name, const ModelContext& context) {
    // A null worker is how the rest of the model knows that the monitor cannot be reached over
    // DDC, so each use of it is guarded by a test.
    if (!service) {
        return nullptr;
    }
    auto channel =
        std::make_unique<DDCChannel>(*service, context.platform.registry, name, context.clock,
                                     Store::replyWait(*context.platform.defaults, key));
    // The callback outlives this function, so it takes its own copies of the key and the defaults
    // pointer. The loop is held by reference and must outlive the channel.
    channel->onReplyWaitChange(
        [&loop = context.loop, defaults = context.platform.defaults, key](Duration wait) {
            loop.post([defaults, key, wait] { Store::setReplyWait(*defaults, wait, key); });
        });
    return DDCWorker::create(std::move(channel), std::to_string(id), context.loop);
}

// Missing text and text that names no mode both read as automatic.
ControlMode storedControlMode(const UserDefaults& defaults, const std::string& key) {
    const auto text = Store::controlModeText(defaults, key);
    return text ? ControlModes::fromText(*text).value_or(ControlMode::automatic)
                : ControlMode::automatic;
}

} // namespace

std::shared_ptr<ExternalDisplay>
ExternalDisplay::create(DisplayID id, std::optional<AVServiceLocator::Entry> service,
                        std::optional<std::string> name, ModelContext context) {
    std::string resolvedName = displayName(id, std::move(name), *context.platform.displays);
    std::string key = Store::displayKey(*context.platform.displays, id);
    // Has to run before the next statement, which moves the key and the name into the model.
    auto worker = makeWorker(id, key, service, resolvedName, context);
    // The constructor is private, which rules out make_shared. The model must be owned by a
    // shared_ptr from the start, because its tasks call shared_from_this.
    std::shared_ptr<ExternalDisplay> display(
        new ExternalDisplay(id, std::move(key), std::move(resolvedName),
                            context.platform.displays->connectorName(id).value_or(std::string()),
                            std::move(worker), context));
    Log::display().notice("Model for {} (id {}, key {}): DDC service {}, input profile {}",
                          display->name, id, display->key, display->worker ? "found" : "missing",
                          display->inputProfile ? "yes" : "none");
    return display;
}

// Members are initialised in the order the class declares them. The key comes before the dimmer
// and the stored settings, which use the member, and context_ comes last, so the others can still
// read the parameter before it is moved from. Reordering the declarations would break both.
ExternalDisplay::ExternalDisplay(DisplayID displayID, std::string displayKey,
                                 std::string displayName, std::string displayConnector,
                                 std::shared_ptr<DDCWorker> ddcWorker, ModelContext context)
    : id(displayID), key(std::move(displayKey)), name(std::move(displayName)),
      connector(std::move(displayConnector)), worker(std::move(ddcWorker)),
      dimmer(displayID, key, context.baseTables, context.platform.displays,
             context.platform.defaults),
      inputProfile(MonitorProfiles::inputProfile(*context.platform.displays, displayID)),
      loadState(LoadState::idle), controlMode(storedControlMode(*context.platform.defaults, key)),
      inputAliases(Store::inputAliases(*context.platform.defaults, key)
                       .value_or(std::map<std::uint16_t, std::string>{})),
      hiddenInputs(
          Store::hiddenInputs(*context.platform.defaults, key).value_or(std::set<std::uint16_t>{})),
      focusInput(Store::focusInput(*context.platform.defaults, key)),
      macInput(Store::macInput(*context.platform.defaults, key)),
      customInputs(Store::customInputs(*context.platform.defaults, key)), isOutputEnabled(true),
      isReturningToMac(false), inputRequest(0), context_(std::move(context)) {
    // The follow-ups are installed after the stored values are in place, so reading the settings
    // does not write them back. They capture the bare this because the observables are members of
    // the display.
    loadState.setFollowUp([this](const LoadState&) { updateDimmer(); });
    isOutputEnabled.setFollowUp([this](const bool&) { updateDimmer(); });
    controlMode.setFollowUp([this](const ControlMode& mode) {
        Store::setControlModeText(*context_.platform.defaults,
                                  std::string(ControlModes::textValue(mode)), key);
        updateDimmer();
    });
    inputAliases.setFollowUp([this](const auto& aliases) {
        Store::setInputAliases(*context_.platform.defaults, aliases, key);
    });
    hiddenInputs.setFollowUp([this](const auto& hidden) {
        Store::setHiddenInputs(*context_.platform.defaults, hidden, key);
    });
    focusInput.setFollowUp([this](const auto& input) {
        Store::setFocusInput(*context_.platform.defaults, input, key);
    });
    macInput.setFollowUp(
        [this](const auto& input) { Store::setMacInput(*context_.platform.defaults, input, key); });
    customInputs.setFollowUp([this](const auto& list) {
        Store::setCustomInputs(*context_.platform.defaults, list, key);
        // An input feature that is already loaded takes the new list at once. Clearing the custom
        // list brings back the detected inputs.
        if (const auto input = feature(inputSourceCode)) {
            input->options.set(list ? *list : detectedInputs());
        }
    });
    if (!worker) {
        loadState.set(LoadState::unavailable);
    }
    // Needed for a display that has a worker and a stored mode of software: its load state was not
    // changed above, so the dimmer would otherwise wait for a later change.
    updateDimmer();
}

bool ExternalDisplay::usesSoftwareControls() const {
    // With the output off there is no picture to dim, whatever the mode.
    if (!isOutputEnabled.get()) {
        return false;
    }
    switch (controlMode.get()) {
    case ControlMode::ddc:
        return false;
    case ControlMode::software:
        return true;
    case ControlMode::automatic:
        // While the state is idle or loading, automatic still counts as hardware control; software
        // takes over only once DDC has been found unavailable.
        return loadState.get() == LoadState::unavailable;
    }
    return false;
}

std::optional<std::string> ExternalDisplay::brightnessAbsence() const {
    if (!usesSoftwareControls() || dimmer.canDim()) {
        return std::nullopt;
    }
    // Beyond this test the mode can only be software, since automatic gets here solely when the
    // state is unavailable. That is why the other text can suggest DDC/CI.
    if (loadState.get() == LoadState::unavailable) {
        return Localization::localized("No DDC/CI and the compositor offers no gamma control");
    }
    return Localization::localized(
        "The compositor offers no gamma control; choose DDC/CI as the control mode");
}

void ExternalDisplay::updateDimmer() {
    dimmer.isActive.set(usesSoftwareControls());
}

std::shared_ptr<VCPFeature> ExternalDisplay::feature(std::uint8_t code) const {
    const auto found = features.get().find(code);
    return found == features.get().end() ? nullptr : found->second;
}

void ExternalDisplay::storeFeature(const std::shared_ptr<VCPFeature>& feature) {
    // Changes a copy and sets it whole, so the change passes through the observable. The features
    // are shared by pointer, and one already stored under the same code is replaced.
    Features updated = features.get();
    updated[feature->code] = feature;
    features.set(std::move(updated));
}

void ExternalDisplay::set(const std::shared_ptr<VCPFeature>& feature, std::uint16_t value) {
    if (feature->info.kind != VCPInfo::Kind::continuous) {
        Log::ui().notice("{}: set {} (0x{}) to {}, output {}", name, feature->info.name,
                         hex2(feature->code), feature->label(value),
                         isOutputEnabled.get() ? "on" : "off");
    }
    if (!worker) {
        Log::ui().error("{}: no DDC service, write of 0x{} dropped", name, hex2(feature->code));
    }
    // The model takes the value before the monitor has it. readInput and refreshValues compare the
    // current value before and after a read to notice such a write and to discard the older
    // reading.
    feature->current.set(value);
    if (worker) {
        worker->write(feature->code, value);
    }
    // Rereads the values once the monitor has had time to switch. Each input change starts its own
    // refresh, and none cancels an earlier one.
    if (feature->code == inputSourceCode && !isReturningToMac.get()) {
        spawn(refreshAfterInputChange());
    }
}

Task<> ExternalDisplay::refreshAfterInputChange() {
    // Keeps the model alive through the sleep and the refresh, even if its other owners let go
    // meanwhile.
    const auto self = shared_from_this();
    co_await sleepFor(context_.loop, refreshAfterInputWrite);
    co_await refreshValues();
}

void ExternalDisplay::trigger(const std::shared_ptr<VCPFeature>& feature) {
    Log::ui().notice("{}: trigger {}", name, feature->info.name);
    if (worker) {
        // Sends the action's fixed value. No current value is set, since load stores actions
        // without reading one.
        worker->write(feature->code, feature->info.actionValue);
    }
}

std::vector<std::pair<VCPInfo::Group, std::vector<std::shared_ptr<VCPFeature>>>>
ExternalDisplay::extraGroups() const {
    std::vector<std::pair<VCPInfo::Group, std::vector<std::shared_ptr<VCPFeature>>>> groups;
    for (const VCPInfo::Group group : VCPInfo::allGroups) {
        std::vector<std::shared_ptr<VCPFeature>> members;
        // The features map is ordered by code, so members come out in ascending order.
        for (const auto& [code, feature] : features.get()) {
            const bool outside =
                std::find(codesOutsideExtraGroups.begin(), codesOutsideExtraGroups.end(), code) !=
                codesOutsideExtraGroups.end();
            if (!outside && feature->info.group == group) {
                members.push_back(feature);
            }
        }
        // A group without members is left out, so callers never meet an empty one; the others keep
        // the order of allGroups.
        if (!members.empty()) {
            groups.emplace_back(group, std::move(members));
        }
    }
    return groups;
}

} // namespace glowmere
