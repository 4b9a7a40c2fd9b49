#pragma once

#include "platform/linux/wayland/OutputHead.h"

#include <cstdint>
#include <optional>
#include <string>
#include <systemd/sd-bus.h>
#include <vector>

namespace glowmere::linux_backend {

// What Mutter's org.gnome.Mutter.DisplayConfig GetCurrentState tells: the
// monitors with their modes and the logical monitors that show them.
struct MutterMode {
    std::string id; // "1920x1080@60.000"
    OutputMode mode;
    bool current = false;
    bool preferred = false;
};

struct MutterMonitor {
    std::string connector;
    // The monitor's vendor code, product and serial as Mutter read them
    // from its EDID.
    std::string vendor;
    std::string product;
    std::string serial;
    std::string displayName;
    std::vector<MutterMode> modes;
};

struct MutterLogicalMonitor {
    std::int32_t x = 0;
    std::int32_t y = 0;
    double scale = 1.0;
    std::uint32_t transform = 0;
    bool primary = false;
    std::vector<std::string> connectors;
};

struct MutterDisplayState {
    std::uint32_t serial = 0;
    std::vector<MutterMonitor> monitors;
    std::vector<MutterLogicalMonitor> logicalMonitors;

    // Reads a GetCurrentState reply; absent when it is not one.
    static std::optional<MutterDisplayState> read(sd_bus_message* reply);
    // The heads, in the order of the monitors.
    std::vector<OutputHead> heads() const;
    const MutterMonitor* monitor(const std::string& connector) const;
};

} // namespace glowmere::linux_backend
