#pragma once

#include "platform/linux/i2c/I2CDevicePath.h"
#include "platform/seam/DisplayServices.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::linux_backend {

// Where the kernel lists its DRM devices and connectors.
inline constexpr std::string_view defaultDrmRoot = "/sys/class/drm";

// Where a connector leads: out of the computer to a monitor (DisplayPort,
// HDMI, DVI, VGA), to a panel built into it (eDP, LVDS, DSI, DPI), or
// elsewhere (virtual, writeback, TV and the like).
enum class ConnectorPlacement { external, embedded, other };

ConnectorPlacement placementOf(std::string_view type);

// A connector's sysfs name "card<N>-<type>-<index>", e.g. "card1-HDMI-A-2";
// the type may hold dashes itself.
struct ConnectorName {
    unsigned card = 0;
    std::string type;
    unsigned index = 0;

    static std::optional<ConnectorName> parse(std::string_view sysfsName);
    // The kernel's connector name, "HDMI-A-2", as display servers show it.
    std::string connector() const;
    // "card1-HDMI-A-2".
    std::string sysfsName() const;

    bool operator==(const ConnectorName&) const = default;
};

// The display id of a connector, the same on every enumeration and across
// runs while the kernel names the connector alike:
//   bits 24-30  card number + 1 (cards 0 to 126)
//   bits 16-23  the kernel's connector type number (DP 10, HDMI-A 11, eDP 14, ...)
//   bits 0-15   the connector's index within its type
// so card0-DP-1 is 0x010A0001. A connector outside that range (an unknown
// type, a larger number) gets the 32-bit FNV-1a hash of its sysfs name with
// bit 31 set instead. Never 0.
DisplayID drmDisplayID(const ConnectorName& name);

// A connected connector as sysfs shows it.
struct DrmConnector {
    ConnectorName name;
    ConnectorPlacement placement = ConnectorPlacement::other;
    DisplayID id = 0;
    // The `edid` attribute as read; empty when the connector has none.
    std::vector<std::uint8_t> edid;
    // The i2c-dev device of its DDC lines, when it has one (Sysfs::connectorBus).
    std::optional<I2CDevicePath> bus;
};

// The connectors whose `status` is "connected", ordered by card, connector
// type number and index; absent when the root cannot be listed.
std::optional<std::vector<DrmConnector>> connectedConnectors(const std::filesystem::path& root);

} // namespace glowmere::linux_backend
