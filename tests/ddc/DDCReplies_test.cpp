/*
 * Feeds hand-written DDC/CI byte sequences to the reply parsers and checks the bytes of one
 * outgoing packet. Two builders produce replies whose checksum matches their content, so the tests
 * can start from a well-formed reply and spoil chosen bytes. Rejection shows as an empty optional,
 * while an accepted reply yields decoded numbers or the fragment's data.
 */
#include "ddc/DDCReplies.h"
#include "platform/locator/DDCWire.h"

#include <gtest/gtest.h>
#include <vector>

namespace glowmere {
namespace {

std::vector<std::uint8_t> withChecksum(std::vector<std::uint8_t> bytes) {
    // The checksum is computed over the bytes so far and then appended, so it must be the last
    // step before any padding.
    bytes.push_back(DDCWire::replyChecksum(bytes));
    return bytes;
}

TEST(DDCReplies, VCPReplyIsValidatedBySourceLengthOpcodeChecksumAndCode) {
    // The second byte is 0x80 plus the 8 bytes between it and the checksum. The value pairs are
    // big-endian: 0x00 0x64 is a maximum of 100, 0x00 0x32 a current value of 50.
    const auto good = withChecksum({0x6E, 0x88, 0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32});
    const auto content = DDCReplies::vcpReply(good, 0x10);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->resultCode, 0);
    EXPECT_EQ(content->maximum, 100);
    EXPECT_EQ(content->current, 50);

    auto badChecksum = good;
    badChecksum[10] ^= 1;
    auto badOpcode = withChecksum({0x6E, 0x88, 0x03, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32});
    EXPECT_FALSE(DDCReplies::vcpReply(good, 0x12));
    EXPECT_FALSE(DDCReplies::vcpReply(badChecksum, 0x10));
    EXPECT_FALSE(DDCReplies::vcpReply(badOpcode, 0x10));
    // The first ten bytes are the whole reply except its checksum.
    EXPECT_FALSE(DDCReplies::vcpReply(std::span(good).first(10), 0x10));
    // Corrupted framing with a checksum that still adds up.
    EXPECT_FALSE(
        DDCReplies::vcpReply(withChecksum({0x6E, 0x00, 0x02, 0x01, 0x10, 0, 0, 0, 0, 0}), 0x10));
    EXPECT_FALSE(DDCReplies::vcpReply(
        withChecksum({0x6E, 0x87, 0x02, 0x00, 0x10, 0, 0, 0x64, 0, 0x32}), 0x10));
    EXPECT_FALSE(DDCReplies::vcpReply(
        withChecksum({0x6F, 0x88, 0x02, 0x00, 0x10, 0, 0, 0x64, 0, 0x32}), 0x10));
    // A non-zero result code is still a valid reply, so it reaches the caller instead of being
    // rejected here.
    EXPECT_TRUE(
        DDCReplies::vcpReply(withChecksum({0x6E, 0x88, 0x02, 0x01, 0x10, 0, 0, 0, 0, 0}), 0x10));
}

std::vector<std::uint8_t> capabilitiesReply(std::uint8_t length, std::uint16_t offset,
                                            std::size_t data) {
    // The length counts the opcode, two offset bytes and the data, so 32 data bytes need 35. It is
    // passed separately so that a test can make it disagree with the data.
    std::vector<std::uint8_t> reply{0x6E, static_cast<std::uint8_t>(0x80 | length), 0xE3,
                                    static_cast<std::uint8_t>(offset >> 8),
                                    static_cast<std::uint8_t>(offset & 0xFF)};
    for (std::size_t i = 0; i < data; ++i) {
        reply.push_back(static_cast<std::uint8_t>('a' + i % 26));
    }
    reply = withChecksum(reply);
    // Padding comes after the checksum, which therefore directly follows the data, as in a short
    // reply read into a 38-byte buffer.
    reply.resize(38, 0);
    return reply;
}

TEST(DDCReplies, CapabilitiesFragmentChecksLengthChecksumAndOffset) {
    EXPECT_EQ(DDCReplies::capabilitiesFragment(capabilitiesReply(35, 64, 32), 64)->size(), 32U);
    EXPECT_EQ(DDCReplies::capabilitiesFragment(capabilitiesReply(3, 0, 0), 0)->size(), 0U);
    EXPECT_FALSE(DDCReplies::capabilitiesFragment(capabilitiesReply(35, 64, 32), 96));
    EXPECT_FALSE(DDCReplies::capabilitiesFragment(capabilitiesReply(2, 0, 0), 0));

    // A length of 36 would put the checksum past the 38 bytes read.
    std::vector<std::uint8_t> tooLong = capabilitiesReply(35, 0, 32);
    tooLong[1] = 0x80 | 36;
    EXPECT_FALSE(DDCReplies::capabilitiesFragment(tooLong, 0));
    // The low seven bits now claim 127 bytes, far beyond the buffer.
    tooLong[1] = 0xFF;
    EXPECT_FALSE(DDCReplies::capabilitiesFragment(tooLong, 0));

    std::vector<std::uint8_t> badChecksum = capabilitiesReply(10, 0, 7);
    // Five header bytes and seven data bytes put the checksum at index 12.
    badChecksum[12] ^= 0x40;
    EXPECT_FALSE(DDCReplies::capabilitiesFragment(badChecksum, 0));

    std::vector<std::uint8_t> badOpcode = capabilitiesReply(10, 0, 7);
    badOpcode[2] = 0xE2;
    EXPECT_FALSE(DDCReplies::capabilitiesFragment(badOpcode, 0));
}

TEST(DDCReplies, PacketsCarryTheLengthAndTheHostChecksum) {
    const std::uint8_t payload[] = {0x01, 0x10};
    // The checksum also covers the two bus addresses, which are not in the output: 0x6E ^ 0x51 ^
    // 0x82 ^ 0x01 ^ 0x10 = 0xAC.
    EXPECT_EQ(DDCReplies::packet(payload), (std::vector<std::uint8_t>{0x82, 0x01, 0x10, 0xAC}));
}

} // namespace
} // namespace glowmere
