#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere {
class UserDefaults;
}

// How the tray icon is drawn, as chosen under "Tray icon" in the settings:
// automatically (the icon theme's symbolic icon, which the panel colours,
// else a drawing in the desktop's text colour), or light or dark for a panel
// that the desktop does not describe.
namespace glowmere::ui::logic {

enum class TrayIconStyle { automatic, light, dark };

namespace TrayIconStyles {

// The settings key and its texts: "automatic", "light", "dark".
inline constexpr std::string_view key = "trayIcon";

TrayIconStyle load(const UserDefaults& defaults);
void save(UserDefaults& defaults, TrayIconStyle style);
std::string_view stored(TrayIconStyle style);
std::optional<TrayIconStyle> parse(std::string_view text);
// "Automatic", "Light", "Dark".
std::string title(TrayIconStyle style);

// The drawing's colour as 0xRRGGBB: for light, near white for a dark panel;
// for dark, near black for a light panel; automatically, the desktop's text
// colour, given.
std::uint32_t drawingColour(TrayIconStyle style, std::uint32_t desktopText);

} // namespace TrayIconStyles

} // namespace glowmere::ui::logic
