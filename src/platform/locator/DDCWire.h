#pragma once

#include <cstdint>
#include <span>

namespace glowmere::DDCWire {

// The DDC/CI slave's 7-bit chip address (0x6E/0x6F on the wire).
inline constexpr std::uint32_t chipAddress = 0x37;
// Data address of host-to-monitor writes: the host's source address.
inline constexpr std::uint32_t hostWriteOffset = 0x51;
// Replies are read from offset 0, meaning none.
inline constexpr std::uint32_t replyReadOffset = 0;
// The monitor's source address, the first byte of its replies.
inline constexpr std::uint8_t monitorSourceAddress = 0x6E;
// The XOR of a whole valid reply, checksum included.
inline constexpr std::uint8_t replyChecksumSeed = 0x50;
// 0x6E XOR 0x51: the destination and source addresses that start the host's checksum.
inline constexpr std::uint8_t hostChecksumSeed = 0x6E ^ 0x51;

inline std::uint8_t xorOf(std::span<const std::uint8_t> bytes, std::uint8_t seed) {
    std::uint8_t value = seed;
    for (const std::uint8_t byte : bytes) {
        value ^= byte;
    }
    return value;
}

// Checksum closing a host packet whose bytes (length byte and payload) precede it.
inline std::uint8_t hostChecksum(std::span<const std::uint8_t> preceding) {
    return xorOf(preceding, hostChecksumSeed);
}

// Checksum closing a monitor reply whose bytes (source address onward) precede it.
inline std::uint8_t replyChecksum(std::span<const std::uint8_t> preceding) {
    return xorOf(preceding, replyChecksumSeed);
}

} // namespace glowmere::DDCWire
