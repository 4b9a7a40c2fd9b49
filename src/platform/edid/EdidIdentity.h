#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere::EdidIdentity {

// The 16-bit EDID manufacturer ID of three letters A to Z ("ACR" is 0x0472).
std::optional<std::uint16_t> manufacturerID(std::string_view letters);
// The three letters of a manufacturer ID; absent when a letter is out of range.
std::optional<std::string> manufacturerLetters(std::uint16_t id);

// The EDID UUID text in its standard layout: four hexadecimal digits of the
// manufacturer ID, four of the product code low byte first, then the serial
// number, the week and year of manufacture and the EDID's version and basic
// parameters (zero when unknown), e.g. "04728207-0000-0000-0000-000000000000".
std::string standardEdidUUID(std::uint16_t manufacturer, std::uint16_t product,
                             std::uint32_t serial = 0, std::uint16_t weekYear = 0,
                             std::uint64_t tail = 0);

} // namespace glowmere::EdidIdentity
