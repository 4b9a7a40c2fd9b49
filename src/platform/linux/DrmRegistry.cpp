/*
 * Presents connected DRM connectors as registry entries. Each createIterator call lists the
 * connectors anew, parses their EDIDs and builds two nodes for each usable one: a framebuffer node
 * with the monitor's identity and a proxy node with its placement and I2C device path. The nodes
 * hold their own copies of these values, so they don't follow later changes. Connectors with a
 * refused EDID are passed to report and left out.
 */
#include "platform/linux/DrmRegistry.h"

#include "platform/Log.h"

#include <vector>

namespace glowmere::linux_backend {

namespace {

class DrmNode final : public RegistryEntry {
public:
    DrmNode(std::string name, PropertyDictionary properties)
        : name_(std::move(name)), properties_(std::move(properties)) {}

    std::string name() const override { return name_; }
    std::optional<PropertyValue> property(std::string_view key) const override {
        const auto found = properties_.find(key);
        if (found == properties_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

private:
    const std::string name_;
    const PropertyDictionary properties_;
};

class DrmIterator final : public RegistryIterator {
public:
    explicit DrmIterator(std::vector<std::unique_ptr<RegistryEntry>> nodes)
        : nodes_(std::move(nodes)) {}

    // Single pass: ownership of each node moves to the caller, and once the end is reached every
    // further call returns null.
    std::unique_ptr<RegistryEntry> next() override {
        if (position_ >= nodes_.size()) {
            return nullptr;
        }
        return std::move(nodes_[position_++]);
    }

private:
    std::vector<std::unique_ptr<RegistryEntry>> nodes_;
    std::size_t position_ = 0;
};

PropertyValue text(std::string value) {
    return PropertyValue{std::move(value)};
}

PropertyValue number(std::int64_t value) {
    return PropertyValue{value};
}

std::string_view location(ConnectorPlacement placement) {
    switch (placement) {
    case ConnectorPlacement::external:
        return "External";
    case ConnectorPlacement::embedded:
        return "Embedded";
    case ConnectorPlacement::other:
        break;
    }
    return "Other";
}

// Dictionaries are filled from the inside out because each is moved into the next. With a serial
// field of 0 and serial text "12345", SerialNumber becomes 12345, while the UUID still shows the
// stored zeros.
std::unique_ptr<RegistryEntry> framebuffer(const DrmConnector& connector, const EdidInfo& edid) {
    PropertyDictionary product;
    product.emplace("SerialNumber", number(Edid::effectiveSerial(edid)));
    product.emplace("ManufacturerID", number(edid.manufacturerID));
    product.emplace("ProductID", number(edid.productCode));
    if (edid.productName) {
        product.emplace("ProductName", text(*edid.productName));
    }
    PropertyDictionary attributes;
    attributes.emplace("ProductAttributes", PropertyValue{std::move(product)});
    PropertyDictionary properties;
    properties.emplace("EDID UUID", text(Edid::uuid(edid)));
    properties.emplace("Connector", text(connector.name.sysfsName()));
    properties.emplace("DisplayAttributes", PropertyValue{std::move(attributes)});
    return std::make_unique<DrmNode>("AppleCLCD2", std::move(properties));
}

std::unique_ptr<RegistryEntry> proxy(const DrmConnector& connector) {
    PropertyDictionary properties;
    properties.emplace("Location", text(std::string(location(connector.placement))));
    properties.emplace("Connector", text(connector.name.sysfsName()));
    // A connector without a bus still gets its proxy node, but with no device path for the create
    // slot to find.
    if (connector.bus) {
        properties.emplace(std::string(DrmRegistry::devicePathKey), text(connector.bus->text()));
    }
    return std::make_unique<DrmNode>("DCPAVServiceProxy", std::move(properties));
}

} // namespace

DrmRegistry::DrmRegistry(std::filesystem::path root) : root_(std::move(root)) {}

void DrmRegistry::report(const std::string& connector, EdidProblem problem) const {
    {
        // emplace reports whether the entry is new, so repeated enumerations don't log the same
        // connector and problem again. The lock covers only this check and is released before
        // logging.
        const std::lock_guard lock(reportedMutex_);
        if (!reported_.emplace(connector, problem).second) {
            return;
        }
    }
    const Log::Level level = problem == EdidProblem::missing ? Log::Level::info : Log::Level::error;
    Log::display().log(level, "{}: {}; its monitor gets no DDC/CI", connector,
                       Edid::describe(problem));
}

std::unique_ptr<RegistryIterator> DrmRegistry::createIterator() const {
    const auto connectors = connectedConnectors(root_);
    // Null means the connectors could not be listed. When none is usable, the caller gets an
    // iterator whose first next() is null.
    if (!connectors) {
        return nullptr;
    }
    std::vector<std::unique_ptr<RegistryEntry>> nodes;
    for (const DrmConnector& connector : *connectors) {
        // A block whose only problem is its checksum parses, so that monitor gets its nodes and no
        // report.
        const auto edid = Edid::parse(connector.edid);
        if (!edid) {
            report(connector.name.sysfsName(),
                   Edid::problem(connector.edid).value_or(EdidProblem::missing));
            continue;
        }
        // Both nodes carry the same Connector text and stay next to each other, framebuffer first.
        nodes.push_back(framebuffer(connector, *edid));
        nodes.push_back(proxy(connector));
    }
    return std::make_unique<DrmIterator>(std::move(nodes));
}

} // namespace glowmere::linux_backend
