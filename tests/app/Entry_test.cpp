#include <array>
#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <string>
#include <sys/wait.h>

namespace {

struct ProgramRun {
    int status;
    std::string output;
};

// Runs the program with the environment assignments and arguments given,
// standard error folded into the output.
ProgramRun runGlowmere(const std::string& environment, const std::string& arguments) {
    const std::string command =
        "env " + environment + " " GLOWMERE_BINARY " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, ""};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string emptyLab() {
    const std::string path = ::testing::TempDir() + "/empty-lab.json";
    std::ofstream(path) << R"({"monitors": []})";
    return path;
}

TEST(Entry, TheProbeRunsWhereverItsArgumentStands) {
    const std::string lab = "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + emptyLab();
    for (const char* arguments : {"--probe", "-v --probe", "--probe extra"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = runGlowmere(lab, arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, "External AV services: 0\n");
    }
}

TEST(Entry, WithoutTheExactProbeArgumentThereIsNoReport) {
    const std::string lab = "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + emptyLab();
    for (const char* arguments : {"", "--probe=1", "probe", "--PROBE"}) {
        SCOPED_TRACE(arguments);
        const ProgramRun run = runGlowmere(lab, arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("External AV services")));
    }
}

TEST(Entry, PlatformAndLabProblemsStopTheProgramWithStatus2) {
    const ProgramRun unknown = runGlowmere("GLOWMERE_PLATFORM=windows", "--probe");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.output, ::testing::HasSubstr("GLOWMERE_PLATFORM=windows"));

    const std::string broken = ::testing::TempDir() + "/broken-lab.json";
    std::ofstream(broken) << "{\"monitors\": [{\"vendor\": 1}]}";
    const ProgramRun malformed =
        runGlowmere("GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + broken, "--probe");
    EXPECT_EQ(malformed.status, 2);
    EXPECT_EQ(malformed.output,
              "glowmere: lab file " + broken + ": monitors[0]: needs \"vendor\" and \"product\"\n");
}

TEST(Entry, OnLinuxWithoutMonitorsThereAreNoServices) {
    const ProgramRun run = runGlowmere("GLOWMERE_PLATFORM=linux", "--probe");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "External AV services: 0\n");
}

} // namespace
