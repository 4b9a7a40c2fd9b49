/*
 * Scans the connected DRM connectors and answers display queries from what the scan found. A scan
 * turns each connector into an id plus Facts, swaps the new map into known_ and returns the ids in
 * connector order. The per-display getters go through facts, which rescans when an id is not in
 * the map. The map is the only state that changes here, and mutex_ guards it.
 */
#include "platform/linux/drm/DrmDisplays.h"

namespace glowmere::linux_backend {

DrmDisplays::DrmDisplays(std::filesystem::path root, std::shared_ptr<ReconfigurationHub> hub)
    : root_(std::move(root)), hub_(std::move(hub)) {}

std::vector<DisplayID> DrmDisplays::enumerate() const {
    std::vector<DisplayID> ids;
    std::map<DisplayID, Facts> found;
    // A root that cannot be listed counts as having no connectors, so the scan then also empties
    // known_.
    for (const DrmConnector& connector :
         connectedConnectors(root_).value_or(std::vector<DrmConnector>{})) {
        ids.push_back(connector.id);
        found.insert_or_assign(connector.id,
                               Facts{connector.placement == ConnectorPlacement::embedded,
                                     Edid::parse(connector.edid), connector.name.connector()});
    }
    // Taken only after the sysfs reads and EDID parsing, so that other threads can query the old
    // map meanwhile.
    const std::lock_guard lock(mutex_);
    known_ = std::move(found);
    return ids;
}

std::optional<DrmDisplays::Facts> DrmDisplays::facts(DisplayID id) const {
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = known_.find(id); found != known_.end()) {
            return found->second;
        }
    }
    // The first lock has to be gone by now: enumerate takes the same non-recursive mutex. An id
    // that stays unknown costs a full scan on each query.
    static_cast<void>(enumerate());
    const std::lock_guard lock(mutex_);
    if (const auto found = known_.find(id); found != known_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::vector<DisplayID> DrmDisplays::onlineDisplays() const {
    return enumerate();
}

bool DrmDisplays::isBuiltin(DisplayID id) const {
    const auto known = facts(id);
    return known && known->builtIn;
}

std::uint32_t DrmDisplays::vendorNumber(DisplayID id) const {
    const auto known = facts(id);
    return known && known->edid ? known->edid->manufacturerID : 0;
}

std::uint32_t DrmDisplays::modelNumber(DisplayID id) const {
    const auto known = facts(id);
    return known && known->edid ? known->edid->productCode : 0;
}

std::uint32_t DrmDisplays::serialNumber(DisplayID id) const {
    const auto known = facts(id);
    return known && known->edid ? Edid::effectiveSerial(*known->edid) : 0;
}

std::optional<std::string> DrmDisplays::displayName(DisplayID id) const {
    const auto known = facts(id);
    if (!known) {
        return std::nullopt;
    }
    // An EDID without a product name falls through to the connector name, as does a connector
    // without a usable EDID.
    if (known->edid && known->edid->productName) {
        return known->edid->productName;
    }
    return known->connector;
}

std::optional<std::string> DrmDisplays::connectorName(DisplayID id) const {
    const auto known = facts(id);
    return known ? std::optional<std::string>(known->connector) : std::nullopt;
}

std::int32_t DrmDisplays::writeGamma(DisplayID, const GammaTables&) {
    return -1;
}

Subscription DrmDisplays::registerReconfigurationCallback(ReconfigurationCallback callback) {
    return hub_->add(std::move(callback));
}

} // namespace glowmere::linux_backend
