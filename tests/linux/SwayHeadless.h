#pragma once

#include "linux/ChildProcess.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <thread>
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
        std::optional<std::pair<uid_t, gid_t>> user;
        if (getuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (nobody == nullptr) {
                why = "running as root without a user \"nobody\" to run Sway as";
                return nullptr;
            }
            user = std::pair(nobody->pw_uid, nobody->pw_gid);
        }
        auto sway = std::unique_ptr<SwayHeadless>(new SwayHeadless());
        char folder[] = "/tmp/glowmere-sway-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            why = "no temporary folder";
            return nullptr;
        }
        sway->folder_ = folder;
        const auto runtime = sway->folder_ / "runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        std::ofstream(sway->folder_ / "config") << "xwayland disable\n";
        std::filesystem::permissions(sway->folder_, std::filesystem::perms::owner_all |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::group_exec |
                                                        std::filesystem::perms::others_read |
                                                        std::filesystem::perms::others_exec);
        if (user && (chown(runtime.c_str(), user->first, user->second) != 0)) {
            why = "cannot hand the runtime folder to \"nobody\"";
            return nullptr;
        }
        sway->user_ = user;
        const std::string config = (sway->folder_ / "config").string();
        const std::vector<std::string> variables{
            "HOME=" + sway->folder_.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
            "WLR_BACKENDS=headless",          "WLR_RENDERER=pixman",
            "WLR_LIBINPUT_NO_DEVICES=1",      "PATH=/usr/bin:/bin"};
        std::vector<char*> environment;
        for (const std::string& variable : variables) {
            environment.push_back(const_cast<char*>(variable.c_str()));
        }
        environment.push_back(nullptr);
        std::vector<char*> argv{const_cast<char*>("sway"), const_cast<char*>("-c"),
                                const_cast<char*>(config.c_str()), nullptr};
        sway->pid_ = spawnQuietly([&] {
            if (user && (setgroups(0, nullptr) != 0 || setgid(user->second) != 0 ||
                         setuid(user->first) != 0)) {
                _exit(126);
            }
            execve("/usr/bin/sway", argv.data(), environment.data());
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            sway->findSockets();
            if (!sway->socket_.empty() && !sway->ipc_.empty()) {
                return sway;
            }
            int status = 0;
            if (waitpid(sway->pid_, &status, WNOHANG) == sway->pid_) {
                sway->pid_ = -1;
                why = "sway exited at start";
                return nullptr;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        why = "sway opened no sockets within 20 s";
        return nullptr;
    }

    ~SwayHeadless() {
        endChild(pid_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SwayHeadless(const SwayHeadless&) = delete;
    SwayHeadless& operator=(const SwayHeadless&) = delete;

    // Sway's Wayland socket.
    const std::string& socket() const { return socket_; }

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
        const std::string file = (folder_ / ("capture-" + output + ".ppm")).string();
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

    void findSockets() {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "runtime", error)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("wayland-") && !name.ends_with(".lock")) {
                socket_ = entry.path().string();
            } else if (name.starts_with("sway-ipc.")) {
                ipc_ = entry.path().string();
            }
        }
    }

    std::filesystem::path folder_;
    std::optional<std::pair<uid_t, gid_t>> user_;
    pid_t pid_ = -1;
    std::string socket_;
    std::string ipc_;
};

} // namespace glowmere::testing
