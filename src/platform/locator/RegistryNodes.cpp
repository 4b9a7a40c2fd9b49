/*
 * Maps raw registry names to node kinds and lays out monitor facts as property dictionaries, the
 * form in which a Node answers lookups by key.
 */
#include "platform/locator/RegistryNodes.h"

#include "runtime/Utf8.h"

namespace glowmere::RegistryNodes {

RegistryNodeKind kindNamed(std::string_view rawName) {
    constexpr std::size_t maximumNameLength = 128;
    // The cut comes before the NUL search and the decoding, so neither runs past 128 bytes; a
    // character split by the cut is left to the lossy decoder. "DCPAVServiceProxy", a NUL and more
    // bytes still compares equal to the bare name.
    std::string_view raw = rawName.substr(0, maximumNameLength);
    if (const auto nul = raw.find('\0'); nul != std::string_view::npos) {
        raw = raw.substr(0, nul);
    }
    const std::string name = decodeUtf8Lossy(raw);
    if (name == "AppleCLCD2" || name == "IOMobileFramebufferShim") {
        return RegistryNodeKind::framebuffer;
    }
    if (name == "DCPAVServiceProxy") {
        return RegistryNodeKind::avService;
    }
    return RegistryNodeKind::other;
}

// Builds from the inside out, because each dictionary is moved into the next and must be complete
// by then. Numbers are widened to int64 and written even when 0, whereas a missing name or UUID
// leaves its key out, so readers must expect those two to be absent.
PropertyDictionary framebufferProperties(const MonitorAttributes& monitor) {
    PropertyDictionary product;
    product.emplace("SerialNumber", PropertyValue{std::int64_t{monitor.serialNumber}});
    product.emplace("ManufacturerID", PropertyValue{std::int64_t{monitor.manufacturerID}});
    product.emplace("ProductID", PropertyValue{std::int64_t{monitor.productID}});
    if (monitor.productName) {
        product.emplace("ProductName", PropertyValue{*monitor.productName});
    }
    PropertyDictionary attributes;
    attributes.emplace("ProductAttributes", PropertyValue{std::move(product)});
    PropertyDictionary properties;
    if (monitor.edidUUID) {
        properties.emplace("EDID UUID", PropertyValue{*monitor.edidUUID});
    }
    properties.emplace("DisplayAttributes", PropertyValue{std::move(attributes)});
    return properties;
}

std::optional<PropertyValue> Node::property(std::string_view key) const {
    const auto found = properties_.find(key);
    if (found == properties_.end()) {
        return std::nullopt;
    }
    return found->second;
}

PropertyDictionary proxyProperties(std::string_view location) {
    PropertyDictionary properties;
    properties.emplace("Location", PropertyValue{std::string(location)});
    return properties;
}

} // namespace glowmere::RegistryNodes
