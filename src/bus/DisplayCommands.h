#pragma once

#include "bus/Refusal.h"
#include "manager/DisplayManager.h"
#include "runtime/Task.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace glowmere::bus {

// The bus's operations on one display that go through the manager: each
// checks what it is given first and ends with what came of it. They take
// the manager by reference (it lives for the whole run) and keep the
// display alive while they run.
namespace DisplayCommands {

// A load of the display runs or is about to.
bool isLoading(const ExternalDisplay& display);
// Ends once the display's features have been read: at once unless a load
// is still running, as just after the program started; at the latest after
// the limit.
inline constexpr Duration callLoadLimit = std::chrono::seconds(30);
// What a read of a property that needs the monitor waits at most: less than
// the 25 s a D-Bus client waits for an answer by default.
inline constexpr Duration propertyLoadLimit = std::chrono::seconds(20);
Task<> untilLoaded(std::shared_ptr<ExternalDisplay> display, Duration limit = callLoadLimit);

// Set, but for any code: the input source goes through selectInput.
Task<Outcome> set(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                  std::uint8_t code, std::uint16_t value);
// The manager's selectInput, for an input in the display's list. Ends when
// the choice has been made: the switch queued, the output turned off, or
// the return to this computer's input settled.
Task<Outcome> selectInput(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                          std::uint16_t input);
// Turns the computer's output to the display off or back on.
Task<Outcome> setOutputEnabled(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display,
                               bool enabled);
// Brings the display back to this computer's input; ends when the return
// has settled, given up or been replaced by another input choice.
Task<Outcome> returnToComputer(DisplayManager& manager, std::shared_ptr<ExternalDisplay> display);
// A relative change, clamped, or a percentage of the maximum; after the load.
Task<Outcome> adjust(std::shared_ptr<ExternalDisplay> display, std::uint8_t code, long delta);
Task<Outcome> setPercent(std::shared_ptr<ExternalDisplay> display, std::uint8_t code,
                         double percent);
// A relative change in percent of the feature's range: at least one step
// for a change that is not 0, clamped to 0 to the maximum (a change beyond
// 100 percent moves to the end of the range).
Task<Outcome> adjustPercent(std::shared_ptr<ExternalDisplay> display, std::uint8_t code,
                            double percent);
// The relative change in percent of each display's maximum on every display
// given whose output is on; refused when none of them has the feature.
Task<Outcome> adjustAll(std::vector<std::shared_ptr<ExternalDisplay>> displays, std::uint8_t code,
                        double percent);

// Reads the capabilities and the features again.
Task<Outcome> reload(std::shared_ptr<ExternalDisplay> display);

} // namespace DisplayCommands
} // namespace glowmere::bus
