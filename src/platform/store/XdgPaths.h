#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace glowmere::XdgPaths {

using Environment = std::function<const char*(const char*)>;

// The user's configuration folder: $XDG_CONFIG_HOME, or $HOME/.config when
// that is unset, empty or relative; absent without an absolute home.
std::optional<std::filesystem::path> configHome(const Environment& environment);

} // namespace glowmere::XdgPaths
