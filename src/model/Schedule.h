#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glowmere {

// One entry of the schedule: a scene applied every day at a time of day, or
// at sunrise or sunset moved by an offset.
struct ScheduleEntry {
    enum class Kind { time, sunrise, sunset };

    Kind kind = Kind::time;
    // For a time of day, the minutes after local midnight (0 to 1439); for
    // sunrise and sunset, the offset in minutes (negative: before).
    int minutes = 0;
    std::string scene;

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

    bool operator==(const Schedule&) const = default;
};

} // namespace glowmere
