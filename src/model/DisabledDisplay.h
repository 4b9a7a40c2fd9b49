#pragma once

#include "platform/seam/DisplayServices.h"

#include <cstddef>
#include <functional>
#include <string>

namespace glowmere {

// A monitor whose output the program has turned off: the display id it had
// then, its display key and its name at that moment.
struct DisabledDisplay {
    DisplayID id;
    std::string key;
    std::string name;

    bool operator==(const DisabledDisplay&) const = default;
};

} // namespace glowmere

template <> struct std::hash<glowmere::DisabledDisplay> {
    std::size_t operator()(const glowmere::DisabledDisplay& display) const noexcept {
        std::size_t seed = std::hash<glowmere::DisplayID>{}(display.id);
        const auto mix = [&seed](std::size_t value) {
            seed ^= value + 0x9E3779B97F4A7C15ULL + (seed << 6) + (seed >> 2);
        };
        mix(std::hash<std::string>{}(display.key));
        mix(std::hash<std::string>{}(display.name));
        return seed;
    }
};
