#include "app/PlatformSelection.h"

#include "platform/Platform.h"
#include "platform/PrivateAPI.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"

#include <fmt/format.h>

namespace glowmere::PlatformSelection {

namespace {

Result installLab(const char* labPath, Clock& clock) {
    sim::LabFile::Result spec = labPath != nullptr && *labPath != '\0'
                                    ? sim::LabFile::load(labPath)
                                    : sim::LabFile::Result(sim::LabFile::defaultLab());
    if (auto* problem = std::get_if<std::string>(&spec)) {
        return *problem;
    }
    auto lab = sim::Lab::create(std::move(std::get<sim::LabSpec>(spec)), clock);
    lab->install();
    return ActivePlatform{"simulated", lab};
}

// Until the Linux backend is in place, Linux is a host without registry and displays.
Result installLinux() {
    Platform::install({});
    PrivateAPI::install({});
    return ActivePlatform{"linux", nullptr};
}

} // namespace

Result install(const std::function<const char*(const char*)>& environment, Clock& clock) {
    const char* requested = environment("GLOWMERE_PLATFORM");
    const std::string name = requested != nullptr && *requested != '\0' ? requested : "linux";
    if (name == "simulated") {
        return installLab(environment("GLOWMERE_LAB"), clock);
    }
    if (name == "linux") {
        return installLinux();
    }
    return fmt::format("GLOWMERE_PLATFORM={} is not a platform; use \"linux\" or \"simulated\"",
                       name);
}

} // namespace glowmere::PlatformSelection
