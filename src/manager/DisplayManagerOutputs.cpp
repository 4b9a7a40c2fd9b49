/*
 * Turns a monitor's output from this computer off and on, and picks the input the monitor shows.
 * selectInput is the switchboard: this computer's own input goes to returnToMac, another input
 * goes through disableOutput when the output can be turned off, and otherwise the input is simply
 * written. Outputs turned off here are remembered in the disabled list, which refresh turns into
 * the offline models that turnOutputOn looks up. Both turnOutputOn and returnToMac end in enable,
 * which takes the record out again.
 */
#include "ddc/MCCS.h"
#include "manager/DisplayManager.h"
#include "platform/locator/DisplayToggler.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/log/Log.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

namespace glowmere {

namespace {

using MCCS::inputSourceCode;
constexpr Duration pauseAfterInputSwitch = 300ms;

} // namespace

Task<> DisplayManager::disableOutput(std::shared_ptr<ExternalDisplay> display,
                                     std::optional<std::uint16_t> switchingTo) {
    // Holding self keeps the manager alive across the suspensions below.
    const auto self = shared_from_this();
    if (activeDisplayCount() < 2) {
        lastError.set(
            Localization::localized("This computer's only active display can't be turned off."));
        co_return;
    }
    // The input has to be learned before the switch, while the monitor still shows this computer;
    // a later reading would give the other input. Without it turnOutputOn can't go through
    // returnToMac and falls back to enable alone.
    if (!display->macInput.get()) {
        co_await display->refreshValues();
        if (const auto input = display->feature(inputSourceCode); input && input->current.get()) {
            Log::display().notice("{}: learned this computer's input 0x{}", display->name,
                                  hex2(*input->current.get()));
            display->macInput.set(input->current.get());
        }
    }
    // An explicit choice wins over focusInput. With neither, no input is written and just the
    // output is turned off.
    const std::optional<std::uint16_t> target =
        switchingTo ? switchingTo : display->focusInput.get();
    if (const auto input = display->feature(inputSourceCode); target && input) {
        display->set(input, *target);
        co_await sleepFor(context_.loop, pauseAfterInputSwitch);
    }
    Log::display().notice("Turning computer output off for {} (id {}), switching to {}",
                          display->name, display->id, target ? "0x" + hex2(*target) : "nothing");
    if (!DisplayToggler::setEnabled(*context_.platform.displays, display->id, false)) {
        lastError.set(Localization::localizedFormat(
            "The window server refused to turn the output off for %1.", display->name));
        Log::display().error("The window server refused to turn output off for {}", display->name);
        co_return;
    }
    std::vector<DisabledDisplay> list = disabled.get();
    // Dropping an older record with the same id keeps one record per display, with its latest key
    // and name.
    std::erase_if(list, [&](const DisabledDisplay& record) { return record.id == display->id; });
    list.push_back(DisabledDisplay{display->id, display->key, display->name});
    disabled.set(std::move(list));
    lastError.set(std::nullopt);
    refresh();
}

// Returns at once while the coroutine runs on; turnOutputOn takes the record by value, so the
// caller's reference needn't outlive this call.
void DisplayManager::enableOutput(const DisabledDisplay& record) {
    spawn(turnOutputOn(record));
}

Task<> DisplayManager::turnOutputOn(DisabledDisplay record) {
    const auto self = shared_from_this();
    const auto found = offline.get().find(record.id);
    const std::shared_ptr<ExternalDisplay> display =
        found == offline.get().end() ? nullptr : found->second;
    // returnToMac calls enable itself for a display in the disabled list, so it must not be called
    // here as well.
    if (display && display->macInput.get() && display->feature(inputSourceCode)) {
        co_await returnToMac(display);
        co_return;
    }
    Log::display().notice(
        "Turning computer output back on for {} (id {}), no computer input to switch to",
        record.name, record.id);
    enable(record.id, record.name);
}

// On refusal the record stays in the disabled list, so the display can be tried again.
bool DisplayManager::enable(DisplayID id, const std::string& name) {
    if (!DisplayToggler::setEnabled(*context_.platform.displays, id, true)) {
        lastError.set(Localization::localizedFormat(
            "Couldn't turn %1 back on. If it was disconnected, plug the cable back in.", name));
        Log::display().error("The window server refused to turn output back on for {}", name);
        return false;
    }
    removeDisabled(id);
    lastError.set(std::nullopt);
    scheduleRefresh();
    return true;
}

void DisplayManager::forget(const DisabledDisplay& record) {
    removeDisabled(record.id);
}

Task<> DisplayManager::selectInput(std::uint16_t input, std::shared_ptr<ExternalDisplay> display) {
    const auto self = shared_from_this();
    if (display->macInput.get() == input) {
        co_await returnToMac(display);
        co_return;
    }
    // A new number makes isCurrent false in a running returnToMac, which then stops. Its
    // ReturnScope no longer clears the flag once the number has moved on, so the flag is cleared
    // here.
    display->inputRequest.set(display->inputRequest.get() + 1);
    display->isReturningToMac.set(false);
    const auto feature = display->feature(inputSourceCode);
    if (!feature) {
        co_return;
    }
    // The count repeats the check in disableOutput, so with a single active display the input is
    // still written below instead of ending in an error.
    if (display->isOutputEnabled.get() && display->macInput.get() &&
        PrivateAPI::slots()->configureEnabled && activeDisplayCount() >= 2) {
        co_await disableOutput(display, input);
        co_return;
    }
    display->set(feature, input);
}

} // namespace glowmere
