#pragma once

#include "linux/ChildProcess.h"
#include "linux/HeadlessFolder.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace glowmere::testing {

// Sway on wlroots' headless backend, for tests. Sway refuses to run as
// root, so when the test runs as root Sway runs as the unprivileged user
// "nobody"; either way it gets a runtime folder of its own (its
// XDG_RUNTIME_DIR), and an empty configuration without Xwayland. Stopped
// when the object goes away.
class SwayHeadless {
public:
    // Null when Sway cannot be started; `why` tells what failed.
    static std::unique_ptr<SwayHeadless> start(std::string& why) {
        if (access("/usr/bin/sway", X_OK) != 0 || access("/usr/bin/swaymsg", X_OK) != 0) {
            why = "/usr/bin/sway is not installed";
            return nullptr;
        }
        auto sway = std::unique_ptr<SwayHeadless>(new SwayHeadless());
        if (getuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (nobody == nullptr) {
                why = "running as root without a user \"nobody\" to run Sway as";
                return nullptr;
            }
            sway->user_ = std::pair(nobody->pw_uid, nobody->pw_gid);
        }
        sway->folder_ = HeadlessFolder::make("sway");
        if (!sway->folder_) {
            why = "no temporary folder";
            return nullptr;
        }
        std::ofstream(sway->folder_->home() / "config") << "xwayland disable\n";
        using std::filesystem::perms;
        for (const auto& open : {sway->folder_->path(), sway->folder_->home()}) {
            std::filesystem::permissions(open, perms::owner_all | perms::group_read |
                                                   perms::group_exec | perms::others_read |
                                                   perms::others_exec);
        }
        const auto runtime = sway->folder_->runtime();
        if (sway->user_ && chown(runtime.c_str(), sway->user_->first, sway->user_->second) != 0) {
            why = "cannot hand the runtime folder to \"nobody\"";
            return nullptr;
        }
        if (!sway->run(why)) {
            return nullptr;
        }
        return sway;
    }

    ~SwayHeadless() { endChild(pid_); }
    SwayHeadless(const SwayHeadless&) = delete;
    SwayHeadless& operator=(const SwayHeadless&) = delete;

    // Sway's Wayland socket.
    const std::string& socket() const { return socket_; }

    // Kills Sway, as a crash would (its socket stays behind), and starts a
    // new one in the same runtime folder, which takes the same socket name.
    bool restart(std::string& why) {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            pid_ = -1;
        }
        const std::string before = socket_;
        socket_.clear();
        ipc_.clear();
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_->runtime(), ignored)) {
            if (entry.path().filename().string().starts_with("sway-ipc.")) {
                std::filesystem::remove(entry.path(), ignored);
            }
        }
        if (!run(why)) {
            return false;
        }
        if (socket_ != before) {
            why = "the new Sway listens on " + socket_ + ", not " + before;
            return false;
        }
        return true;
    }

    // Runs `swaymsg` with the arguments; whether it succeeded.
    bool message(const std::vector<std::string>& arguments) const {
        std::vector<char*> argv{const_cast<char*>("swaymsg"), const_cast<char*>("-s"),
                                const_cast<char*>(ipc_.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const pid_t pid = spawnQuietly([&] { execv("/usr/bin/swaymsg", argv.data()); });
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The variables a client of this Sway runs with (its runtime folder and
    // socket), for programs the tests start on it.
    std::vector<std::string> clientEnvironment() const {
        auto variables = folder_->environment();
        variables.push_back("WAYLAND_DISPLAY=" + socket_);
        return variables;
    }

    // Sway's IPC socket (its SWAYSOCK).
    const std::string& ipcSocket() const { return ipc_; }

    // A picture of what the output shows, in its buffer's pixels.
    struct Capture {
        int width = 0;
        int height = 0;
        // Red, green and blue bytes, row by row from the top.
        std::vector<unsigned char> rgb;
        std::array<unsigned char, 3> at(int x, int y) const {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
            return {rgb[at], rgb[at + 1], rgb[at + 2]};
        }
    };
    // The output's picture through `grim` (wlr-screencopy); absent without
    // grim or when it fails.
    std::optional<Capture> capture(const std::string& output) const {
        if (access("/usr/bin/grim", X_OK) != 0) {
            return std::nullopt;
        }
        const std::string file = (folder_->path() / ("capture-" + output + ".ppm")).string();
        const std::string display = "WAYLAND_DISPLAY=" + socket_;
        const pid_t pid = spawnQuietly([&] {
            char* environment[] = {const_cast<char*>(display.c_str()), nullptr};
            execle("/usr/bin/grim", "grim", "-t", "ppm", "-o", output.c_str(), file.c_str(),
                   static_cast<char*>(nullptr), environment);
        });
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        std::ifstream in(file, std::ios::binary);
        std::string magic;
        Capture picture;
        int maximum = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(in >> magic) || magic != "P6" ||
            !(in >> picture.width >> picture.height >> maximum) || maximum != 255) {
            return std::nullopt;
        }
        in.get();
        picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
        if (!in.read(reinterpret_cast<char*>(picture.rgb.data()),
                     static_cast<std::streamsize>(picture.rgb.size()))) {
            return std::nullopt;
        }
        return picture;
    }

private:
    SwayHeadless() = default;

    bool run(std::string& why) {
        auto variables = folder_->environment();
        variables.insert(variables.end(), {"WLR_BACKENDS=headless", "WLR_RENDERER=pixman",
                                           "WLR_LIBINPUT_NO_DEVICES=1"});
        const auto user = user_;
        pid_ = HeadlessFolder::run(
            "/usr/bin/sway", {"sway", "-c", (folder_->home() / "config").string()}, variables,
            [user] {
                if (user && (setgroups(0, nullptr) != 0 || setgid(user->second) != 0 ||
                             setuid(user->first) != 0)) {
                    _exit(126);
                }
            });
        return HeadlessFolder::waitUntil(
            [this] {
                findSockets();
                return !socket_.empty() && !ipc_.empty();
            },
            pid_, std::chrono::seconds(20), "sway", why);
    }

    void findSockets() {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_->runtime(), error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("wayland-") && !name.ends_with(".lock")) {
                socket_ = entry.path().string();
            } else if (name.starts_with("sway-ipc.")) {
                ipc_ = entry.path().string();
            }
        }
    }

    std::unique_ptr<HeadlessFolder> folder_;
    std::optional<std::pair<uid_t, gid_t>> user_;
    pid_t pid_ = -1;
    std::string socket_;
    std::string ipc_;
};

} // namespace glowmere::testing
