/*
 * Checks that a bug report written on a faulty machine can be loaded as a lab and replayed to the
 * same result. For each case in a table a fresh Machine is arranged, installed and reported on;
 * the report file is then loaded, checked for what it kept of the fault, and replayed. The
 * replay's probe text, connectors and adapter details must match those stored in the report. A log
 * capture and the simulated bus's call list show which kind of I2C transfer the replay used. The
 * arranging must come before Machine::install(), which builds the monitor and the services.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "I2CSimBus.h"
#include "app/BugReport.h"
#include "app/Diagnose.h"
#include "app/Probe.h"
#include "platform/linux/diagnosis/LinuxInspector.h"
#include "platform/linux/drm/DrmDisplays.h"
#include "platform/linux/drm/DrmRegistry.h"
#include "platform/linux/i2c/DdcSlots.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "runtime/Clock.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace glowmere {
namespace {

using namespace std::chrono_literals;
using namespace testing::edid;
using nlohmann::json;

constexpr unsigned monitorBus = 7;
// Has a device file but no monitor attached; the case of a connector without EDID points at it.
constexpr unsigned emptyBus = 8;
constexpr std::uint8_t getVCP = 0x01;

// A monitor with a set parameter, a momentary control and a code whose
// replies carry another type byte; it lacks 0x62, which the probe asks for.
sim::MonitorSpec monitorSpec() {
    sim::MonitorSpec monitor;
    monitor.capabilities = "(prot(monitor)vcp(10 12 14(05 08) 60(0F 11) D6(01 04)))";
    monitor.vcp[0x10] = {true, 50, 100, 0};
    monitor.vcp[0x12] = {true, 75, 100, 0};
    // The fourth field is the type byte of the reply: 2 here and 1 for 0xD6. The test expects both
    // values back from the loaded report.
    monitor.vcp[0x14] = {true, 5, 11, 2};
    monitor.vcp[0x60] = {true, 0x0F, 0x11, 0};
    monitor.vcp[0xD6] = {true, 1, 5, 1};
    return monitor;
}

// One Linux machine below a scratch root: a DRM connector with the
// monitor's EDID on bus 7, its device, the i2c-dev module, and the
// simulated bus. The user is root, who may open every device.
struct Machine {
    Machine() {
        root.write("etc/passwd", "root:x:0:0::/root:/bin/sh\n");
        root.write("etc/group", "root:x:0:\ni2c:x:998:\n");
        root.write("proc/sys/kernel/osrelease", "6.1.0-test\n");
        std::filesystem::create_directories(root.path() / "sys" / "module" / "i2c_dev");
        // These are empty plain files that merely exist as device paths; the transfers go to the
        // simulated bus.
        for (const unsigned bus : {monitorBus, emptyBus}) {
            root.write("dev/i2c-" + std::to_string(bus), "");
        }
    }

    // Uses spec, edid and arrangeMonitor as they stand now, so a case has to set them before this
    // call.
    void install() {
        monitor = std::make_unique<sim::SimMonitor>(spec, clock);
        bus->attach(monitorBus, *monitor);
        sysfs.add({"card0-DP-1", edid, "connected", std::nullopt, {"i2c-7"}});
        // The monitor does not exist until this method makes it, so changes to the object itself,
        // such as a transfer hook, wait for this point. They are in place before the services and
        // slots below are created.
        if (arrangeMonitor) {
            arrangeMonitor(*monitor);
        }
        // User and group 0 and the scratch root are passed in, so the identity does not come from
        // the account that runs the test. The lookup function answers null to whatever name it is
        // given.
        const auto inspector = std::make_shared<linux_backend::LinuxInspector>(
            root.path(), linux_backend::I2CNodes::Identity{0, {0}}, bus,
            [](const char*) -> const char* { return nullptr; },
            linux_backend::LinuxInspector::Session{"DRM", {}, false, false});
        services = withStandIns({std::make_shared<linux_backend::DrmRegistry>(sysfs.drmRoot()),
                                 std::make_shared<linux_backend::DrmDisplays>(sysfs.drmRoot()),
                                 nullptr, nullptr, nullptr, std::nullopt, nullptr, inspector});
        PrivateAPI::install(linux_backend::ddcSlots(bus, root.path()));
    }

    // The order of the members matters: root comes first because sysfs is built from its path, and
    // as the first member it is destroyed last. The monitor is declared after the bus it is
    // attached to, so it goes before the bus member does.
    testing::ScratchFolder root{"glowmere-machine"};
    testing::FakeSysfs sysfs{root.path() / "sys"};
    std::shared_ptr<testing::I2CSimBus> bus = std::make_shared<testing::I2CSimBus>();
    VirtualClock clock;
    sim::MonitorSpec spec = monitorSpec();
    std::vector<std::uint8_t> edid = dell;
    std::function<void(sim::SimMonitor&)> arrangeMonitor;
    std::unique_ptr<sim::SimMonitor> monitor;
    PlatformServices services;
};

// The reply read first in each pass over the monitor (the probe's, then the
// recording's) has the faults; every other reply is sound. A pass starts
// with a get of 0x10 after gets of other codes.
void faultFirstReplyOfEachPass(sim::SimMonitor& monitor, sim::FaultSpec faults) {
    // The hook outlives this call, so its state lives on the heap, shared by any copies of the
    // hook.
    auto passes = std::make_shared<int>(0);
    auto previousCode = std::make_shared<int>(-1);
    monitor.setTransferHook([&monitor, faults, passes, previousCode](auto direction) {
        if (direction != sim::Transfer::Direction::read) {
            return;
        }
        // When the hook runs for a read, the last logged transfer is still the request being
        // answered. For a get of 0x10, byte 1 is 0x01 and byte 2 is 0x10; any other kind of
        // request leaves the code at -1.
        const auto traffic = monitor.traffic();
        int code = -1;
        if (!traffic.empty() && traffic.back().bytes.size() >= 3 &&
            traffic.back().bytes[1] == getVCP) {
            code = traffic.back().bytes[2];
        }
        // A retry asks for 0x10 again directly after 0x10, so it does not count as a new pass and
        // gets a sound reply. For gets of 10, 10, 12, 14, 10 the first and the last start a pass.
        const bool passStarts = code == 0x10 && *previousCode != 0x10;
        *previousCode = code;
        // The counter moves only when a pass starts, because && stops at a false left side. From
        // the third pass on the faults stay empty.
        monitor.setFaults(passStarts && ++*passes <= 2 ? faults : sim::FaultSpec{});
    });
}

// The connectors as the diagnosis of a report, or of a replay, tells them.
json connectorsOf(const json& diagnosis) {
    return diagnosis.at("connectors");
}

// What the diagnosis tells of the bus's adapter: its functions and who holds 0x37.
json deviceOf(const json& diagnosis, unsigned bus) {
    for (const json& device : diagnosis.at("devices")) {
        if (device.at("path") == "/dev/i2c-" + std::to_string(bus)) {
            // A missing key becomes null, so a field present in just one of the two diagnoses
            // makes the comparison fail.
            return {device.value("i2cFuncs", json()), device.value("addressBoundBy", json())};
        }
    }
    // Null differs from the two-element array of a found device, so an adapter that appears on one
    // side alone is noticed.
    return nullptr;
}

class ReportReplayTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves the test before the reset at the end of the loop, so the installed
    // slots are cleared here as well.
    void TearDown() override { PrivateAPI::install({}); }
    std::size_t logged(const std::string& text) const {
        const auto entries = log->entries();
        return static_cast<std::size_t>(std::count_if(
            entries.begin(), entries.end(), [&](const auto& entry) { return entry.text == text; }));
    }
    // Captures for the whole test, so the counts include what both the machine and its replay
    // logged.
    Log::ScopedCapture log;
};

TEST_F(ReportReplayTest, AReportOfEachFaultKindReplaysToTheSameProbe) {
    using Check = std::function<void(const sim::LabSpec&)>;
    const auto delay = [](const sim::LabSpec& lab) { return lab.monitors.at(0).faults.replyDelay; };
    // Makes the arrange step of a case. The delay goes into the spec, from which install() then
    // builds the monitor.
    const auto late = [](Duration replyDelay) {
        return [replyDelay](Machine& machine) { machine.spec.faults.replyDelay = replyDelay; };
    };
    const auto measured = [delay](Duration replyDelay) {
        return Check(
            [delay, replyDelay](const sim::LabSpec& lab) { EXPECT_EQ(delay(lab), replyDelay); });
    };
    // The function arrange changes the machine before install(), and recorded checks the loaded
    // lab. An empty logged text also marks the cases whose replay is expected to use combined
    // transfers, as the end of the loop checks.
    const struct {
        const char* what;
        std::function<void(Machine&)> arrange;
        Check recorded;
        // A line that the replay logs as the machine did.
        std::string logged{};
    } cases[] = {
        {"a bad checksum once",
         [](Machine& machine) {
             machine.arrangeMonitor = [](sim::SimMonitor& monitor) {
                 faultFirstReplyOfEachPass(monitor, {.badChecksum = 1});
             };
         },
         [delay](const sim::LabSpec& lab) {
             // The fault must be kept as a checksum fault and not be taken for lateness, which
             // would slow the replay down.
             EXPECT_GT(lab.monitors.at(0).faults.badChecksum, 0);
             EXPECT_EQ(delay(lab), Duration::zero());
         }},
        {"a null message once",
         [](Machine& machine) {
             machine.arrangeMonitor = [](sim::SimMonitor& monitor) {
                 faultFirstReplyOfEachPass(monitor, {.nullReply = 1});
             };
         },
         // It answers at the protocol's wait when measured.
         measured(Duration::zero())},
        {"late by 60 ms", late(60ms), measured(60ms)},
        {"late by 150 ms", late(150ms), measured(150ms)},
        {"late by 250 ms", late(250ms), measured(250ms)},
        {"late by 400 ms", late(400ms), measured(400ms)},
        {"an SMBus-only adapter whose 0x37 a driver holds",
         [](Machine& machine) {
             machine.bus->withoutPlainI2C(monitorBus);
             machine.bus->bindAddress(monitorBus, 0x37);
             // Sysfs names an I2C device by bus and address, so 7-0037 is address 0x37 on bus 7.
             // The holder's name expected below, ddcci, is the last part of the link's target; the
             // target itself is not created here.
             const auto device = machine.root.path() / "sys/bus/i2c/devices/7-0037";
             std::filesystem::create_directories(device);
             std::filesystem::create_directory_symlink("../../../../bus/i2c/drivers/ddcci",
                                                       device / "driver");
         },
         [](const sim::LabSpec& lab) {
             const auto& connection = lab.monitors.at(0).connection;
             // Bit 0 is I2C_FUNC_I2C, the support for plain I2C transfers. If the functions were
             // not recorded, value_or(1) sets that bit and the check fails.
             EXPECT_EQ(connection.i2cFuncs.value_or(1) & 1U, 0U);
             EXPECT_EQ(connection.ddcAddressHolder, "ddcci");
         },
         // I2C_RDWR is refused, so the chip is set, and forced.
         "/dev/i2c-7: address 0x37 is bound by another driver (ddcci); transfers go around it"},
        {"a damaged EDID", [](Machine& machine) { machine.edid[127] ^= 0x01; },
         [](const sim::LabSpec& lab) {
             // Byte 127 is the checksum of the EDID's first block, so one flipped bit makes the
             // block invalid while its other contents stay. The report has to keep the bytes as
             // read, not repaired.
             auto damaged = dell;
             damaged[127] ^= 0x01;
             EXPECT_EQ(lab.monitors.at(0).connection.edid, damaged);
         }},
        {"a connector without EDID",
         [](Machine& machine) {
             machine.sysfs.add({"card0-DP-2", {}, "connected", std::nullopt, {"i2c-8"}});
         },
         [](const sim::LabSpec& lab) {
             // An ASSERT in a lambda leaves just the lambda. It guards the index below, and the
             // loop goes on with the replay.
             ASSERT_EQ(lab.withoutEdid.size(), 1U);
             EXPECT_EQ(lab.withoutEdid[0].connector, "card0-DP-2");
             EXPECT_EQ(lab.withoutEdid[0].bus, emptyBus);
         }},
        // The replay draws its own losses at the recorded rate, from the
        // lab's seed: the same every run.
        {"a share of replies not acknowledged",
         [](Machine& machine) {
             machine.spec.faults.seed = 5;
             machine.spec.faults.lost = 0.3;
             machine.spec.faults.lostStatus = ENXIO;
         },
         [](const sim::LabSpec& lab) {
             const auto& monitor = lab.monitors.at(0);
             // The share is measured over a limited number of replies and need not come out at
             // exactly 0.3, so any rate above zero will do.
             EXPECT_GT(monitor.faults.lost, 0);
             EXPECT_EQ(monitor.faults.lostStatus, static_cast<std::uint32_t>(ENXIO));
             EXPECT_TRUE(monitor.connection.errnoCounts.contains(ENXIO));
             // A lost reply is no sign of a late one to the measurement.
             EXPECT_EQ(monitor.faults.replyDelay, Duration::zero());
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Machine machine;
        each.arrange(machine);
        machine.install();
        const auto reportFile = machine.root.path() / "report.json";
        std::ostringstream said;
        ASSERT_EQ(
            BugReport::write(reportFile.string(), said, said, machine.services, machine.clock), 0)
            << said.str();
        std::string text;
        // JSON text holds no NUL character, so reading up to one takes in the whole file.
        std::getline(std::ifstream(reportFile), text, '\0');
        const json report = json::parse(text);

        // The report itself is the lab file.
        auto loaded = sim::LabFile::load(reportFile.string());
        ASSERT_TRUE(std::holds_alternative<sim::LabSpec>(loaded)) << std::get<std::string>(loaded);
        const sim::LabSpec recorded = std::get<sim::LabSpec>(loaded);
        ASSERT_EQ(recorded.monitors.size(), 1U);
        EXPECT_EQ(recorded.monitors[0].vcp.at(0x14).type, 2);
        EXPECT_EQ(recorded.monitors[0].vcp.at(0xD6).type, 1);
        each.recorded(recorded);

        // Taken before the replay, which logs into the same capture. For the case with a text, the
        // count must be 1 here and 2 after the replay.
        const auto loggedBefore = logged(each.logged);
        const auto lab = sim::Lab::create(recorded, machine.clock);
        lab->install();
        std::ostringstream replayed;
        Probe::run(replayed, lab->services(), machine.clock);
        EXPECT_EQ(replayed.str(), report.at("probe").get<std::string>());
        // Two reports of nothing but failures would also be equal; this line proves that the
        // monitor answered.
        EXPECT_THAT(replayed.str(), ::testing::HasSubstr("VCP 0x10: value"));
        const auto diagnosis =
            Diagnose::json(HostDiagnosis::judge(lab->services().inspector->inspect()));
        EXPECT_EQ(connectorsOf(json::parse(diagnosis)), connectorsOf(report.at("diagnosis")));
        EXPECT_EQ(deviceOf(json::parse(diagnosis), monitorBus),
                  deviceOf(report.at("diagnosis"), monitorBus));
        // Every recorded adapter is replayed through the i2c-dev transport.
        ASSERT_TRUE(lab->i2cBus());
        const auto calls = lab->i2cBus()->calls();
        // A combined I2C_RDWR transfer carries the address itself. An adapter without plain I2C
        // needs the address set on the file first, and while a driver holds 0x37 that takes the
        // forced call. The cases therefore show one of the two and not the other.
        const bool combined = std::any_of(
            calls.begin(), calls.end(), [](const auto& call) { return call.starts_with("rdwr"); });
        const bool forced = std::find(calls.begin(), calls.end(), "force 0x37") != calls.end();
        if (!each.logged.empty()) {
            EXPECT_EQ(loggedBefore, 1U);
            EXPECT_EQ(logged(each.logged), 2U);
            EXPECT_FALSE(combined);
            EXPECT_TRUE(forced);
        } else {
            EXPECT_TRUE(combined);
            EXPECT_FALSE(forced);
        }
        // Drops the lab's slots before the lab and the machine go out of scope at the end of this
        // round.
        PrivateAPI::install({});
    }
}

} // namespace
} // namespace glowmere
