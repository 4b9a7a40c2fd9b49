#pragma once

namespace glowmere {

// The application's reverse-DNS identifier: the log subsystem, the prefix of
// worker queue labels and the name of the desktop files.
inline constexpr const char* applicationIdentifier = "io.github.glowmere.Glowmere";

} // namespace glowmere
