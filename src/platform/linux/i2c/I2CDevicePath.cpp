#include "platform/linux/i2c/I2CDevicePath.h"

namespace glowmere::linux_backend {

namespace {

// Bus numbers are small; a longer run of digits is not one the kernel made.
constexpr std::size_t maximumDigits = 6;

// The bus number of "<prefix><digits>": decimal, without sign, spaces or
// leading zeros (the kernel prints none), at most six digits.
std::optional<unsigned> busNumber(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(prefix.size());
    if (digits.empty() || digits.size() > maximumDigits ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(digit - '0');
    }
    return value;
}

} // namespace

I2CDevicePath::I2CDevicePath(unsigned bus) : bus_(bus), text_("/dev/i2c-" + std::to_string(bus)) {}

std::optional<I2CDevicePath> I2CDevicePath::fromBusName(std::string_view name) {
    if (const auto bus = busNumber(name, "i2c-")) {
        return I2CDevicePath(*bus);
    }
    return std::nullopt;
}

std::optional<I2CDevicePath> I2CDevicePath::parse(std::string_view path) {
    if (const auto bus = busNumber(path, "/dev/i2c-")) {
        return I2CDevicePath(*bus);
    }
    return std::nullopt;
}

} // namespace glowmere::linux_backend
