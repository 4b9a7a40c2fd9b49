/*
 * Runs the built program against a simulated monitor and checks how it ends: its exit status, its
 * last output, and what defaults.json holds afterwards. Each test fills a scratch folder, points
 * the program at it through environment variables, waits for an output line that marks the state
 * it wants, and then sends a signal or lets the program end by itself. The settings file is read
 * only after endWith has given the exit status, because changes may still be written on the way
 * out. Tests that need a session bus start one of their own and are skipped where dbus-daemon is
 * not installed.
 */
#include "app/RunningProgram.h"
#include "support/PrivateBus.h"
#include "support/ScratchFolder.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using glowmere::testing::readFile;
using glowmere::testing::RunningProgram;
using glowmere::testing::ScratchFolder;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// One monitor whose vendor, product and serial make up the key 4268-1-5 used in the stored
// settings below. DEL packs five bits a letter, D=4, E=5, L=12, so 4*1024 + 5*32 + 12 = 4268;
// product 1 and serial 5 follow. Changing any of the three here means changing the keys there.
constexpr const char* labWithSettingsFile = R"lab({
  "monitors": [{"name": "Lab Monitor", "vendor": "DEL", "product": 1, "serial": 5,
                "capabilities": "(prot(monitor)vcp(10 12)mccs_ver(2.2))",
                "vcp": {"10": {"current": 40, "maximum": 100},
                        "12": {"current": 50, "maximum": 100}}}],
  "settings": "file"
})lab";

// Compared with the file byte for byte after the run, so the layout and the closing newline count
// as much as the value.
constexpr const char* storedSettings = R"({
  "controlMode.4268-1-5": {"text": "hardware"}
}
)";

// The setpriv arguments further down spell out the same number as text; the two have to change
// together.
constexpr uid_t nobody = 65534;

// The environment of a run whose settings are under the folder's "config".
std::vector<std::string> environmentIn(const fs::path& folder, const fs::path& runtime) {
    // The runtime folder is only named here; each caller creates it before the program starts. No
    // bus address is given either: tests that need a bus put theirs in front of this list.
    return {"GLOWMERE_PLATFORM=simulated",
            "GLOWMERE_LAB=" + (folder / "lab.json").string(),
            "HOME=" + folder.string(),
            "XDG_CONFIG_HOME=" + (folder / "config").string(),
            "XDG_RUNTIME_DIR=" + runtime.string(),
            "QT_QPA_PLATFORM=offscreen"};
}

// Sets mode 0755, so that anyone can enter and read while only the owner writes, then hands the
// path to the user. The group stays as it was, which is what -1 asks of chown.
void makeReachableBy(const fs::path& path, uid_t user) {
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // Only root may give a file away. For an ordinary user the call fails and the path stays with
    // that user, who then also runs the program, so the result is not needed.
    [[maybe_unused]] const int changed = ::chown(path.c_str(), user, static_cast<gid_t>(-1));
}

// A settings folder the program cannot write to, with a file it reads: one
// the user may not write (as after a "sudo glowmere", which leaves the folder
// to root), or a full disk. The program runs as an ordinary user where the
// test runs as root, whom no folder's mode stops.
class UnsavableSettings {
public:
    // With readOnlyFolder the existing file can be read but no file can be created beside it; with
    // fullDisk files can be created but find no room for their contents.
    enum class Cause { readOnlyFolder, fullDisk };

    // The order matters: everything is created and written first, and write permission is taken
    // away last. A mount that fails ends the set-up early with mounted_ still false, which
    // unavailable() turns into the reason for skipping.
    explicit UnsavableSettings(Cause cause) : cause_(cause) {
        makeReachableBy(folder_.path(), 0);
        folder_.write("lab.json", labWithSettingsFile);
        settings_ = folder_.path() / "config" / "glowmere";
        fs::create_directories(settings_);
        makeReachableBy(folder_.path() / "config", 0);
        fs::create_directories(runtime_);
        if (cause == Cause::fullDisk) {
            // The small filesystem covers the settings folder, so only that folder runs full and
            // the rest of the scratch folder keeps its room. Mounting needs root, and mounted_
            // also tells the destructor whether there is anything to detach.
            mounted_ = ::mount("glowmere-test", settings_.c_str(), "tmpfs", 0, "size=64k") == 0;
            if (!mounted_) {
                return;
            }
            // Written before the filler, while there is still room. The unnamed stream closes at
            // the end of the statement, so the contents are flushed by then.
            std::ofstream(settings_ / "defaults.json") << storedSettings;
            // Fill what is left: the next file finds no room.
            std::ofstream filler(settings_ / "filler");
            const std::string block(4096, 'x');
            // A failed write makes the stream test false and ends the loop. At 64k the filesystem
            // holds at most 16 blocks of 4096 bytes, so it is short.
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
            // No change of user is needed here: a full disk stops root as well, so options_ stays
            // empty.
            return;
        }
        std::ofstream(settings_ / "defaults.json") << storedSettings;
        if (::geteuid() == 0) {
            // The program runs as nobody: its session folder is its own, the
            // program's binary within its reach.
            makeReachableBy(runtime_, nobody);
            // The copy lies in the scratch folder because the build folder may sit below a
            // directory that nobody cannot enter.
            const fs::path binary = folder_.path() / "glowmere";
            fs::copy_file(GLOWMERE_BINARY, binary);
            makeReachableBy(binary, 0);
            // setpriv gives up root's user, group and supplementary groups before it runs the
            // copy. With root's user id kept, the folder's mode would stop nothing.
            options_ = {{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"},
                        binary.string()};
        }
        // Mode 0555, set after defaults.json is in place, since from here on an ordinary user
        // cannot create files in the folder.
        fs::permissions(settings_, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    }
    // The mount goes first, so that the permissions set next are those of the folder beneath it.
    // They are restored before folder_ is destroyed, which happens after this body, because files
    // cannot be removed from a folder without write permission.
    ~UnsavableSettings() {
        if (mounted_) {
            ::umount2(settings_.c_str(), MNT_DETACH);
        }
        fs::permissions(settings_, fs::perms::owner_all);
    }
    // A copy would detach the same mount and change the same folder a second time when it is
    // destroyed.
    UnsavableSettings(const UnsavableSettings&) = delete;
    UnsavableSettings& operator=(const UnsavableSettings&) = delete;

    // Empty when this machine cannot make the case.
    std::string unavailable() const {
        // Only the mount can be refused; the read-only folder can be made by root and by an
        // ordinary user alike.
        if (cause_ == Cause::fullDisk && !mounted_) {
            return "a small filesystem cannot be mounted here (needs root)";
        }
        return "";
    }
    std::vector<std::string> environment() const { return environmentIn(folder_.path(), runtime_); }
    const RunningProgram::Options& options() const { return options_; }
    std::string stored() const { return readFile(settings_ / "defaults.json"); }

private:
    Cause cause_;
    ScratchFolder folder_{"glowmere-unsaved"};
    fs::path settings_;
    // Built from folder_, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    fs::path runtime_ = folder_.path() / "runtime";
    bool mounted_ = false;
    RunningProgram::Options options_{};
};

// Goes through both causes with three signals each, six runs, every one on a freshly made folder.
// A run must report the failure when it happens and again at its end, still exit with 0, and leave
// the old file untouched.
TEST(EndOfRun, SettingsThatCannotBeSavedAreSaidOnceMoreAndTheRunEndsWithStatus0) {
    for (const auto cause :
         {UnsavableSettings::Cause::readOnlyFolder, UnsavableSettings::Cause::fullDisk}) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(cause == UnsavableSettings::Cause::fullDisk ? "full disk"
                                                                                 : "read-only") +
                         ", signal " + std::to_string(signal));
            const UnsavableSettings settings(cause);
            if (!settings.unavailable().empty()) {
                std::cerr << "Skipped: " << settings.unavailable() << '\n';
                // Leaves only the loop over signals: the other two would fail to mount for the
                // same reason.
                break;
            }
            // Declared after settings and so destroyed before it: the process is gone by the time
            // the folder is unmounted and its mode restored.
            RunningProgram program(settings.environment(), {}, settings.options());
            // The first load stores the monitor's capabilities, which fails.
            ASSERT_TRUE(program.waitFor("Cannot save settings")) << program.output;
            ASSERT_TRUE(program.waitFor("Lab Monitor: loaded")) << program.output;
            EXPECT_EQ(program.endWith(signal), 0) << program.output;
            // The wording differs from the "Cannot save settings" awaited above, so that earlier
            // line cannot satisfy this check.
            EXPECT_THAT(program.output, HasSubstr("could not be saved: "));
            // A save that truncated the file before finding no room would show up here.
            EXPECT_EQ(settings.stored(), storedSettings);
        }
    }
}

TEST(EndOfRun, AHangUpRightAfterTwoChangesSavesBoth) {
    if (!glowmere::testing::PrivateBus::available()) {
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
    }
    const ScratchFolder folder("glowmere-hangup");
    folder.write("lab.json", labWithSettingsFile);
    const glowmere::testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    std::vector<std::string> environment = environmentIn(folder.path(), folder.path() / "runtime");
    // The program and the ctl commands below get the same address, which is how the commands reach
    // this program and not one on the user's own bus.
    environment.insert(environment.begin(), "DBUS_SESSION_BUS_ADDRESS=" + bus.address());
    fs::create_directories(folder.path() / "runtime");
    RunningProgram program(environment, {});
    ASSERT_TRUE(program.waitFor("Lab Monitor: loaded")) << program.output;

    // Builds a shell line of the form "env A=1 B=2 glowmere ctl scene save ", to which each call
    // adds a scene name. The assignments go in unquoted, so none of them may hold a space or
    // another character the shell acts on.
    std::string ctl = "env";
    for (const std::string& assignment : environment) {
        ctl += " " + assignment;
    }
    ctl += " " GLOWMERE_BINARY " ctl scene save ";
    // The first change is written at once, the second is gathered for a
    // moment later: the hang-up comes before that moment.
    ASSERT_EQ(std::system((ctl + "Morning >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((ctl + "Evening >/dev/null").c_str()), 0);
    // Kept short on purpose: with a long pause the second change would be written by its own
    // timer, and the test would pass without the hang-up having saved anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(program.endWith(SIGHUP), 0) << program.output;

    const std::string stored = readFile(folder.path() / "config" / "glowmere" / "defaults.json");
    EXPECT_THAT(stored, HasSubstr("Morning"));
    EXPECT_THAT(stored, HasSubstr("Evening"));
}

// The bus name is the single-instance lock: it is owned before the settings
// file is read, however large the file, and a second start hands over
// without reading it at all.
TEST(EndOfRun, TheBusNameIsOwnedBeforeALargeSettingsFileIsRead) {
    if (!glowmere::testing::PrivateBus::available()) {
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
    }
    const ScratchFolder folder("glowmere-crowded");
    folder.write("lab.json", labWithSettingsFile);
    fs::create_directories(folder.path() / "runtime");
    // 10^4 stored scenes (the stored form: the list as JSON text), some megabytes.
    std::string scenes = "[";
    // The quotes inside carry backslashes because the whole list is stored as one JSON string
    // within the settings file. The first scene takes no comma before it; the last is "Scene
    // 9999", looked for after the run.
    for (int index = 0; index < 10'000; ++index) {
        scenes += (index == 0 ? "" : ",") + std::string(R"({\"name\":\"Scene )") +
                  std::to_string(index) +
                  R"(\",\"displays\":[{\"key\":\"4268-1-5\",\"name\":\"Lab Monitor\",)"
                  R"(\"brightness\":30}]})";
    }
    folder.write("config/glowmere/defaults.json",
                 "{\n  \"scenes\": {\"data\": \"" + scenes + "]\"},\n" +
                     "  \"controlMode.4268-1-5\": {\"text\": \"ddc\"}\n}\n");
    const glowmere::testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    std::vector<std::string> environment = environmentIn(folder.path(), folder.path() / "runtime");
    environment.insert(environment.begin(), "DBUS_SESSION_BUS_ADDRESS=" + bus.address());

    RunningProgram first(environment, {});
    ASSERT_TRUE(first.waitFor("Lab Monitor: loaded")) << first.output;
    // find gives offsets into the collected output, so the smaller one was printed earlier. Both
    // are checked against npos first, as a missing line would otherwise still compare as a number.
    const std::size_t owned = first.output.find("Owning io.github.glowmere.Glowmere");
    const std::size_t read = first.output.find("Settings read: ");
    ASSERT_NE(owned, std::string::npos) << first.output;
    ASSERT_NE(read, std::string::npos) << first.output;
    EXPECT_LT(owned, read) << first.output;

    RunningProgram second(environment, {});
    // No signal is sent: the second start has to end by itself once it has handed over to the
    // first.
    EXPECT_EQ(second.endWith(0), 0) << second.output;
    EXPECT_THAT(second.output, Not(HasSubstr("Settings read")));
    ASSERT_TRUE(first.waitFor("The popover was asked for over the bus")) << first.output;
    EXPECT_EQ(first.endWith(SIGTERM), 0) << first.output;
    // The scenes and the setting beside them are still there after the run.
    const std::string stored = readFile(folder.path() / "config" / "glowmere" / "defaults.json");
    EXPECT_THAT(stored, HasSubstr("Scene 9999"));
    EXPECT_THAT(stored, HasSubstr("controlMode.4268-1-5"));
}

TEST(EndOfRun, ABackgroundRunEndsWithItsSessionBusAndAWindowRunsOn) {
    if (!glowmere::testing::PrivateBus::available()) {
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
    }
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "--background" : "window");
        const ScratchFolder folder("glowmere-buslost");
        folder.write("lab.json", labWithSettingsFile);
        fs::create_directories(folder.path() / "runtime");
        // Held by pointer so that reset() can end the bus in the middle of the run, while the
        // program still uses it.
        auto bus = std::make_unique<glowmere::testing::PrivateBus>();
        ASSERT_FALSE(bus->address().empty()) << "dbus-daemon did not start";
        std::vector<std::string> environment =
            environmentIn(folder.path(), folder.path() / "runtime");
        environment.insert(environment.begin(), "DBUS_SESSION_BUS_ADDRESS=" + bus->address());
        RunningProgram program(environment, background ? std::vector<std::string>{"--background"}
                                                       : std::vector<std::string>{});
        ASSERT_TRUE(program.waitFor("Lab Monitor: loaded")) << program.output;
        bus.reset();
        if (background) {
            ASSERT_TRUE(program.waitFor("The session bus is gone; ending")) << program.output;
            EXPECT_EQ(program.endWith(0), 0) << program.output;
        } else {
            ASSERT_TRUE(program.waitFor("The session bus is gone; running on without it"))
                << program.output;
            // Without its bus the window run has no reason to end, so it takes a signal; the
            // background run above ends unasked.
            EXPECT_EQ(program.endWith(SIGTERM), 0) << program.output;
        }
    }
}

TEST(EndOfRun, ASignalWhileTheProgramStartsEndsItInOrder) {
    const ScratchFolder folder("glowmere-early");
    folder.write("lab.json", labWithSettingsFile);
    // A settings file of some megabytes takes a while to read, before the
    // interface and its loop exist.
    std::string large = "{\n";
    // Each entry takes about 70 bytes, so 40,000 of them make some 2.8 MB. They all end in a
    // comma, and the trayIcon entry added after the loop closes the object.
    for (int i = 0; i < 40'000; ++i) {
        large +=
            "  \"note." + std::to_string(i) + "\": {\"text\": \"" + std::string(40, 'n') + "\"},\n";
    }
    large += "  \"trayIcon\": {\"text\": \"light\"}\n}\n";
    const unsigned seed = std::random_device{}();
    // A failure prints the seed; using it in place of random_device draws the same waits again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(0, 300);
    for (int run = 0; run < 6; ++run) {
        // Odd runs have the large file, and the signal goes by run % 3, so six runs pair each
        // signal once with the file and once without: SIGTERM in runs 0 and 3, SIGINT in 4 and 1,
        // SIGHUP in 2 and 5.
        const bool largeFile = run % 2 == 1;
        // The previous run may have left settings behind; a run without the large file has to
        // start with none.
        fs::remove_all(folder.path() / "config");
        if (largeFile) {
            folder.write("config/glowmere/defaults.json", large);
        }
        const int signal = std::array{SIGTERM, SIGINT, SIGHUP}.at(run % 3);
        const int waitMs = moment(random);
        SCOPED_TRACE("run " + std::to_string(run) + ", signal " + std::to_string(signal) +
                     " after " + std::to_string(waitMs) + " ms" +
                     (largeFile ? ", large settings file" : ""));
        fs::create_directories(folder.path() / "runtime");
        RunningProgram program(environmentIn(folder.path(), folder.path() / "runtime"), {});
        // The random wait counts from here. A signal that came before the program could handle it
        // would kill it by default, with no exit status 0 and no closing line.
        ASSERT_TRUE(program.waitUntilMainRuns()) << program.output;
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        EXPECT_EQ(program.endWith(signal), 0) << program.output;
        EXPECT_THAT(program.output, HasSubstr("Ending on signal"));
        if (largeFile) {
            // The last note is still there, so a start cut short has not written back a half-read
            // file.
            EXPECT_THAT(readFile(folder.path() / "config" / "glowmere" / "defaults.json"),
                        HasSubstr("\"note.39999\""));
        }
    }
}

} // namespace
