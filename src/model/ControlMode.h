#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere {

// How a monitor's brightness and contrast are controlled.
enum class ControlMode { automatic, ddc, software };

namespace ControlModes {

inline constexpr std::array<ControlMode, 3> all{ControlMode::automatic, ControlMode::ddc,
                                                ControlMode::software};

// "automatic", "ddc" or "software": the stored form and the identifier.
std::string_view textValue(ControlMode mode);
// Exactly one of the three text values gives a mode.
std::optional<ControlMode> fromText(std::string_view text);
std::string title(ControlMode mode);
std::string detail(ControlMode mode);

} // namespace ControlModes
} // namespace glowmere
