#include "bus/protocol/BusNames.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>

namespace glowmere::testing {
namespace {

using ::testing::HasSubstr;

constexpr const char* labFile = R"lab({
  "monitors": [
    {"name": "Lab One", "vendor": "DEL", "product": 1, "serial": 11,
     "capabilities": "(prot(monitor)vcp(10 12 60(0F 11) 62)mccs_ver(2.2))",
     "vcp": {"10": {"current": 50, "maximum": 100}, "12": {"current": 75, "maximum": 100},
             "60": {"current": 15, "maximum": 18}, "62": {"current": 30, "maximum": 100}}},
    {"name": "Lab Two", "vendor": "ACR", "product": 2, "serial": 22,
     "capabilities": "(prot(monitor)vcp(10 60(0F 11))mccs_ver(2.2))",
     "vcp": {"10": {"current": 20, "maximum": 50}, "60": {"current": 17, "maximum": 18}}}
  ],
  "builtIn": {"brightness": 0.5}
})lab";

struct CtlRun {
    int status = -1;
    std::string out;
    std::string err;
};

// glowmere ctl against the program on the lab, which the test's own bus
// starts by activation the first time it is called.
class CtlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        }
        const auto lab = scratch_.write("lab.json", labFile);
        const auto config = scratch_.path() / "config";
        environment_ = "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + lab.string() +
                       " XDG_CONFIG_HOME=" + config.string() + " QT_QPA_PLATFORM=offscreen";
        bus_ = std::make_unique<PrivateBus>(environment_);
        ASSERT_FALSE(bus_->address().empty()) << "dbus-daemon did not start";
        log_ = scratch_.path() / "program.log";
        const auto starter =
            scratch_.write("start-glowmere", "#!/bin/sh\nexec " GLOWMERE_BINARY " --background >>" +
                                                 log_.string() + " 2>&1\n");
        std::filesystem::permissions(starter, std::filesystem::perms::owner_all);
        bus_->folder().write(
            "services/io.github.glowmere.Glowmere.service",
            "[D-BUS Service]\nName=io.github.glowmere.Glowmere\nExec=" + starter.string() + "\n");
        connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromStdString(bus_->address()), QStringLiteral("ctl-test")));
    }

    void TearDown() override {
        // The program was started by the bus for this test: end it by its id.
        if (connection_ && connection_->isConnected()) {
            const QDBusReply<uint> pid = connection_->interface()->servicePid(bus::Names::service);
            if (pid.isValid() && pid.value() > 0) {
                ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
                waitUntil([this] { return !isRunning(); });
            }
        }
        connection_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("ctl-test"));
    }

    bool isRunning() {
        return connection_->interface()->isServiceRegistered(bus::Names::service).value();
    }

    template <typename Condition> static bool waitUntil(Condition condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    std::string busEnvironment() const {
        return "DBUS_SESSION_BUS_ADDRESS=" + bus_->address() + " " + environment_;
    }

    CtlRun ctl(const std::string& arguments) { return program("ctl " + arguments); }
    CtlRun program(const std::string& arguments) {
        const auto errors = scratch_.path() / "ctl.err";
        const std::string command = "env " + busEnvironment() + " " GLOWMERE_BINARY " " +
                                    arguments + " 2>" + errors.string();
        CtlRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return run;
        }
        std::array<char, 4096> buffer{};
        while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            run.out.append(buffer.data(), count);
        }
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = readFile(errors);
        return run;
    }

    std::string programLog() const { return readFile(log_); }

    ScratchFolder scratch_{"glowmere-ctl"};
    std::string environment_;
    std::unique_ptr<PrivateBus> bus_;
    std::unique_ptr<QDBusConnection> connection_;
    std::filesystem::path log_;
};

TEST_F(CtlTest, EverySubcommandEndsWithItsStatus) {
    struct Case {
        const char* arguments;
        int status;
        const char* out;
        const char* err;
    };
    // In order: each command sees what the ones before it did.
    const std::vector<Case> cases{
        {"list", 0, "1  Lab One  4268-1-11  automatic  brightness 50/100  input DisplayPort 1", ""},
        {"get 2 brightness", 0, "2  Lab Two  brightness 20/50", ""},
        {"set 1 brightness 40", 0, "", ""},
        {"get lab brightness", 0, "1  Lab One  brightness 40/100", ""},
        {"set \"Lab Two\" brightness 50%", 0, "", ""},
        {"get 2 brightness", 0, "brightness 25/50", ""},
        {"set all brightness +10", 0, "", ""},
        {"get all brightness", 0, "brightness 50/100", ""},
        {"get 2 brightness", 0, "brightness 30/50", ""},
        {"set 1 0x62 -5", 0, "", ""},
        {"--json get 1 volume", 0, "\"current\":25", ""},
        {"set 1 brightness 400", 1, "", "400 is over the maximum 100 of Brightness on Lab One."},
        {"set 2 volume 10", 1, "", "Lab Two has no feature 0x62."},
        {"set nobody brightness 10", 1, "", "No display matches \"nobody\"."},
        {"set 1 brightness lots", 2, "", "is not a value"},
        {"set 1 sparkle 10", 2, "", "unknown feature"},
        {"dim 1", 2, "", "unknown command"},
        {"get 1", 2, "", "wrong number of arguments"},
        {"builtin 70%", 0, "built-in brightness 70%", ""},
        {"builtin 1.5", 1, "", "outside the built-in brightness's range"},
        {"input 1 Thunderbolt", 1, "", "Lab One has no input \"Thunderbolt\"."},
        {"output 1 sideways", 2, "", "output is \"on\" or \"off\""},
        {"output 1 off", 0, "", ""},
        {"list", 0, "1  Lab Two", ""},
        {"--json list", 0, "\"outputEnabled\":false", ""},
        {"output 2 on", 0, "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments);
        const CtlRun run = ctl(test.arguments);
        EXPECT_EQ(run.status, test.status) << run.err;
        EXPECT_THAT(run.out, HasSubstr(test.out));
        EXPECT_THAT(run.err, HasSubstr(test.err));
    }
    // Back on, it takes its place in the list again after the refresh.
    ASSERT_TRUE(waitUntil([this] { return ctl("list").out.starts_with("1  Lab One"); }));
    // Turning it on brings it back to this computer's input meanwhile.
    const CtlRun busy = ctl("return 1");
    EXPECT_EQ(busy.status, 1);
    EXPECT_THAT(busy.err, HasSubstr("Lab One is already returning to this computer."));
    const CtlRun back = ctl("return \"lab two\"");
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_THAT(back.out, HasSubstr("Lab Two is back on this computer's input"));
}

TEST_F(CtlTest, ScenesAreSavedListedAndApplied) {
    ASSERT_EQ(ctl("set 1 brightness 35").status, 0);
    const CtlRun saved = ctl("scene save \"Quiet evening\"");
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_THAT(saved.out, HasSubstr("saved scene \"Quiet evening\""));
    EXPECT_EQ(ctl("scene list").out, "Quiet evening\n");
    EXPECT_THAT(ctl("--json scene list").out, HasSubstr("[\"Quiet evening\"]"));
    ASSERT_EQ(ctl("set 1 brightness 80").status, 0);

    const CtlRun applied = ctl("scene apply \"Quiet evening\"");
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_TRUE(waitUntil(
        [this] { return ctl("get 1 brightness").out.find("35/100") != std::string::npos; }));

    const CtlRun unknown = ctl("scene apply Party");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_THAT(unknown.err, HasSubstr("There is no scene \"Party\"."));
    EXPECT_EQ(ctl("scene apply").status, 2);
    EXPECT_EQ(ctl("scene dance x").status, 2);
}

TEST_F(CtlTest, StepDoesWhatTheBrightnessKeysDo) {
    // A monitor steps from the value read from it, once that is known.
    ASSERT_TRUE(waitUntil([this] { return ctl("list").out.find("20/50") != std::string::npos; }));
    const CtlRun up = ctl("--json step up --all");
    ASSERT_EQ(up.status, 0) << up.err;
    EXPECT_THAT(up.out, HasSubstr("[\"Lab One\",\"Lab Two\",\"Built-in Display\"]"));
    EXPECT_THAT(ctl("get 1 brightness").out, HasSubstr("55/100"));
    // 5 % of a 0-50 scale, then 1 % of it, which is still one step.
    EXPECT_THAT(ctl("get 2 brightness").out, HasSubstr("23/50"));
    ASSERT_EQ(ctl("step down --fine").status, 0);
    EXPECT_THAT(ctl("get 2 brightness").out, HasSubstr("22/50"));

    for (const char* wrong : {"step", "step left", "step up --pointer --all", "step up --loud"}) {
        EXPECT_EQ(ctl(wrong).status, 2) << wrong;
    }
}

TEST_F(CtlTest, InputSwitchesByNameAndWatchShowsTheChange) {
    // Without a display of its own the first call starts the program.
    ASSERT_EQ(ctl("list").status, 0);
    const auto watchOutput = scratch_.path() / "watch.out";
    const std::string command = "env " + busEnvironment() + " " GLOWMERE_BINARY " ctl watch >" +
                                watchOutput.string() + " 2>&1 & echo $!";
    FILE* started = popen(command.c_str(), "r");
    ASSERT_NE(started, nullptr);
    char line[32] = {};
    ASSERT_NE(std::fgets(line, sizeof line, started), nullptr);
    pclose(started);
    const pid_t watcher = static_cast<pid_t>(std::atol(line));
    // It prints once it has subscribed; a change after that shows.
    ASSERT_TRUE(waitUntil([&] {
        ctl("set 2 brightness +1");
        return readFile(watchOutput).find("Lab Two: brightness") != std::string::npos;
    }));
    EXPECT_EQ(ctl("set 2 brightness 33").status, 0);
    EXPECT_TRUE(waitUntil([&] {
        return readFile(watchOutput).find("Lab Two: brightness 33/50") != std::string::npos;
    })) << readFile(watchOutput);
    ::kill(watcher, SIGTERM);

    // Lab Two is on its HDMI input; Lab One switches there by name, which
    // turns the computer's output to it off (it shows this computer).
    EXPECT_EQ(ctl("input 1 \"hdmi 1\"").status, 0);
    EXPECT_THAT(ctl("--json list").out, HasSubstr("\"name\":\"Lab One\",\"outputEnabled\":false"));
}

TEST_F(CtlTest, ASecondStartHandsOverToTheRunningProgram) {
    ASSERT_EQ(ctl("list").status, 0);
    const CtlRun second = program("");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(waitUntil([this] {
        return programLog().find("The popover was asked for over the bus") != std::string::npos;
    })) << programLog();
    EXPECT_TRUE(isRunning());
}

} // namespace
} // namespace glowmere::testing
