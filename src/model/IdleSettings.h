#pragma once

// The settings of dimming while the session is idle, in the active user
// defaults. Values missing or out of range read as their defaults.
namespace glowmere::Store {

// "idleDimMinutes": minutes without input before every display dims, 1 to
// 120; 0 (the default) for never.
int idleDimMinutes();
void setIdleDimMinutes(int minutes);

// "idleDimShare": the percent of its level a display dims to, 5 to 95; 30
// by default.
int idleDimShare();
void setIdleDimShare(int percent);

} // namespace glowmere::Store
