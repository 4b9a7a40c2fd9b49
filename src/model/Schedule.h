#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glowmere {

// One entry of the schedule: a scene applied every day at a time of day, at
// sunrise or sunset, or when the sun rises or sets through an elevation
// (civil dusk at -6 degrees, "the sun 10 degrees high"), moved by an offset.
struct ScheduleEntry {
    enum class Kind { time, sunrise, sunset, rising, setting };

    Kind kind = Kind::time;
    // For a time of day, the minutes after local midnight (0 to 1439); for
    // the sun's events, the offset in minutes (negative: before).
    int minutes = 0;
    std::string scene;
    // For rising and setting, the elevation of the sun's centre in degrees
    // (-90 to 90, negative below the horizon).
    double degrees = 0;

    bool operator==(const ScheduleEntry&) const = default;
};

// Where the user is, for sunrise and sunset, in degrees: north and east are
// positive.
struct GeoLocation {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoLocation&) const = default;
};

struct Schedule {
    std::optional<GeoLocation> location;
    std::vector<ScheduleEntry> entries;
    // The city the location was chosen as, from the tz database's table;
    // empty for a location typed in.
    std::string city{};

    bool operator==(const Schedule&) const = default;
};

} // namespace glowmere
