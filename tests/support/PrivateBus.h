#pragma once

#include "support/ScratchFolder.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace glowmere::testing {

// A dbus-daemon of the test's own, a session bus nobody else uses. Its
// service folder may hold activation files. Stopped when it goes away.
class PrivateBus {
public:
    // The environment assignments ("NAME=value ...") go to the programs the
    // bus starts by activation, along with the bus's address.
    explicit PrivateBus(const std::string& activationEnvironment = "") {
        const auto config = folder_.write("bus.conf", configuration());
        const std::string command =
            "env DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder_.path() / "bus").string() + " " +
            activationEnvironment + " dbus-daemon --config-file=" + config.string() +
            " --fork --print-address=1 --print-pid=1";
        FILE* output = popen(command.c_str(), "r");
        if (output == nullptr) {
            return;
        }
        char line[512];
        if (std::fgets(line, sizeof line, output) != nullptr) {
            address_ = line;
            while (!address_.empty() && (address_.back() == '\n')) {
                address_.pop_back();
            }
        }
        if (std::fgets(line, sizeof line, output) != nullptr) {
            pid_ = static_cast<pid_t>(std::atol(line));
        }
        pclose(output);
    }
    ~PrivateBus() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when dbus-daemon could not be started.
    const std::string& address() const { return address_; }
    std::filesystem::path serviceFolder() const { return folder_.path() / "services"; }
    const ScratchFolder& folder() const { return folder_; }

    static bool available() { return std::system("command -v dbus-daemon >/dev/null 2>&1") == 0; }

private:
    std::string configuration() const {
        std::filesystem::create_directories(folder_.path() / "services");
        return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
               "1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:path=" +
               (folder_.path() / "bus").string() + "</listen><servicedir>" +
               (folder_.path() / "services").string() +
               "</servicedir><policy context=\"default\"><allow send_destination=\"*\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    }

    ScratchFolder folder_{"glowmere-bus"};
    std::string address_;
    pid_t pid_ = -1;
};

} // namespace glowmere::testing
