/*
 * Holds the random steps of the soak: an operation draws its target and values from random_, acts
 * on the manager, a model or the simulated lab, and returns a description, or an empty string when
 * it found nothing to act on. Steps that write a setting tell witness_, steps that set a feature's
 * value tell owners_, and steps that begin asynchronous work hand it to start(), which keeps a
 * record of it. The draws must come from random_ in a fixed order, or a seed would no longer
 * replay the same run.
 */
#include "FaultSoak.h"
#include "SoakLab.h"
#include "ddc/MCCS.h"
#include "platform/seam/Platform.h"
#include "runtime/Hex.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere::soak {

namespace {

using MCCS::brightnessCode;
using MCCS::inputSourceCode;
// Display ids the monitors move between: the panel keeps 1.
constexpr DisplayID firstPoolID = 2;
// Twelve ids, 2 to 13, for eight monitors: some are free at any time, so a monitor can come back
// under a new id, while a drawn id can also be one in use.
constexpr DisplayID lastPoolID = 13;
// Unplugging stops while this few monitors are plugged in: down to one, so a
// channel whose monitor left finds a single AV service of another monitor.
constexpr std::size_t fewestPluggedIn = 2;

// Inputs beyond a monitor's own list, for nicknames, custom lists and choices.
const std::vector<std::uint16_t> inputPool{0x01, 0x03, 0x04, 0x0F, 0x10, 0x11, 0x12, 0x1B};

const std::vector<std::string> nicknames{
    "MacBook", "Work PC", "PlayStation 5", "Écran du salon",
    "テレビ",  "",        "say \"hi\" \\", "🎮 Deck",
};

std::string hexInput(std::optional<std::uint16_t> input) {
    return input ? "0x" + hex2(*input) : "none";
}

} // namespace

// The last field marks what a user can do; quickSuccession() picks from those rows alone. Its own
// row and the one for restart() must stay false: otherwise it could call itself, or replace the
// manager between its two actions.
const std::vector<FaultSoak::Kind>& FaultSoak::kinds() {
    static const std::vector<Kind> table{
        {14, "slider", &FaultSoak::slider, true},
        {5, "choice", &FaultSoak::choice, true},
        {2, "action", &FaultSoak::action, true},
        {7, "select input", &FaultSoak::selectInput, true},
        {5, "output off", &FaultSoak::disableOutput, true},
        {5, "output on", &FaultSoak::enableOutput, true},
        {2, "forget", &FaultSoak::forget, true},
        {4, "control mode", &FaultSoak::controlMode, true},
        {3, "nickname", &FaultSoak::nickname, true},
        {2, "add input", &FaultSoak::addInput, true},
        {2, "remove input", &FaultSoak::removeInput, true},
        {1, "detected inputs", &FaultSoak::detectedInputs, true},
        {2, "hide input", &FaultSoak::hideInput, true},
        {2, "focus input", &FaultSoak::focusInput, true},
        {1, "mac input", &FaultSoak::macInput, true},
        {5, "software brightness", &FaultSoak::softwareBrightness, true},
        {3, "software contrast", &FaultSoak::softwareContrast, true},
        {3, "load", &FaultSoak::load, true},
        {2, "refresh values", &FaultSoak::refreshValues, true},
        {3, "open popover", &FaultSoak::openPopover, true},
        {2, "slide while refreshing", &FaultSoak::slideWhileRefreshing, true},
        {3, "unplug", &FaultSoak::unplug, false},
        {4, "plug in", &FaultSoak::plugIn, false},
        {3, "replug", &FaultSoak::replug, false},
        {2, "hand over id", &FaultSoak::handOver, false},
        {2, "wake", &FaultSoak::wake, false},
        {3, "reconfiguration burst", &FaultSoak::reconfigurationBurst, false},
        {1, "output refusals", &FaultSoak::outputRefusals, false},
        {1, "monitor buttons", &FaultSoak::monitorButtons, false},
        {4, "wait", &FaultSoak::wait, false},
        {1, "panel brightness", &FaultSoak::panelBrightness, false},
        {1, "restart", &FaultSoak::restart, false},
        {6, "quick succession", &FaultSoak::quickSuccession, false},
    };
    return table;
}

// Both parameters are taken by value so that the coroutine frame owns them after start() has
// returned. The flag is set once the awaited task has come to its end; if an exception leaves the
// co_await, it stays false.
Task<> FaultSoak::tracked(Task<> task, std::shared_ptr<bool> finished) {
    co_await std::move(task);
    *finished = true;
}

// Records the task before spawning it, so it is already listed if it runs or even finishes inside
// spawn(). The record and the coroutine share the flag, so clearing started_ does not leave the
// coroutine with a dangling pointer.
void FaultSoak::start(std::string description, Task<> task) {
    auto finished = std::make_shared<bool>(false);
    started_.push_back({operation_, std::move(description), finished});
    ++tasksStarted_;
    spawn(tracked(std::move(task), std::move(finished)));
}

// Null when no monitor is shown. The empty check has to come first, because pick() on an empty
// vector would read element 0.
std::shared_ptr<ExternalDisplay> FaultSoak::shownModel() {
    const auto& shown = manager_->externals.get();
    return shown.empty() ? nullptr : random_.pick(shown);
}

// Also offers the models the manager keeps as offline, so settings get changed while a monitor is
// away. It works on a copy of the list, as the offline models are appended to it.
std::shared_ptr<ExternalDisplay> FaultSoak::liveModel() {
    std::vector<std::shared_ptr<ExternalDisplay>> live = manager_->externals.get();
    for (const auto& [id, model] : manager_->offline.get()) {
        live.push_back(model);
    }
    return live.empty() ? nullptr : random_.pick(live);
}

// The callers here pass false for withInput: an input change goes through the manager in
// selectInput(), not through a plain write to the input source feature.
std::vector<std::shared_ptr<VCPFeature>> FaultSoak::featuresOf(const ExternalDisplay& model,
                                                               VCPInfo::Kind kind, bool withInput) {
    std::vector<std::shared_ptr<VCPFeature>> found;
    for (const auto& [code, feature] : model.features.get()) {
        if (feature->info.kind == kind && (withInput || code != inputSourceCode)) {
            found.push_back(feature);
        }
    }
    return found;
}

// One time in five, or when the model lists no inputs, the input comes from the pool and may be
// one the monitor does not have. With an empty list the chance is not drawn at all, so the number
// of draws depends on the model's state.
std::uint16_t FaultSoak::inputFor(const ExternalDisplay& model) {
    const auto inputs = model.inputs();
    return inputs.empty() || random_.chance(20) ? random_.pick(inputPool) : random_.pick(inputs);
}

std::vector<std::size_t> FaultSoak::monitors(bool pluggedIn) {
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < lab_->monitorCount(); ++index) {
        if (lab_->isPluggedIn(index) == pluggedIn) {
            found.push_back(index);
        }
    }
    return found;
}

// Does not look at which ids are taken, so plugIn() and replug() can ask for one that another
// monitor holds.
DisplayID FaultSoak::poolID() {
    return static_cast<DisplayID>(random_.between(firstPoolID, lastPoolID));
}

// User actions on the cards and in the settings window.

std::string FaultSoak::slider() {
    const auto model = shownModel();
    if (!model) {
        return {};
    }
    const auto features = featuresOf(*model, VCPInfo::Kind::continuous, false);
    if (features.empty()) {
        return {};
    }
    const auto& feature = random_.pick(features);
    const auto value = static_cast<std::uint16_t>(random_.between(0, feature->maximum.get()));
    model->set(feature, value);
    owners_.setBy(model, feature->code);
    return fmt::format("slider 0x{:02X} = {} on {}", feature->code, value, name(*model));
}

std::string FaultSoak::choice() {
    const auto model = shownModel();
    if (!model) {
        return {};
    }
    const auto features = featuresOf(*model, VCPInfo::Kind::choice, false);
    if (features.empty()) {
        return {};
    }
    const auto& feature = random_.pick(features);
    const auto& options = feature->options.get();
    // One time in ten, or with no options known, the value is 0 to 20 whether or not the feature
    // offers it, so the model can also meet values outside its list.
    const auto value = options.empty() || random_.chance(10)
                           ? static_cast<std::uint16_t>(random_.between(0, 20))
                           : random_.pick(options);
    model->set(feature, value);
    owners_.setBy(model, feature->code);
    return fmt::format("choice 0x{:02X} = {} on {}", feature->code, value, name(*model));
}

std::string FaultSoak::action() {
    const auto model = shownModel();
    if (!model) {
        return {};
    }
    const auto features = featuresOf(*model, VCPInfo::Kind::action, false);
    if (features.empty()) {
        return {};
    }
    const auto& feature = random_.pick(features);
    model->trigger(feature);
    return fmt::format("trigger 0x{:02X} on {}", feature->code, name(*model));
}

std::string FaultSoak::selectInput() {
    // One time in five the pick can fall on an offline model, so the manager is also asked to
    // switch a monitor that is away.
    const auto model = random_.chance(80) ? shownModel() : liveModel();
    if (!model) {
        return {};
    }
    // With macInput set, 30 percent of the picks go straight to it, which makes returns to this
    // computer more frequent than inputFor() alone would.
    const std::uint16_t input =
        model->macInput.get() && random_.chance(30) ? *model->macInput.get() : inputFor(*model);
    std::string description = fmt::format("select input 0x{} on {} (mac input {})", hex2(input),
                                          name(*model), hexInput(model->macInput.get()));
    start(description, manager_->selectInput(input, model));
    return description;
}

std::string FaultSoak::disableOutput() {
    const auto model = shownModel();
    if (!model) {
        return {};
    }
    const std::optional<std::uint16_t> target =
        random_.chance(40) ? std::nullopt : std::optional(inputFor(*model));
    std::string description =
        fmt::format("turn output off for {}, switching to {}", name(*model), hexInput(target));
    start(description, manager_->disableOutput(model, target));
    return description;
}

std::string FaultSoak::enableOutput() {
    const auto& disabled = manager_->disabled.get();
    if (disabled.empty()) {
        return {};
    }
    // A copy, not a reference: turning the output on can change the disabled list, and the record
    // is still needed for the description.
    const DisabledDisplay record = random_.pick(disabled);
    manager_->enableOutput(record);
    return fmt::format("turn output on for {} (id {})", record.name, record.id);
}

std::string FaultSoak::forget() {
    const auto& disabled = manager_->disabled.get();
    if (disabled.empty()) {
        return {};
    }
    const DisabledDisplay record = random_.pick(disabled);
    manager_->forget(record);
    return fmt::format("forget {} (id {})", record.name, record.id);
}

std::string FaultSoak::controlMode() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const ControlMode mode = ControlModes::all[random_.below(ControlModes::all.size())];
    model->controlMode.set(mode);
    // The note must follow the set, because wrote() reads the value back from the model. The same
    // order holds in the other steps that write a setting.
    witness_.wrote(model, Setting::controlMode);
    return fmt::format("control mode {} for {}", ControlModes::textValue(mode), name(*model));
}

std::string FaultSoak::nickname() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const std::uint16_t input = inputFor(*model);
    auto aliases = model->inputAliases.get();
    std::string description;
    // An existing nickname is dropped 30 percent of the time and replaced otherwise. An input
    // without one gets one, and no chance is drawn for it.
    if (aliases.contains(input) && random_.chance(30)) {
        aliases.erase(input);
        description = fmt::format("drop the nickname of 0x{} on {}", hex2(input), name(*model));
    } else {
        aliases[input] = random_.pick(nicknames);
        description =
            fmt::format("nickname 0x{} \"{}\" on {}", hex2(input), aliases[input], name(*model));
    }
    model->inputAliases.set(std::move(aliases));
    witness_.wrote(model, Setting::inputAliases);
    return description;
}

std::string FaultSoak::addInput() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const std::uint16_t input = random_.pick(inputPool);
    const auto inputs = model->inputs();
    // Looked up before the add, which can put the input on the list. The witness is told only of
    // an input that was not listed; noting a listed one would make this model the last writer of a
    // value it may not have saved.
    const bool listed = std::find(inputs.begin(), inputs.end(), input) != inputs.end();
    model->addInput(input);
    if (!listed) {
        witness_.wrote(model, Setting::customInputs);
    }
    return fmt::format("add input 0x{} to {}", hex2(input), name(*model));
}

std::string FaultSoak::removeInput() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const std::uint16_t input = inputFor(*model);
    model->removeInput(input);
    witness_.wrote(model, Setting::customInputs);
    return fmt::format("remove input 0x{} from {}", hex2(input), name(*model));
}

std::string FaultSoak::detectedInputs() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    // Clearing the optional drops the custom list. The witness then expects the stored setting to
    // read as absent, which is not the same as an empty list.
    model->customInputs.set(std::nullopt);
    witness_.wrote(model, Setting::customInputs);
    return "back to the detected inputs on " + name(*model);
}

std::string FaultSoak::hideInput() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const std::uint16_t input = inputFor(*model);
    auto hidden = model->hiddenInputs.get();
    const bool hide = !hidden.contains(input);
    if (hide) {
        hidden.insert(input);
    } else {
        hidden.erase(input);
    }
    model->hiddenInputs.set(std::move(hidden));
    witness_.wrote(model, Setting::hiddenInputs);
    return fmt::format("{} input 0x{} on {}", hide ? "hide" : "show", hex2(input), name(*model));
}

std::string FaultSoak::focusInput() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const std::optional<std::uint16_t> input =
        random_.chance(30) ? std::nullopt : std::optional(inputFor(*model));
    model->focusInput.set(input);
    witness_.wrote(model, Setting::focusInput);
    return fmt::format("focus input {} on {}", hexInput(input), name(*model));
}

std::string FaultSoak::macInput() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const std::optional<std::uint16_t> input =
        random_.chance(30) ? std::nullopt : std::optional(inputFor(*model));
    model->macInput.set(input);
    witness_.wrote(model, Setting::macInput);
    return fmt::format("mac input {} on {}", hexInput(input), name(*model));
}

std::string FaultSoak::softwareBrightness() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    // Whole hundredths from 0 to 1, so a draw of 37 gives 0.37.
    const double value = static_cast<double>(random_.between(0, 100)) / 100.0;
    model->dimmer.brightness.set(value);
    // Setting::software covers brightness and contrast together, so this note also records the
    // contrast the model holds at this moment.
    witness_.wrote(model, Setting::software);
    return fmt::format("software brightness {} on {}", value, name(*model));
}

std::string FaultSoak::softwareContrast() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const double value = static_cast<double>(random_.between(0, 100)) / 100.0;
    model->dimmer.contrast.set(value);
    witness_.wrote(model, Setting::software);
    return fmt::format("software contrast {} on {}", value, name(*model));
}

std::string FaultSoak::load() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    const bool force = random_.chance(50);
    std::string description = fmt::format("load {} (force: {})", name(*model), force);
    start(description, model->load(force));
    return description;
}

std::string FaultSoak::refreshValues() {
    const auto model = liveModel();
    if (!model) {
        return {};
    }
    std::string description = "refresh the values of " + name(*model);
    start(description, model->refreshValues());
    return description;
}

// The popover opens: a refresh now and a reload of every shown model.
std::string FaultSoak::openPopover() {
    manager_->refresh();
    for (const auto& model : manager_->externals.get()) {
        start("popover load of " + name(*model), model->load(false));
    }
    return "open the popover";
}

// The user drags a slider while the values are being read again: the read
// was asked for before the write.
std::string FaultSoak::slideWhileRefreshing() {
    const auto model = shownModel();
    // Brightness is looked for before anything starts, so an empty return still means that nothing
    // was done.
    if (!model || !model->feature(brightnessCode)) {
        return {};
    }
    start("refresh the values of " + name(*model), model->refreshValues());
    const auto feature = model->feature(brightnessCode);
    const auto value = static_cast<std::uint16_t>(random_.between(0, feature->maximum.get()));
    model->set(feature, value);
    owners_.setBy(model, brightnessCode);
    return fmt::format("slider 0x10 = {} on {} while its values are read", value, name(*model));
}

// The hardware and the window server.

std::string FaultSoak::unplug() {
    const auto plugged = monitors(true);
    if (plugged.size() < fewestPluggedIn) {
        return {};
    }
    const std::size_t monitor = random_.pick(plugged);
    const DisplayID id = lab_->displayID(monitor);
    lab_->unplug(monitor);
    // The lab's events are waited for before the step ends, so that the next step does not race
    // with them and a seed keeps its order.
    lab_->waitForEvents();
    return fmt::format("unplug monitor {} (id {})", monitor, id);
}

std::string FaultSoak::plugIn() {
    const auto unplugged = monitors(false);
    if (unplugged.empty()) {
        return {};
    }
    const std::size_t monitor = random_.pick(unplugged);
    // Half the time no id is asked for; otherwise a pool id is requested. The description uses the
    // id that plugIn() returns, not the requested one.
    const std::optional<DisplayID> id = random_.chance(50) ? std::nullopt : std::optional(poolID());
    const DisplayID got = lab_->plugIn(monitor, id);
    lab_->waitForEvents();
    return fmt::format("plug monitor {} in under id {}", monitor, got);
}

std::string FaultSoak::replug() {
    const auto plugged = monitors(true);
    if (plugged.size() < fewestPluggedIn) {
        return {};
    }
    const std::size_t monitor = random_.pick(plugged);
    const DisplayID before = lab_->displayID(monitor);
    const std::optional<DisplayID> id = random_.chance(60) ? std::nullopt : std::optional(poolID());
    const DisplayID got = lab_->replug(monitor, id);
    lab_->waitForEvents();
    return fmt::format("replug monitor {} from id {} to id {}", monitor, before, got);
}

std::string FaultSoak::handOver() {
    const auto plugged = monitors(true);
    if (plugged.size() < fewestPluggedIn) {
        return {};
    }
    const std::size_t holder = random_.pick(plugged);
    std::size_t taker = random_.below(soakMonitorCount);
    // A monitor cannot take an id from itself, so the next one is used, wrapping at the end:
    // holder 7 and a draw of 7 give 8 % 8 = 0. The taker may be plugged in already or not.
    if (taker == holder) {
        taker = (taker + 1) % soakMonitorCount;
    }
    const DisplayID id = lab_->displayID(holder);
    lab_->plugIn(taker, id);
    lab_->waitForEvents();
    return fmt::format("monitor {} takes id {} from monitor {}", taker, id, holder);
}

std::string FaultSoak::wake() {
    lab_->wake();
    lab_->waitForEvents();
    return "wake from sleep";
}

// Several reconfiguration callbacks closer together than the debounce.
std::string FaultSoak::reconfigurationBurst() {
    static const std::vector<std::uint32_t> flags{
        ReconfigurationFlags::setMode, ReconfigurationFlags::moved,
        ReconfigurationFlags::desktopShapeChanged, ReconfigurationFlags::setMain,
        ReconfigurationFlags::beginConfiguration};
    const auto count = random_.between(2, 6);
    for (std::int64_t call = 0; call < count; ++call) {
        const auto online = lab_->displayServices()->onlineDisplays();
        std::vector<DisplayID> ids;
        const auto displays = random_.between(1, 3);
        for (std::int64_t i = 0; i < displays && !online.empty(); ++i) {
            ids.push_back(random_.pick(online));
        }
        lab_->scriptReconfiguration(ids, random_.pick(flags));
        lab_->waitForEvents();
        advance(std::chrono::milliseconds(random_.between(0, 400)));
    }
    return fmt::format("a burst of {} reconfigurations", count);
}

std::string FaultSoak::outputRefusals() {
    const auto plugged = monitors(true);
    if (plugged.empty()) {
        return {};
    }
    const std::size_t monitor = random_.pick(plugged);
    // Clearing wins 60 percent of the time and draws no more numbers. Otherwise each direction is
    // refused with a chance of 60 percent, off drawn before on, since a braced list is evaluated
    // left to right. Both end up allowed in 0.6 + 0.4 * 0.4 * 0.4 = 66.4 percent of the steps.
    const bool clear = random_.chance(60);
    const sim::OutputRefusals refusals{!clear && random_.chance(60), !clear && random_.chance(60)};
    lab_->setOutputRefusals(lab_->displayID(monitor), refusals);
    return fmt::format("the window server {} turning monitor {} off and {} turning it on",
                       refusals.off ? "refuses" : "allows", monitor,
                       refusals.on ? "refuses" : "allows");
}

// Someone switches the monitor's input with its own buttons.
std::string FaultSoak::monitorButtons() {
    const auto plugged = monitors(true);
    if (plugged.empty()) {
        return {};
    }
    const std::size_t monitor = random_.pick(plugged);
    const auto input = lab_->monitor(monitor).feature(inputSourceCode);
    if (!input) {
        return {};
    }
    // The change is made on the lab's monitor directly, without going through the manager or a
    // model, so neither owners_ nor witness_ is told. The maximum is carried over from the feature
    // as it was.
    const std::uint16_t to = random_.pick(inputPool);
    lab_->monitor(monitor).setFeature(inputSourceCode, {true, to, input->maximum, 0});
    return fmt::format("monitor {} switched to input 0x{} by its buttons", monitor, hex2(to));
}

std::string FaultSoak::panelBrightness() {
    const auto panel = manager_->builtIn.get();
    if (!panel) {
        return {};
    }
    const float value = static_cast<float>(random_.between(0, 100)) / 100.0F;
    // The comparison is exact: the lab and the model must both give back the very float that was
    // set, with no rounding on the way.
    if (!panel->setPanelBrightness(value) || lab_->builtInBrightness() != value ||
        panel->brightness.get() != value) {
        fail(fmt::format("the panel was set to {} but holds {} and shows {}", value,
                         lab_->builtInBrightness(), panel->brightness.get()));
    }
    return fmt::format("panel brightness {}", value);
}

// Two user actions, the second before the results of the first one's DDC/CI
// work have come back: a choice of input while the monitor is read for a
// turn-off, a mode change during a load, and so on.
std::string FaultSoak::quickSuccession() {
    // Each user kind is equally likely here, 1 in 21; the number at the front of its row plays no
    // part.
    std::vector<const Kind*> users;
    for (const Kind& kind : kinds()) {
        if (kind.user) {
            users.push_back(&kind);
        }
    }
    std::string first = (this->*random_.pick(users)->operation)();
    // The monitors take the first action's traffic before the second comes,
    // so the lab is the same in every run; the results wait on the loop.
    for (const auto& model : witness_.alive()) {
        // A model without a worker has no traffic to wait for. alive() covers followed models that
        // something still holds, even if the manager no longer shows them.
        if (model->worker) {
            model->worker->waitIdle();
        }
    }
    std::string second = (this->*random_.pick(users)->operation)();
    if (first.empty() && second.empty()) {
        return {};
    }
    return (first.empty() ? "nothing" : first) + ", then at once " +
           (second.empty() ? "nothing" : second);
}

// The user quits once everything has settled, and starts the program again:
// a new manager on the settings file as the last run left it.
std::string FaultSoak::restart() {
    drain();
    checkEnd();
    // On a failure the manager and the task list stay as they are, so the state that failed is
    // still there to be looked at.
    if (failure_) {
        return "quit, at rest";
    }
    // The old manager goes before the new one starts, so the two do not work on the settings file
    // at once. The task list can be cleared because drain() came first, and owners_ forgets who
    // set what because those models belonged to the old run.
    manager_.reset();
    started_.clear();
    owners_.forgetSetters();
    ++restarts_;
    startManager();
    return "quit and start again";
}

std::string FaultSoak::wait() {
    // Between 1 and 30 seconds, far beyond the gaps of up to 400 ms in reconfigurationBurst(), so
    // delayed work gets a chance to run between steps.
    advance(std::chrono::milliseconds(random_.between(1000, 30000)));
    return "wait";
}

} // namespace glowmere::soak
