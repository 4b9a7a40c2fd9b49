#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glowmere::linux_backend {

// The focused output in a compositor's list of outputs as JSON: an array of
// objects with a "name" and a "focused" flag, as Sway's GET_OUTPUTS and
// Hyprland's `j/monitors` answer. Absent when the text is no such list or
// not exactly one output has the focus.
std::optional<std::string> focusedOutputIn(std::string_view outputs);

} // namespace glowmere::linux_backend
