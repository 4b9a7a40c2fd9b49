#pragma once

#include "support/ScratchFolder.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace glowmere::testing {

// The program with its interface up on Qt's offscreen platform, its output
// and standard error in one pipe.
class RunningProgram {
public:
    struct Options {
        // Words that run the program, as "setpriv --reuid=… program" does;
        // the program itself when empty.
        std::vector<std::string> launcher{};
        std::string program = GLOWMERE_BINARY;
    };

    RunningProgram(const std::vector<std::string>& environment,
                   const std::vector<std::string>& arguments)
        : RunningProgram(environment, arguments, Options{}) {}

    RunningProgram(const std::vector<std::string>& environment,
                   const std::vector<std::string>& arguments, const Options& options) {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        // The first of two assignments of a name counts: these go first.
        // Each run has a session folder of its own unless told one, and no
        // session bus, so that runs side by side are not one another's
        // second start (nor that of a Glowmere the user runs).
        std::vector<std::string> variables = environment;
        variables.push_back("XDG_RUNTIME_DIR=" + runtime_.path().string());
        variables.push_back("DBUS_SESSION_BUS_ADDRESS=");
        for (char** variable = environ; *variable != nullptr; ++variable) {
            variables.emplace_back(*variable);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::vector<std::string> words = options.launcher;
        words.push_back(options.program);
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        output_ = ends[0];
    }
    ~RunningProgram() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }
    // Where the program keeps its single-instance lock.
    const std::filesystem::path& runtimeFolder() const { return runtime_.path(); }

    // Reads the output until it holds the text; false if the program ends
    // or stays silent for long before that.
    bool waitFor(const std::string& text) {
        while (output.find(text) == std::string::npos) {
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, 60'000) <= 0 || !readSome()) {
                return false;
            }
        }
        return true;
    }

    // Waits until the program's own code has taken the quit signals (held or
    // handled), which it does on the first line of main: the dynamic loader's
    // work before that is not the program's. False if it ends first.
    bool waitUntilMainRuns() const {
        constexpr std::uint64_t quitSignals =
            (1u << (SIGHUP - 1)) | (1u << (SIGINT - 1)) | (1u << (SIGTERM - 1));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < giveUp) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            if (!status) {
                return false;
            }
            std::uint64_t taken = 0;
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("SigBlk:") || line.starts_with("SigCgt:")) {
                    taken |= std::stoull(line.substr(7), nullptr, 16);
                }
            }
            if ((taken & quitSignals) == quitSignals) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // Sends the signal and waits for the program to end; its exit status,
    // or -1 when a signal ended it.
    int endWith(int signal) {
        ::kill(pid_, signal);
        while (readSome()) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    bool readSome() {
        std::array<char, 4096> buffer{};
        const ssize_t count = ::read(output_, buffer.data(), buffer.size());
        if (count <= 0) {
            return false;
        }
        output.append(buffer.data(), static_cast<std::size_t>(count));
        return true;
    }

    ScratchFolder runtime_{"glowmere-runtime"};
    pid_t pid_ = -1;
    int output_ = -1;
};

} // namespace glowmere::testing
