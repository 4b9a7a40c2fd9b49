/*
 * Drives a simulated monitor through hand-made DDC/CI packets and compares its raw reply bytes
 * with expected ones. The fixture's request() goes through the normal exchange: it frames a
 * payload, writes it to address 0x37, then reads back the reply that this write caused. Tests that
 * need a damaged packet, another address or a stale handle call write and read themselves. State
 * builds up in the monitor between calls, so counters and applied values depend on the order of
 * packets within a test.
 */
#include "platform/locator/DDCWire.h"
#include "platform/sim/SimMonitor.h"

#include <array>
#include <gmock/gmock.h>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

// Host packets written by hand, so the monitor is checked against the wire
// format rather than against the channel's own packet builder.
std::vector<std::uint8_t> hostPacket(std::vector<std::uint8_t> payload) {
    // The low bits of the first byte hold the payload length. The checksum starts from 0x6E and
    // 0x51, which are not in the packet itself. For {0x01, 0x10} the length byte is 0x82 and the
    // checksum is 0x3F ^ 0x82 ^ 0x01 ^ 0x10 = 0xAC.
    std::vector<std::uint8_t> packet{static_cast<std::uint8_t>(0x80 | payload.size())};
    packet.insert(packet.end(), payload.begin(), payload.end());
    std::uint8_t checksum = 0x6E ^ 0x51;
    for (const std::uint8_t byte : packet) {
        checksum ^= byte;
    }
    packet.push_back(checksum);
    return packet;
}

class SimMonitorTest : public ::testing::Test {
protected:
    SimMonitorTest() : monitor(spec(), clock) {}

    static sim::MonitorSpec spec() {
        sim::MonitorSpec spec;
        spec.vendor = 1;
        spec.product = 2;
        spec.capabilities = "(prot(monitor)type(lcd)model(TEST)cmds(01 02 03)vcp(10 12))";
        // The current value and the maximum differ in every byte, so a reply that swaps the two or
        // their byte order fails.
        spec.vcp[0x10] = {true, 0x1234, 0xFFFF, 0};
        spec.vcp[0x12] = {false, 0, 0, 0};
        return spec;
    }

    std::vector<std::uint8_t> request(std::vector<std::uint8_t> payload, std::size_t replyLength) {
        const auto packet = hostPacket(std::move(payload));
        // The write has to come first, since the read fetches the answer to it. A failed
        // expectation does not stop the helper, so the caller still gets a buffer of replyLength
        // bytes.
        EXPECT_EQ(monitor.write(0x37, 0x51, packet, false), 0U);
        std::vector<std::uint8_t> reply(replyLength);
        EXPECT_EQ(monitor.read(0x37, 0, reply, false), 0U);
        return reply;
    }

    // Declared before the monitor, which is constructed from it, so the clock exists first and is
    // destroyed last.
    VirtualClock clock;
    sim::SimMonitor monitor;
};

TEST_F(SimMonitorTest, AnswersVCPGetWithAChecksummedReply) {
    const auto reply = request({0x01, 0x10}, 11);
    // Length byte 0x88 stands for eight payload bytes, with the maximum ahead of the current
    // value. The reply checksum starts from 0x50, and the zero bytes are left out of the XOR
    // because they change nothing.
    EXPECT_THAT(reply, ElementsAre(0x6E, 0x88, 0x02, 0x00, 0x10, 0x00, 0xFF, 0xFF, 0x12, 0x34,
                                   0x50 ^ 0x6E ^ 0x88 ^ 0x02 ^ 0x10 ^ 0xFF ^ 0xFF ^ 0x12 ^ 0x34));

    const auto unsupported = request({0x01, 0x12}, 11);
    EXPECT_EQ(unsupported[3], 0x01);
    EXPECT_EQ(unsupported[4], 0x12);

    // A code the monitor does not know gets the null message.
    EXPECT_THAT(request({0x01, 0x62}, 5), ElementsAre(0x6E, 0x80, 0xBE, 0x00, 0x00));
}

TEST_F(SimMonitorTest, AppliesSetsAndIgnoresPacketsWithBadChecksums) {
    auto packet = hostPacket({0x03, 0x10, 0x00, 0x2A});
    // One flipped bit spoils the checksum. The write still returns 0, so the rejection shows in
    // the counter and the unchanged value, not in the status.
    packet.back() ^= 1;
    EXPECT_EQ(monitor.write(0x37, 0x51, packet, false), 0U);
    EXPECT_EQ(monitor.feature(0x10)->current, 0x1234);
    EXPECT_EQ(monitor.rejectedPackets(), 1);

    EXPECT_EQ(monitor.write(0x37, 0x51, hostPacket({0x03, 0x10, 0x00, 0x2A}), false), 0U);
    EXPECT_EQ(monitor.feature(0x10)->current, 0x2A);
    // An unsupported code takes no value.
    monitor.write(0x37, 0x51, hostPacket({0x03, 0x12, 0x00, 0x01}), false);
    EXPECT_THAT(monitor.appliedWrites(),
                ElementsAre(std::pair<std::uint8_t, std::uint16_t>{0x10, 0x2A}));
}

TEST_F(SimMonitorTest, SendsCapabilitiesInFragmentsOfAtMost32Bytes) {
    const std::string text = spec().capabilities.value();
    const auto first = request({0xF3, 0x00, 0x00}, 38);
    // 35 is the opcode, two offset bytes and 32 characters of text. With the address byte, the
    // length byte and the checksum that makes the 38 bytes read.
    EXPECT_EQ(first[1], 0x80 | 35);
    EXPECT_EQ(first[2], 0xE3);
    EXPECT_EQ(std::string(first.begin() + 5, first.begin() + 37), text.substr(0, 32));
    EXPECT_EQ(first[37], DDCWire::replyChecksum(std::span(first).first(37)));

    // Offset 0x0020 is 32, where the first fragment ended. The text has 59 characters, so 27
    // remain and the length byte is 0x80 | 30.
    const auto tail = request({0xF3, 0x00, 0x20}, 38);
    const std::size_t rest = text.size() - 32;
    EXPECT_EQ(tail[1], 0x80 | (3 + rest));
    EXPECT_EQ(tail[4], 0x20);
    EXPECT_EQ(std::string(tail.begin() + 5, tail.begin() + 5 + static_cast<long>(rest)),
              text.substr(32));

    // Offset 0x0100 is 256, past the end of the text. The fragment then carries the opcode and
    // offset but no text, which tells the host to stop.
    const auto end = request({0xF3, 0x01, 0x00}, 38);
    EXPECT_EQ(end[1], 0x83);
}

TEST_F(SimMonitorTest, OtherChipsAndStaleHandlesDoNotAnswer) {
    std::array<std::uint8_t, 11> buffer{};
    EXPECT_EQ(monitor.write(0x50, 0x51, hostPacket({0x01, 0x10}), false),
              sim::SimMonitor::noDevice);
    EXPECT_EQ(monitor.read(0x37, 0, buffer, true), sim::SimMonitor::notResponding);
    // Both failed transfers are still recorded as traffic.
    EXPECT_EQ(monitor.traffic().size(), 2U);
}

TEST(SimMonitorFaults, TheSameSeedGivesTheSameFaults) {
    const auto run = [](std::uint64_t seed) {
        // Each run has its own clock, spec and monitor, so the seed is the one thing that differs
        // between runs.
        VirtualClock clock;
        sim::MonitorSpec spec;
        spec.vcp[0x10] = {true, 1, 2, 0};
        spec.faults = {seed, 0.2, 0.2, 0.2, 0.2, 0.1, 0, {}, {}};
        sim::SimMonitor monitor(spec, clock);
        std::vector<std::vector<std::uint8_t>> replies;
        for (int i = 0; i < 50; ++i) {
            monitor.write(0x37, 0x51, hostPacket({0x01, 0x10}), false);
            std::vector<std::uint8_t> reply(11);
            const auto status = monitor.read(0x37, 0, reply, false);
            // The outcome of the read is kept as an extra byte, so a failed read differs from a
            // successful one even if the buffers match.
            reply.push_back(status == 0 ? 0 : 1);
            replies.push_back(reply);
        }
        return replies;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

} // namespace
} // namespace glowmere
