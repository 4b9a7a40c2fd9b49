/*
 * Checks how zone table rows become cities with coordinates, and how the system zone and typed
 * searches are resolved against such a table. The first test parses text directly. The others
 * write a table into a scratch folder and point TZDIR at it before any lookup. TZ and TZDIR belong
 * to the whole process, so the tests put them back or unset them at the end.
 */
#include "platform/zone/ZonePlaces.h"
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

// Rows in the table's own form: codes, ISO 6709 coordinates (degrees and
// minutes, or with seconds), zone, comment.
constexpr const char* table =
    "# tz zone descriptions\n"
    "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
    "JP,AU\t+353916+1394441\tAsia/Tokyo\tEyre Bird Observatory\n"
    "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
    "XX\t+99-000\tBroken/Line\n"
    "too few fields\n";

TEST(ZonePlaces, TheTablesCitiesAndTheirPlaces) {
    const auto places = ZonePlaces::parse(table);
    // Three of the six lines survive: the comment, the row with malformed coordinates and the row
    // with too few fields are skipped without failing the rest.
    ASSERT_EQ(places.size(), 3U);
    EXPECT_EQ(places[0].city, "Berlin");
    // +5230 is 52 degrees 30 minutes, so 52 + 30/60 = 52.5. The Tokyo row adds seconds: 35 + 39/60
    // + 16/3600 = 35.6544.
    EXPECT_DOUBLE_EQ(places[0].latitude, 52.5);
    EXPECT_NEAR(places[0].longitude, 13.3667, 1e-4);
    EXPECT_NEAR(places[1].latitude, 35.6544, 1e-4);
    EXPECT_NEAR(places[1].longitude, 139.7447, 1e-4);
    EXPECT_EQ(places[2].city, "Buenos Aires");
    // The sign covers the minutes too: -3436 is -(34 + 36/60) = -34.6, not -33.4.
    EXPECT_NEAR(places[2].latitude, -34.6, 1e-9);
    EXPECT_NEAR(places[2].longitude, -58.45, 1e-9);
}

TEST(ZonePlaces, TheZoneComesFromTZAndItsCityFromTheTable) {
    const testing::ScratchFolder folder("glowmere-zones");
    folder.write("zone1970.tab", table);
    // Gives the zone a file under TZDIR, beginning with the mark of a compiled zone file.
    folder.write("Europe/Berlin", "TZif");
    ::setenv("TZDIR", folder.path().c_str(), 1);
    const char* previous = std::getenv("TZ");
    // Copied because the setenv calls below may invalidate the pointer from getenv. Afterwards the
    // pointer is used just to tell whether TZ was set at all.
    const std::string kept = previous != nullptr ? previous : "";
    struct Case {
        const char* tz;
        std::optional<std::string> zone;
    };
    // A leading colon is dropped. A POSIX rule string, a path that climbs out of the folder and a
    // name with no file or row here all give no zone.
    for (const Case& c :
         {Case{":Europe/Berlin", "Europe/Berlin"}, Case{"Europe/Berlin", "Europe/Berlin"},
          Case{"CET-1CEST,M3.5.0,M10.5.0/3", std::nullopt}, Case{"../../etc/passwd", std::nullopt},
          Case{"UTC", std::nullopt}}) {
        ::setenv("TZ", c.tz, 1);
        EXPECT_EQ(ZonePlaces::systemZone(), c.zone) << c.tz;
    }
    EXPECT_EQ(ZonePlaces::forZone("Europe/Berlin")->city, "Berlin");
    EXPECT_FALSE(ZonePlaces::forZone("Europe/Atlantis"));
    std::vector<std::string> found;
    for (const auto& place : ZonePlaces::search("bu")) {
        found.push_back(place.city);
    }
    EXPECT_THAT(found, ::testing::ElementsAre("Buenos Aires"));
    // "Asia" is not in the city name Tokyo, so the match comes from the zone name, again ignoring
    // case.
    EXPECT_THAT(ZonePlaces::search("ASIA"), ::testing::SizeIs(1));
    EXPECT_THAT(ZonePlaces::search(""), ::testing::IsEmpty());
    if (previous != nullptr) {
        ::setenv("TZ", kept.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::unsetenv("TZDIR");
}

TEST(ZonePlaces, TheSearchIgnoresCaseAndAccents) {
    const testing::ScratchFolder folder("glowmere-zone-search");
    // This table differs from the first test's, so rows kept from an earlier TZDIR would give the
    // wrong cities.
    folder.write("zone1970.tab", "CH,DE,LI\t+4723+00832\tEurope/Zurich\tSwiss time\n"
                                 "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast)\n"
                                 "VN\t+1045+10640\tAsia/Ho_Chi_Minh\tVietnam (south)\n"
                                 "IS\t+6409-02151\tAtlantic/Reykjavik\tIceland\n");
    ::setenv("TZDIR", folder.path().c_str(), 1);
    struct Case {
        const char* typed;
        std::vector<std::string> cities;
    };
    for (const Case& c : {
             Case{"zür", {"Zurich"}},
             Case{"ZÜRICH", {"Zurich"}},
             // "u" and a combining diaeresis, as some keyboards send it.
             Case{"Zu\u0308rich", {"Zurich"}},
             Case{"São Paulo", {"Sao Paulo"}},
             Case{"sao_p", {"Sao Paulo"}},
             Case{"ho chi", {"Ho Chi Minh"}},
             Case{"Reykjavík", {"Reykjavik"}},
             Case{"a", {"Sao Paulo", "Ho Chi Minh", "Reykjavik"}},
             Case{"Zürichsee", {}},
             Case{"Цюрих", {}},
         }) {
        // The comparison includes order, so several matches must come in table order. "a" finds Ho
        // Chi Minh through its zone name, Asia/Ho_Chi_Minh.
        std::vector<std::string> found;
        for (const auto& place : ZonePlaces::search(c.typed)) {
            found.push_back(place.city);
        }
        EXPECT_EQ(found, c.cities) << c.typed;
    }
    // Three cities match "a"; the second argument cuts the result to two.
    EXPECT_THAT(ZonePlaces::search("a", 2), ::testing::SizeIs(2));
    ::unsetenv("TZDIR");
}

} // namespace
} // namespace glowmere
