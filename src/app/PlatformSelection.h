#pragma once

#include "runtime/Clock.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace glowmere::PlatformSelection {

// Keeps the chosen backend alive for the run.
struct ActivePlatform {
    std::string name;
    std::shared_ptr<void> backend;
};

// Chooses and installs the backend named by GLOWMERE_PLATFORM ("linux", the
// default, or "simulated" with the lab file named by GLOWMERE_LAB), or gives
// the one-line reason it cannot.
using Result = std::variant<ActivePlatform, std::string>;
Result install(const std::function<const char*(const char*)>& environment, Clock& clock);

} // namespace glowmere::PlatformSelection
