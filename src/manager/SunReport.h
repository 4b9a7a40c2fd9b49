#pragma once

#include "model/Schedule.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What `glowmere ctl sun` prints: a day's sunrise and sunset at a place and
// when each entry of the schedule comes that day, in local clock times, so
// that a user sees when the schedule will fire.
namespace glowmere::SunReport {

// "sunrise 08:16", "sunset 15:54" (or the sentence of a day without one),
// then one line per entry: its scene in quotes and its time, or why it is
// skipped. A time on another local day than the date carries that day.
std::vector<std::string> lines(const Schedule& schedule, std::chrono::year_month_day date,
                               const GeoLocation& place);

// A date written YYYY-MM-DD; absent for anything else.
std::optional<std::chrono::year_month_day> parseDate(const std::string& text);
// A place written LAT,LON in degrees (north and east positive); absent
// outside -90 to 90 and -180 to 180.
std::optional<GeoLocation> parsePlace(const std::string& text);

} // namespace glowmere::SunReport
