#include "manager/SolarTimes.h"

#include <cmath>
#include <numbers>

namespace glowmere::SolarTimes {

namespace {

constexpr double pi = std::numbers::pi;

double radians(double degrees) {
    return degrees * pi / 180;
}

double degrees(double radians) {
    return radians * 180 / pi;
}

// Fractional year in radians at noon of the day.
double fractionalYear(std::chrono::year_month_day date) {
    using namespace std::chrono;
    const auto dayOfYear = (sys_days{date} - sys_days{date.year() / January / 1}).count() + 1;
    const double daysInYear = date.year().is_leap() ? 366 : 365;
    return 2 * pi / daysInYear * (static_cast<double>(dayOfYear) - 1);
}

// Minutes by which solar time runs ahead of mean time.
double equationOfTime(double gamma) {
    return 229.18 * (0.000075 + 0.001868 * std::cos(gamma) - 0.032077 * std::sin(gamma) -
                     0.014615 * std::cos(2 * gamma) - 0.040849 * std::sin(2 * gamma));
}

// The sun's declination in radians.
double declination(double gamma) {
    return 0.006918 - 0.399912 * std::cos(gamma) + 0.070257 * std::sin(gamma) -
           0.006758 * std::cos(2 * gamma) + 0.000907 * std::sin(2 * gamma) -
           0.002697 * std::cos(3 * gamma) + 0.00148 * std::sin(3 * gamma);
}

WallTime minutesAfterMidnightUTC(std::chrono::year_month_day date, double minutes) {
    const auto midnight = std::chrono::sys_days{date};
    return std::chrono::time_point_cast<WallTime::duration>(
        midnight + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double, std::ratio<60>>(minutes)));
}

} // namespace

Day on(std::chrono::year_month_day date, const GeoLocation& place) {
    const double gamma = fractionalYear(date);
    const double eqtime = equationOfTime(gamma);
    const double decl = declination(gamma);
    const double latitude = radians(place.latitude);
    const double cosHourAngle = std::cos(radians(90.833)) / (std::cos(latitude) * std::cos(decl)) -
                                std::tan(latitude) * std::tan(decl);
    if (!std::isfinite(cosHourAngle) || cosHourAngle < -1 || cosHourAngle > 1) {
        return {};
    }
    const double hourAngle = degrees(std::acos(cosHourAngle));
    const double sunrise = 720 - 4 * (place.longitude + hourAngle) - eqtime;
    const double sunset = 720 - 4 * (place.longitude - hourAngle) - eqtime;
    return {minutesAfterMidnightUTC(date, sunrise), minutesAfterMidnightUTC(date, sunset)};
}

} // namespace glowmere::SolarTimes
