#pragma once

#include "linux/ChildProcess.h"
#include "linux/HeadlessFolder.h"
#include "platform/linux/wayland/kde/KdeOutputs.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace glowmere::testing {

// KDE's KWin on its virtual backend (kwin_wayland --virtual) with a number
// of 1024x768 outputs, for tests, with its own HOME and XDG_RUNTIME_DIR.
// The installed kwin_wayland carries file capabilities, which a container
// may refuse to run: it runs from a plain copy, still named kwin_wayland
// (its platform plugins check the name). On the given session bus, if any;
// without one it goes without global shortcuts and without its D-Bus
// interfaces. Stopped when the object goes away.
class KWinHeadless {
public:
    static constexpr const char* installed = "/usr/bin/kwin_wayland";

    // Null when KWin cannot be started; `why` tells what failed.
    static std::unique_ptr<KWinHeadless> start(std::string& why, int outputs,
                                               const std::optional<std::string>& bus = {}) {
        if (access(installed, X_OK) != 0) {
            why = std::string(installed) + " is not installed";
            return nullptr;
        }
        auto kwin = std::unique_ptr<KWinHeadless>(new KWinHeadless());
        kwin->folder_ = HeadlessFolder::make("kwin");
        if (!kwin->folder_) {
            why = "no temporary folder";
            return nullptr;
        }
        const auto copy = kwin->folder_->path() / "bin" / "kwin_wayland";
        std::error_code error;
        std::filesystem::create_directories(copy.parent_path(), error);
        std::filesystem::copy_file(installed, copy, error);
        if (error) {
            why = "cannot copy " + std::string(installed) + ": " + error.message();
            return nullptr;
        }
        kwin->program_ = copy.string();
        kwin->outputs_ = outputs;
        kwin->bus_ = bus;
        if (!kwin->run(why)) {
            return nullptr;
        }
        return kwin;
    }

    ~KWinHeadless() { endChild(pid_); }
    KWinHeadless(const KWinHeadless&) = delete;
    KWinHeadless& operator=(const KWinHeadless&) = delete;

    // KWin's Wayland socket.
    std::string socket() const { return (folder_->runtime() / socketName).string(); }

    // Kills KWin, as a crash would, and starts a new one on the same socket.
    bool restart(std::string& why) {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        return run(why);
    }

    // The variables a client of this KWin runs with.
    std::vector<std::string> clientEnvironment() const {
        auto variables = folder_->environment();
        variables.push_back("WAYLAND_DISPLAY=" + socket());
        if (bus_) {
            variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + *bus_);
        }
        return variables;
    }

private:
    static constexpr const char* socketName = "glowmere-kwin";
    KWinHeadless() = default;

    bool run(std::string& why) {
        auto variables = folder_->environment();
        if (bus_) {
            variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + *bus_);
        }
        std::vector<std::string> arguments{
            "kwin_wayland",           "--virtual",        "--output-count",
            std::to_string(outputs_), "--socket",         socketName,
            "--no-lockscreen",        "--no-kactivities", "--no-global-shortcuts"};
        pid_ = HeadlessFolder::run(program_, arguments, variables);
        // Ready once its outputs can be read, every one of them.
        return HeadlessFolder::waitUntil(
            [this] {
                if (!std::filesystem::exists(socket())) {
                    return false;
                }
                const auto read = linux_backend::KdeOutputs::open(socket());
                return read && read->heads().size() == static_cast<std::size_t>(outputs_);
            },
            pid_, std::chrono::seconds(30), "kwin_wayland --virtual", why);
    }

    std::unique_ptr<HeadlessFolder> folder_;
    std::string program_;
    int outputs_ = 1;
    std::optional<std::string> bus_;
    pid_t pid_ = -1;
};

} // namespace glowmere::testing
