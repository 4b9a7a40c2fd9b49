#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace glowmere::linux_backend {

// RandR's ids of outputs, CRTCs and modes (XIDs, which fit in 29 bits).
using RandrID = std::uint32_t;

// RandR's rotation bits (RR_Rotate_*).
namespace RandrRotation {
inline constexpr std::uint16_t normal = 1;
inline constexpr std::uint16_t left = 2;
inline constexpr std::uint16_t inverted = 4;
inline constexpr std::uint16_t right = 8;
} // namespace RandrRotation

// What the screen looks like: the part of RandR's screen resources that the
// enable switch, the online list and the change reports work with.
struct RandrMode {
    RandrID id = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct RandrCrtc {
    RandrID id = 0;
    RandrID mode = 0; // 0: the CRTC is off
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t rotation = RandrRotation::normal;
    std::vector<RandrID> outputs{};
};

struct RandrOutput {
    RandrID id = 0;
    std::string name;
    bool connected = false;
    RandrID crtc = 0;             // 0: not shown
    std::vector<RandrID> crtcs{}; // the CRTCs that can drive it
    std::vector<RandrID> modes{}; // preferred modes first
};

struct RandrScreen {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mmWidth = 0;
    std::int32_t mmHeight = 0;
    std::int32_t minWidth = 0;
    std::int32_t minHeight = 0;
    std::int32_t maxWidth = 0;
    std::int32_t maxHeight = 0;
    std::vector<RandrMode> modes;
    std::vector<RandrCrtc> crtcs;
    std::vector<RandrOutput> outputs;

    const RandrOutput* output(RandrID id) const;
    const RandrCrtc* crtc(RandrID id) const;
    const RandrMode* mode(RandrID id) const;
};

// Where an output was shown before it was turned off.
struct RandrPlacement {
    RandrID crtc = 0;
    RandrID mode = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint16_t rotation = RandrRotation::normal;
    bool operator==(const RandrPlacement&) const = default;
};

// One CRTC configuration request; mode 0 with no outputs turns it off.
struct RandrCrtcSetting {
    RandrID crtc = 0;
    RandrID mode = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint16_t rotation = RandrRotation::normal;
    std::vector<RandrID> outputs{};
    bool operator==(const RandrCrtcSetting&) const = default;
};

struct RandrScreenSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t mmWidth = 0;
    std::int32_t mmHeight = 0;
    bool operator==(const RandrScreenSize&) const = default;
};

// The requests that carry out a set of enable changes, in the order they are
// sent: CRTCs that lose outputs, the new screen size, CRTCs that gain one.
struct RandrPlan {
    std::vector<RandrCrtcSetting> release;
    std::optional<RandrScreenSize> size;
    std::vector<RandrCrtcSetting> engage;
    // Placements of the outputs turned off, to be remembered; outputs turned
    // on, whose placement is forgotten.
    std::vector<std::pair<RandrID, RandrPlacement>> remember;
    std::vector<RandrID> forget;
    bool operator==(const RandrPlan&) const = default;
};

// Why an enable change cannot be made; the values are the transaction's
// error results.
enum class RandrFailure : std::int32_t {
    unknownOutput = 1,
    notConnected = 2,
    noMode = 3,
    noFreeCrtc = 4,
    screenTooLarge = 5,
    noServer = 6,
    serverRefused = 7,
    protocolError = 8,
};

// Plans the changes (output, enabled), applied one after the other on the
// screen. Turning an output off takes it off its CRTC (the CRTC goes off
// when it drove nothing else) and remembers its placement. Turning one on
// restores its remembered mode, position and rotation when that mode is
// still one of the output's, on the remembered CRTC when it is free;
// otherwise it uses the output's preferred (first) mode, placed to the right
// of everything shown. The CRTC is then the first free one the output can
// use. An output already in the asked state is left alone. When an output
// goes off the screen is then fitted to what is still shown; when outputs
// only come on it grows as far as they need. Sizes keep the current pixel
// density and must stay within the server's limits.
std::variant<RandrPlan, RandrFailure>
planEnabled(const RandrScreen& screen, const std::vector<std::pair<RandrID, bool>>& changes,
            const std::map<RandrID, RandrPlacement>& remembered);

// Output names of panels built into the computer: eDP, LVDS and DSI
// connectors.
bool isBuiltinOutputName(const std::string& name);

} // namespace glowmere::linux_backend
