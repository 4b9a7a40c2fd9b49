#pragma once

#include "platform/seam/Registry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glowmere::RegistryNodes {

// The properties the AV service walk reads, in the form every backend
// presents them.
inline constexpr std::string_view externalLocation = "External";
inline constexpr std::string_view embeddedLocation = "Embedded";

// What a framebuffer node says about the monitor behind it.
struct MonitorAttributes {
    std::optional<std::string> edidUUID;
    std::uint32_t serialNumber = 0;
    std::uint16_t manufacturerID = 0;
    std::uint16_t productID = 0;
    std::optional<std::string> productName;
};

// The kind of a node that scripted registries name the way the first
// registries did: "AppleCLCD2" and "IOMobileFramebufferShim" are framebuffers,
// "DCPAVServiceProxy" an AV service, anything else neither. The name is read
// as those registries gave it: at most 128 bytes, up to the first NUL, as
// UTF-8 with invalid bytes replaced.
RegistryNodeKind kindNamed(std::string_view rawName);

// "EDID UUID" and "DisplayAttributes" with its "ProductAttributes".
PropertyDictionary framebufferProperties(const MonitorAttributes& monitor);
// "Location".
PropertyDictionary proxyProperties(std::string_view location);

// A node of a kind with its properties, as every registry presents its
// nodes; a registry whose nodes carry more derives from it.
class Node : public RegistryEntry {
public:
    Node(RegistryNodeKind kind, PropertyDictionary properties)
        : kind_(kind), properties_(std::move(properties)) {}

    RegistryNodeKind kind() const override { return kind_; }
    std::optional<PropertyValue> property(std::string_view key) const override;

private:
    const RegistryNodeKind kind_;
    const PropertyDictionary properties_;
};

// A walk over nodes prepared in advance, in order.
class NodeListIterator final : public RegistryIterator {
public:
    explicit NodeListIterator(std::vector<std::unique_ptr<RegistryEntry>> nodes)
        : nodes_(std::move(nodes)) {}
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

} // namespace glowmere::RegistryNodes
