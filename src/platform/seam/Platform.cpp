/*
 * Gives callers a bundle in which the four services they use most directly are non-null. A backend
 * fills in what it has, withStandIns puts an inert object in each empty place among displays,
 * defaults, events and login item, and the objects answer with empty lists, zeros, absent values
 * or failure results.
 */
#include "platform/seam/Platform.h"

#include "platform/store/MemoryDefaults.h"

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
    // The callback is dropped and the subscription is empty, because a host without displays has
    // no change to report.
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
    // Nothing can be registered here, so removal counts as done, while registerItem gives a
    // reason.
    std::optional<std::string> unregisterItem() override { return std::nullopt; }
};

} // namespace

// Services already set are kept. A null registry or null optional service, such as the light
// sensor, passes through as null.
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

} // namespace glowmere
