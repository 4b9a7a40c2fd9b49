#pragma once

#include "model/Schedule.h"
#include "runtime/Clock.h"

#include <chrono>
#include <optional>

// Sunrise and sunset for a place and a day, from NOAA's general solar
// position equations (the fractional year, the equation of time and the
// sun's declination, with the zenith of 90.833 degrees that allows for
// refraction and the sun's disc). Accurate to a minute or two away from the
// poles; computed offline.
namespace glowmere::SolarTimes {

struct Day {
    // Absent on a day without that event: the sun stays below the horizon
    // (polar night) or above it (midnight sun).
    std::optional<WallTime> sunrise;
    std::optional<WallTime> sunset;
};

// The sunrise and sunset of the calendar day at the place.
Day on(std::chrono::year_month_day date, const GeoLocation& place);

} // namespace glowmere::SolarTimes
