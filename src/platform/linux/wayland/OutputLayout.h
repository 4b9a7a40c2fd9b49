#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend::OutputLayout {

// A lit output's rectangle in the desktop's logical coordinates (its mode's
// size divided by its scale, turned with it).
struct Rect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const Rect&) const = default;
};

struct Lit {
    std::string connector;
    Rect rect;
    bool primary = false;
    bool operator==(const Lit&) const = default;
};

// The lit outputs, in the compositor's order.
using Layout = std::vector<Lit>;

// What is kept of an output turned off: the layout it left, so that it can
// come back beside the same neighbours. A hint only: it is matched against
// the layout read when the output comes back.
struct Departure {
    Layout before;
};

// The layout after the output goes off: the others close the gap it leaves,
// each keeping its place relative to its neighbours, the layout starts at
// 0,0, and the primary role, if it was the output's, goes to the first lit
// output. Absent when the output is not lit or is the last one lit.
std::optional<Layout> withoutOutput(const Layout& now, const std::string& connector);

// The layout with the output lit again at the size given: beside the
// neighbour it had when it went off, the outputs past it moved over to make
// room so that nothing overlaps, and with the primary role when it had it.
// Without a neighbour still lit it goes to the right of the others. An output
// already lit leaves the layout as it is.
Layout withOutput(const Layout& now, const std::string& connector, std::int32_t width,
                  std::int32_t height, const std::optional<Departure>& departure);

} // namespace glowmere::linux_backend::OutputLayout
