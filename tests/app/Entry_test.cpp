/*
 * Runs the built program with different options and environments and checks its exit status and
 * its messages. Runs that end by themselves go through runGlowmere, which waits for the end and
 * returns status and output together; runs that show the interface use RunningProgram, which waits
 * for a line of output and then sends a signal. Monitors come from lab files that the tests or the
 * helpers write and name in GLOWMERE_LAB. The texts compared are the program's own messages, so
 * rewording one there means changing it here.
 */
#include "app/RunningProgram.h"
#include "support/ScratchFolder.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using glowmere::testing::RunningProgram;
using ::testing::HasSubstr;
using ::testing::Not;

// The status is the exit code, or -1 when there is none: the pipe could not be opened, or the
// command was ended by a signal.
struct ProgramRun {
    int status;
    std::string output;
};

// Runs the program with the environment assignments and arguments given,
// standard error folded into the output.
ProgramRun runGlowmere(const std::string& environment, const std::string& arguments) {
    // Both parts are pasted into a shell line as they are, so callers may pass options of env,
    // quotes, redirections and pipes. The shell applies redirections from left to right and 2>&1
    // comes last; when the arguments contain a pipe, it belongs to the last command of that pipe,
    // as does the status returned.
    const std::string command =
        "env " + environment + " " GLOWMERE_BINARY " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, ""};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    // Reads until fread returns 0, at the end of the output. The pipe is emptied before pclose
    // waits, since a program with more to say than a pipe holds would otherwise never finish
    // writing.
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code: an exit with 2 has to be unpacked by
    // WEXITSTATUS before it compares equal to 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Printed when no tray takes the icon. These runs have no tray, so the line also serves as the
// sign that the interface is up.
constexpr const char* interfaceUp = "the displays are shown in a window instead";

// The process id in the name keeps test processes that run side by side apart. Further calls in
// one process write the same contents to the same path, so they may be repeated freely.
std::string emptyLab() {
    const std::string path =
        ::testing::TempDir() + "/empty-lab-" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << R"({"monitors": []})";
    return path;
}

// Monitors whose loads take a while: every transfer is slow and each has a
// long list of codes, so the monitors' queues are busy whenever a signal
// comes.
std::string busyLab() {
    std::string monitors;
    for (int i = 0; i < 6; ++i) {
        // Products 100 to 105 and serials 1 to 6 keep the six monitors distinct. The second raw
        // string needs its own delimiter because the capabilities contain a parenthesis followed
        // by a quote, which would end a plain one.
        monitors += (i == 0 ? "" : ",") + std::string(R"({"name": "Busy )") + std::to_string(i) +
                    R"(", "vendor": "DEL", "product": )" + std::to_string(100 + i) +
                    R"(, "serial": )" + std::to_string(i + 1) + R"lab(,
          "capabilities": "(prot(monitor)vcp(10 12 14(01 05) 16 18 1A 60(0F 11) 62 6C 6E 70 87))",
          "vcp": {"10": {"current": 40, "maximum": 100}, "12": {"current": 50, "maximum": 100},
                  "14": {"current": 5, "maximum": 11}, "16": {"current": 100, "maximum": 100},
                  "60": {"current": 15, "maximum": 17}},
          "faults": {"transferMs": 3}})lab";
    }
    const std::string path =
        ::testing::TempDir() + "/busy-lab-" + std::to_string(::getpid()) + ".json";
    std::ofstream(path) << R"({"monitors": [)" << monitors << "]}";
    return path;
}

TEST(Entry, OptionsAreExactAndAnythingElseIsAUsageError) {
    const std::string lab = "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + emptyLab();
    // Each row gives the arguments, the exit status and a piece of the output. Status 2 stands for
    // a usage error; "-h --probe" shows that help wins over what follows it, while "--probe extra"
    // is refused as a whole.
    const struct {
        const char* arguments;
        int status;
        const char* output;
    } cases[] = {
        {"--help", 0, "  --probe "},
        {"-h --probe", 0, "usage: glowmere [OPTION]"},
        {"--version", 0, "glowmere 0."},
        // None of these starts the interface (or the probe).
        {"-v --probe", 2, "glowmere: unknown option \"-v\""},
        {"--probe extra", 2, "glowmere: unexpected \"extra\""},
        {"--probe=1", 2, "unknown option \"--probe=1\""},
        {"-platform minimal", 2, "unknown option \"-platform\""},
        {"--record-lab", 2, "--record-lab needs the lab file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramRun run = runGlowmere(lab, c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.output));
        // The arguments have to be refused before any work starts: the probe's first line must not
        // appear even where --probe was among them.
        if (c.status == 2) {
            EXPECT_THAT(run.output, Not(HasSubstr("External AV services")));
        }
    }
    // Compared as a whole, so with no monitors the report is this single line and nothing reaches
    // standard error.
    EXPECT_EQ(runGlowmere(lab, "--probe").output, "External AV services: 0\n");
}

// Records a simulated monitor into a new lab file, then probes once with the source and once with
// the recording; the two reports must be identical.
TEST(Entry, ARecordedLabReplaysToTheSameProbeReport) {
    // The source lies beside this folder, not in it, and the test does not create the folder
    // itself: the program has to do so when it writes the recording.
    const std::string folder = ::testing::TempDir() + "/record-" + std::to_string(::getpid());
    const std::string source = folder + "-source.json";
    const std::string recorded = folder + "/monitors.json";
    // Mixes codes that answer with codes marked unsupported, so the recording has to carry over
    // the refusals as well as the values.
    std::ofstream(source) << R"lab({"monitors": [{"name": "Lab", "vendor": "DEL", "product": 7,
        "serial": 9, "capabilities": "(vcp(10 12 60(0F 11) 62))",
        "vcp": {"10": {"current": 5, "maximum": 100}, "12": "unsupported",
                "60": {"current": 15, "maximum": 3}, "62": "unsupported"}}]})lab";

    const ProgramRun record = runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + source,
                                          "--record-lab " + recorded);
    EXPECT_EQ(record.status, 0);
    EXPECT_THAT(record.output, HasSubstr("Recorded 1 monitor in " + recorded + "\n"));

    const ProgramRun real =
        runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + source, "--probe 2>/dev/null");
    const ProgramRun replay =
        runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + recorded, "--probe 2>/dev/null");
    // Makes sure that the first report really contains a reading. Two reports that were empty or
    // failed in the same way would also be equal.
    EXPECT_THAT(real.output,
                HasSubstr("VCP 0x10: value(Glowmere.VCPReading(current: 5, maximum: 100))"));
    EXPECT_EQ(replay.output, real.output);

    // The option comes without its file name, and that has to be noticed as a usage error before
    // monitors matter: no lab is given here.
    const ProgramRun missing = runGlowmere("GLOWMERE_PLATFORM=simulated", "--record-lab");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.output, HasSubstr("--record-lab needs the lab file to write"));
}

// Scripts can go by the diagnosis' exit status: 0 when an external monitor can be controlled, 1
// when none can, as with the empty lab. The second half writes a report and uses it as a lab file,
// so a report sent by someone else can be probed like their monitor.
TEST(Entry, TheDiagnosisExitsByWhetherDDCCanWorkAndTheReportReplaysToTheSameProbe) {
    const std::string folder = ::testing::TempDir() + "/report-" + std::to_string(::getpid());
    const std::string source = folder + "-source.json";
    const std::string report = folder + "/report.json";
    std::ofstream(source) << R"lab({"monitors": [{"name": "Lab", "vendor": "DEL", "product": 7,
        "capabilities": "(vcp(10 60(0F 11)))",
        "vcp": {"10": {"current": 5, "maximum": 100}, "60": {"current": 15, "maximum": 3}}}]})lab";
    const std::string lab = "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + source;

    const ProgramRun diagnosis = runGlowmere(lab, "--diagnose");
    EXPECT_EQ(diagnosis.status, 0);
    EXPECT_THAT(diagnosis.output, HasSubstr("DDC/CI can work for 1 of 1 external monitor."));
    // The JSON form keeps the exit status of the plain one; only the output changes.
    const ProgramRun json = runGlowmere(lab, "--diagnose --json");
    EXPECT_EQ(json.status, 0);
    EXPECT_THAT(json.output, HasSubstr(R"("ddcPossible": true)"));
    const ProgramRun none =
        runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + emptyLab(), "--diagnose");
    EXPECT_EQ(none.status, 1);
    EXPECT_THAT(none.output, HasSubstr("DDC/CI cannot work: no external monitor is connected."));

    const ProgramRun written = runGlowmere(lab, "--report " + report + " 2>/dev/null");
    EXPECT_EQ(written.status, 0);
    EXPECT_THAT(written.output, HasSubstr("nothing else in it identifies you or this computer. "
                                          "Writing " +
                                          report));
    const ProgramRun real = runGlowmere(lab, "--probe 2>/dev/null");
    // The report file takes the place of the lab, so it has to hold what the probe reads: the
    // capabilities and each value.
    const ProgramRun replay =
        runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + report, "--probe 2>/dev/null");
    EXPECT_THAT(real.output, HasSubstr("VCP 0x10: value(Glowmere.VCPReading(current: 5, "));
    // Equality alone would not do; the line above first shows that the report contains a real
    // reading.
    EXPECT_EQ(replay.output, real.output);

    const ProgramRun missing = runGlowmere("GLOWMERE_PLATFORM=simulated", "--report");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.output, HasSubstr("--report needs the file to write"));
}

TEST(Entry, WithoutTheProbeArgumentTheInterfaceRunsUntilASignalEndsIt) {
    const struct {
        std::vector<std::string> arguments;
        int signal;
    } cases[] = {
        {{}, SIGTERM},
        {{}, SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
        // The offscreen platform needs no display server, so the interface can start on a machine
        // without a screen.
        RunningProgram program({"GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=" + emptyLab(),
                                "QT_QPA_PLATFORM=offscreen"},
                               c.arguments);
        ASSERT_TRUE(program.waitFor(interfaceUp)) << program.output;
        // The signal has to lead to an orderly exit with 0; a process killed by it would have no
        // exit code at all.
        EXPECT_EQ(program.endWith(c.signal), 0) << program.output;
        EXPECT_THAT(program.output, HasSubstr("Ending on signal"));
        EXPECT_THAT(program.output, Not(HasSubstr("External AV services")));
        // The note about the missing tray comes once.
        EXPECT_EQ(program.output.find(interfaceUp), program.output.rfind(interfaceUp));
    }
}

// Starts the program eight times and ends it at a random moment of the load. A crash or a hang
// while the queues are still at work would show as a status other than 0.
TEST(Entry, ASignalAtAnyMomentOfTheFirstLoadEndsTheProgramWithStatus0) {
    // The monitors' queues are still talking to the monitors and handing
    // results to the main loop when the signal ends it.
    const std::string lab = busyLab();
    const unsigned seed = std::random_device{}();
    // A failure prints the seed, from which the same waits can be drawn again, though the exact
    // moment still depends on the machine.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(0, 600);
    for (int run = 0; run < 8; ++run) {
        const int signal = run % 2 == 0 ? SIGTERM : SIGINT;
        const int waitMs = moment(random);
        SCOPED_TRACE("run " + std::to_string(run) + ", signal " + std::to_string(signal) +
                     " after " + std::to_string(waitMs) + " ms");
        RunningProgram program(
            {"GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=" + lab, "QT_QPA_PLATFORM=offscreen"},
            {});
        ASSERT_TRUE(program.waitFor(": loading features")) << program.output;
        // The wait starts at the first "loading features" line, so between 0 and 600 ms of it fall
        // into the load and not into the program's start.
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        EXPECT_EQ(program.endWith(signal), 0) << program.output;
    }
}

TEST(Entry, ASecondStartShowsTheRunningOneAndEnds) {
    // All three starts get the same XDG_RUNTIME_DIR, a fresh folder of the test's own instead of
    // that of the user's session.
    const glowmere::testing::ScratchFolder session("glowmere-session");
    const std::vector<std::string> environment{
        "GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=" + emptyLab(), "QT_QPA_PLATFORM=offscreen",
        "XDG_RUNTIME_DIR=" + session.path().string()};
    RunningProgram first(environment, {});
    ASSERT_TRUE(first.waitFor(interfaceUp)) << first.output;

    RunningProgram second(environment, {});
    ASSERT_TRUE(second.waitFor("Glowmere already runs")) << second.output;
    // Without a signal: the second start ends by itself, and its status is 0 because handing over
    // counts as success.
    EXPECT_EQ(second.endWith(0), 0) << second.output;
    EXPECT_THAT(second.output, Not(HasSubstr(interfaceUp)));
    ASSERT_TRUE(first.waitFor("A second start asked to show the displays")) << first.output;

    // Once the first has ended, a new start runs by itself.
    EXPECT_EQ(first.endWith(SIGTERM), 0) << first.output;
    // Shows that the mark by which a second start finds the first is released when the first ends;
    // otherwise this one would hand over to a program that is gone.
    RunningProgram third(environment, {});
    ASSERT_TRUE(third.waitFor(interfaceUp)) << third.output;
    EXPECT_EQ(third.endWith(SIGTERM), 0) << third.output;
}

TEST(Entry, WithoutADisplayTheProgramSaysWhatToDo) {
    // The -u options of env remove the variables that the test process itself may have inherited,
    // so the result does not depend on whether the tests run on a desktop.
    const ProgramRun run =
        runGlowmere("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM GLOWMERE_PLATFORM=simulated "
                    "GLOWMERE_LAB=" +
                        emptyLab(),
                    "");
    // Status 1, not 2: the command line was in order, but the interface could not be shown.
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("glowmere: there is no display to show the interface on"));
    EXPECT_THAT(run.output, HasSubstr("QT_QPA_PLATFORM=offscreen"));
}

// Qt aborts when none of the platforms asked for has a plugin: the program
// says which one is missing instead, and ends with status 1.
TEST(Entry, AMissingPlatformPluginIsNamedInsteadOfAnAbort) {
    // The single quotes keep the shell from ending the command at the semicolon. The value lists
    // two platforms, the second with an argument after its colon, and the message names the first.
    const ProgramRun run = runGlowmere("-u DISPLAY QT_QPA_PLATFORM='nowhere;nothing:x=1' "
                                       "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" +
                                           emptyLab(),
                                       "");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("glowmere: Qt's platform plugin \"nowhere\" is not installed; install "
                          "it, or start the program with another QT_QPA_PLATFORM"));
}

TEST(Entry, TheSettingsFileHoldsTheRunsSettingsOnceItEnds) {
    const glowmere::testing::ScratchFolder home("glowmere-entry");
    const auto lab = home.write("lab.json", R"lab({
      "monitors": [{"name": "Lab Monitor", "vendor": "DEL", "product": 1, "serial": 5,
                    "capabilities": "(prot(monitor)vcp(10 12)mccs_ver(2.2))",
                    "vcp": {"10": {"current": 40, "maximum": 100},
                            "12": {"current": 50, "maximum": 100}}}],
      "builtIn": {"brightness": 0.5},
      "settings": "file"
    })lab");
    // HOME is the scratch folder, so the user's own settings are neither read nor changed; the
    // file is expected under its .config, the usual XDG place.
    RunningProgram program({"GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=" + lab.string(),
                            "HOME=" + home.path().string(),
                            "XDG_CONFIG_HOME=", "QT_QPA_PLATFORM=offscreen"},
                           {});
    // The window's first load reads the capabilities, which the model keeps.
    ASSERT_TRUE(program.waitFor("Lab Monitor: loaded")) << program.output;
    EXPECT_EQ(program.endWith(SIGTERM), 0) << program.output;
    // Read after the program has ended, as a change may be held back for a moment before it is
    // written.
    const std::string settings =
        glowmere::testing::readFile(home.path() / ".config" / "glowmere" / "defaults.json");
    EXPECT_THAT(settings, HasSubstr("capabilities."));
    EXPECT_THAT(settings, HasSubstr("vcp(10 12)"));
}

TEST(Entry, PlatformAndLabProblemsStopTheProgramWithStatus2) {
    const ProgramRun unknown = runGlowmere("GLOWMERE_PLATFORM=windows", "--probe");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.output, HasSubstr("GLOWMERE_PLATFORM=windows"));

    const std::string broken =
        ::testing::TempDir() + "/broken-lab-" + std::to_string(::getpid()) + ".json";
    // The vendor is a number and the product is absent; either is enough to refuse the entry.
    std::ofstream(broken) << "{\"monitors\": [{\"vendor\": 1}]}";
    const ProgramRun malformed =
        runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + broken, "--probe");
    EXPECT_EQ(malformed.status, 2);
    // Compared in full: the message names the file and the position in the list, here monitors[0],
    // so that the faulty entry can be found in a long lab.
    EXPECT_EQ(malformed.output,
              "glowmere: lab file " + broken + ": monitors[0]: needs \"vendor\" and \"product\"\n");
}

TEST(Entry, OnLinuxWithoutMonitorsThereAreNoServices) {
    // The appended 2>&1 applies to cat here, so the program's own standard error stays out of the
    // output and the comparison below sees only the report.
    const ProgramRun run = runGlowmere("GLOWMERE_PLATFORM=linux", "--probe 2>/dev/null | cat");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "External AV services: 0\n");
    // Where the kernel shows no graphics device at all, the probe says why
    // it found nothing.
    std::error_code error;
    // The overload with an error code returns false instead of throwing when the path cannot be
    // examined.
    if (!std::filesystem::exists("/sys/class/drm", error)) {
        // The order of the redirections counts: standard error first goes to the pipe, then
        // standard output alone is dropped, so only the explanation is left.
        EXPECT_THAT(runGlowmere("GLOWMERE_PLATFORM=linux", "--probe 2>&1 >/dev/null | cat").output,
                    HasSubstr("no display adapter"));
    }
}

} // namespace
