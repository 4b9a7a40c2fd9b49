/*
 * Chooses the backend from environment variables and hands it out as an ActivePlatform, or as a
 * string with the reason for failing. The handle shares ownership of the backend and, where
 * present, of the settings file and the lab. Its methods attach their timed work to a main loop,
 * detach it again and save settings; each skips a part that is absent.
 */
#include "app/PlatformSelection.h"

#include "platform/linux/LinuxBackend.h"
#include "platform/sim/Lab.h"
#include "platform/sim/LabFile.h"
#include "platform/store/FileDefaults.h"

#include <fmt/format.h>

namespace glowmere::PlatformSelection {

namespace {

// A lab, with the settings file when its lab file asks for one.
struct LabPlatform {
    std::shared_ptr<sim::Lab> lab;
    std::shared_ptr<FileDefaults> settings;

    // The ActivePlatform holds the settings file too, so dropping this reference need not destroy
    // it; hence the explicit close. The lab is still alive at this point, as members go after the
    // destructor's body.
    ~LabPlatform() {
        if (settings) {
            settings->close();
        }
    }
};

Result installLab(const std::function<const char*(const char*)>& environment, Clock& clock) {
    const char* labPath = environment("GLOWMERE_LAB");
    // An unset and an empty GLOWMERE_LAB both lead to the default lab; only a named file can yield
    // a problem string.
    sim::LabFile::Result spec = labPath != nullptr && *labPath != '\0'
                                    ? sim::LabFile::load(labPath)
                                    : sim::LabFile::Result(sim::LabFile::defaultLab());
    if (auto* problem = std::get_if<std::string>(&spec)) {
        return *problem;
    }
    auto platform = std::make_shared<LabPlatform>();
    if (std::get<sim::LabSpec>(spec).settingsFile) {
        const auto file = FileDefaults::standardPath(environment);
        if (!file) {
            return std::string("the lab keeps its settings in the settings file, but there is no "
                               "HOME to keep it in");
        }
        // Read when the start first needs a setting, after the bus name is claimed.
        platform->settings = std::make_shared<FileDefaults>(
            *file, clock, AtomicFile::BeforeReplace{}, FileDefaults::Reading::onFirstUse);
    }
    // The spec is moved away here, so its settingsFile flag has to be read before.
    platform->lab = sim::Lab::create(std::move(std::get<sim::LabSpec>(spec)), clock);
    if (platform->settings) {
        platform->lab->useDefaults(platform->settings);
    }
    platform->lab->install();
    return ActivePlatform{"simulated", platform, platform->settings, platform->lab,
                          platform->lab->services()};
}

} // namespace

void ActivePlatform::runTimedWorkOn(MainLoop& loop) const {
    // Holds the loop by reference, and the settings file and the lab each get a copy. The loop
    // must therefore stay alive until endTimedWork() has replaced both.
    const auto scheduler = [&loop](Duration delay, std::function<void()> job) {
        loop.postAfter(delay, std::move(job));
    };
    if (settings) {
        settings->setScheduler(scheduler);
    }
    if (lab) {
        lab->setScheduler(scheduler);
    }
}

void ActivePlatform::endTimedWork() const {
    if (settings) {
        settings->setScheduler({});
    }
    if (lab) {
        lab->setScheduler({});
    }
    // Comes after the schedulers are cleared, so the last write takes place with no loop attached.
    flushSettings();
}

void ActivePlatform::flushSettings() const {
    if (settings) {
        settings->flush();
    }
}

void ActivePlatform::closeSettings() const {
    if (settings) {
        settings->close();
    }
}

Result install(const std::function<const char*(const char*)>& environment, Clock& clock) {
    const char* requested = environment("GLOWMERE_PLATFORM");
    // Unset and empty both mean "linux". Names are compared exactly, so "Linux" ends in the error
    // text below.
    const std::string name = requested != nullptr && *requested != '\0' ? requested : "linux";
    if (name == "simulated") {
        return installLab(environment, clock);
    }
    if (name == "linux") {
        auto backend = linux_backend::LinuxBackend::install(environment, clock);
        // Settings and services are fetched before the backend is moved into the result, because
        // the moved-from pointer is null.
        auto settings = backend->defaults();
        auto services = backend->services();
        return ActivePlatform{"linux", std::move(backend), std::move(settings), nullptr,
                              std::move(services)};
    }
    return fmt::format("GLOWMERE_PLATFORM={} is not a platform; use \"linux\" or \"simulated\"",
                       name);
}

} // namespace glowmere::PlatformSelection
