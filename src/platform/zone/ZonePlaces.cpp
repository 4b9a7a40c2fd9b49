/*
 * Finds the system's time zone and looks up places, with their coordinates, in the zone1970.tab
 * table of the zone folder. parse turns the table's text into places, and forZone and search both
 * go through systemTable, which reads and parses the file anew on each call. systemZone works
 * apart from the table, from TZ, /etc/timezone and the /etc/localtime link in that order. A table
 * that cannot be opened gives no places, so lookups then find nothing.
 */
#include "platform/zone/ZonePlaces.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace glowmere::ZonePlaces {

namespace {

// One ISO 6709 coordinate of the table: a sign, whole degrees (two digits
// for latitude, three for longitude), minutes, and optionally seconds.
std::optional<double> coordinate(std::string_view text, std::size_t degreeDigits) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    if ((digits.size() != degreeDigits + 2 && digits.size() != degreeDigits + 4) ||
        !std::ranges::all_of(digits,
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    const auto number = [&](std::size_t from, std::size_t count) {
        return std::stod(std::string(digits.substr(from, count)));
    };
    // "+5230" with two degree digits gives 52 + 30/60 = 52.5.
    double value = number(0, degreeDigits) + number(degreeDigits, 2) / 60;
    if (digits.size() == degreeDigits + 4) {
        value += number(degreeDigits + 2, 2) / 3600;
    }
    return text[0] == '-' ? -value : value;
}

std::optional<std::pair<double, double>> location(std::string_view text) {
    // The search starts at 1 to pass over the latitude's own sign; the next sign begins the
    // longitude. "-3436-05827" splits into "-3436" and "-05827", giving -34.6 and -58.45.
    const auto split = text.find_first_of("+-", 1);
    if (split == std::string_view::npos) {
        return std::nullopt;
    }
    const auto latitude = coordinate(text.substr(0, split), 2);
    const auto longitude = coordinate(text.substr(split), 3);
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
        return std::nullopt;
    }
    return std::pair{*latitude, *longitude};
}

// "America/Argentina/Buenos_Aires" → "Buenos Aires".
std::string cityOf(const std::string& zone) {
    // In a name without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is
    // kept.
    std::string city = zone.substr(zone.rfind('/') + 1);
    std::ranges::replace(city, '_', ' ');
    return city;
}

// The Latin letters from U+00C0 to U+017F without their accents, in lower
// case; "*" marks the ones written with two letters.
constexpr std::string_view latinLetters =
    "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
    "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
constexpr char32_t firstLatinLetter = 0xC0;

std::string_view twoLetters(char32_t letter) {
    switch (letter) {
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    case 0x132:
    case 0x133:
        return "ij";
    default:
        return "oe";
    }
}

// The text as the search compares it: in lower case, without accents (the
// table writes its cities in plain letters: "Zürich" and "São Paulo" find
// "Zurich" and "Sao Paulo", also typed with combining accents), and "_" as a
// space.
std::string folded(std::string_view text) {
    std::string result;
    for (const char32_t c : codePoints(text)) {
        if (c < 0x80) {
            result += c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<int>(c)));
        } else if (c >= 0x300 && c <= 0x36F) {
            // Combining accents are dropped, so "u" followed by U+0308 folds to the same "u" as
            // the single letter "ü".
            continue;
        } else if (c >= firstLatinLetter && c - firstLatinLetter < latinLetters.size()) {
            // The string is indexed by distance from U+00C0, so its characters must stay in code
            // point order: "ü" is U+00FC, index 60, which holds "u".
            const char letter = latinLetters[c - firstLatinLetter];
            if (letter == '*') {
                result += twoLetters(c);
            } else {
                result += letter;
            }
        } else {
            // Characters beyond the table are kept as they are, without lowering their case.
            result += encodeUtf8(c);
        }
    }
    return result;
}

std::vector<Place> systemTable() {
    std::ifstream file(zoneFolder() / "zone1970.tab");
    if (!file) {
        return {};
    }
    std::stringstream content;
    content << file.rdbuf();
    return parse(content.str());
}

// Turns away UTC, which names no place, and names that would lead out of the zone folder when
// appended to it.
bool isZoneName(const std::string& name) {
    return !name.empty() && name != "UTC" && name != "Etc/UTC" &&
           name.find("..") == std::string::npos && name[0] != '/';
}

} // namespace

std::vector<Place> parse(std::string_view table) {
    std::vector<Place> places;
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream columns(line);
        std::string field;
        while (std::getline(columns, field, '\t')) {
            fields.push_back(field);
        }
        if (fields.size() < 3) {
            continue;
        }
        // The second column holds the coordinates and the third the zone name. A row whose
        // coordinates cannot be read is skipped, and the rest still count.
        if (const auto where = location(fields[1])) {
            places.push_back({fields[2], cityOf(fields[2]), where->first, where->second});
        }
    }
    return places;
}

std::filesystem::path zoneFolder() {
    const char* folder = std::getenv("TZDIR");
    return folder != nullptr && folder[0] == '/' ? std::filesystem::path(folder)
                                                 : std::filesystem::path("/usr/share/zoneinfo");
}

std::optional<Place> forZone(const std::string& zone) {
    for (Place& place : systemTable()) {
        if (place.zone == zone) {
            return std::move(place);
        }
    }
    return std::nullopt;
}

std::optional<std::string> systemZone() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && tz[0] != '\0') {
        // A zone name (":Europe/Berlin" or "Europe/Berlin"), not POSIX rules.
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        // A TZ that is set decides alone: if it names no zone file, the system files are not
        // consulted. POSIX rules such as "CET-1CEST" pass the name check but have no file, so the
        // result is absent.
        if (isZoneName(name) && std::filesystem::is_regular_file(zoneFolder() / name)) {
            return name;
        }
        return std::nullopt;
    }
    std::string name;
    // A missing file or a name such as "UTC" falls through to the link below.
    if (std::ifstream file("/etc/timezone"); file && std::getline(file, name) && isZoneName(name)) {
        return name;
    }
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error).string();
    if (const auto at = target.find("zoneinfo/"); !error && at != std::string::npos) {
        // Skips the 9 characters of "zoneinfo/": "/usr/share/zoneinfo/Europe/Berlin" gives
        // "Europe/Berlin".
        name = target.substr(at + 9);
        if (isZoneName(name)) {
            return name;
        }
    }
    return std::nullopt;
}

std::vector<Place> search(std::string_view text, std::size_t limit) {
    const std::string wanted = folded(text);
    std::vector<Place> found;
    // An empty text is contained in every name and would match the whole table.
    if (wanted.empty()) {
        return found;
    }
    for (Place& place : systemTable()) {
        if (found.size() >= limit) {
            break;
        }
        // Both sides are folded, so the zone name matches as well: "america" finds places whose
        // city does not contain it. Results keep the table's order and stop at the limit.
        if (folded(place.city).find(wanted) != std::string::npos ||
            folded(place.zone).find(wanted) != std::string::npos) {
            found.push_back(std::move(place));
        }
    }
    return found;
}

} // namespace glowmere::ZonePlaces
