#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glowmere {

// What a monitor's MCCS capabilities string says about it: the VCP codes it
// supports in the monitor's order, the values listed for each code, its model
// name and the whole text as received.
struct MonitorCapabilities {
    using Codes = std::vector<std::uint8_t>;
    using Values = std::map<std::uint8_t, std::vector<std::uint16_t>>;

    std::string raw;
    std::optional<std::string> model;
    Codes codes;
    Values values;

    bool operator==(const MonitorCapabilities&) const = default;

    // The capabilities described by a capabilities string, or absent when it has
    // no "vcp" section or that section names no code. Never fails otherwise:
    // malformed parts of the text are skipped.
    static std::optional<MonitorCapabilities> parsing(std::string_view text);

    // The content of the first section `name(...)` of the text. The name is
    // matched without regard to letter case and only at a word start (not after
    // a letter or "_"); parentheses nest, and a section left open runs to the end
    // of the text. The content keeps the letter case of the text.
    static std::optional<std::string> section(std::string_view name, std::string_view text);

    // The codes of a "vcp" section's content, in order of first appearance and
    // without duplicates, and the non-empty value list of each code that has one.
    static std::pair<Codes, Values> parseVCP(std::string_view text);

    // The stored JSON form: an object with "raw", "model" (left out when there
    // is no model), "codes" and "values", the last an array alternating a code
    // and its value list. Absent when a text is not valid UTF-8.
    std::optional<std::string> encode() const;

    // The value of a stored JSON form; absent when the text is not JSON, a
    // required member is missing or any member has the wrong type or range.
    static std::optional<MonitorCapabilities> decode(std::string_view json);
};

} // namespace glowmere
