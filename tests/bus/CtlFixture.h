/*
 * Tests the command line from outside: each command is a real process run through the shell and
 * judged by its output, errors and exit status. SetUp writes a simulated lab, a start script and a
 * service file for a private bus, so the first ctl command that calls the service makes that bus
 * start the program. Later commands of the test talk to that same process and see each other's
 * changes. TearDown asks the bus for its process id, ends it and waits for its name to go.
 */
#pragma once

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
#include <vector>

namespace glowmere::testing {

// Two monitors of different ranges and features, and a built-in panel.
inline constexpr const char* twoMonitorLab = R"lab({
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

// A status of -1 means that the command could not be started or did not exit normally; exit codes
// themselves run from 0 to 255.
struct CtlRun {
    int status = -1;
    std::string out;
    std::string err;
};

// glowmere ctl against the program on the lab, which the test's own bus
// starts by activation the first time it is called.
class CtlFixture : public ::testing::Test {
protected:
    // `locale` is the program's and the command line's language settings, as
    // "LANG=de_DE.UTF-8"; by default they speak English.
    explicit CtlFixture(std::string labText,
                        std::string locale = "LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=")
        : labText_(std::move(labText)), locale_(std::move(locale)) {}

    void SetUp() override {
        if (!PrivateBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        }
        const auto lab = scratch_.write("lab.json", labText_);
        const auto config = scratch_.path() / "config";
        // Used twice: the bus gets it when it is made, and busEnvironment() pastes it unquoted
        // into shell lines, where a space ends a value. No path or language setting in it may
        // therefore contain one.
        environment_ = "GLOWMERE_PLATFORM=simulated GLOWMERE_LAB=" + lab.string() +
                       " XDG_CONFIG_HOME=" + config.string() + " QT_QPA_PLATFORM=offscreen " +
                       locale_;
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

    // Also runs after a skipped or failed SetUp, when connection_ is still null.
    void TearDown() override {
        // The program was started by the bus for this test: end it by its id.
        if (connection_ && connection_->isConnected()) {
            const QDBusReply<uint> pid = connection_->interface()->servicePid(bus::Names::service);
            // No valid id comes back when nothing owns the name, as in a test that never called
            // the program.
            if (pid.isValid() && pid.value() > 0) {
                ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
                waitUntil([this] { return !isRunning(); });
            }
        }
        // Qt closes a named connection only when no QDBusConnection refers to it any more, so this
        // handle goes before the name is given up.
        connection_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("ctl-test"));
    }

    bool isRunning() {
        return connection_->interface()->isServiceRegistered(bus::Names::service).value();
    }

    // The condition is tried before the clock is read, so one already true returns without
    // sleeping and a slow one can outlast the 20 seconds. No Qt events run during the wait.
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

    // One command line of ctl, what it prints and the status it ends with.
    struct Case {
        const char* arguments;
        int status;
        const char* out;
        const char* err;
    };
    // In order: each command sees what the ones before it did.
    void runInOrder(const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.arguments);
            const CtlRun run = ctl(test.arguments);
            EXPECT_EQ(run.status, test.status) << run.err;
            EXPECT_THAT(run.out, ::testing::HasSubstr(test.out));
            EXPECT_THAT(run.err, ::testing::HasSubstr(test.err));
        }
    }

    CtlRun ctl(const std::string& arguments) { return program("ctl " + arguments); }
    CtlRun program(const std::string& arguments) {
        return run("env " + busEnvironment() + " " GLOWMERE_BINARY " " + arguments);
    }
    // A shell command line on the test's bus: its output, its errors and its
    // status.
    CtlRun run(const std::string& commandLine) {
        const auto errors = scratch_.path() / "ctl.err";
        const std::string command = commandLine + " 2>" + errors.string();
        CtlRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return run;
        }
        std::array<char, 4096> buffer{};
        // Read to the end first: pclose closes this end of the pipe, and a command still writing
        // would be ended by SIGPIPE.
        while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
            run.out.append(buffer.data(), count);
        }
        const int status = pclose(pipe);
        // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
        // and WEXITSTATUS turns it back into 2.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = readFile(errors);
        return run;
    }

    std::string programLog() const { return readFile(log_); }

    std::string labText_;
    std::string locale_;
    // Declared before bus_ and so destroyed after it: the folder with the lab file and the start
    // script outlives the bus that uses them.
    ScratchFolder scratch_{"glowmere-ctl"};
    std::string environment_;
    std::unique_ptr<PrivateBus> bus_;
    std::unique_ptr<QDBusConnection> connection_;
    std::filesystem::path log_;
};

} // namespace glowmere::testing
