#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace glowmere::linux_backend {

// The built-in panel's backlight: one device folder of /sys/class/backlight
// with its "brightness" and "max_brightness" files.
class Backlight {
public:
    // Sets the device's raw brightness on the user's behalf (logind); false
    // when that is refused or unavailable.
    using SessionWriter = std::function<bool(const std::string& device, std::uint32_t raw)>;

    static constexpr const char* systemFolder = "/sys/class/backlight";

    // The device of the folder that drives the panel: a "firmware" one before
    // a "platform" one before any other, by name within a kind. Absent when no
    // device has a maximum above 0 and a readable brightness. The writer may
    // be empty.
    static std::optional<Backlight> find(const std::filesystem::path& folder,
                                         SessionWriter session);

    const std::string& name() const { return name_; }
    std::uint32_t maximum() const { return maximum_; }

    // The brightness from 0 to 1; absent when it cannot be read.
    std::optional<float> brightness() const;
    // Sets the brightness (clamped to 0..1; never below the lowest raw step
    // that keeps the panel lit) through the session, or, when the session
    // refuses, by writing the brightness file. False when both fail.
    bool setBrightness(float value) const;

    // The raw value for a brightness from 0 to 1.
    std::uint32_t rawValue(float value) const;

private:
    Backlight(std::filesystem::path device, std::uint32_t maximum, SessionWriter session);

    std::filesystem::path device_;
    std::string name_;
    std::uint32_t maximum_;
    SessionWriter session_;
};

} // namespace glowmere::linux_backend
