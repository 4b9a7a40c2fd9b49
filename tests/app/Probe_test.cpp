/*
 * Runs Probe::run against simulated monitors and compares the text it writes, in places also the
 * log lines it leaves. Each test shapes a monitor, hands it to the lab fixture and then calls
 * probe(), which collects the report in a string. The first group covers the block for a display:
 * placeholders, failed and unsupported codes, escaped texts and a broken capabilities read. The
 * second group covers the input lines that end the block of a monitor with an input profile, where
 * a raw reading is turned into an input's name.
 */
#include "app/Probe.h"
#include "platform/sim/LabFile.h"
#include "support/LabFixture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace glowmere {
namespace {

using testing::basicMonitor;

class ProbeTest : public testing::LabTest {
protected:
    std::string probe() {
        std::ostringstream out;
        Probe::run(out, lab->services(), clock);
        return out.str();
    }
};

// A file that cannot be opened gives an empty string, so a missing golden file shows up as a
// failed comparison with the report.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// The whole report is compared, so a change of wording, order or spacing in the probe needs the
// golden file changed with it.
TEST_F(ProbeTest, ReportsTheDefaultLab) {
    useLab(sim::LabFile::defaultLab());
    EXPECT_EQ(probe(), readFile(GLOWMERE_TEST_DATA "/golden/probe-default-lab.txt"));
}

TEST_F(ProbeTest, WithoutExternalServicesTheReportIsOneLine) {
    sim::LabSpec spec;
    spec.builtIn = sim::BuiltInSpec{};
    useLab(spec);
    // An exact comparison: with only a built-in display, nothing may follow the count.
    EXPECT_EQ(probe(), "External AV services: 0\n");
}

TEST_F(ProbeTest, AnEntryWithoutAttributesIsReportedWithPlaceholders) {
    sim::MonitorSpec anonymous = basicMonitor();
    anonymous.name.reset();
    anonymous.edidUUID = std::optional<std::string>{};
    anonymous.serial = 0;
    useMonitors({anonymous});
    PropertyDictionary location;
    location.emplace("Location", PropertyValue{std::string("External")});
    // The registry entry carries a location and nothing that names the display, so the header
    // falls back to question marks; the serial is still printed as the number 0.
    lab->setRegistryLayout({{"DCPAVServiceProxy", location, 0}});

    const std::string report = probe();

    EXPECT_THAT(report, ::testing::HasSubstr(
                            "\n== ? (EDID ?, serial 0)\n"
                            "VCP 0x10: value(Glowmere.VCPReading(current: 50, maximum: 100))\n"
                            "VCP 0x12: value(Glowmere.VCPReading(current: 75, maximum: 100))\n"
                            "VCP 0x60: value(Glowmere.VCPReading(current: 15, maximum: 18))\n"
                            "VCP 0x62: failed\n"
                            "Capabilities: (prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))\n"));
    // With no name to print, the log line says "monitor" in its place. The report only says
    // "failed"; the reason and the number of attempts are found in the log.
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "monitor read 0x62 failed after 4 attempts: the monitor sent no "
                              "reply (null message) 6E 80 BE 00 00 00 00 00 00 00 00"));
}

TEST_F(ProbeTest, UnsupportedCodesAndMissingCapabilitiesAreReportedInWords) {
    sim::MonitorSpec monitor = basicMonitor();
    // An entry whose first field is false makes the monitor answer that it lacks the code, which
    // is reported as "unsupported". Without an entry, as in the test above, the read fails
    // instead.
    monitor.vcp[0x62] = {false, 0, 0, 0};
    monitor.capabilities.reset();
    useMonitors({monitor});

    const std::string report = probe();

    EXPECT_THAT(report, ::testing::HasSubstr("VCP 0x62: unsupported\nCapabilities: <none>\n"));
}

TEST_F(ProbeTest, TextsFromTheMonitorArePrintedAndLoggedWithTheirControlsEscaped) {
    sim::MonitorSpec hostile = basicMonitor();
    hostile.name = "Evil\x1B]0;owned\x07\u202E";
    hostile.edidUUID = "10AC\x1B[2J";
    hostile.capabilities = "(vcp(10)model(\x1B[2J\xC2\x9B\x7F\\x1B))";
    useMonitors({hostile});

    const std::string report = probe();

    EXPECT_THAT(report, ::testing::HasSubstr("\n== Evil\\x1B]0;owned\\x07\\u202E (EDID "
                                             "10AC\\x1B[2J, serial 4242)\n"));
    EXPECT_THAT(report, ::testing::HasSubstr(
                            "\nCapabilities: (vcp(10)model(\\x1B[2J\\u009B\\x7F\\\\x1B))\n"));
    // Looks through each captured line, since the monitor's name can also appear in messages other
    // than the one checked below.
    for (const std::string& line : log->texts()) {
        EXPECT_EQ(line.find('\x1B'), std::string::npos) << line;
        EXPECT_EQ(line.find("\u202E"), std::string::npos) << line;
    }
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ddc,
                              "Evil\\x1B]0;owned\\x07\\u202E capabilities: "
                              "(vcp(10)model(\\x1B[2J\\u009B\\x7F\\\\x1B))"));
}

TEST_F(ProbeTest, ACapabilitiesStringCutShortIsReportedAsNone) {
    useMonitors({basicMonitor()});
    sim::SimMonitor& monitor = lab->monitor(0);
    int transfers = 0;
    // Each read attempt is two writes and a read: three reads that answer,
    // four attempts at 0x62, which does not; then the first capabilities
    // fragment, and the second never comes.
    monitor.setTransferHook([&](sim::Transfer::Direction) {
        // The sum is 9 + 12 + 3 = 24, so the monitor goes away at the 24th transfer. A change to
        // the number of codes read, the attempts or the transfers per attempt moves that point,
        // and the sum has to follow.
        if (++transfers == 3 * 3 + 4 * 3 + 3) {
            monitor.setConnected(false);
        }
    });

    EXPECT_THAT(probe(), ::testing::HasSubstr("\nCapabilities: <none>\n"));
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "Lab Monitor capabilities cut short after 32 bytes: the next "
                              "fragment failed"));
}

} // namespace
} // namespace glowmere

namespace glowmere {
namespace {

sim::MonitorSpec profiledMonitor() {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.name = "Profiled";
    monitor.vendor = 0x0472;
    monitor.product = 0x0782;
    monitor.serial = 9;
    monitor.vcp[0x60] = {true, 0x11, 3, 0};
    // Each pair is the input's code and the value read back for it. The current input 0x11
    // therefore reads as 1, which the report has to map back to 17, HDMI 1.
    monitor.inputReadback = {{0x11, 1}, {0x0F, 3}, {0x12, 4}};
    return monitor;
}

// The lines of the report from the block's header up to the next block.
std::string blockOf(const std::string& report, const std::string& product) {
    // The space after the name keeps a product from matching a longer name that begins with it.
    const auto start = report.find("== " + product + " ");
    if (start == std::string::npos) {
        return "";
    }
    // A blank line ends a block; the last block has none after it and runs to the end of the
    // report.
    const auto end = report.find("\n\n", start);
    return report.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

class ProbeInputReportTest : public testing::LabTest {
protected:
    std::string probe() {
        std::ostringstream out;
        Probe::run(out, lab->services(), clock);
        return out.str();
    }
};

// The read map runs the other way from inputReadback and is printed in decimal: {0x0F, 3} there
// becomes 3: 15 here.
constexpr const char* profileLine =
    "Input profile: DisplayPort 1, HDMI 1, HDMI 2 · read map [1: 17, 3: 15, 4: 18]\n";

TEST_F(ProbeInputReportTest, AProfiledMonitorEndsItsBlockWithProfileAndCurrentInput) {
    useMonitors({profiledMonitor()});
    EXPECT_THAT(
        probe(),
        ::testing::EndsWith(
            std::string("Capabilities: (prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))\n") +
            profileLine + "Current input: raw 1 → HDMI 1\n"));
}

TEST_F(ProbeInputReportTest, WithTwoMonitorsEachBlockReportsItsOwnDisplay) {
    sim::MonitorSpec other = testing::basicMonitor();
    other.name = "Other";
    // Both orders are needed: a report that gave input lines to the first display only would pass
    // with the profiled monitor in front and fail with it second.
    for (const bool profiledFirst : {true, false}) {
        SCOPED_TRACE(profiledFirst);
        useMonitors(profiledFirst ? std::vector{profiledMonitor(), other}
                                  : std::vector{other, profiledMonitor()});
        const std::string report = probe();
        EXPECT_THAT(
            blockOf(report, "Profiled"),
            ::testing::HasSubstr(std::string(profileLine) + "Current input: raw 1 → HDMI 1"));
        EXPECT_THAT(blockOf(report, "Other"),
                    ::testing::Not(::testing::HasSubstr("Input profile")));
    }
}

TEST_F(ProbeInputReportTest, AReadingOutsideTheReadMapHasNoName) {
    sim::MonitorSpec monitor = profiledMonitor();
    // DisplayPort 1 is read back as itself, which the map does not list.
    monitor.vcp[0x60] = {true, 0x0F, 3, 0};
    // Without the readback pairs the code 0x0F comes back as 15. The map has 15 as a value but not
    // as a key (those are 1, 3 and 4), so the lookup finds no name.
    monitor.inputReadback.clear();
    useMonitors({monitor});
    EXPECT_THAT(probe(),
                ::testing::EndsWith(std::string(profileLine) + "Current input: raw 15 → ?\n"));
}

TEST_F(ProbeInputReportTest, AFailedInputReadLeavesOutTheCurrentInput) {
    sim::MonitorSpec monitor = profiledMonitor();
    // With no entry for 0x60 the read fails, though the capabilities text still lists the code.
    // The profile line stays because it does not depend on a reading, and matching the report's
    // end shows that no current input follows.
    monitor.vcp.erase(0x60);
    useMonitors({monitor});
    EXPECT_THAT(probe(), ::testing::EndsWith(
                             std::string("VCP 0x62: failed\nCapabilities: (prot(monitor)vcp(10 12 "
                                         "60(0F 11))mccs_ver(2.2))\n") +
                             profileLine));
}

} // namespace
} // namespace glowmere
