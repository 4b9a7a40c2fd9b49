#pragma once

#include "linux/ChildProcess.h"
#include "linux/HeadlessFolder.h"
#include "platform/linux/wayland/mutter/MutterOutputs.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace glowmere::testing {

// A private session bus (dbus-daemon) with a headless Mutter on it, showing
// virtual monitors (by default two, 1280x720 and 1920x1080), with its own
// HOME and XDG_RUNTIME_DIR in a temporary folder. Stopped when the object
// goes away.
class MutterHeadless {
public:
    // Null when either program cannot be started; `why` tells what failed.
    static std::unique_ptr<MutterHeadless>
    start(std::string& why, const std::vector<std::string>& monitors = {"1280x720", "1920x1080"}) {
        if (access("/usr/bin/mutter", X_OK) != 0 || access("/usr/bin/dbus-daemon", X_OK) != 0) {
            why = "/usr/bin/mutter or /usr/bin/dbus-daemon is not installed";
            return nullptr;
        }
        auto session = std::unique_ptr<MutterHeadless>(new MutterHeadless());
        session->folder_ = HeadlessFolder::make("mutter");
        if (!session->folder_) {
            why = "no temporary folder";
            return nullptr;
        }

        std::array<int, 2> pipe{-1, -1};
        if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
            why = "no pipe";
            return nullptr;
        }
        const std::string fd = std::to_string(pipe[1]);
        session->bus_ = spawnQuietly([&] {
            fcntl(pipe[1], F_SETFD, 0);
            const std::string print = "--print-address=" + fd;
            execl("/usr/bin/dbus-daemon", "dbus-daemon", "--session", "--nofork", print.c_str(),
                  static_cast<char*>(nullptr));
        });
        ::close(pipe[1]);
        auto address = readLineFrom(pipe[0]);
        ::close(pipe[0]);
        if (!address) {
            why = "dbus-daemon did not announce its address";
            return nullptr;
        }
        session->address_ = *address;

        if (!session->startMutter(monitors, why)) {
            return nullptr;
        }
        return session;
    }

    // Ends Mutter and starts a new one on the same bus with these monitors,
    // as a crash and a restart of the session would.
    bool restartMutter(const std::vector<std::string>& monitors, std::string& why) {
        endChild(mutter_);
        mutter_ = -1;
        return startMutter(monitors, why);
    }

    ~MutterHeadless() {
        endChild(mutter_);
        endChild(bus_);
    }
    MutterHeadless(const MutterHeadless&) = delete;
    MutterHeadless& operator=(const MutterHeadless&) = delete;

    const std::string& busAddress() const { return address_; }
    // The HOME Mutter runs with.
    std::filesystem::path home() const { return folder_->home(); }
    // Mutter's Wayland socket.
    std::string waylandSocket() const { return (folder_->runtime() / "glowmere-test").string(); }

private:
    MutterHeadless() = default;

    bool startMutter(const std::vector<std::string>& monitors, std::string& why) {
        std::vector<std::string> arguments{"mutter", "--headless", "--wayland", "--no-x11",
                                           "--wayland-display=glowmere-test"};
        for (const std::string& size : monitors) {
            arguments.insert(arguments.end(), {"--virtual-monitor", size});
        }
        auto variables = folder_->environment();
        variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + address_);
        // Lets a test stand for the user's input (IdleMonitor's ResetIdletime).
        variables.push_back("MUTTER_DEBUG_RESET_IDLETIME=1");
        mutter_ = HeadlessFolder::run("/usr/bin/mutter", arguments, variables);
        // Mutter is ready once its DisplayConfig answers with every monitor.
        return HeadlessFolder::waitUntil(
            [&] {
                const auto outputs = linux_backend::MutterOutputs::open(address_);
                return outputs && outputs->heads().size() == monitors.size();
            },
            mutter_, std::chrono::seconds(30), "mutter --headless", why);
    }

    std::unique_ptr<HeadlessFolder> folder_;
    std::string address_;
    pid_t bus_ = -1;
    pid_t mutter_ = -1;
};

} // namespace glowmere::testing
