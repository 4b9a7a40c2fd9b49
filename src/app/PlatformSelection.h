#pragma once

#include "platform/seam/Platform.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace glowmere {
class FileDefaults;
namespace sim {
class Lab;
}
} // namespace glowmere

namespace glowmere::PlatformSelection {

// Keeps the chosen backend alive for the run.
struct ActivePlatform {
    std::string name;
    std::shared_ptr<void> backend;
    // The settings file, when the settings are kept in one.
    std::shared_ptr<FileDefaults> settings{};
    // The lab, on the simulated platform.
    std::shared_ptr<sim::Lab> lab{};
    // The chosen backend's host services, for the parts of the program.
    PlatformServices services{};

    // Runs the platform's timed work on the loop from now on: the settings
    // file's gathered writes and the lab's timed events.
    void runTimedWorkOn(MainLoop& loop) const;
    // Writes the settings that are still waiting.
    void flushSettings() const;
    // Writes them a last time and ends the settings file's writing (said in
    // the log when changes could not be saved); while the clock is there.
    void closeSettings() const;
    // Takes the timed work back from the loop, which has ended, and writes
    // the settings that are still waiting.
    void endTimedWork() const;
};

// Chooses and installs the backend named by GLOWMERE_PLATFORM ("linux", the
// default, or "simulated" with the lab file named by GLOWMERE_LAB), or gives
// the one-line reason it cannot.
using Result = std::variant<ActivePlatform, std::string>;
Result install(const std::function<const char*(const char*)>& environment, Clock& clock);

} // namespace glowmere::PlatformSelection
