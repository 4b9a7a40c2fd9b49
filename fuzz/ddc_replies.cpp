// Validation of the monitor's VCP and capabilities replies, and the host
// packet framing, on any bytes. The trailing input bytes choose the VCP code,
// the fragment offset and whether to give the reply a correct checksum, so
// the accepting paths are reached too.
#include "FuzzSupport.h"
#include "ddc/DDCReplies.h"
#include "platform/locator/DDCWire.h"

#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>

using namespace glowmere;

namespace {

// Random bytes rarely end in a matching checksum, so this function writes one where the size tells
// its place: the last byte of a VCP reply, or the byte after the announced length in a
// capabilities reply. Other sizes stay as they are. The test gives the same bytes to both
// validators and checks the fields only of what they accept, then frames the bytes as a host
// packet whatever the validators said.
void closeWithChecksum(std::vector<std::uint8_t>& reply) {
    if (reply.size() == DDCReplies::vcpReplyLength) {
        reply.back() = DDCWire::replyChecksum(std::span(reply).first(reply.size() - 1));
    } else if (reply.size() == DDCReplies::capabilitiesReplyLength) {
        const std::size_t length = reply[1] & 0x7F;
        // In a 38-byte reply the largest length that fits is 35, with the checksum at index 37.
        if (length + 2 < reply.size()) {
            reply[length + 2] = DDCWire::replyChecksum(std::span(reply).first(length + 2));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto code = input.ConsumeIntegral<std::uint8_t>();
    const auto offset = input.ConsumeIntegral<std::uint16_t>();
    const bool withChecksum = input.ConsumeBool();
    // Taken last, because it empties the provider.
    std::vector<std::uint8_t> reply = input.ConsumeRemainingBytes<std::uint8_t>();
    if (withChecksum) {
        closeWithChecksum(reply);
    }

    if (const auto content = DDCReplies::vcpReply(reply, code)) {
        fuzz::check(reply.size() == DDCReplies::vcpReplyLength, "a VCP reply has 11 bytes");
        fuzz::check(reply[2] == 0x02 && reply[4] == code, "a VCP reply answers the code");
        // The checksum is part of this XOR and cancels the other bytes, so only the seed remains.
        fuzz::check(DDCWire::xorOf(reply, 0) == DDCWire::replyChecksumSeed,
                    "a VCP reply's checksum holds");
        // Both values are high byte first: 0x00 and 0x64 in bytes 6 and 7 give a maximum of 100.
        fuzz::check(content->resultCode == reply[3] &&
                        content->maximum == (reply[6] << 8 | reply[7]) &&
                        content->current == (reply[8] << 8 | reply[9]),
                    "the content is the reply's fields");
    }

    if (const auto fragment = DDCReplies::capabilitiesFragment(reply, offset)) {
        fuzz::check(reply.size() == DDCReplies::capabilitiesReplyLength,
                    "a capabilities reply has 38 bytes");
        fuzz::check(reply[2] == 0xE3 && (reply[3] << 8 | reply[4]) == offset,
                    "a capabilities reply answers the offset");
        // The length also counts 0xE3 and the two offset bytes, so 0x83 means an empty fragment
        // and 0xA3 a full one of 32 bytes.
        fuzz::check(fragment->size() + 3 == (reply[1] & 0x7FU) && fragment->size() <= 32,
                    "the fragment is what the length byte says");
        fuzz::check(std::equal(fragment->begin(), fragment->end(), reply.begin() + 5),
                    "the fragment is the reply's data");
    }

    // A packet's length byte has seven bits for the count, so the payload is cut to 127 bytes. An
    // empty reply gives an empty payload, whose packet starts with 0x80.
    const std::span<const std::uint8_t> payload =
        std::span(reply).first(std::min<std::size_t>(reply.size(), 0x7F));
    const std::vector<std::uint8_t> packet = DDCReplies::packet(payload);
    fuzz::check(packet.size() == payload.size() + 2 && packet[0] == (0x80 | payload.size()),
                "a packet is length, payload and checksum");
    fuzz::check(std::equal(payload.begin(), payload.end(), packet.begin() + 1),
                "a packet carries the payload");
    fuzz::check(DDCWire::xorOf(packet, DDCWire::hostChecksumSeed) == 0,
                "a packet's checksum holds");
    return 0;
}
