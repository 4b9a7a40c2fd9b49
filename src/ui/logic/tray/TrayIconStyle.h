#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glowmere {
class UserDefaults;
}

// How the tray icon is drawn, as chosen under "Tray icon" in the settings:
// automatically (light or dark as the desktop describes its panel, and the
// icon theme's symbolic icon by name for panels that colour it), or light or
// dark for a panel that the desktop describes wrongly.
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

// What the desktop says about the panel the icon sits on.
struct DesktopHints {
    // The XDG settings portal's org.freedesktop.appearance color-scheme:
    // 0 no preference, 1 prefers dark, 2 prefers light; absent without a
    // portal.
    std::optional<std::uint32_t> colorScheme;
    // XDG_CURRENT_DESKTOP, a colon-separated list such as "ubuntu:GNOME".
    std::string currentDesktop;
    // The application palette's window colour, 0xRRGGBB.
    std::uint32_t paletteWindow = 0xFFFFFF;
    // Xfce's panel's own "dark-mode" setting, which it follows whatever the
    // colour scheme; absent elsewhere.
    std::optional<bool> xfcePanelDark;
};

enum class PanelShade { light, dark };

// GNOME Shell's top bar is dark in either scheme, Xfce's panel as its
// dark-mode says; elsewhere the colour scheme the desktop prefers, else the
// palette's window colour, tells.
PanelShade panelShade(const DesktopHints& hints);

// The drawing's colour as 0xRRGGBB: near white for light (a dark panel),
// near black for dark (a light panel); automatically, the one that reads on
// the panel's shade.
std::uint32_t drawingColour(TrayIconStyle style, PanelShade panel);

// The contrast ratio of two opaque colours (0xRRGGBB), from 1 to 21, as
// the accessibility guidelines define it.
double contrastRatio(std::uint32_t first, std::uint32_t second);

} // namespace TrayIconStyles

} // namespace glowmere::ui::logic
