/*
 * Describes the input buttons of a display and decides how a press and the grid's width are
 * handled. buttons() takes the visible inputs from the model and marks the one shown and the
 * computer's own by comparing codes; it keeps no state, so the list must be built again after a
 * change.
 */
#include "ui/logic/controls/InputGrid.h"

#include "runtime/Localization.h"

#include <algorithm>

namespace glowmere::ui::logic::InputPicker {

std::string_view symbol(std::uint16_t input) {
    if (input == 0x0F || input == 0x10) {
        return "rectangle.connected.to.line.below";
    }
    if (input >= 0x11 && input <= 0x14) {
        return "cable.connector.horizontal";
    }
    if (input == 0x19 || input == 0x1B) {
        return "cable.connector";
    }
    return "arrow.right.circle";
}

std::string macHelp() {
    return Localization::localized("This computer is connected to this input");
}

std::optional<std::uint16_t> currentInput(const ExternalDisplay& display) {
    const auto feature = display.feature(inputSourceCode);
    return feature ? feature->current.get() : std::nullopt;
}

std::vector<Button> buttons(const ExternalDisplay& display) {
    const auto current = currentInput(display);
    const auto& mac = display.macInput.get();
    std::vector<Button> list;
    for (const std::uint16_t code : display.visibleInputs()) {
        // An empty optional equals no code, so no button is marked while the current or the
        // computer's input is unknown.
        list.push_back({code, display.inputName(code), symbol(code), current == code, mac == code});
    }
    return list;
}

bool pressSelects(bool isCurrent, bool isOutputEnabled) {
    return !(isCurrent && isOutputEnabled);
}

int columnCount(int availableWidth, Columns columns) {
    // n columns need one spacing less than n cells, so one is added to the width: 288 gives 294 /
    // 98 = 3 columns, 287 gives 2. Both lower bounds of 1 prevent a division by zero and an empty
    // grid.
    const int cell = std::max(1, columns.minimumWidth + columns.spacing);
    return std::max(1, (availableWidth + columns.spacing) / cell);
}

} // namespace glowmere::ui::logic::InputPicker
