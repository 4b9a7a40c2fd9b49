#pragma once

#include "linux/ChildProcess.h"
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
        char folder[] = "/tmp/glowmere-mutter-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            why = "no temporary folder";
            return nullptr;
        }
        session->folder_ = folder;
        std::filesystem::create_directories(session->folder_ / "home");
        std::filesystem::create_directories(session->folder_ / "runtime");
        std::filesystem::permissions(session->folder_ / "runtime",
                                     std::filesystem::perms::owner_all);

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
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    MutterHeadless(const MutterHeadless&) = delete;
    MutterHeadless& operator=(const MutterHeadless&) = delete;

    const std::string& busAddress() const { return address_; }
    // The HOME Mutter runs with.
    std::filesystem::path home() const { return folder_ / "home"; }
    // Mutter's Wayland socket.
    std::string waylandSocket() const { return (folder_ / "runtime" / "glowmere-test").string(); }

private:
    MutterHeadless() = default;

    bool startMutter(const std::vector<std::string>& monitors, std::string& why) {
        const std::string home = (folder_ / "home").string();
        const std::string runtime = (folder_ / "runtime").string();
        std::vector<std::string> arguments{"mutter", "--headless", "--wayland", "--no-x11",
                                           "--wayland-display=glowmere-test"};
        for (const std::string& size : monitors) {
            arguments.insert(arguments.end(), {"--virtual-monitor", size});
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        mutter_ = spawnQuietly([&] {
            setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
            // Lets a test stand for the user's input (IdleMonitor's ResetIdletime).
            setenv("MUTTER_DEBUG_RESET_IDLETIME", "1", 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            execv("/usr/bin/mutter", argv.data());
        });
        // Mutter is ready once its DisplayConfig answers with every monitor.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto outputs = linux_backend::MutterOutputs::open(address_)) {
                if (outputs->heads().size() == monitors.size()) {
                    return true;
                }
            }
            int status = 0;
            if (waitpid(mutter_, &status, WNOHANG) == mutter_) {
                mutter_ = -1;
                why = "mutter --headless exited at start";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        why = "mutter --headless did not offer org.gnome.Mutter.DisplayConfig within 30 s";
        return false;
    }

    std::filesystem::path folder_;
    std::string address_;
    pid_t bus_ = -1;
    pid_t mutter_ = -1;
};

} // namespace glowmere::testing
