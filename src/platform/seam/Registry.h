#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace glowmere {

struct PropertyValue;
using PropertyDictionary = std::map<std::string, PropertyValue, std::less<>>;

// A typed registry property: text, number or dictionary.
struct PropertyValue {
    std::variant<std::string, std::int64_t, PropertyDictionary> value;

    const std::string* text() const { return std::get_if<std::string>(&value); }
    const std::int64_t* number() const { return std::get_if<std::int64_t>(&value); }
    const PropertyDictionary* dictionary() const { return std::get_if<PropertyDictionary>(&value); }
};

// What a registry node is to the program: the framebuffer of a display
// connection (with the attributes of the monitor behind it), the AV service
// of a connection (whose service carries DDC/CI), or anything else.
enum class RegistryNodeKind { other, framebuffer, avService };

// One node of the device registry, as the walk visits it.
class RegistryEntry {
public:
    virtual ~RegistryEntry() = default;
    virtual RegistryNodeKind kind() const = 0;
    virtual std::optional<PropertyValue> property(std::string_view key) const = 0;
};

// A depth-first walk over every node of the registry.
class RegistryIterator {
public:
    virtual ~RegistryIterator() = default;
    // The next node, or null at the end.
    virtual std::unique_ptr<RegistryEntry> next() = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // A fresh walk, or null when the registry cannot be walked.
    virtual std::unique_ptr<RegistryIterator> createIterator() const = 0;
};

} // namespace glowmere
