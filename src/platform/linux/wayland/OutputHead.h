#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

// A video mode as a compositor lists it: size in pixels, refresh in mHz.
struct OutputMode {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t refresh = 0;
    bool operator==(const OutputMode&) const = default;
};

// Where and how an enabled output shows the desktop: what turning it back on
// restores.
struct OutputPlacement {
    OutputMode mode;
    std::int32_t x = 0;
    std::int32_t y = 0;
    double scale = 1.0;
    // wl_output.transform: 0 normal, 1 to 3 rotated, 4 to 7 flipped.
    std::int32_t transform = 0;
    bool operator==(const OutputPlacement&) const = default;
};

// One output of a Wayland compositor, named by its connector as the kernel
// names it ("DP-1", "HDMI-A-2", "eDP-1").
struct OutputHead {
    std::string connector;
    // The compositor's words for the monitor ("Dell Inc. U2720Q"); may be empty.
    std::string description;
    // What the compositor read from the monitor's EDID, where it says: the
    // maker, the model name and the serial number, each possibly empty.
    std::string make;
    std::string model;
    std::string serialNumber;
    bool enabled = false;
    // Present while enabled.
    std::optional<OutputPlacement> placement;
    // The compositor's primary output (Mutter's primary logical monitor,
    // the first in KWin's output order).
    bool primary = false;
    // The output's place in the order the compositor keeps for the
    // desktop's panels and windows (KWin's), 1 first, while it is lit; 0
    // where the compositor keeps no such order.
    std::uint32_t priority = 0;
    // The modes the head offers (may be none) and the preferred one.
    std::vector<OutputMode> modes;
    std::optional<OutputMode> preferred;
    bool operator==(const OutputHead&) const = default;
};

// A change of one output's enable switch. Turning an output on takes
// `restore` when given, else the compositor's or the head's own choice. An
// output that stays or comes on goes to `position` when given (the others
// closing a gap or making room), and takes the primary role when `primary`
// is set, where the compositor has one. Where the compositor keeps an
// output order, a non-zero `priority` is the place the output takes in it
// (1 first); a configuration that sets one gives every lit output its place.
struct OutputSwitch {
    std::string connector;
    bool enabled = false;
    std::optional<OutputPlacement> restore;
    std::optional<std::pair<std::int32_t, std::int32_t>> position;
    bool primary = false;
    std::uint32_t priority = 0;
};

} // namespace glowmere::linux_backend
