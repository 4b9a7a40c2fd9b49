#pragma once

#include "runtime/Clock.h"

#include <chrono>
#include <string>

// The computer's local time, in its time zone (the TZ variable or the
// system's zone), with daylight saving as the zone has it.
namespace glowmere::LocalTime {

// The local calendar day of the time.
std::chrono::year_month_day dateOf(WallTime time);
// The time of the local day's minute after midnight. A minute that the day
// skips (when the clocks go forward) is taken as the same minute an hour
// later; one that the day has twice, as one of them.
WallTime at(std::chrono::year_month_day date, int minuteOfDay);
// The local clock time of the time, "14:30".
std::string clockText(WallTime time);

} // namespace glowmere::LocalTime
