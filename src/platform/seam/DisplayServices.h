#pragma once

#include "runtime/Observable.h"

#include <cstdint>
#include <functional>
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

// Where a display sits on the desktop, in the window server's pixels.
struct DisplayBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int pointX, int pointY) const {
        return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
    }
    bool operator==(const DisplayBounds&) const = default;
};

// The change-summary flags of a display reconfiguration.
namespace ReconfigurationFlags {
inline constexpr std::uint32_t beginConfiguration = 1U << 0;
inline constexpr std::uint32_t moved = 1U << 1;
inline constexpr std::uint32_t setMain = 1U << 2;
inline constexpr std::uint32_t setMode = 1U << 3;
inline constexpr std::uint32_t added = 1U << 4;
inline constexpr std::uint32_t removed = 1U << 5;
inline constexpr std::uint32_t enabled = 1U << 8;
inline constexpr std::uint32_t disabled = 1U << 9;
inline constexpr std::uint32_t desktopShapeChanged = 1U << 12;
} // namespace ReconfigurationFlags

// What the window server tells about displays.
class DisplayServices {
public:
    // Called once with the begin-configuration flag before a change and once
    // without it per changed display after; on any thread.
    using ReconfigurationCallback = std::function<void(DisplayID id, std::uint32_t flags)>;

    virtual ~DisplayServices() = default;

    virtual std::vector<DisplayID> onlineDisplays() const = 0;
    virtual bool isBuiltin(DisplayID id) const = 0;
    // EDID manufacturer ID, product code and serial number; 0 when unknown.
    virtual std::uint32_t vendorNumber(DisplayID id) const = 0;
    virtual std::uint32_t modelNumber(DisplayID id) const = 0;
    virtual std::uint32_t serialNumber(DisplayID id) const = 0;

    // A human-readable name of the display, when the host knows one.
    virtual std::optional<std::string> displayName(DisplayID id) const = 0;
    // The name of the connector the display hangs on ("DP-1", "HDMI-A-2"),
    // when the host knows it.
    virtual std::optional<std::string> connectorName(DisplayID) const { return std::nullopt; }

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

    // Where the display sits on the desktop; absent when the host does not
    // tell (or the display is off).
    virtual std::optional<DisplayBounds> bounds(DisplayID /*id*/) const { return std::nullopt; }

    // The callback stays registered while the subscription lives.
    virtual Subscription registerReconfigurationCallback(ReconfigurationCallback callback) = 0;
};

} // namespace glowmere
