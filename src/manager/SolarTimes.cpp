#include "manager/SolarTimes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glowmere::SolarTimes {

namespace {

using Seconds = std::chrono::duration<double>;

constexpr double pi = std::numbers::pi;
constexpr double secondsPerDay = 86400;
constexpr double minutesPerDegree = 4;
// The iteration stops when the event moves by less than this.
constexpr double settled = 0.5;
constexpr int iterations = 12;

double radians(double degrees) {
    return degrees * pi / 180;
}

double degrees(double radians) {
    return radians * 180 / pi;
}

// The sun's declination (radians) and the equation of time (minutes by
// which solar time runs ahead of mean time) at one moment.
struct Position {
    double declination = 0;
    double equationOfTime = 0;
};

double secondsSince1970(WallTime time) {
    return std::chrono::duration_cast<Seconds>(time.time_since_epoch()).count();
}

WallTime wallTime(double seconds) {
    return WallTime{std::chrono::duration_cast<WallTime::duration>(Seconds{seconds})};
}

// NOAA's solar calculator, from Meeus's Astronomical Algorithms.
Position positionAt(double unixSeconds) {
    const double julianDay = unixSeconds / secondsPerDay + 2440587.5;
    const double t = (julianDay - 2451545) / 36525;
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = radians(meanAnomaly);
    const double centre = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
    const double omega = radians(125.04 - 1934.136 * t);
    const double apparentLongitude = meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega);
    const double meanObliquity =
        23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = radians(meanObliquity + 0.00256 * std::cos(omega));
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = radians(meanLongitude);
    const double equationOfTime =
        minutesPerDegree * degrees(y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m) +
                                   4 * eccentricity * y * std::sin(m) * std::cos(2 * l0) -
                                   0.5 * y * y * std::sin(4 * l0) -
                                   1.25 * eccentricity * eccentricity * std::sin(2 * m));
    return {std::asin(std::sin(obliquity) * std::sin(radians(apparentLongitude))), equationOfTime};
}

double midnightOf(std::chrono::year_month_day date) {
    return secondsPerDay * std::chrono::sys_days{date}.time_since_epoch().count();
}

// The moment of the date's transit (hourAngle 0) or of a point of the sun's
// path the given hour angle (degrees) before it (negative) or after it,
// found with the sun's position at that moment.
double momentAtHourAngle(double midnight, double longitude, double hourAngle) {
    double moment = midnight + 60 * (720 - minutesPerDegree * (longitude - hourAngle));
    for (int step = 0; step < iterations; ++step) {
        const double next = midnight + 60 * (720 - minutesPerDegree * (longitude - hourAngle) -
                                             positionAt(moment).equationOfTime);
        const bool done = std::abs(next - moment) < settled;
        moment = next;
        if (done) {
            break;
        }
    }
    return moment;
}

double elevationAt(double unixSeconds, const GeoLocation& place) {
    const Position sun = positionAt(unixSeconds);
    const double minuteOfDay = std::fmod(unixSeconds, secondsPerDay) / 60;
    const double solarMinutes =
        minuteOfDay + sun.equationOfTime + minutesPerDegree * place.longitude;
    const double hourAngle = radians(solarMinutes / minutesPerDegree - 180);
    const double latitude = radians(place.latitude);
    const double sine = std::sin(latitude) * std::sin(sun.declination) +
                        std::cos(latitude) * std::cos(sun.declination) * std::cos(hourAngle);
    return degrees(std::asin(std::clamp(sine, -1.0, 1.0)));
}

// The hour angle (degrees, 0 to 180) at which the sun's centre stands at the
// elevation, for its declination then; clamped where it never does.
double hourAngleOf(double elevation, double declination, double latitude) {
    const double phi = radians(latitude);
    const double cosine = (std::sin(radians(elevation)) - std::sin(phi) * std::sin(declination)) /
                          (std::cos(phi) * std::cos(declination));
    return degrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

// The event on the side of the transit given by direction (-1: rising,
// +1: setting), iterating from the estimate made with the sun's position at
// the transit.
double eventMoment(double midnight, double transit, const GeoLocation& place, double elevation,
                   int direction) {
    double moment = transit;
    for (int step = 0; step < iterations; ++step) {
        const Position sun = positionAt(moment);
        const double hourAngle = hourAngleOf(elevation, sun.declination, place.latitude);
        const double next =
            midnight + 60 * (720 - minutesPerDegree * (place.longitude - direction * hourAngle) -
                             sun.equationOfTime);
        const bool done = std::abs(next - moment) < settled;
        moment = next;
        if (done) {
            break;
        }
    }
    return moment;
}

} // namespace

Day crossing(std::chrono::year_month_day date, const GeoLocation& place, double elevation) {
    const double midnight = midnightOf(date);
    const double transit = momentAtHourAngle(midnight, place.longitude, 0);
    const double lowBefore = momentAtHourAngle(midnight, place.longitude, -180);
    const double lowAfter = momentAtHourAngle(midnight, place.longitude, 180);
    // Whether the sun reaches the elevation is decided by where it really
    // stands at its highest and lowest points of this day.
    const double highest = elevationAt(transit, place);
    Day day;
    if (highest < elevation) {
        return day;
    }
    if (elevationAt(lowBefore, place) < elevation) {
        day.sunrise = wallTime(eventMoment(midnight, transit, place, elevation, -1));
    }
    if (elevationAt(lowAfter, place) < elevation) {
        day.sunset = wallTime(eventMoment(midnight, transit, place, elevation, +1));
    }
    return day;
}

Day on(std::chrono::year_month_day date, const GeoLocation& place) {
    return crossing(date, place, horizon);
}

double elevation(WallTime time, const GeoLocation& place) {
    return elevationAt(secondsSince1970(time), place);
}

std::chrono::year_month_day solarDate(WallTime time, const GeoLocation& place) {
    // Mean solar time at the place: its transits fall near noon, within the
    // equation of time's quarter of an hour.
    const auto local = time + std::chrono::duration_cast<WallTime::duration>(
                                  Seconds{place.longitude * minutesPerDegree * 60});
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(local)};
}

} // namespace glowmere::SolarTimes
