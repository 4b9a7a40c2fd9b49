#pragma once

#include "platform/seam/UserDefaults.h"

#include <optional>
#include <string>

// The settings of dimming while the session is idle, in the user defaults
// handed in. Values missing or out of range read as their defaults.
namespace glowmere::Store {

// "idleDimMinutes": minutes without input before every display dims, 1 to
// 120; 0 (the default) for never.
int idleDimMinutes(const UserDefaults& defaults);
void setIdleDimMinutes(UserDefaults& defaults, int minutes);

// "idleDimShare": the percent of its level a display dims to, 5 to 95; 30
// by default.
int idleDimShare(const UserDefaults& defaults);
void setIdleDimShare(UserDefaults& defaults, int percent);

// "idleScene": the name of a stored scene applied when idle in place of
// the share; absent (the default) or empty for the share.
std::optional<std::string> idleScene(const UserDefaults& defaults);
void setIdleScene(UserDefaults& defaults, const std::optional<std::string>& scene);

} // namespace glowmere::Store
