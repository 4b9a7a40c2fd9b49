#pragma once

#include "platform/linux/backlight/Backlight.h"
#include "platform/locator/PrivateAPI.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace glowmere::linux_backend {

// The brightness slots of the built-in panel, served by its backlight.
namespace BacklightSlots {

// Status of a call for a display that is not the built-in panel.
inline constexpr std::int32_t notBuiltIn = 1;
// Status of a backlight that could not be read or written.
inline constexpr std::int32_t failed = 2;

// Fills getBrightness and setBrightness. The backlight answers for every
// display the predicate calls built in (the window server's built-in test).
// Without a backlight the slots stay empty.
void fill(PrivateAPI::Slots& slots, std::shared_ptr<const Backlight> backlight,
          std::function<bool(DisplayID)> isBuiltIn);

} // namespace BacklightSlots
} // namespace glowmere::linux_backend
