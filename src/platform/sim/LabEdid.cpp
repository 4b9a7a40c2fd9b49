/*
 * Builds a 128-byte block that holds a monitor's identity and a valid checksum; bytes not set here
 * stay zero.
 */
#include "platform/sim/LabEdid.h"

#include <iterator>

namespace glowmere::sim {

std::vector<std::uint8_t> identityEdid(const MonitorSpec& monitor) {
    std::vector<std::uint8_t> block(128, 0);
    const std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(header), std::end(header), block.begin());
    // The vendor goes high byte first, product and serial low byte first: product 0xA050 is stored
    // as 50 A0.
    block[8] = static_cast<std::uint8_t>(monitor.vendor >> 8);
    block[9] = static_cast<std::uint8_t>(monitor.vendor & 0xFF);
    block[10] = static_cast<std::uint8_t>(monitor.product & 0xFF);
    block[11] = static_cast<std::uint8_t>(monitor.product >> 8);
    for (int i = 0; i < 4; ++i) {
        block[12 + i] = static_cast<std::uint8_t>(monitor.serial >> (8 * i));
    }
    // EDID version 1, revision 4.
    block[18] = 1;
    block[19] = 4;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < block.size(); ++i) {
        sum += block[i];
    }
    // Brings the sum of all 128 bytes to a multiple of 256: a sum of 300 gives 212. The outer
    // remainder turns 256 into 0.
    block[127] = static_cast<std::uint8_t>((256 - sum % 256) % 256);
    return block;
}

} // namespace glowmere::sim
