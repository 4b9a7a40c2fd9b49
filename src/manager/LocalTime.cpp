/*
 * Converts between points of wall time and the local calendar through the C library's tm, whose
 * years count from 1900 and whose months count from 0, so that 5 March 2024 is tm_year 124 and
 * tm_mon 2.
 */
#include "manager/LocalTime.h"

#include <ctime>
#include <fmt/format.h>

namespace glowmere::LocalTime {

std::chrono::year_month_day dateOf(WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(time));
    // localtime_r fills this tm of our own, where std::localtime would hand out a shared static
    // one.
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return std::chrono::year{local.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

WallTime at(std::chrono::year_month_day date, int minuteOfDay) {
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    // Minute 870 becomes hour 14 and minute 30.
    local.tm_hour = minuteOfDay / 60;
    local.tm_min = minuteOfDay % 60;
    // A negative value makes mktime work out itself whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    return std::chrono::time_point_cast<WallTime::duration>(
        std::chrono::system_clock::from_time_t(seconds));
}

std::string clockText(WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(time));
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

} // namespace glowmere::LocalTime
