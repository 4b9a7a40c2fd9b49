#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace glowmere {

// The window server's identifier of an attached display; valid while it stays
// connected.
using DisplayID = std::uint32_t;

// An open display configuration transaction.
class DisplayConfiguration {
public:
    // How long a completed change lasts.
    enum class Option : std::int32_t { app = 0, session = 1, permanent = 2 };

    virtual ~DisplayConfiguration() = default;
    // Applies the recorded changes; 0 for success.
    virtual std::int32_t complete(Option option) = 0;
    virtual void cancel() = 0;
};

// What the window server tells about displays.
class DisplayServices {
public:
    virtual ~DisplayServices() = default;

    virtual std::vector<DisplayID> onlineDisplays() const = 0;
    virtual bool isBuiltin(DisplayID id) const = 0;
    // EDID manufacturer ID, product code and serial number; 0 when unknown.
    virtual std::uint32_t vendorNumber(DisplayID id) const = 0;
    virtual std::uint32_t modelNumber(DisplayID id) const = 0;
    virtual std::uint32_t serialNumber(DisplayID id) const = 0;

    // Null when no transaction can be opened.
    virtual std::unique_ptr<DisplayConfiguration> beginConfiguration() = 0;
};

} // namespace glowmere
