#pragma once

#include "platform/linux/ReconfigurationHub.h"
#include "platform/linux/drm/DrmConnectors.h"
#include "platform/linux/wayland/CompositorOutputs.h"
#include "platform/linux/wayland/OutputLayout.h"
#include "platform/linux/wayland/OutputOrder.h"
#include "platform/seam/DisplayServices.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

// The displays of a Wayland session, through the compositor family's own
// interface (CompositorOutputs). A display is an enabled head; a head turned
// off is not online (as after the enable switch) but keeps its id while the
// compositor lists it.
//
// Each head is paired with the kernel's DRM connector of the same name, so
// a display has the id, vendor, model and serial number the DRM and X11
// paths give it (drmDisplayID, the EDID's numbers, Edid::effectiveSerial) and
// the registry's AV service pairs with it. A head without a DRM connector (a
// virtual or headless output) gets the id drmDisplayID gives its name on
// card 0 and numbers 0. Built-in are the embedded connector types (eDP,
// LVDS, DSI, DPI). The name is the EDID's product name, else the
// compositor's description, else the connector.
//
// Turning a head off remembers its mode, position, scale and transform for
// this object's life; turning it back on restores them. The others close
// the gap and make room again by OutputLayout's rule; where the compositor
// keeps an output order (KWin), the output's place in it goes to the next
// lit output and comes back with it by OutputOrder's rule, and the first in
// the order is the primary one. A configuration is made from the state the
// compositor last announced and is refused (cancelled) when it announced
// another meanwhile. Gamma is the
// family's (a family without gamma has capacity 0); restoring the colour
// settings hands every output back to the compositor's own ramps. The
// family's change events reach the reconfiguration callbacks with the flags
// of outputChanges.
//
// Thread-safe.
class WaylandDisplays final : public DisplayServices,
                              public std::enable_shared_from_this<WaylandDisplays> {
public:
    static std::shared_ptr<WaylandDisplays>
    create(std::shared_ptr<CompositorOutputs> outputs,
           std::filesystem::path drmRoot = std::filesystem::path(defaultDrmRoot));
    ~WaylandDisplays() override;
    WaylandDisplays(const WaylandDisplays&) = delete;
    WaylandDisplays& operator=(const WaylandDisplays&) = delete;

    const CompositorOutputs& outputs() const { return *outputs_; }

    std::vector<DisplayID> onlineDisplays() const override;
    bool isBuiltin(DisplayID id) const override;
    std::uint32_t vendorNumber(DisplayID id) const override;
    std::uint32_t modelNumber(DisplayID id) const override;
    std::uint32_t serialNumber(DisplayID id) const override;
    std::optional<std::string> displayName(DisplayID id) const override;
    std::optional<std::string> connectorName(DisplayID id) const override;
    std::unique_ptr<DisplayConfiguration> beginConfiguration() override;
    std::uint32_t gammaTableCapacity(DisplayID id) const override;
    std::optional<GammaTables> readGamma(DisplayID id, std::uint32_t capacity) const override;
    std::int32_t writeGamma(DisplayID id, const GammaTables& tables) override;
    void restoreColorSettings() override;
    Subscription registerReconfigurationCallback(ReconfigurationCallback callback) override;

    // The connector of a head the compositor lists, enabled or not.
    std::optional<std::string> connectorOf(DisplayID id) const;
    // Carries out enable switches recorded by a configuration; 0 when the
    // compositor applied them, else a CompositorOutputs::Result.
    std::int32_t applyEnabled(const std::vector<std::pair<DisplayID, bool>>& changes);

private:
    struct Facts {
        std::string connector;
        bool builtIn = false;
        std::uint32_t vendor = 0;
        std::uint32_t model = 0;
        std::uint32_t serial = 0;
        std::optional<std::string> productName;
        std::string description;
        bool enabled = false;
    };

    WaylandDisplays(std::shared_ptr<CompositorOutputs> outputs, std::filesystem::path drmRoot);

    // Looks at the heads and the DRM connectors again; the ids in head order.
    std::vector<std::pair<DisplayID, Facts>> survey() const;
    std::optional<Facts> facts(DisplayID id) const;
    void reportChanges();

    const std::shared_ptr<CompositorOutputs> outputs_;
    const std::filesystem::path drmRoot_;
    ReconfigurationHub hub_;
    std::mutex applying_;  // one configuration at a time
    std::mutex reporting_; // one report of changes at a time
    mutable std::mutex mutex_;
    mutable std::map<DisplayID, Facts> known_;
    std::map<std::string, OutputPlacement> remembered_;
    // What each output left when the program turned it off: the layout,
    // and the order where the compositor keeps one.
    struct Departure {
        OutputLayout::Departure layout;
        OutputOrder::Order order;
    };
    std::map<std::string, Departure> departures_;
    std::vector<OutputHead> lastHeads_;
    Subscription changed_; // last, so it ends first
};

// The enable switch for configurations begun by WaylandDisplays: records the
// change, applied when the configuration completes. Non-zero for another
// kind of configuration or an id the compositor does not list.
std::function<std::int32_t(DisplayConfiguration&, DisplayID, bool)> waylandConfigureEnabled();

} // namespace glowmere::linux_backend
