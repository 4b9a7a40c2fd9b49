// EDID decoding: the fields the program reads from a monitor's EDID base
// block, and the identity (vendor, model, serial, the registry's EDID UUID
// text) derived from them. Pure functions over bytes, with no host access;
// backends that read EDID blocks from their host decode them here.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glowmere {

// What the program reads from a monitor's EDID base block.
struct EdidInfo {
    std::uint16_t manufacturerID = 0; // big-endian 5-bit letters, "ACR" is 0x0472
    std::uint16_t productCode = 0;    // little-endian in the block
    std::uint32_t serialNumber = 0;   // little-endian in the block; 0 when none
    std::uint8_t week = 0;
    std::uint8_t year = 0;                  // years since 1990
    std::optional<std::string> productName; // display descriptor 0xFC
    std::optional<std::string> serialText;  // display descriptor 0xFF
    // Bytes 0x12 to 0x17: version, revision, video input definition, largest
    // image width and height in cm, gamma.
    std::array<std::uint8_t, 6> basics{};

    bool operator==(const EdidInfo&) const = default;
};

// What is wrong with an EDID base block. A block whose only fault is its
// checksum is still used (some monitors, KVM switches and adapters send
// such blocks); the other problems refuse it.
enum class EdidProblem {
    missing,   // no bytes at all
    truncated, // fewer than 128 bytes
    header,    // does not start with 00 FF FF FF FF FF FF 00
    checksum,  // the 128 bytes do not add up to 0 modulo 256
};

namespace Edid {

inline constexpr std::size_t blockSize = 128;

// What is wrong with the block; absent for a sound one.
std::optional<EdidProblem> problem(std::span<const std::uint8_t> bytes);
// Whether the problem keeps the block from being used: all but `checksum`.
bool refuses(EdidProblem problem);
// "no EDID", "EDID shorter than 128 bytes", "EDID header missing",
// "EDID checksum mismatch".
std::string_view describe(EdidProblem problem);

// The first 128 bytes of the EDID, parsed; absent whenever `problem` gives
// one that `refuses` it. Never reads past the span; bytes after the base
// block are ignored.
std::optional<EdidInfo> parse(std::span<const std::uint8_t> bytes);

// The EDID UUID text in the standard layout (EdidIdentity::standardEdidUUID):
// the base block's bytes 0x08 to 0x17 in block order, as hexadecimal in groups
// of 4, 2, 2, 2 and 6 bytes:
//
//   MMMMPPPP-SSSS-SSSS-WWYY-VVRRIIHHVVGG
//   MMMM  manufacturer ID (bytes 8, 9)
//   PPPP  product code, low byte first (bytes 10, 11)
//   SSSS-SSSS  serial number field as stored, low byte first (bytes 12 to 15)
//   WWYY  week and year of manufacture (bytes 16, 17)
//   then version, revision, video input, width cm, height cm, gamma (bytes 18 to 23)
//
// e.g. "10ACA641-4230-3531-0C1F-0104B53C2278".
std::string uuid(const EdidInfo& info);

// The serial number the program identifies the monitor by: the EDID serial
// number, or, when that is 0, the serial text descriptor read as a decimal
// number when it is all digits and fits in 32 bits; 0 otherwise.
std::uint32_t effectiveSerial(const EdidInfo& info);

} // namespace Edid
} // namespace glowmere
