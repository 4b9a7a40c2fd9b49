/*
 * Runs the diagnosis, the probe, the lab recorder and the bug report against an imitation Linux
 * machine. Its accounts, udev rules, device files and connectors are files below a scratch root,
 * while a simulated I2C bus decides what opens and what answers. The tests lay out the files
 * first, then hand the root, the bus and a made-up user to the inspector or the slots, and look
 * for sentences in the printed text. The last test goes full circle: it records the machine as a
 * lab, parses the recording back and expects the same probe text and connections from it.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "I2CSimBus.h"
#include "app/BugReport.h"
#include "app/Diagnose.h"
#include "app/LabRecorder.h"
#include "app/Probe.h"
#include "linux/RandrXvfb.h"
#include "platform/linux/diagnosis/LinuxInspector.h"
#include "platform/linux/drm/DrmDisplays.h"
#include "platform/linux/drm/DrmRegistry.h"
#include "platform/linux/i2c/DdcSlots.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/seam/Platform.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "runtime/Clock.h"
#include "support/ScratchFolder.h"

// Last: Xlib defines words such as Status as macros.
#include "platform/linux/x11/X11Handles.h"

#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace glowmere {
namespace {

using ::testing::HasSubstr;
using namespace testing::edid;

// Serves as alice's user number and as the number of her own group. The passwd and group texts
// below spell out 1000 and 998 by hand, so a change here has to be made there too.
constexpr std::uint32_t alice = 1000;
constexpr std::uint32_t i2cGroup = 998;

// A machine's files below a scratch root: accounts, udev rules, the
// i2c-dev module and devices, and the DRM connectors in sys/.
class DiagnoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, but TearDown still runs.
        if (::geteuid() != 0) {
            GTEST_SKIP() << "giving the fake devices their owners needs root";
        }
        root.write("etc/passwd",
                   "root:x:0:0::/root:/bin/sh\nalice:x:1000:1000::/home/alice:/bin/sh\n");
        // The recorder test expects this text back as the recorded kernel.
        root.write("proc/sys/kernel/osrelease", "6.1.0-test\n");
    }
    // Some tests install slots or a lab; emptying them here also covers a test that stops early at
    // a failed assertion.
    void TearDown() override { PrivateAPI::install({}); }

    // The line brings its own newline. An empty one means that the machine has no i2c group.
    void groups(const std::string& i2cLine) {
        root.write("etc/group", "root:x:0:\nalice:x:1000:\n" + i2cLine);
    }
    // An empty regular file stands in for the device; its owner, group and mode are what the
    // permission cases turn on. A failed assertion leaves only this helper, so the calling test
    // goes on.
    void node(unsigned bus, std::uint32_t group, mode_t mode) {
        const auto path = root.write("dev/i2c-" + std::to_string(bus), "");
        ASSERT_EQ(::chown(path.c_str(), 0, group), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    // Judges the access of alice with the given groups, although the test itself runs as root.
    // Returns the exit status and leaves the readable report in the text.
    int diagnose(const std::vector<std::uint32_t>& processGroups, std::string& text) {
        const PlatformServices platform = withStandIns(
            {nullptr, nullptr, nullptr, nullptr, nullptr, std::nullopt, nullptr,
             std::make_shared<linux_backend::LinuxInspector>(
                 root.path(), linux_backend::I2CNodes::Identity{alice, processGroups}, bus,
                 [this](const char* name) -> const char* {
                     const auto found = environment.find(name);
                     return found == environment.end() ? nullptr : found->second.c_str();
                 },
                 linux_backend::LinuxInspector::Session{"DRM", {}, false, false})});
        std::ostringstream out;
        const int status = Diagnose::run(out, platform, false);
        text = out.str();
        // A second run in JSON form must agree with the first: the same status, and ddcPossible
        // true exactly when that status is 0.
        std::ostringstream json;
        EXPECT_EQ(Diagnose::run(json, platform, true), status);
        EXPECT_EQ(nlohmann::json::parse(json.str())["ddcPossible"].get<bool>(), status == 0);
        return status;
    }

    testing::ScratchFolder root{"glowmere-root"};
    // Built inside the root, so the root has to be declared before it.
    testing::FakeSysfs sysfs{root.path() / "sys"};
    std::shared_ptr<testing::I2CSimBus> bus = std::make_shared<testing::I2CSimBus>();
    VirtualClock clock;
    // Read through a lambda at call time. It starts empty, so no variable of the real session
    // leaks into a test.
    std::map<std::string, std::string> environment;
};

TEST_F(DiagnoseTest, EachPermissionCaseGetsItsCauseItsFixAndTheExitStatus) {
    const std::string groupRule = "SUBSYSTEM==\"i2c-dev\", GROUP=\"i2c\", MODE=\"0660\"\n";
    // Holds both rules: the tag for the user at the seat and the group rule after it.
    const std::string seatRule =
        "SUBSYSTEM==\"i2c-dev\", ATTRS{class}==\"0x030000\", TAG+=\"uaccess\"\n" + groupRule;
    const struct {
        const char* what;
        // Empty means that no rule file is written.
        std::string rule;
        std::string i2cLine; // the group file's i2c line
        bool module;
        // The group and mode of the device file, whose owner is root; absent means that there is
        // no file.
        std::optional<std::pair<std::uint32_t, mode_t>> device;
        // The groups the process runs with. Linux sets them at login, so they can lag behind the
        // group file; that difference separates "not a member" from "added after this login".
        std::vector<std::uint32_t> processGroups;
        int status;
        std::string says;
    } cases[] = {
        {"a member of the group",
         seatRule,
         "i2c:x:998:alice\n",
         true,
         std::pair{i2cGroup, 0660},
         {alice, i2cGroup},
         0,
         "/dev/i2c-7: owner 0, group i2c, mode 0660: opens (I2C_FUNCS 0x0EFF0009)"},
        {"not a member",
         seatRule,
         "i2c:x:998:\n",
         true,
         std::pair{i2cGroup, 0660},
         {alice},
         1,
         "it belongs to the group i2c, which this user is not in; run \"sudo usermod -aG i2c "
         "$USER\", "
         "then log out and back in"},
        {"added after this login",
         seatRule,
         "i2c:x:998:alice\n",
         true,
         std::pair{i2cGroup, 0660},
         {alice},
         1,
         "this user joined the group i2c after this login; log out and back in"},
        {"a rule for a group that does not exist",
         groupRule,
         "",
         true,
         std::pair{0U, 0600},
         {alice},
         1,
         "the udev rule gives it to the i2c group, which does not exist; run \"sudo "
         "groupadd --system i2c\""},
        {"a node of root's alone",
         "",
         "",
         true,
         std::pair{0U, 0600},
         {alice},
         1,
         "it is root's alone (mode 0600) and no udev rule gives it to the seat's user or the i2c "
         "group; install 60-glowmere-i2c.rules"},
        {"not at the seat",
         seatRule,
         "i2c:x:998:\n",
         true,
         std::pair{0U, 0600},
         {alice},
         1,
         "the udev rule gives it to the user at the seat, and the seat's access list does not "
         "name this user; at the seat, run \"sudo udevadm control --reload-rules && sudo udevadm "
         "trigger --subsystem-match=i2c-dev\""},
        {"no device",
         seatRule,
         "i2c:x:998:alice\n",
         true,
         std::nullopt,
         {alice, i2cGroup},
         1,
         "No /dev/i2c-7 although i2c-dev is loaded"},
        {"no module",
         seatRule,
         "i2c:x:998:alice\n",
         false,
         std::nullopt,
         {alice, i2cGroup},
         1,
         "the i2c-dev module is not loaded; run \"sudo modprobe i2c-dev\""},
    };
    // The connector stays the same for the whole table, so only the access to its bus changes from
    // case to case.
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Clears what the case before left behind. Otherwise its udev rule would still be there
        // for the case without a rule, and its device file for the case without a device. The
        // group file needs no clearing because it is written anew.
        std::filesystem::remove_all(root.path() / "etc" / "udev");
        std::filesystem::remove_all(root.path() / "dev");
        std::filesystem::remove_all(root.path() / "sys" / "module");
        groups(each.i2cLine);
        if (!each.rule.empty()) {
            root.write("etc/udev/rules.d/60-glowmere-i2c.rules", each.rule);
        }
        if (each.module) {
            std::filesystem::create_directories(root.path() / "sys" / "module" / "i2c_dev");
        }
        if (each.device) {
            node(7, each.device->first, each.device->second);
        }
        std::string text;
        EXPECT_EQ(diagnose(each.processGroups, text), each.status);
        EXPECT_THAT(text, HasSubstr(each.says));
        // The chain is shown in the failing cases too, since the EDID comes from the connector's
        // files and not over the bus.
        EXPECT_THAT(text, HasSubstr("card0-DP-1 (external) → /dev/i2c-7 → EDID DEL"));
    }
}

TEST_F(DiagnoseTest, TheConnectorsShowTheirEdidsStateTheirDriverAndTheQuirksThatApply) {
    groups("i2c:x:998:alice\n");
    std::filesystem::create_directories(root.path() / "sys" / "module" / "i2c_dev");
    node(7, i2cGroup, 0660);
    node(9, i2cGroup, 0660);
    // An adapter named DPMST is one behind a DisplayPort MST hub, which the report has to mention.
    root.write("sys/class/i2c-dev/i2c-9/name", "DPMST\n");
    auto damaged = dell;
    // Byte 127 is the checksum of the first EDID block. Flipping one bit of it makes the sum wrong
    // but leaves the maker, model and name readable.
    damaged[127] ^= 0x01;
    sysfs.add({"card0-DP-1", damaged, "connected", std::nullopt, {"i2c-7"}});
    sysfs.add({"card0-DP-2", lg, "connected", std::nullopt, {"i2c-9"}});
    sysfs.add({"card0-HDMI-A-1", dell, "connected", std::nullopt, {}});
    // The links come after the connectors because creating a link does not create the folders it
    // goes into. From drm/card0, two steps up lead back to the GPU's own folder, and the last part
    // of the driver link gives the driver's name.
    const auto gpu = root.path() / "sys" / "devices" / "pci0000:00" / "0000:00:02.0";
    std::filesystem::create_directory_symlink("../..", gpu / "drm" / "card0" / "device");
    std::filesystem::create_directory_symlink("../../../bus/pci/drivers/nvidia", gpu / "driver");

    std::string text;
    // One monitor without a bus does not spoil the status as long as others can be reached.
    EXPECT_EQ(diagnose({alice, i2cGroup}, text), 0);
    EXPECT_THAT(text, HasSubstr("card0-DP-1 (external) → /dev/i2c-7 → EDID DEL 41A6 \"DELL "
                                "U2720Q\": EDID checksum mismatch (used anyway), driver nvidia"));
    EXPECT_THAT(text, HasSubstr("\"RegistryDwords\" \"RMUseSwI2c=0x01; RMI2cSpeed=100\""));
    EXPECT_THAT(text, HasSubstr("behind a DisplayPort MST hub or daisy chain"));
    EXPECT_THAT(text, HasSubstr("card0-HDMI-A-1 (external) → no I2C bus"));
    EXPECT_THAT(text, HasSubstr("the kernel gives this connector no I2C bus"));
    EXPECT_THAT(text, HasSubstr("DDC/CI can work for 2 of 3 external monitors."));
}

TEST_F(DiagnoseTest, AnXSessionsTrayIsTheOwnerOfItsScreensSystemTraySelection) {
    std::string why;
    const auto server = testing::XvfbServer::start(why);
    if (!server) {
        GTEST_SKIP() << why;
    }
    groups("");
    environment["DISPLAY"] = server->name();
    std::string text;
    // The status does not matter here, as no connector was set up; only the session and tray lines
    // are looked at.
    static_cast<void>(diagnose({alice}, text));
    EXPECT_THAT(text, HasSubstr("Session: x11, displays from DRM\n"));
    EXPECT_THAT(text, HasSubstr("Tray host: none: the program shows a window instead\n"));

    // A panel's tray takes the selection, as XEmbed trays do.
    const linux_backend::X11Display panel = linux_backend::openX11Display(server->name());
    ASSERT_TRUE(panel);
    // The window is not mapped: a selection needs a window as its owner, not a visible one.
    const Window tray =
        XCreateSimpleWindow(panel.get(), DefaultRootWindow(panel.get()), 0, 0, 1, 1, 0, 0, 0);
    // The name ends in the number of the screen, here 0.
    XSetSelectionOwner(panel.get(), XInternAtom(panel.get(), "_NET_SYSTEM_TRAY_S0", False), tray,
                       CurrentTime);
    // Xlib buffers requests. The diagnosis looks over a connection of its own, so the new owner
    // must have reached the server before it asks.
    XSync(panel.get(), False);
    static_cast<void>(diagnose({alice}, text));
    EXPECT_THAT(text, HasSubstr("Tray host: XEmbed\n"));
}

TEST_F(DiagnoseTest, TheProbeSaysWhyADeviceDidNotOpenAndPointsToTheDiagnosis) {
    groups("i2c:x:998:alice\n");
    std::filesystem::create_directories(root.path() / "sys" / "module" / "i2c_dev");
    node(7, 0, 0600);
    // The test runs as root on a simulated bus, so the file's mode would not stop the opening; the
    // refusal has to be set by hand to match it.
    bus->refuseOpen(7, EACCES);
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    const PlatformServices platform = withStandIns(
        {std::make_shared<linux_backend::DrmRegistry>(sysfs.drmRoot()),
         std::make_shared<linux_backend::DrmDisplays>(sysfs.drmRoot()), nullptr, nullptr});
    // The slots get the scratch root as well, so that the reason for the refusal can come from the
    // files written above.
    PrivateAPI::install(linux_backend::ddcSlots(bus, root.path()));

    std::ostringstream out;
    // The pointer to the diagnosis goes to this separate stream, which keeps it out of the probe's
    // text.
    std::ostringstream errors;
    Probe::run(out, platform, clock, &errors);
    // Root's alone: joining a group would change nothing until a rule gives it away.
    EXPECT_THAT(out.str(), HasSubstr("\nDevice: No access to /dev/i2c-7: it is root's alone "
                                     "(mode 0600) and no udev rule gives it to the seat's user "
                                     "or the i2c group; install 60-glowmere-i2c.rules"));
    EXPECT_THAT(out.str(), HasSubstr("VCP 0x10: failed"));
    EXPECT_THAT(errors.str(), HasSubstr("\"glowmere --diagnose\" tells why"));
}

TEST_F(DiagnoseTest, ARecordedLabCarriesEachFaultKindAndReplaysToTheSameProbeAndConnections) {
    groups("i2c:x:998:alice\n");
    std::filesystem::create_directories(root.path() / "sys" / "module" / "i2c_dev");
    for (const unsigned device : {7U, 8U, 9U, 10U}) {
        node(device, i2cGroup, 0660);
    }
    // This monitor answers unreliably; the next one answers late.
    sim::MonitorSpec flaky;
    flaky.capabilities = "(prot(monitor)vcp(10 12 60(0F 11) 62 D6(01 04)))";
    flaky.vcp[0x10] = {true, 50, 100, 0};
    flaky.vcp[0x12] = {true, 75, 100, 0};
    flaky.vcp[0x60] = {true, 0x0F, 0x11, 0};
    flaky.vcp[0xD6] = {true, 1, 5, 1};
    // A fixed seed repeats the same run of faults. The checks below need at least one lost reply
    // and one bad checksum to turn up while recording.
    flaky.faults.seed = 3;
    flaky.faults.lost = 0.1;
    flaky.faults.badChecksum = 0.3;
    sim::MonitorSpec slow;
    slow.vcp[0x10] = {true, 30, 100, 0};
    // Both monitors and the recorder share the virtual clock, so the recorder can be expected to
    // find exactly 80 ms.
    slow.faults.replyDelay = std::chrono::milliseconds(80);
    sim::SimMonitor first(flaky, clock);
    sim::SimMonitor second(slow, clock);
    bus->attach(7, first);
    bus->attach(8, second);
    // Takes away the lowest bit of the adapter's I2C_FUNCS, the one for plain I2C transfers.
    bus->withoutPlainI2C(8);
    auto damaged = lg;
    damaged[127] ^= 0x01;
    sysfs.add({"card0-DP-1", dell, "connected", std::nullopt, {"i2c-7"}});
    sysfs.add({"card0-DP-2", damaged, "connected", std::nullopt, {"i2c-8"}});
    // Without an EDID this connector is not recorded as a monitor but listed apart: four
    // connectors give three monitors and one entry without EDID.
    sysfs.add({"card0-DP-3", {}, "connected", std::nullopt, {"i2c-9"}});
    // A device that does not open: the replay says why, as the probe did.
    sysfs.add({"card0-HDMI-A-1",
               patched(dell, 0x0A, {0x07, 0x00}),
               "connected",
               std::nullopt,
               {"i2c-10"}});
    bus->refuseOpen(10, EACCES);
    const auto inspector = std::make_shared<linux_backend::LinuxInspector>(
        root.path(), linux_backend::I2CNodes::Identity{alice, {alice, i2cGroup}}, bus,
        [](const char*) -> const char* { return nullptr; },
        linux_backend::LinuxInspector::Session{"DRM", {}, false, false});
    const PlatformServices platform =
        withStandIns({std::make_shared<linux_backend::DrmRegistry>(sysfs.drmRoot()),
                      std::make_shared<linux_backend::DrmDisplays>(sysfs.drmRoot()), nullptr,
                      nullptr, nullptr, std::nullopt, nullptr, inspector});
    PrivateAPI::install(linux_backend::ddcSlots(bus, root.path()));

    std::ostringstream realProbe;
    // Kept as the text that the replay has to match character for character.
    Probe::run(realProbe, platform, clock);
    const HostFacts host = inspector->inspect();
    const sim::LabSpec recorded = LabRecorder::recordLab(platform, clock, &host);
    ASSERT_EQ(recorded.monitors.size(), 3U);
    EXPECT_THAT(realProbe.str(), HasSubstr("Device: No access to /dev/i2c-10"));
    const auto& flakyRecord = recorded.monitors[0];
    // Only above zero is asked for: a rate found by recording need not equal the 0.1 or 0.3 set
    // above.
    EXPECT_GT(flakyRecord.faults.lost, 0);
    EXPECT_GT(flakyRecord.faults.badChecksum, 0);
    EXPECT_EQ(flakyRecord.vcp.at(0xD6).type, 1);
    EXPECT_FALSE(flakyRecord.connection.errnoCounts.empty());
    // A missing value is read as 1 and fails the check, so the functions must have been recorded
    // and the plain I2C bit must be clear.
    EXPECT_EQ(recorded.monitors[1].connection.i2cFuncs.value_or(1) & 1U, 0U);
    EXPECT_EQ(recorded.monitors[1].faults.replyDelay, std::chrono::milliseconds(80));
    ASSERT_EQ(recorded.withoutEdid.size(), 1U);
    EXPECT_EQ(recorded.recordedKernel, "6.1.0-test");

    // The report of this machine names its monitors, not its user.
    std::ostringstream said;
    const auto reportFile = root.path() / "report.json";
    // Both streams are the same one, so whatever the report says on failure shows up in the
    // assertion.
    ASSERT_EQ(BugReport::write(reportFile.string(), said, said, platform, clock), 0) << said.str();
    std::string report;
    // JSON text holds no zero byte, so using one as the delimiter reads the whole file at once.
    std::getline(std::ifstream(reportFile), report, '\0');
    EXPECT_THAT(report, HasSubstr("\"connector\": \"card0-DP-2\""));
    // The probe's text sits inside a JSON string, so its newline appears as a backslash and an n.
    EXPECT_THAT(report, HasSubstr("\"probe\": \"External AV services: 3\\n"));
    EXPECT_EQ(report.find("alice"), std::string::npos);

    auto replayed = sim::LabFile::parse(sim::LabFile::recording(recorded));
    // The message is only built when the check fails, and then the variant does hold the error
    // text; on success this get is not reached.
    ASSERT_TRUE(std::holds_alternative<sim::LabSpec>(replayed)) << std::get<std::string>(replayed);
    const auto lab = sim::Lab::create(std::move(std::get<sim::LabSpec>(replayed)), clock);
    // Replaces the slots of the simulated bus, so the next probe talks to the parsed lab and not
    // to the monitors above.
    lab->install();
    std::ostringstream replayedProbe;
    Probe::run(replayedProbe, lab->services(), clock);
    EXPECT_EQ(replayedProbe.str(), realProbe.str());

    // Every connector again, on its bus, with its EDID's fault.
    using Connection = std::tuple<std::optional<unsigned>, std::optional<EdidProblem>>;
    // Keyed by connector name, so the order in which the two sides list their connectors does not
    // matter.
    const auto connections = [](const HostDiagnosis::Diagnosis& diagnosis) {
        std::map<std::string, Connection> found;
        for (const auto& connector : diagnosis.connectors) {
            found[connector.facts.name] = {connector.facts.bus, connector.edidProblem};
        }
        return found;
    };
    const auto real = connections(HostDiagnosis::judge(host));
    EXPECT_EQ(connections(HostDiagnosis::judge(lab->services().inspector->inspect())), real);
    // Two empty maps would be equal as well, so the number of connectors is checked too.
    EXPECT_EQ(real.size(), 4U);
    EXPECT_EQ(std::get<1>(real.at("card0-DP-2")), EdidProblem::checksum);
}

} // namespace
} // namespace glowmere
