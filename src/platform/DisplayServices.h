#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

// A display's transfer tables: red, green and blue samples from 0 to 1, all
// of the same length.
struct GammaTables {
    std::vector<float> red;
    std::vector<float> green;
    std::vector<float> blue;
    bool operator==(const GammaTables&) const = default;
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

    // A human-readable name of the display, when the host knows one.
    virtual std::optional<std::string> displayName(DisplayID id) const = 0;

    // Null when no transaction can be opened.
    virtual std::unique_ptr<DisplayConfiguration> beginConfiguration() = 0;

    // Samples per table the display's gamma holds; 0 when it cannot be set.
    virtual std::uint32_t gammaTableCapacity(DisplayID id) const = 0;
    // The current tables, at most capacity samples each (as many as the
    // display filled); absent on error.
    virtual std::optional<GammaTables> readGamma(DisplayID id, std::uint32_t capacity) const = 0;
    // Writes the tables (of equal length); 0 for success.
    virtual std::int32_t writeGamma(DisplayID id, const GammaTables& tables) = 0;
    // Returns every display to the system's colour settings.
    virtual void restoreColorSettings() = 0;
};

} // namespace glowmere
