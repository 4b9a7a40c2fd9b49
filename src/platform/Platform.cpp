/*
 * Holds the process-wide host services behind one mutex. install replaces the whole set, while
 * displays() and registry() return shared_ptr copies, so a caller keeps what it fetched alive
 * across a later install.
 */
#include "platform/Platform.h"

#include <mutex>

namespace glowmere::Platform {

namespace {

class NoDisplays final : public DisplayServices {
public:
    std::vector<DisplayID> onlineDisplays() const override { return {}; }
    bool isBuiltin(DisplayID) const override { return false; }
    std::uint32_t vendorNumber(DisplayID) const override { return 0; }
    std::uint32_t modelNumber(DisplayID) const override { return 0; }
    std::uint32_t serialNumber(DisplayID) const override { return 0; }
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override { return nullptr; }
};

// A function-local static is built on first use, so this works even during another file's static
// initialisation.
std::mutex& servicesMutex() {
    static std::mutex mutex;
    return mutex;
}

Services& installed() {
    static Services services{nullptr, std::make_shared<NoDisplays>()};
    return services;
}

} // namespace

void install(Services services) {
    if (!services.displays) {
        services.displays = std::make_shared<NoDisplays>();
    }
    // The previous set is released under this lock, so a service's destructor must not call these
    // functions.
    const std::lock_guard lock(servicesMutex());
    installed() = std::move(services);
}

std::shared_ptr<DisplayServices> displays() {
    const std::lock_guard lock(servicesMutex());
    return installed().displays;
}

std::shared_ptr<const Registry> registry() {
    const std::lock_guard lock(servicesMutex());
    return installed().registry;
}

} // namespace glowmere::Platform
