#pragma once

#include "support/ScratchFolder.h"

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace glowmere::testing {

// A dbus-daemon of the test's own, standing in for the system bus, with a
// policy that lets every peer own any name. Ends with the object.
class PrivateBus {
public:
    // Absent when dbus-daemon cannot be started here.
    static std::optional<std::string> start(PrivateBus& bus) {
        const auto config = bus.folder_.write("bus.conf", R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" + bus.folder_.path().string() + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return std::nullopt;
        }
        const std::string addressFd = "--print-address=" + std::to_string(ends[1]);
        const std::string configArgument = "--config-file=" + config.string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Keeps the writing end open in the daemon (dup2 onto itself clears
        // close-on-exec).
        posix_spawn_file_actions_adddup2(&actions, ends[1], ends[1]);
        // Its notes (such as not being allowed to raise its file limit) are
        // of no interest to the test.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"dbus-daemon", configArgument.c_str(), "--nofork", addressFd.c_str(),
                              nullptr};
        const int spawned = posix_spawnp(&bus.pid_, "dbus-daemon", &actions, nullptr,
                                         const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (spawned != 0) {
            ::close(ends[0]);
            bus.pid_ = -1;
            return std::nullopt;
        }
        std::string address;
        char byte = 0;
        while (::read(ends[0], &byte, 1) == 1 && byte != '\n') {
            address += byte;
        }
        ::close(ends[0]);
        if (address.empty()) {
            return std::nullopt;
        }
        bus.address_ = address;
        return address;
    }

    PrivateBus() = default;
    ~PrivateBus() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return address_; }

private:
    ScratchFolder folder_{"glowmere-bus"};
    pid_t pid_ = -1;
    std::string address_;
};

} // namespace glowmere::testing
