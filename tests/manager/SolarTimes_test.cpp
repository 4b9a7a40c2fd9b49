#include "manager/SolarTimes.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace glowmere {
namespace {

using namespace std::chrono;

struct Reference {
    const char* place;
    double latitude;
    double longitude;
    int year;
    unsigned month;
    unsigned day;
    double elevation;
    std::optional<std::int64_t> rising;
    std::optional<std::int64_t> setting;
};

// Made by PyEphem, see data/solar_reference.py.
const Reference almanac[] = {
#include "manager/data/SolarReference.inc"
};

std::string compared(const char* what, const std::optional<WallTime>& ours,
                     const std::optional<std::int64_t>& theirs) {
    if (ours.has_value() != theirs.has_value()) {
        return std::string(what) + (ours ? " exists here but not in the almanac; "
                                         : " missing here but in the almanac; ");
    }
    if (!ours) {
        return {};
    }
    const auto off = duration_cast<seconds>(ours->time_since_epoch()).count() - *theirs;
    if (std::abs(off) <= 60) {
        return {};
    }
    return std::string(what) + " off by " + std::to_string(off) + " s; ";
}

// Equator, mid latitudes, the date line, the nights the clocks change, and
// every day a polar place gains or loses its sunrise or sunset (with the day
// before), at the horizon, at civil dusk and with the sun 10 degrees high.
TEST(SolarTimes, RisingAndSettingAgreeWithAnIndependentAlmanacToTheMinute) {
    for (const Reference& row : almanac) {
        const year_month_day date{year{row.year}, month{row.month}, day{row.day}};
        const auto found = SolarTimes::crossing(date, {row.latitude, row.longitude}, row.elevation);
        const std::string faults = compared("rising", found.sunrise, row.rising) +
                                   compared("setting", found.sunset, row.setting);
        EXPECT_EQ(faults, "") << row.place << " " << row.year << "-" << row.month << "-" << row.day
                              << " at " << row.elevation << "°";
    }
}

TEST(SolarTimes, TheSolarDayOfATimeIsTheOneWhoseTransitIsNearest) {
    struct Case {
        GeoLocation place;
        WallTime time;
        year_month_day expected;
    };
    const auto utc = [](year_month_day date, int hour) { return sys_days{date} + hours(hour); };
    const Case cases[] = {
        // Apia's local noon of 15 January (UTC+13) is 23:00 UTC the day before.
        {{-13.83, -171.76}, utc(2026y / January / 14, 23), 2026y / January / 14},
        // Suva's (UTC+12) is midnight UTC.
        {{-18.14, 178.44}, utc(2026y / January / 15, 0), 2026y / January / 15},
        {{52.52, 13.405}, utc(2026y / June / 21, 11), 2026y / June / 21},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SolarTimes::solarDate(c.time, c.place), c.expected) << c.place.longitude;
    }
}

} // namespace
} // namespace glowmere
