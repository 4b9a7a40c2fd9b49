#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace glowmere {

// What a monitor's answer to a VCP feature get says, once it is valid.
struct VCPReplyContent {
    std::uint8_t resultCode;
    std::uint16_t maximum;
    std::uint16_t current;
};

namespace DDCReplies {

inline constexpr std::size_t vcpReplyLength = 11;
inline constexpr std::size_t capabilitiesReplyLength = 38;

// The host packet for a payload: length byte, payload, checksum. The payload
// holds at most 127 bytes (the length byte keeps seven bits).
std::vector<std::uint8_t> packet(std::span<const std::uint8_t> payload);

// The content of an 11-byte VCP feature reply for the code, or absent when the
// reply is invalid (wrong source address, length byte, opcode, checksum or
// code).
std::optional<VCPReplyContent> vcpReply(std::span<const std::uint8_t> reply, std::uint8_t code);

// Whether the reply is the null message (source address, length 0,
// checksum) with which a monitor says it has nothing to send, followed by
// any filler.
bool isNullMessage(std::span<const std::uint8_t> reply);

// The fragment data of a 38-byte capabilities reply for the offset, or absent
// when the reply is invalid.
std::optional<std::vector<std::uint8_t>> capabilitiesFragment(std::span<const std::uint8_t> reply,
                                                              std::uint16_t offset);

} // namespace DDCReplies
} // namespace glowmere
