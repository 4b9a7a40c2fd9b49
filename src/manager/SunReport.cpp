/*
 * Builds the text lines that tell when the sun and each schedule entry come on a given day, and
 * parses the date and place they are asked for. The parsers return nothing for text they refuse,
 * so the line builder works on a checked date and place. Entry times and the reasons for skipped
 * ones come from ScheduleRunner's static functions, so no running schedule is needed.
 */
#include "manager/SunReport.h"

#include "manager/LocalTime.h"
#include "manager/ScheduleRunner.h"
#include "manager/SolarTimes.h"
#include "runtime/Localization.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace glowmere::SunReport {

namespace {

// Appends the local date when the time falls on another day than the one asked for, which can
// happen when the place is far from this computer's time zone.
std::string when(WallTime time, std::chrono::year_month_day date) {
    const auto day = LocalTime::dateOf(time);
    if (day == date) {
        return LocalTime::clockText(time);
    }
    return fmt::format("{} ({:04}-{:02}-{:02})", LocalTime::clockText(time),
                       static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

// The whole text must be one number: from_chars skips no leading space, so "52.5, 13.4" fails at
// its second half, and "1,2,3" fails because "2,3" is not used up. The finite check is needed
// because from_chars also accepts "inf" and "nan".
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::vector<std::string> lines(const Schedule& schedule, std::chrono::year_month_day date,
                               const GeoLocation& place) {
    std::vector<std::string> result;
    // Local noon picks the solar day, as the place may lie far from this time zone. Where noon is
    // 12:00 UTC, a place at longitude 180 is 12 hours ahead and gets the next date.
    const auto sun =
        SolarTimes::on(SolarTimes::solarDate(LocalTime::at(date, 12 * 60), place), place);
    result.push_back(
        sun.sunrise ? "sunrise " + when(*sun.sunrise, date)
                    : Localization::localized("The sun does not rise at this place that day."));
    result.push_back(sun.sunset
                         ? "sunset " + when(*sun.sunset, date)
                         : Localization::localized("The sun does not set at this place that day."));
    for (const ScheduleEntry& entry : schedule.entries) {
        if (const auto at = ScheduleRunner::timeOn(entry, place, date)) {
            result.push_back(fmt::format("\"{}\" {}", entry.scene, when(*at, date)));
        } else {
            result.push_back(fmt::format("\"{}\" {}", entry.scene,
                                         ScheduleRunner::skipReason(entry, place, date)));
        }
    }
    return result;
}

std::optional<std::chrono::year_month_day> parseDate(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char extra = 0;
    // The trailing %c is converted only when text is left over, so a count of exactly 3 means that
    // the date used it all up. "2024-6-021" has ten characters but gives 4, its last digit being
    // extra.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &extra) != 3) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                           std::chrono::day{day}};
    // Refuses days the calendar lacks, such as 2023-02-29.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<GeoLocation> parsePlace(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const auto latitude = number(std::string_view(text).substr(0, comma));
    const auto longitude = number(std::string_view(text).substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
        return std::nullopt;
    }
    return GeoLocation{*latitude, *longitude};
}

} // namespace glowmere::SunReport
