/*
 * Records simulated monitors through the DRM backend and checks what the recording holds. The
 * first test probes three monitors, records them, turns the recording into lab file text, parses
 * that back and probes the replayed lab; both probe texts must be equal. The second gives a
 * monitor one faulty reply and checks that no reply delay is recorded for it. Both attach monitors
 * and add connectors before install(), and take recordings from the fixture's services and clock.
 */
#include "DrmBackendFixture.h"
#include "EdidSamples.h"
#include "app/LabRecorder.h"
#include "app/Probe.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "platform/sim/SimMonitor.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <numeric>
#include <sstream>

namespace glowmere {
namespace {

using namespace testing::edid;

class RecordLabTest : public testing::DrmBackendTest {
protected:
    // Returns the probe's output as text, so that a run on the fixture's platform and one on the
    // replayed lab can be compared as strings.
    std::string probe(const PlatformServices& platform) {
        std::ostringstream out;
        Probe::run(out, platform, clock);
        return out.str();
    }
};

sim::MonitorSpec dellMonitor() {
    sim::MonitorSpec monitor;
    monitor.capabilities = "(prot(monitor)type(LCD)model(U2720Q)vcp(10 12 14(05 08) 60(0F 11) "
                           "62 D6(01 04) DF)mccs_ver(2.1))";
    monitor.vcp[0x10] = {true, 50, 100, 0};
    monitor.vcp[0x12] = {true, 75, 100, 0};
    monitor.vcp[0x14] = {true, 5, 11, 0};
    monitor.vcp[0x60] = {true, 0x0F, 0x1B, 0};
    monitor.vcp[0xD6] = {true, 1, 5, 0};
    // Unlike 0x62, this code has an entry. It therefore counts among the six codes expected in the
    // recording, although its first field is false.
    monitor.vcp[0xDF] = {false, 0, 0, 0};
    // 0x62 does not answer at all, and the monitor takes its time.
    monitor.faults.replyDelay = std::chrono::milliseconds(80);
    return monitor;
}

// The model whose readings of VCP 0x60 differ from its input values.
sim::MonitorSpec acerMonitor() {
    sim::MonitorSpec monitor;
    monitor.capabilities = "(prot(monitor)model(XV272U)vcp(10 60(01 03 04 0F 11 12)))";
    monitor.vcp[0x10] = {true, 80, 100, 0};
    monitor.vcp[0x60] = {true, 0x11, 3, 0};
    monitor.inputReadback = {{0x11, 1}, {0x0F, 3}, {0x12, 4}};
    return monitor;
}

TEST_F(RecordLabTest, ARecordingOfRealMonitorsReplaysToTheSameProbeReportWithoutAWrite) {
    sim::SimMonitor u2720q(dellMonitor(), clock);
    sim::SimMonitor acer(acerMonitor(), clock);
    sim::MonitorSpec darkSpec;
    darkSpec.ddc = false;
    sim::SimMonitor dark(darkSpec, clock);
    bus->attach(7, u2720q);
    bus->attach(4, acer);
    bus->attach(8, dark);
    // EDID bytes 8 and 9 pack the vendor as three 5-bit letters: 0x0472 is 00001 00011 10010, or
    // 1, 3, 18, which reads ACR. The recorded file is searched for that name below.
    const auto acerEdid = patched(dell, 0x08, {0x04, 0x72, 0x82, 0x07});
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    sysfs.add({"card0-DP-2", lg, "connected", std::nullopt, {"i2c-8"}});
    sysfs.add({"card0-HDMI-A-1", acerEdid, "connected", "../../../i2c-4", {}});
    install();

    const std::string real = probe(services);
    const std::vector<sim::MonitorSpec> recorded = LabRecorder::record(services, clock);
    const std::string file = sim::LabFile::recording(recorded);

    ASSERT_EQ(recorded.size(), 3U);
    // Measured to the millisecond, not the 100 ms wait it needed.
    EXPECT_EQ(recorded[0].faults.replyDelay, std::chrono::milliseconds(80));
    EXPECT_EQ(recorded[0].vcp.size(), 6U);
    EXPECT_FALSE(recorded[0].vcp.contains(0x62));
    // The recording follows the connectors DP-1, DP-2, HDMI-A-1, not the bus numbers 7, 8, 4, so
    // index 1 is the dark monitor and index 2 the Acer.
    EXPECT_FALSE(recorded[1].ddc);
    EXPECT_EQ(recorded[2].vcp.at(0x60).current, 0x11);
    // The monitor was given three pairs, but gets show just the one for the input in use: 0x11,
    // which reads back as 1. Learning the others would take a switch of input, which is a write.
    EXPECT_EQ(recorded[2].inputReadback, (std::map<std::uint16_t, std::uint16_t>{{0x11, 1}}));
    EXPECT_THAT(file, ::testing::HasSubstr(R"("vendor": "ACR")"));
    // Gets only: no monitor took a single VCP set.
    EXPECT_TRUE(u2720q.appliedWrites().empty());
    EXPECT_TRUE(acer.appliedWrites().empty());
    EXPECT_TRUE(dark.appliedWrites().empty());

    auto replayed = sim::LabFile::parse(file);
    // The streamed text is evaluated on failure alone, so asking the variant for its error string
    // does not throw when parsing succeeded.
    ASSERT_TRUE(std::holds_alternative<sim::LabSpec>(replayed)) << std::get<std::string>(replayed);
    const auto lab = sim::Lab::create(std::move(std::get<sim::LabSpec>(replayed)), clock);
    lab->install();

    EXPECT_EQ(probe(lab->services()), real);
    EXPECT_THAT(real, ::testing::HasSubstr("Current input: raw 1 → HDMI 1"));
    EXPECT_THAT(real, ::testing::HasSubstr("VCP 0x62: failed"));
}

TEST_F(RecordLabTest, AMonitorThatOnceSentABadChecksumIsNotRecordedAsSlow) {
    // Few answers, so that no shorter wait would be tried within the recording.
    sim::MonitorSpec spec;
    spec.capabilities = "(prot(monitor)vcp(10))";
    spec.vcp[0x10] = {true, 50, 100, 0};
    sim::SimMonitor monitor(spec, clock);
    // Its first reply comes in time, with a wrong checksum; the rest are sound.
    monitor.setFaults({.badChecksum = 1});
    auto reads = std::make_shared<int>(0);
    // The hook acts before the reply is made: read 1 leaves the fault in place, read 2 clears it.
    // The counter is shared, so copies of the hook count together.
    monitor.setTransferHook([&monitor, reads](sim::Transfer::Direction direction) {
        if (direction == sim::Transfer::Direction::read && ++*reads == 2) {
            monitor.setFaults({});
        }
    });
    bus->attach(7, monitor);
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    install();

    const std::vector<sim::MonitorSpec> recorded = LabRecorder::record(services, clock);

    ASSERT_EQ(recorded.size(), 1U);
    const auto traffic = monitor.traffic();
    const auto firstRead = std::find_if(traffic.begin(), traffic.end(), [](const auto& transfer) {
        return transfer.direction == sim::Transfer::Direction::read;
    });
    ASSERT_NE(firstRead, traffic.end());
    // The bytes of a sound DDC/CI reply, checksum included, XOR to 0x50. Another result proves
    // that the fault did occur, without which the zero delay below would show nothing.
    EXPECT_NE(
        std::accumulate(firstRead->bytes.begin(), firstRead->bytes.end(), 0, std::bit_xor<>()),
        0x50);
    EXPECT_EQ(recorded[0].vcp.at(0x10).current, 50);
    EXPECT_EQ(recorded[0].faults.replyDelay, Duration::zero());
    EXPECT_THAT(sim::LabFile::recording(recorded),
                ::testing::Not(::testing::HasSubstr("replyDelay")));
}

} // namespace
} // namespace glowmere
