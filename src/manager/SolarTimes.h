#pragma once

#include "model/Schedule.h"
#include "runtime/Clock.h"

#include <chrono>
#include <optional>

// The sun's path over a place, from NOAA's solar calculator: Meeus's
// formulas in Julian centuries for the sun's declination and the equation of
// time, evaluated at each event itself (the hour angle is found again with
// the sun's position at the estimated time until it holds to the second).
// Within a minute of an almanac wherever the event exists; computed offline.
//
// A day here is the solar day at the place: the rising is the one between
// the sun's lowest point and its transit on that date, the setting the one
// between the transit and the next lowest point.
namespace glowmere::SolarTimes {

// The elevation of the sun's centre at sunrise and sunset, in degrees: the
// sun's radius and the refraction at the horizon (a zenith of 90.833).
inline constexpr double horizon = -0.833;

struct Day {
    // Absent on a day without that event: the sun stays below the elevation
    // all day (polar night for the horizon) or above it (midnight sun).
    std::optional<WallTime> sunrise;
    std::optional<WallTime> sunset;
};

// The times the sun's centre rises through and sets through the elevation
// on the solar day of the date at the place.
Day crossing(std::chrono::year_month_day date, const GeoLocation& place, double elevation);

// The sunrise and sunset of the solar day at the place.
Day on(std::chrono::year_month_day date, const GeoLocation& place);

// The elevation of the sun's centre above the horizon at the time, in
// degrees, without refraction.
double elevation(WallTime time, const GeoLocation& place);

// The solar day at the place whose transit lies nearest to the time.
std::chrono::year_month_day solarDate(WallTime time, const GeoLocation& place);

} // namespace glowmere::SolarTimes
