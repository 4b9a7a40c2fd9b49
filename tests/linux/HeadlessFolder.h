#pragma once

#include "linux/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace glowmere::testing {

// What every headless compositor of the tests starts from: a temporary
// folder holding its HOME ("home") and its XDG_RUNTIME_DIR ("runtime", the
// owner's only), removed with the object, and the way to run a program with
// an environment of its own there.
class HeadlessFolder {
public:
    // Null when no folder can be made.
    static std::unique_ptr<HeadlessFolder> make(const std::string& stem) {
        std::string pattern = "/tmp/glowmere-" + stem + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            return nullptr;
        }
        auto folder = std::unique_ptr<HeadlessFolder>(new HeadlessFolder(pattern));
        std::filesystem::create_directories(folder->home());
        std::filesystem::create_directories(folder->runtime());
        std::filesystem::permissions(folder->runtime(), std::filesystem::perms::owner_all);
        return folder;
    }
    ~HeadlessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    HeadlessFolder(const HeadlessFolder&) = delete;
    HeadlessFolder& operator=(const HeadlessFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path home() const { return path_ / "home"; }
    std::filesystem::path runtime() const { return path_ / "runtime"; }

    // The variables every program run here gets: HOME, XDG_RUNTIME_DIR,
    // XDG_CONFIG_HOME and a plain PATH.
    std::vector<std::string> environment() const {
        return {"HOME=" + home().string(), "XDG_RUNTIME_DIR=" + runtime().string(),
                "XDG_CONFIG_HOME=" + (home() / ".config").string(), "PATH=/usr/bin:/bin"};
    }

    // Starts the program with the arguments (the first is its name) and only
    // these variables, quietly; `prepare` runs in the child first and may
    // end it with a status of its own (as giving up root does).
    static pid_t run(const std::string& program, std::vector<std::string> arguments,
                     std::vector<std::string> variables,
                     const std::function<void()>& prepare = {}) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> environment;
        for (std::string& variable : variables) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        return spawnQuietly([&] {
            if (prepare) {
                prepare();
            }
            execve(program.c_str(), argv.data(), environment.data());
        });
    }

    // Waits up to `limit` until `ready` holds; false (with `why`) when the
    // program `pid` ended first (its pid is then set to -1) or time ran out.
    static bool waitUntil(const std::function<bool()>& ready, pid_t& pid,
                          std::chrono::seconds limit, const std::string& name, std::string& why) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (ready()) {
                return true;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                why = name + " exited at start";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        why = name + " was not ready within " + std::to_string(limit.count()) + " s";
        return false;
    }

private:
    explicit HeadlessFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

} // namespace glowmere::testing
