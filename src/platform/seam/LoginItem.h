#pragma once

#include <optional>
#include <string>

namespace glowmere {

// Whether the program opens when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    // True when the item is registered and in force.
    virtual bool isEnabled() const = 0;
    // Absent on success; otherwise a readable reason.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;
};

} // namespace glowmere
