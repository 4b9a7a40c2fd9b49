#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Places from the tz database's own table of zones (zone1970.tab), offline:
// each zone's principal city with its latitude and longitude. Until the user
// types in a place, the schedule takes the city of this computer's time zone.
namespace glowmere::ZonePlaces {

struct Place {
    // The zone, "Europe/Berlin", and its city as people write it, "Berlin".
    std::string zone;
    std::string city;
    // Degrees, north and east positive.
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Place&) const = default;
};

// The table's rows; malformed lines are left out.
std::vector<Place> parse(std::string_view table);

// The city of the named zone in the system's table; absent when the table or
// the zone is not there.
std::optional<Place> forZone(const std::string& zone);
// This computer's time zone: TZ when it names a zone, else /etc/timezone,
// else the zone /etc/localtime leads to; absent for none (or UTC).
std::optional<std::string> systemZone();
// The cities whose name or zone contains the text, in the table's order, at
// most `limit`. Case and accents are ignored, and "_" and " " are one.
std::vector<Place> search(std::string_view text, std::size_t limit = 20);

// The folder of the tz database; TZDIR overrides the system's.
std::filesystem::path zoneFolder();

} // namespace glowmere::ZonePlaces
