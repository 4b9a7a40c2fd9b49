#pragma once

#include "linux/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace glowmere::testing {

// A private X server for a test: Xvfb with RandR on a 1920x1080 screen (or
// the size given, "3840x1440"), on a display number it picks itself
// (-displayfd), which it announces once it accepts connections. Stopped when
// the object goes away.
class XvfbServer {
public:
    // Null when Xvfb cannot be started; `why` tells what failed.
    static std::unique_ptr<XvfbServer> start(std::string& why,
                                             const std::string& size = "1920x1080") {
        std::array<int, 2> pipe{-1, -1};
        if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
            why = "no pipe";
            return nullptr;
        }
        const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const std::string fd = std::to_string(pipe[1]);
        const std::string screen = size + "x24";
        const pid_t pid = fork();
        if (pid == 0) {
            fcntl(pipe[1], F_SETFD, 0);
            if (devNull >= 0) {
                dup2(devNull, STDIN_FILENO);
                dup2(devNull, STDOUT_FILENO);
                dup2(devNull, STDERR_FILENO);
            }
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                  "+extension", "RANDR", "-nolisten", "tcp", "-noreset",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(pipe[1]);
        if (devNull >= 0) {
            ::close(devNull);
        }
        if (pid < 0) {
            ::close(pipe[0]);
            why = "fork failed";
            return nullptr;
        }
        auto server = std::unique_ptr<XvfbServer>(new XvfbServer(pid));
        const auto number = readLineFrom(pipe[0]);
        ::close(pipe[0]);
        if (!number) {
            why = "/usr/bin/Xvfb did not announce a display";
            return nullptr;
        }
        server->name_ = ":" + *number;
        return server;
    }

    ~XvfbServer() { endChild(pid_); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N".
    const std::string& name() const { return name_; }

private:
    explicit XvfbServer(pid_t pid) : pid_(pid) {}

    pid_t pid_;
    std::string name_;
};

} // namespace glowmere::testing
