/*
 * Turns each usable connected connector into a framebuffer node followed by an AV service node,
 * and logs why others are left out. createIterator rescans sysfs on each call and hands the
 * finished list to the iterator, so a walk sees one snapshot. The set of problems already logged
 * outlives the walks and is guarded by its own mutex, which keeps repeated walks from repeating
 * lines.
 */
#include "platform/linux/drm/DrmRegistry.h"

#include "platform/locator/RegistryNodes.h"
#include "platform/log/Log.h"

#include <vector>

namespace glowmere::linux_backend {

namespace {

PropertyValue text(std::string value) {
    return PropertyValue{std::move(value)};
}

std::string_view location(ConnectorPlacement placement) {
    switch (placement) {
    case ConnectorPlacement::external:
        return RegistryNodes::externalLocation;
    case ConnectorPlacement::embedded:
        return RegistryNodes::embeddedLocation;
    case ConnectorPlacement::other:
        break;
    }
    // Reached for ConnectorPlacement::other, and for a value outside the enumeration.
    return "Other";
}

std::unique_ptr<RegistryEntry> framebuffer(const DrmConnector& connector, const EdidInfo& edid) {
    PropertyDictionary properties = RegistryNodes::framebufferProperties(
        {Edid::uuid(edid), Edid::effectiveSerial(edid), edid.manufacturerID, edid.productCode,
         edid.productName});
    properties.emplace("Connector", text(connector.name.sysfsName()));
    return std::make_unique<RegistryNodes::Node>(RegistryNodeKind::framebuffer,
                                                 std::move(properties));
}

std::unique_ptr<RegistryEntry> proxy(const DrmConnector& connector) {
    PropertyDictionary properties = RegistryNodes::proxyProperties(location(connector.placement));
    properties.emplace("Connector", text(connector.name.sysfsName()));
    // An embedded or other connector can get here without a bus; its node then simply lacks the
    // path property.
    if (connector.bus) {
        properties.emplace(std::string(DrmRegistry::devicePathKey), text(connector.bus->text()));
    }
    return std::make_unique<RegistryNodes::Node>(RegistryNodeKind::avService,
                                                 std::move(properties));
}

} // namespace

DrmRegistry::DrmRegistry(std::filesystem::path root) : root_(std::move(root)) {}

// Returns true only for the first insertion of the pair. Entries stay for the registry's lifetime:
// a connector that goes from a missing EDID to a checksum mismatch logs both, but a return to the
// missing EDID logs nothing.
bool DrmRegistry::firstReport(const std::string& connector, std::string_view problem) const {
    const std::lock_guard lock(reportedMutex_);
    return reported_.emplace(connector, problem).second;
}

void DrmRegistry::report(const std::string& connector, EdidProblem problem) const {
    if (!firstReport(connector, Edid::describe(problem))) {
        return;
    }
    if (!Edid::refuses(problem)) {
        Log::display().error("{}: {}; using it anyway", connector, Edid::describe(problem));
        return;
    }
    const Log::Level level = problem == EdidProblem::missing ? Log::Level::info : Log::Level::error;
    Log::display().log(level, "{}: {}; its monitor gets no DDC/CI", connector,
                       Edid::describe(problem));
}

void DrmRegistry::reportNoBus(const std::string& connector) const {
    if (firstReport(connector, "no I2C bus")) {
        Log::display().notice("{}: no I2C bus; its monitor gets no DDC/CI", connector);
    }
}

std::unique_ptr<RegistryIterator> DrmRegistry::createIterator() const {
    // An absent list means the root could not be read and gives null; an empty list still gives an
    // iterator, one without nodes.
    const auto connectors = connectedConnectors(root_);
    if (!connectors) {
        return nullptr;
    }
    std::vector<std::unique_ptr<RegistryEntry>> nodes;
    for (const DrmConnector& connector : *connectors) {
        const std::string name = connector.name.sysfsName();
        // Logging and the decision to use the EDID are separate: one with only a checksum fault is
        // reported here and still parses below.
        if (const auto problem = Edid::problem(connector.edid)) {
            report(name, *problem);
        }
        const auto edid = Edid::parse(connector.edid);
        if (!edid) {
            continue;
        }
        // Only external connectors are dropped for want of a bus; embedded ones keep both nodes.
        if (connector.placement == ConnectorPlacement::external && !connector.bus) {
            reportNoBus(name);
            continue;
        }
        // The framebuffer node goes directly before its service node, so the two stay adjacent in
        // the walk.
        nodes.push_back(framebuffer(connector, *edid));
        nodes.push_back(proxy(connector));
    }
    return std::make_unique<RegistryNodes::NodeListIterator>(std::move(nodes));
}

} // namespace glowmere::linux_backend
