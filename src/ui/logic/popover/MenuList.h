#pragma once

#include "model/DisabledDisplay.h"
#include "model/ExternalDisplay.h"
#include "platform/locator/BuiltInDisplay.h"

#include <memory>
#include <optional>
#include <vector>

namespace glowmere {
class DisplayManager;
}

// What the popover lists, in its order, and how tall the list may grow.
namespace glowmere::ui::logic::MenuList {

enum class Kind {
    // A monitor whose output is off but which can still be reached over
    // DDC/CI: its full card, offering to turn it back on.
    turnedOffExternal,
    // A monitor whose output is off, known only by its remembered entry.
    turnedOff,
    external,
    builtIn,
    // The text shown when there is no external monitor at all.
    noMonitor,
};

struct Row {
    Kind kind;
    // For the external kinds.
    std::shared_ptr<ExternalDisplay> display{};
    // For the turned-off kinds.
    std::optional<DisabledDisplay> entry{};
    std::shared_ptr<BuiltInDisplay> builtIn{};
};

// The turned-off monitors in the order they were turned off, the online
// external monitors in the manager's order, then the built-in panel; and the
// no-monitor text when there is neither an external nor a turned-off one.
std::vector<Row> rows(const DisplayManager& manager);

// The list is capped at the screen's visible height less 220 points, and
// never below 240.
double heightCap(double screenHeight);

// The visible height of the screen that shows the status item, else of the
// main screen, else 800 points.
double screenHeight(std::optional<double> statusItemScreen, std::optional<double> mainScreen);

} // namespace glowmere::ui::logic::MenuList
