#pragma once

#include "platform/seam/UserDefaults.h"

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

} // namespace glowmere::Store
