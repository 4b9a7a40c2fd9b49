#pragma once

#include "bus/Refusal.h"
#include "model/ExternalDisplay.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace glowmere::bus {

// A display's features as the bus shows them. While the display is dimmed
// in software, its brightness (0x10) and contrast (0x12) are the dimmer's,
// in percent.
namespace DisplayFeatures {

inline constexpr std::uint8_t brightnessCode = 0x10;
inline constexpr std::uint8_t contrastCode = 0x12;
inline constexpr std::uint8_t inputSourceCode = 0x60;

struct View {
    std::string name;
    // 0 while the value is not known.
    std::uint16_t current = 0;
    std::uint16_t maximum = 0;

    bool operator==(const View&) const = default;
};

std::map<std::uint8_t, View> views(const ExternalDisplay& display);

// Sets the feature after checking the value: over the maximum, a value a
// choice does not offer, a read-only feature or a code the display lacks
// are turned down and nothing is written. An action is performed whatever
// the value. The input source is not set here (see DisplayCommands).
Outcome set(ExternalDisplay& display, std::uint8_t code, std::uint16_t value);
// The value current + delta would give, clamped to 0 to the maximum.
std::variant<std::uint16_t, Refusal> adjusted(ExternalDisplay& display, std::uint8_t code,
                                              long delta);
// The value of the percentage of the feature's maximum.
std::variant<std::uint16_t, Refusal> fromPercent(ExternalDisplay& display, std::uint8_t code,
                                                 double percent);

} // namespace DisplayFeatures
} // namespace glowmere::bus
