#pragma once

#include "model/ExternalDisplay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::ui::logic::InputPicker {

inline constexpr std::uint8_t inputSourceCode = 0x60;
inline constexpr std::string_view macSymbol = "laptopcomputer";

// The connector drawn for an input: DisplayPort, HDMI, USB-C, or a plain
// arrow for the rest.
std::string_view symbol(std::uint16_t input);
// The help text of the mark on the computer's own input.
std::string macHelp();

// The input the monitor shows, when the input feature has a value.
std::optional<std::uint16_t> currentInput(const ExternalDisplay& display);

struct Button {
    std::uint16_t code;
    std::string title;
    std::string_view symbol;
    bool isCurrent;
    bool isMac;

    bool operator==(const Button&) const = default;
};

// One button per visible input, in the display's order.
std::vector<Button> buttons(const ExternalDisplay& display);

// Whether pressing an input asks the manager to select it: always, except
// for the input already shown while the computer's output is on.
bool pressSelects(bool isCurrent, bool isOutputEnabled);

// An adaptive grid: as many columns of at least minimumWidth as fit.
struct Columns {
    int minimumWidth = 92;
    int spacing = 6;
};
int columnCount(int availableWidth, Columns columns);

} // namespace glowmere::ui::logic::InputPicker
