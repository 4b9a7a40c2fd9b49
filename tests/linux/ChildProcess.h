#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace glowmere::testing {

// Starts a helper program for a test: forks, points the child's standard
// input and output at /dev/null and runs `exec` there (which calls one of
// the exec functions; the child ends with status 127 when it returns).
template <typename Exec> pid_t spawnQuietly(const Exec& exec) {
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = fork();
    if (pid == 0) {
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        exec();
        _exit(127);
    }
    if (devNull >= 0) {
        ::close(devNull);
    }
    return pid;
}

// Ends a helper started by spawnQuietly and waits for it; nothing for a pid
// of 0 or less. A helper that has not ended 5 seconds after SIGTERM (Xvfb
// sometimes lets it pass while it starts up) is killed.
inline void endChild(pid_t pid) {
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 500; ++waited) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) {
            return;
        }
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The next line a helper writes to `fd`, without its newline; absent when the
// writer closes it, stays silent for 20 seconds or writes an empty line.
inline std::optional<std::string> readLineFrom(int fd) {
    std::string text;
    while (true) {
        pollfd watched{fd, POLLIN, 0};
        if (poll(&watched, 1, 20000) <= 0) {
            return std::nullopt;
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            return std::nullopt;
        }
        if (c == '\n') {
            return text.empty() ? std::nullopt : std::optional(text);
        }
        text.push_back(c);
    }
}

} // namespace glowmere::testing
