/*
 * Brings a monitor back to this computer's input and confirms that it stayed there. returnToMac
 * turns the output on if it was turned off, then writes the input and lets waitForInput poll the
 * monitor, for up to four attempts. The display's inputRequest number ties the parts together: a
 * return takes a new number, and a later choice in selectInput changes it, which ends the return
 * at its next check. The times in hotPlugPulses, written by refresh, lengthen the wait.
 */
#include "ddc/MCCS.h"
#include "manager/DisplayManager.h"
#include "platform/log/Log.h"
#include "runtime/Hex.h"
#include "runtime/Localization.h"

namespace glowmere {

namespace {

using MCCS::inputSourceCode;
constexpr int returnAttempts = 4;
constexpr int settledReadings = 3;
constexpr Duration pauseAfterEnable = 1500ms;
constexpr Duration pauseBeforeFirstRead = 3s;
constexpr Duration pauseBetweenReads = 1s;
// The three limits count from the start of waitForInput, so they include the pause before the
// first reading.
constexpr Duration waitLimit = 20s;
constexpr Duration waitLimitAfterHotPlug = 28s;
constexpr Duration waitLimitOnceSeen = 38s;

// Clears the display's returning flag when the return ends, unless a later
// input choice has taken over.
class ReturnScope {
public:
    ReturnScope(std::shared_ptr<ExternalDisplay> display, long request)
        : display_(std::move(display)), request_(request) {}
    ReturnScope(const ReturnScope&) = delete;
    ReturnScope& operator=(const ReturnScope&) = delete;
    // Runs on every way out of returnToMac, including a refused enable. Say return 5 is replaced
    // by choice 6 and then return 7 starts: when 5 ends at last, the numbers differ and the flag
    // of 7 stays set.
    ~ReturnScope() {
        if (display_->inputRequest.get() == request_) {
            display_->isReturningToMac.set(false);
        }
    }

private:
    std::shared_ptr<ExternalDisplay> display_;
    long request_;
};

} // namespace

Task<> DisplayManager::returnToMac(std::shared_ptr<ExternalDisplay> display) {
    const auto self = shared_from_this();
    const auto input = display->feature(inputSourceCode);
    // A second call during a running return leaves before taking a number, so it doesn't interrupt
    // the first.
    if (display->isReturningToMac.get() || !display->macInput.get() || !input) {
        co_return;
    }
    const std::uint16_t macInput = *display->macInput.get();
    const long request = display->inputRequest.get() + 1;
    display->inputRequest.set(request);
    display->isReturningToMac.set(true);
    const ReturnScope scope(display, request);
    const auto isCurrent = [display, request] { return display->inputRequest.get() == request; };

    const bool turnedOff =
        std::any_of(disabled.get().begin(), disabled.get().end(),
                    [&](const DisabledDisplay& record) { return record.id == display->id; });
    if (turnedOff) {
        Log::display().notice("Turning computer output back on for {} (id {})", display->name,
                              display->id);
        // enable has already set lastError on failure, so there is nothing to add here.
        if (!enable(display->id, display->name)) {
            co_return;
        }
        co_await sleepFor(context_.loop, pauseAfterEnable);
    }

    for (int attempt = 1; attempt <= returnAttempts; ++attempt) {
        // Checked before each write, so that a retry can't override an input chosen in the
        // meantime.
        if (!isCurrent()) {
            Log::display().notice("{}: return to this computer replaced by another input",
                                  display->name);
            co_return;
        }
        Log::display().notice("{}: switching to this computer's input 0x{}, attempt {}",
                              display->name, hex2(macInput), attempt);
        display->set(input, macInput);
        if (co_await waitForInput(macInput, display, isCurrent)) {
            Log::display().notice("{}: monitor settled on this computer's input", display->name);
            lastError.set(std::nullopt);
            co_return;
        }
        // waitForInput also gives false when the return was replaced, and that is not the
        // monitor's failure. The same check below keeps lastError untouched in that case.
        if (isCurrent()) {
            Log::display().error("{}: monitor did not take this computer's input, attempt {}",
                                 display->name, attempt);
        }
    }
    if (isCurrent()) {
        lastError.set(Localization::localizedFormat(
            "%1 did not return to this computer's input. Try again or use the monitor's buttons.",
            display->name));
    }
}

// True after three readings of the target with no other input read in between; false once the
// condition fails or the time runs out. With quick readings, success comes after about 5 seconds:
// reads at 3, 4 and 5.
Task<bool> DisplayManager::waitForInput(std::uint16_t target,
                                        std::shared_ptr<ExternalDisplay> display,
                                        std::function<bool()> condition) {
    const auto self = shared_from_this();
    const WallTime start = context_.clock.wallNow();
    co_await sleepFor(context_.loop, pauseBeforeFirstRead);
    std::optional<std::uint16_t> lastReading;
    int streak = 0;
    for (;;) {
        if (!condition()) {
            co_return false;
        }
        // Looked up again in each round, because the monitor may drop off during the wait. A pulse
        // from before the start doesn't count.
        const auto pulse = hotPlugPulses.get().find(display->id);
        const bool hotPlugged = pulse != hotPlugPulses.get().end() && pulse->second > start;
        const WallTime deadline = start + std::chrono::duration_cast<WallTime::duration>(
                                              hotPlugged ? waitLimitAfterHotPlug : waitLimit);
        const WallTime now = context_.clock.wallNow();
        if (now >= deadline) {
            const WallTime lastChance =
                start + std::chrono::duration_cast<WallTime::duration>(waitLimitOnceSeen);
            // Past the deadline, polling goes on just while the latest successful reading was the
            // target, up to 38 seconds. Without a pulse, a monitor first seen on the target at 19
            // seconds can still complete its three readings, while one on another input fails at
            // 20.
            if (!(lastReading == target && now < lastChance)) {
                co_return false;
            }
        }
        const std::optional<std::uint16_t> reading = co_await display->readInput();
        // A failed reading neither adds to the streak nor breaks it: target, nothing, target,
        // target still counts as three.
        if (reading) {
            if (*reading == target) {
                if (++streak >= settledReadings) {
                    co_return true;
                }
            } else {
                streak = 0;
            }
            lastReading = reading;
        }
        co_await sleepFor(context_.loop, pauseBetweenReads);
    }
}

} // namespace glowmere
