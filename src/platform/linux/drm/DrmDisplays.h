#pragma once

#include "platform/edid/Edid.h"
#include "platform/linux/ReconfigurationHub.h"
#include "platform/linux/drm/DrmConnectors.h"
#include "platform/seam/DisplayServices.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace glowmere::linux_backend {

// The display services of a session without a display server that can be
// driven: the kernel's connected DRM connectors are the online displays.
// Ids are drmDisplayID of the connector; the built-in displays are the
// embedded ones (eDP, LVDS, DSI, DPI); vendor, model and serial number come
// from the EDID (the serial as Edid::effectiveSerial, so that it pairs with
// DrmRegistry's), 0 without a usable one; the name is the EDID's product
// name, else the kernel's connector name ("DP-1"). There is no gamma, no
// configuration transaction and no colour settings to restore.
// Reconfigurations reach the callbacks through the hub, where the event
// sources report them.
//
// The answers about one display come from the latest enumeration, made by
// onlineDisplays and again for an id it did not list. Thread-safe.
class DrmDisplays final : public DisplayServices {
public:
    explicit DrmDisplays(
        std::filesystem::path root = std::filesystem::path(defaultDrmRoot),
        std::shared_ptr<ReconfigurationHub> hub = std::make_shared<ReconfigurationHub>());

    const std::shared_ptr<ReconfigurationHub>& hub() const { return hub_; }

    std::vector<DisplayID> onlineDisplays() const override;
    bool isBuiltin(DisplayID id) const override;
    std::uint32_t vendorNumber(DisplayID id) const override;
    std::uint32_t modelNumber(DisplayID id) const override;
    std::uint32_t serialNumber(DisplayID id) const override;
    std::optional<std::string> displayName(DisplayID id) const override;
    std::optional<std::string> connectorName(DisplayID id) const override;
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override { return nullptr; }
    std::uint32_t gammaTableCapacity(DisplayID) const override { return 0; }
    std::optional<GammaTables> readGamma(DisplayID, std::uint32_t) const override {
        return std::nullopt;
    }
    // Always refused: -1.
    std::int32_t writeGamma(DisplayID id, const GammaTables& tables) override;
    void restoreColorSettings() override {}
    Subscription registerReconfigurationCallback(ReconfigurationCallback callback) override;

private:
    struct Facts {
        bool builtIn = false;
        std::optional<EdidInfo> edid;
        std::string connector;
    };

    std::vector<DisplayID> enumerate() const;
    std::optional<Facts> facts(DisplayID id) const;

    const std::filesystem::path root_;
    const std::shared_ptr<ReconfigurationHub> hub_;
    mutable std::mutex mutex_;
    mutable std::map<DisplayID, Facts> known_;
};

} // namespace glowmere::linux_backend
