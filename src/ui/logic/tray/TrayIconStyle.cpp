#include "ui/logic/tray/TrayIconStyle.h"

#include "platform/seam/UserDefaults.h"
#include "runtime/Localization.h"

#include <cstdint>

namespace glowmere::ui::logic::TrayIconStyles {

TrayIconStyle load(const UserDefaults& defaults) {
    const auto text = defaults.text(key);
    return text ? parse(*text).value_or(TrayIconStyle::automatic) : TrayIconStyle::automatic;
}

void save(UserDefaults& defaults, TrayIconStyle style) {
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

std::uint32_t drawingColour(TrayIconStyle style, std::uint32_t desktopText) {
    switch (style) {
    case TrayIconStyle::light:
        return 0xF2F2F2;
    case TrayIconStyle::dark:
        return 0x1E1E1E;
    case TrayIconStyle::automatic:
        break;
    }
    return desktopText;
}

} // namespace glowmere::ui::logic::TrayIconStyles
