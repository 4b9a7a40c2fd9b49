/*
 * Builds DDC/CI packets to send and checks and unpacks the answers, keeping no state of its own.
 * Each reader tests the size before it indexes and gives back absent or false instead of a partial
 * result.
 */
#include "ddc/DDCReplies.h"

#include "platform/locator/DDCWire.h"

#include <cassert>

namespace glowmere::DDCReplies {

namespace {
constexpr std::uint8_t vcpReplyOpcode = 0x02;
// 0x80 OR the 8 bytes from the opcode to the current value's low byte.
constexpr std::uint8_t vcpReplyLengthByte = 0x88;
constexpr std::uint8_t capabilitiesReplyOpcode = 0xE3;
} // namespace

std::vector<std::uint8_t> packet(std::span<const std::uint8_t> payload) {
    assert(payload.size() <= 0x7F);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(payload.size() + 2);
    // A two-byte payload gives 0x82; the reserve above leaves room for this byte and the checksum.
    bytes.push_back(static_cast<std::uint8_t>(0x80 | payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    // Covers the length byte and the payload, so it has to come last.
    bytes.push_back(DDCWire::hostChecksum(bytes));
    return bytes;
}

std::optional<VCPReplyContent> vcpReply(std::span<const std::uint8_t> reply, std::uint8_t code) {
    if (reply.size() != vcpReplyLength) {
        return std::nullopt;
    }
    // With the checksum byte included, the XOR of an intact reply comes out as the seed.
    if (reply[0] != DDCWire::monitorSourceAddress || reply[1] != vcpReplyLengthByte ||
        reply[2] != vcpReplyOpcode || DDCWire::xorOf(reply, 0) != DDCWire::replyChecksumSeed ||
        reply[4] != code) {
        return std::nullopt;
    }
    // Both numbers are sent high byte first: 0x01, 0x2C is 300. The result code is passed on
    // without being judged here.
    return VCPReplyContent{
        reply[3],
        static_cast<std::uint16_t>(reply[6] * 256 + reply[7]),
        static_cast<std::uint16_t>(reply[8] * 256 + reply[9]),
    };
}

bool isNullMessage(std::span<const std::uint8_t> reply) {
    return reply.size() >= 3 && reply[0] == DDCWire::monitorSourceAddress && reply[1] == 0x80 &&
           reply[2] == DDCWire::replyChecksum(reply.first(2));
}

std::optional<std::vector<std::uint8_t>> capabilitiesFragment(std::span<const std::uint8_t> reply,
                                                              std::uint16_t offset) {
    if (reply.size() != capabilitiesReplyLength) {
        return std::nullopt;
    }
    if (reply[2] != capabilitiesReplyOpcode) {
        return std::nullopt;
    }
    const std::size_t length = reply[1] & 0x7F;
    // The length counts the opcode and two offset bytes, so 3 means an empty fragment. At most 35
    // fits, which puts the checksum at index 37, the last byte.
    if (length < 3 || length + 2 >= capabilitiesReplyLength) {
        return std::nullopt;
    }
    if (DDCWire::replyChecksum(reply.first(length + 2)) != reply[length + 2]) {
        return std::nullopt;
    }
    if (reply[3] != (offset >> 8) || reply[4] != (offset & 0xFF)) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(reply.begin() + 5,
                                     reply.begin() + static_cast<std::ptrdiff_t>(length + 2));
}

} // namespace glowmere::DDCReplies
