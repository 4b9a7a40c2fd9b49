#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace glowmere {

// What the program reads from a monitor's EDID base block.
struct EdidInfo {
    std::uint16_t manufacturerID = 0; // big-endian 5-bit letters, "ACR" is 0x0472
    std::uint16_t productCode = 0;    // little-endian in the block
    std::uint32_t serialNumber = 0;   // little-endian in the block; 0 when none
    std::uint8_t week = 0;
    std::uint8_t year = 0; // years since 1990
    std::optional<std::string> productName; // display descriptor 0xFC
    std::optional<std::string> serialText;  // display descriptor 0xFF

    bool operator==(const EdidInfo&) const = default;
};

namespace Edid {

// The first 128 bytes of the EDID, parsed; absent when the block is shorter,
// its header or its checksum is wrong. Never reads past the span.
std::optional<EdidInfo> parse(std::span<const std::uint8_t> bytes);

// The EDID UUID text in the standard layout (see EdidIdentity).
std::string uuid(const EdidInfo& info, std::span<const std::uint8_t> bytes);

} // namespace Edid
} // namespace glowmere
