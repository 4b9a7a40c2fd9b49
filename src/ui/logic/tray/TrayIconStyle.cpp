/*
 * Keeps the tray icon's style in the settings and works out the ink the icon is drawn in. load and
 * save go through parse and stored, so the text form of a style lives in one place. For drawing,
 * panelShade turns the desktop's hints into a light or dark panel, and drawingColour turns the
 * style and that shade into one of two inks. When no hint decides, the contrast of both inks on
 * the palette's window colour does.
 */
#include "ui/logic/tray/TrayIconStyle.h"

#include "platform/seam/UserDefaults.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glowmere::ui::logic::TrayIconStyles {

// A missing key and a text that parse does not know both give automatic.
TrayIconStyle load(const UserDefaults& defaults) {
    const auto text = defaults.text(key);
    return text ? parse(*text).value_or(TrayIconStyle::automatic) : TrayIconStyle::automatic;
}

void save(UserDefaults& defaults, TrayIconStyle style) {
    // Automatic is kept as the absence of the key, which load reads back as automatic.
    if (style == TrayIconStyle::automatic) {
        defaults.remove(key);
        return;
    }
    defaults.setText(key, std::string(stored(style)));
}

std::string_view stored(TrayIconStyle style) {
    switch (style) {
    case TrayIconStyle::light:
        return "light";
    case TrayIconStyle::dark:
        return "dark";
    case TrayIconStyle::automatic:
        break;
    }
    return "automatic";
}

std::optional<TrayIconStyle> parse(std::string_view text) {
    // Compares with stored's own texts, so reading and writing cannot drift apart. A style missing
    // from this list would be saved but never read back.
    for (const TrayIconStyle style :
         {TrayIconStyle::automatic, TrayIconStyle::light, TrayIconStyle::dark}) {
        if (text == stored(style)) {
            return style;
        }
    }
    return std::nullopt;
}

std::string title(TrayIconStyle style) {
    switch (style) {
    case TrayIconStyle::light:
        return Localization::localized("Light");
    case TrayIconStyle::dark:
        return Localization::localized("Dark");
    case TrayIconStyle::automatic:
        break;
    }
    return Localization::localized("Automatic");
}

namespace {

constexpr std::uint32_t lightInk = 0xF2F2F2;
constexpr std::uint32_t darkInk = 0x1E1E1E;

// One channel as linear light from 0 to 1, by the sRGB curve: 0x1E is 30 / 255 = 0.118 and gives
// about 0.013.
double channel(std::uint32_t colour, int shift) {
    const double value = static_cast<double>((colour >> shift) & 0xFFU) / 255;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t colour) {
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

// Compares whole elements: "ubuntu:GNOME" is tried as "ubuntu", then as "GNOME", while a longer
// name that only contains the desktop's does not match.
bool namesDesktop(std::string_view list, std::string_view desktop) {
    while (!list.empty()) {
        const auto end = list.find(':');
        if (list.substr(0, end) == desktop) {
            return true;
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return false;
}

} // namespace

PanelShade panelShade(const DesktopHints& hints) {
    if (namesDesktop(hints.currentDesktop, "GNOME")) {
        return PanelShade::dark;
    }
    if (hints.xfcePanelDark) {
        return *hints.xfcePanelDark ? PanelShade::dark : PanelShade::light;
    }
    if (hints.colorScheme == 1U) {
        return PanelShade::dark;
    }
    if (hints.colorScheme == 2U) {
        return PanelShade::light;
    }
    // Whichever ink stands out more on the palette's window colour.
    return contrastRatio(hints.paletteWindow, darkInk) >=
                   contrastRatio(hints.paletteWindow, lightInk)
               ? PanelShade::light
               : PanelShade::dark;
}

std::uint32_t drawingColour(TrayIconStyle style, PanelShade panel) {
    switch (style) {
    case TrayIconStyle::light:
        return lightInk;
    case TrayIconStyle::dark:
        return darkInk;
    case TrayIconStyle::automatic:
        break;
    }
    return panel == PanelShade::dark ? lightInk : darkInk;
}

// The order of the colours does not matter. On a white window the dark ink gives 1.05 / 0.063,
// about 16.7, and the light ink about 1.1, so panelShade answers light.
double contrastRatio(std::uint32_t first, std::uint32_t second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace glowmere::ui::logic::TrayIconStyles
