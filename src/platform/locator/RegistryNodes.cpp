#include "platform/locator/RegistryNodes.h"

namespace glowmere::RegistryNodes {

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

PropertyDictionary proxyProperties(std::string_view location) {
    PropertyDictionary properties;
    properties.emplace("Location", PropertyValue{std::string(location)});
    return properties;
}

} // namespace glowmere::RegistryNodes
