#include "platform/seam/Platform.h"

#include "platform/store/MemoryDefaults.h"

#include <mutex>

namespace glowmere {

namespace {

class NoDisplays final : public DisplayServices {
public:
    std::vector<DisplayID> onlineDisplays() const override { return {}; }
    bool isBuiltin(DisplayID) const override { return false; }
    std::uint32_t vendorNumber(DisplayID) const override { return 0; }
    std::uint32_t modelNumber(DisplayID) const override { return 0; }
    std::uint32_t serialNumber(DisplayID) const override { return 0; }
    std::optional<std::string> displayName(DisplayID) const override { return std::nullopt; }
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override { return nullptr; }
    std::uint32_t gammaTableCapacity(DisplayID) const override { return 0; }
    std::optional<GammaTables> readGamma(DisplayID, std::uint32_t) const override {
        return std::nullopt;
    }
    std::int32_t writeGamma(DisplayID, const GammaTables&) override { return -1; }
    void restoreColorSettings() override {}
    Subscription registerReconfigurationCallback(ReconfigurationCallback) override { return {}; }
};

class NoEvents final : public SystemEvents {
public:
    Subscription onWake(std::function<void()>) override { return {}; }
};

class NoLoginItem final : public LoginItem {
public:
    bool isEnabled() const override { return false; }
    std::optional<std::string> registerItem() override {
        return "Opening at login isn't available on this system.";
    }
    std::optional<std::string> unregisterItem() override { return std::nullopt; }
};

std::mutex& servicesMutex() {
    static std::mutex mutex;
    return mutex;
}

PlatformServices& installed() {
    static PlatformServices services = withStandIns({});
    return services;
}

} // namespace

PlatformServices withStandIns(PlatformServices services) {
    if (!services.displays) {
        services.displays = std::make_shared<NoDisplays>();
    }
    if (!services.defaults) {
        services.defaults = std::make_shared<MemoryDefaults>();
    }
    if (!services.events) {
        services.events = std::make_shared<NoEvents>();
    }
    if (!services.loginItem) {
        services.loginItem = std::make_shared<NoLoginItem>();
    }
    return services;
}

namespace Platform {

void install(PlatformServices services) {
    services = withStandIns(std::move(services));
    const std::lock_guard lock(servicesMutex());
    installed() = std::move(services);
}

std::shared_ptr<DisplayServices> displays() {
    const std::lock_guard lock(servicesMutex());
    return installed().displays;
}

std::shared_ptr<UserDefaults> defaults() {
    const std::lock_guard lock(servicesMutex());
    return installed().defaults;
}

std::shared_ptr<SystemEvents> events() {
    const std::lock_guard lock(servicesMutex());
    return installed().events;
}

std::shared_ptr<LoginItem> loginItem() {
    const std::lock_guard lock(servicesMutex());
    return installed().loginItem;
}

std::shared_ptr<LightSensor> lightSensor() {
    const std::lock_guard lock(servicesMutex());
    return installed().lightSensor;
}

std::shared_ptr<const HostInspector> inspector() {
    const std::lock_guard lock(servicesMutex());
    return installed().inspector;
}

std::shared_ptr<BrightnessKeySource> brightnessKeys() {
    const std::lock_guard lock(servicesMutex());
    return installed().brightnessKeys;
}

std::shared_ptr<IdleMonitor> idleMonitor() {
    const std::lock_guard lock(servicesMutex());
    return installed().idleMonitor;
}

std::shared_ptr<const Registry> registry() {
    const std::lock_guard lock(servicesMutex());
    return installed().registry;
}

std::optional<std::string> machineName() {
    const std::lock_guard lock(servicesMutex());
    return installed().machineName;
}

} // namespace Platform
} // namespace glowmere
