/*
 * Carries out what a bus client asks of a display as coroutines that end with an Outcome: empty
 * for success, otherwise a Refusal with a reason and a text. Apart from setOutputEnabled and
 * reload, they first wait for a running load, so that checks see the values read from the monitor.
 * Plain feature values are then checked and written through DisplayFeatures, while switching the
 * input or the output goes through the DisplayManager. The outcome of a manager call is worked out
 * afterwards, from the errors an ErrorWatch caught meanwhile and from the state the manager or the
 * display shows.
 */
#include "bus/DisplayCommands.h"

#include "bus/DisplayFeatures.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace glowmere::bus::DisplayCommands {

namespace {

// Remembers the errors the manager reports while an operation runs.
class ErrorWatch {
public:
    // The callback holds this, so a watch has to stay where it was built; as a local of a
    // coroutine it lives in the frame and keeps its address across co_await. Create it before the
    // manager is called, or an error reported early in the call is missed.
    explicit ErrorWatch(DisplayManager& manager)
        : subscription_(manager.lastError.subscribe([this](const auto& error) {
              // Clearing lastError does not clear the copy: an error stays remembered until the
              // watch ends, and a later one replaces it.
              if (error) {
                  error_ = *error;
              }
          })) {}
    const std::optional<std::string>& error() const { return error_; }

private:
    // Declared before subscription_ so that it exists before the callback can run and is destroyed
    // only after the subscription.
    std::optional<std::string> error_;
    Subscription subscription_;
};

// The manager's records are what setOutputEnabled goes by, both to skip work already done and to
// judge whether a switch took effect.
bool isTurnedOff(const DisplayManager& manager, DisplayID id) {
    const auto& records = manager.disabled.get();
    return std::any_of(records.begin(), records.end(),
                       [id](const DisabledDisplay& record) { return record.id == id; });
}

Refusal refused(const std::optional<std::string>& error, std::string fallback) {
    return Refusal{Reason::Refused, error.value_or(std::move(fallback))};
}

// Without an input only the presence of the input source feature is checked, which is all
// returnToComputer needs; with one, the input must also be in the display's list. An empty result
// means the check passed.
Outcome inputCheck(const ExternalDisplay& display, std::optional<std::uint16_t> input) {
    if (!display.feature(DisplayFeatures::inputSourceCode)) {
        return Refusal{
            Reason::UnknownFeature,
            Localization::localizedFormat("%1 has no input source to switch.", display.name)};
    }
    if (input) {
        const auto inputs = display.inputs();
        if (std::find(inputs.begin(), inputs.end(), *input) == inputs.end()) {
            return Refusal{Reason::UnknownInput,
                           Localization::localizedFormat("%1 has no input 0x%2.",
                                                         {display.name, hex2(*input)})};
        }
    }
    return std::nullopt;
}

// Resumes the awaiting task on the display's loop once the display's load
// state says it is no longer loading, or once the limit has passed.
class LoadSettles {
public:
    LoadSettles(std::shared_ptr<ExternalDisplay> display, Duration limit)
        : display_(std::move(display)), limit_(limit) {}

    // When no load is running the task goes on without suspending, and neither the subscription
    // nor the timer is set up.
    bool await_ready() const { return !isLoading(*display_); }
    template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
        const auto waiting = std::make_shared<Waiting>(std::make_shared<Resumption>(handle));
        MainLoop& loop = display_->loop();
        const ExternalDisplay& display = *display_;
        // The callback holds Waiting weakly because Waiting owns this subscription; a shared
        // pointer here would make the two keep each other alive. Until the limit passes, the timer
        // below is the owner.
        waiting->loadState = display_->loadState.subscribe(
            [&loop, &display, weak = std::weak_ptr<Waiting>(waiting)](const auto&) {
                const auto current = weak.lock();
                if (current && !isLoading(display)) {
                    current->loadState = {};
                    // Resuming through the loop lets the notification of loadState finish first,
                    // instead of running the rest of the task inside it.
                    loop.post([current] { current->resumption->resume(); });
                }
            });
        // The timer is not cancelled when the load ends earlier, so both paths can reach the one
        // Resumption they share. Reaching the limit is no error: the task goes on even though the
        // display may still be loading.
        loop.postAfter(limit_, [waiting] {
            waiting->loadState = {};
            waiting->resumption->resume();
        });
    }
    void await_resume() const noexcept {}

private:
    struct Waiting {
        explicit Waiting(std::shared_ptr<Resumption> task) : resumption(std::move(task)) {}
        const std::shared_ptr<Resumption> resumption;
        Subscription loadState;
    };

    const std::shared_ptr<ExternalDisplay> display_;
    const Duration limit_;
};

// The step of a relative change given in percent of the maximum; never 0
// for a change that is not 0.
long stepOf(double percent, std::uint16_t maximum) {
    // 5 percent of a maximum of 255 is 12.75 and gives 13; 0.2 percent of 100 rounds to 0 and is
    // raised to 1, so that a small change still moves the value.
    const long step = std::lround(percent / 100 * maximum);
    if (step == 0 && percent != 0) {
        return percent > 0 ? 1 : -1;
    }
    return step;
}

} // namespace

// An idle display with a worker counts as loading because its load is still to come; without a
// worker there is nothing to wait for.
bool isLoading(const ExternalDisplay& display) {
    const auto state = display.loadState.get();
    return state == ExternalDisplay::LoadState::loading ||
           (state == ExternalDisplay::LoadState::idle && display.worker);
}

// The display is taken by value so that the coroutine's frame keeps it alive while waiting. The
// caller is not told whether the load ended or the limit passed, so it must still cope with
// unknown values.
Task<> untilLoaded(std::shared_ptr<ExternalDisplay> display, Duration limit) {
    co_await LoadSettles(display, limit);
}

Task<Outcome> adjust(std::shared_ptr<ExternalDisplay> display, std::uint8_t code, long delta) {
    co_await untilLoaded(display);
    // The new level is worked out only after the wait, from the value known then. No co_await
    // stands between this and the write, so the task does not give way to others in between.
    const auto value = DisplayFeatures::adjusted(*display, code, delta);
    if (const auto* refusal = std::get_if<Refusal>(&value)) {
        co_return *refusal;
    }
    co_return DisplayFeatures::set(*display, code, std::get<std::uint16_t>(value));
}

Task<Outcome> adjustPercent(std::shared_ptr<ExternalDisplay> display, std::uint8_t code,
                            double percent) {
    // Has to come before the clamp and the rounding, since std::lround gives no defined result for
    // NaN or infinity.
    if (!std::isfinite(percent)) {
        co_return Refusal{Reason::InvalidArgument,
                          Localization::localized("A change in percent is a finite number.")};
    }
    co_await untilLoaded(display);
    const auto views = DisplayFeatures::views(*display);
    const auto view = views.find(code);
    // A missing feature gets the maximum 0 only to have a number for stepOf; adjusted then turns
    // the code down before the step is used.
    const std::uint16_t maximum = view == views.end() ? 0 : view->second.maximum;
    // 100 percent already spans the whole range, so the clamp loses nothing. With a maximum of 80
    // and a current value of 78, a change of 5 percent is a step of 4, and adjusted stops at 80.
    const auto value = DisplayFeatures::adjusted(
        *display, code, stepOf(std::clamp(percent, -100.0, 100.0), maximum));
    if (const auto* refusal = std::get_if<Refusal>(&value)) {
        co_return *refusal;
    }
    co_return DisplayFeatures::set(*display, code, std::get<std::uint16_t>(value));
}

Task<Outcome> setPercent(std::shared_ptr<ExternalDisplay> display, std::uint8_t code,
                         double percent) {
    co_await untilLoaded(display);
    const auto value = DisplayFeatures::fromPercent(*display, code, percent);
    if (const auto* refusal = std::get_if<Refusal>(&value)) {
        co_return *refusal;
    }
    co_return DisplayFeatures::set(*display, code, std::get<std::uint16_t>(value));
}

// The displays are handled one after another, so one that is still loading holds up those behind
// it, each for at most the limit of untilLoaded.
Task<Outcome> adjustAll(std::vector<std::shared_ptr<ExternalDisplay>> displays, std::uint8_t code,
                        double percent) {
    bool found = false;
    for (const auto& display : displays) {
        co_await untilLoaded(display);
        const auto views = DisplayFeatures::views(*display);
        const auto view = views.find(code);
        if (!display->isOutputEnabled.get() || view == views.end()) {
            continue;
        }
        // Set before the value is looked at: a display that has the feature but can't be adjusted
        // now still counts, and the call then succeeds without changing it.
        found = true;
        // A display whose value is not known yet is left as it is.
        const auto value =
            DisplayFeatures::adjusted(*display, code, stepOf(percent, view->second.maximum));
        if (const auto* level = std::get_if<std::uint16_t>(&value)) {
            DisplayFeatures::set(*display, code, *level);
        }
    }
    if (!found) {
        co_return Refusal{
            Reason::UnknownFeature,
            Localization::localizedFormat("No display has the feature 0x%1.", hex2(code))};
    }
    co_return std::nullopt;
}

Task<Outcome> set(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                  std::uint8_t code, std::uint16_t value) {
    co_await untilLoaded(display);
    // An input source the display lacks falls through to DisplayFeatures::set, which refuses the
    // unknown code.
    if (code == DisplayFeatures::inputSourceCode && display->feature(code)) {
        co_return co_await selectInput(manager, display, value);
    }
    co_return DisplayFeatures::set(*display, code, value);
}

Task<Outcome> selectInput(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                          std::uint16_t input) {
    co_await untilLoaded(display);
    if (auto refusal = inputCheck(*display, input)) {
        co_return refusal;
    }
    // Choosing this computer's own input is a return, with the checks and the outcome of
    // returnToComputer. While macInput is unset it equals no input, and the manager gets the
    // choice.
    if (display->macInput.get() == input) {
        co_return co_await returnToComputer(manager, display);
    }
    const ErrorWatch watch(manager);
    co_await manager.selectInput(input, display);
    if (watch.error()) {
        co_return refused(watch.error(), "");
    }
    co_return std::nullopt;
}

Task<Outcome> setOutputEnabled(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                               bool enabled) {
    const ErrorWatch watch(manager);
    if (enabled) {
        const auto& records = manager.disabled.get();
        const auto record =
            std::find_if(records.begin(), records.end(), [&display](const DisabledDisplay& entry) {
                return entry.id == display->id;
            });
        // No record means the output is not turned off, so asking again succeeds without doing
        // anything.
        if (record == records.end()) {
            co_return std::nullopt;
        }
        // Turning the output on happens before the first wait; what follows
        // (the return to this computer's input) goes on by itself.
        manager.enableOutput(*record);
        // Success is judged by the record being gone; a caught error only supplies the text of the
        // refusal.
        if (isTurnedOff(manager, display->id)) {
            co_return refused(watch.error(),
                              fmt::format("Couldn't turn {} back on.", display->name));
        }
        co_return std::nullopt;
    }
    if (isTurnedOff(manager, display->id)) {
        co_return std::nullopt;
    }
    co_await manager.disableOutput(display, std::nullopt);
    if (!isTurnedOff(manager, display->id)) {
        co_return refused(watch.error(),
                          fmt::format("Couldn't turn the output to {} off.", display->name));
    }
    co_return std::nullopt;
}

Task<Outcome> returnToComputer(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display) {
    co_await untilLoaded(display);
    if (auto refusal = inputCheck(*display, std::nullopt)) {
        co_return refusal;
    }
    if (!display->macInput.get()) {
        co_return Refusal{Reason::NotAvailable,
                          Localization::localizedFormat(
                              "%1 does not know its input for this computer yet.", display->name)};
    }
    // Refused before the manager is called, so a repeated request leaves the return under way
    // alone.
    if (display->isReturningToMac.get()) {
        co_return Refusal{Reason::Busy,
                          Localization::localizedFormat("%1 is already returning to this computer.",
                                                        display->name)};
    }
    const ErrorWatch watch(manager);
    // The return is expected to take the next number. If inputRequest was 4, this one is 5;
    // finding 6 after the wait means another choice came in between.
    const long request = display->inputRequest.get() + 1;
    const std::uint16_t target = *display->macInput.get();
    co_await manager.returnToMac(display);
    if (display->inputRequest.get() != request) {
        co_return Refusal{Reason::Superseded,
                          Localization::localizedFormat(
                              "The return of %1 to this computer was replaced by another "
                              "input choice.",
                              display->name)};
    }
    const auto input = display->feature(DisplayFeatures::inputSourceCode);
    // The feature is looked up again because the display's features may have changed during the
    // wait. A current value that is not known does not equal the target and counts as not
    // returned.
    if (watch.error() || !input || input->current.get() != target) {
        co_return Refusal{Reason::DidNotReturn,
                          watch.error().value_or(Localization::localizedFormat(
                              "%1 did not return to this computer's input.", display->name))};
    }
    co_return std::nullopt;
}

Task<Outcome> reload(std::shared_ptr<ExternalDisplay> display) {
    if (!display->worker) {
        co_return Refusal{
            Reason::NotAvailable,
            Localization::localizedFormat("%1 has no DDC/CI connection to read.", display->name)};
    }
    // The outcome is success once the load has ended, whatever it managed to read; clients see the
    // result in the display's properties.
    co_await display->load(true);
    co_return std::nullopt;
}

} // namespace glowmere::bus::DisplayCommands
