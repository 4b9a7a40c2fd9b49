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
        Probe::run(out, clock);
        return out.str();
    }
};

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

TEST_F(ProbeTest, ReportsTheDefaultLab) {
    useLab(sim::LabFile::defaultLab());
    EXPECT_EQ(probe(), readFile(GLOWMERE_TEST_DATA "/golden/probe-default-lab.txt"));
}

TEST_F(ProbeTest, WithoutExternalServicesTheReportIsOneLine) {
    sim::LabSpec spec;
    spec.builtIn = sim::BuiltInSpec{};
    useLab(spec);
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
    lab->setRegistryLayout({{"DCPAVServiceProxy", location, 0}});

    const std::string report = probe();

    EXPECT_THAT(report, ::testing::HasSubstr(
                            "\n== ? (EDID ?, serial 0)\n"
                            "VCP 0x10: value(Glowmere.VCPReading(current: 50, maximum: 100))\n"
                            "VCP 0x12: value(Glowmere.VCPReading(current: 75, maximum: 100))\n"
                            "VCP 0x60: value(Glowmere.VCPReading(current: 15, maximum: 18))\n"
                            "VCP 0x62: failed\n"
                            "Capabilities: (prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))\n"));
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "monitor read 0x62 failed after 4 attempts: invalid reply 6E 80 BE "
                              "00 00 00 00 00 00 00 00"));
}

TEST_F(ProbeTest, UnsupportedCodesAndMissingCapabilitiesAreReportedInWords) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.vcp[0x62] = {false, 0, 0, 0};
    monitor.capabilities.reset();
    useMonitors({monitor});

    const std::string report = probe();

    EXPECT_THAT(report, ::testing::HasSubstr("VCP 0x62: unsupported\nCapabilities: <none>\n"));
}

} // namespace
} // namespace glowmere
