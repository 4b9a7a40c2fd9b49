#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glowmere::linux_backend {

// The path of an i2c-dev character device, always of the form
// "/dev/i2c-<digits>". The only paths the backend ever opens for DDC/CI:
// outside input (sysfs names, link targets, registry properties) reaches a
// device only through one of these.
class I2CDevicePath {
public:
    // From a bus name "i2c-<digits>" as sysfs names adapters.
    static std::optional<I2CDevicePath> fromBusName(std::string_view name);
    // From the full "/dev/i2c-<digits>" text.
    static std::optional<I2CDevicePath> parse(std::string_view path);

    unsigned bus() const { return bus_; }
    const std::string& text() const { return text_; }

    bool operator==(const I2CDevicePath&) const = default;

private:
    explicit I2CDevicePath(unsigned bus);

    unsigned bus_;
    std::string text_;
};

} // namespace glowmere::linux_backend
