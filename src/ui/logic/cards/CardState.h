#pragma once

#include "model/ExternalDisplay.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::ui::logic::ExternalCard {

// The VCP codes the card shows itself.
namespace Codes {
inline constexpr std::uint8_t brightness = 0x10;
inline constexpr std::uint8_t contrast = 0x12;
inline constexpr std::uint8_t inputSource = 0x60;
inline constexpr std::uint8_t volume = 0x62;
inline constexpr std::uint8_t mute = 0x8D;
} // namespace Codes

namespace Symbols {
inline constexpr std::string_view card = "display";
inline constexpr std::string_view brightness = "sun.max.fill";
inline constexpr std::string_view contrast = "circle.lefthalf.filled";
inline constexpr std::string_view volume = "speaker.wave.2.fill";
} // namespace Symbols

// What the card shows is decided from these, read off the display model.
struct Facts {
    ExternalDisplay::LoadState loadState = ExternalDisplay::LoadState::idle;
    std::set<std::uint8_t> codes;
    bool usesSoftwareControls = false;
    // Why nothing can change the picture's brightness, when nothing can.
    std::optional<std::string> brightnessAbsence;
    bool hasExtraGroups = false;
    bool isReturningToMac = false;
    // The card stands for a monitor whose output the program turned off.
    bool isDisabledEntry = false;
    // The name of the input the monitor shows, when that is known.
    std::optional<std::string> currentInputName;
};

Facts facts(const ExternalDisplay& display, bool isDisabledEntry);

enum class Section { loading, controls, note };

struct Layout {
    bool softwareSliders = false;
    Section section = Section::loading;
    // Within the controls.
    bool brightness = false;
    bool contrast = false;
    bool volume = false;
    bool mute = false;
    bool inputs = false;
    bool moreSettings = false;

    bool operator==(const Layout&) const = default;
};

Layout layout(const Facts& facts);

// What a monitor's controls will be once it has been read, as its
// capabilities (kept from an earlier run, or read by this load) say: the
// rows a loading card holds the place of. Nothing while they are unknown.
struct ExpectedControls {
    Layout layout;
    // The inputs the grid will show, in order.
    std::vector<std::uint16_t> inputs;
};
std::optional<ExpectedControls> expectedControls(const ExternalDisplay& display);

// The header's second line: the return in progress, the turned-off output,
// the current input, or how the monitor is controlled.
std::string subtitle(const Facts& facts);

} // namespace glowmere::ui::logic::ExternalCard
