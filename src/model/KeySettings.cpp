/*
 * Keeps the key choice as a word and the on-screen level as 0 or 1 in the user defaults. The words
 * come from brightnessKeysText alone, and parsing compares against its results, so writing and
 * reading cannot drift apart.
 */
#include "model/KeySettings.h"

#include <string>

namespace glowmere::Store {

namespace {

constexpr const char* brightnessKeysKey = "brightnessKeys";
constexpr const char* showOSDKey = "showOSD";

} // namespace

std::optional<BrightnessKeys> brightnessKeys(const UserDefaults& defaults) {
    const auto text = defaults.text(brightnessKeysKey);
    return text ? parseBrightnessKeys(*text) : std::nullopt;
}

void setBrightnessKeys(UserDefaults& defaults, BrightnessKeys keys) {
    defaults.setText(brightnessKeysKey, std::string(brightnessKeysText(keys)));
}

std::string_view brightnessKeysText(BrightnessKeys keys) {
    switch (keys) {
    case BrightnessKeys::off:
        return "off";
    case BrightnessKeys::pointer:
        return "pointer";
    case BrightnessKeys::all:
        return "all";
    }
    // Reached only by a value outside the enumerators.
    return "off";
}

std::optional<BrightnessKeys> parseBrightnessKeys(std::string_view text) {
    // A new enumerator must join this list as well as the switch, or its stored word reads as
    // absent.
    for (const auto keys : {BrightnessKeys::off, BrightnessKeys::pointer, BrightnessKeys::all}) {
        if (text == brightnessKeysText(keys)) {
            return keys;
        }
    }
    return std::nullopt;
}

bool showOSD(const UserDefaults& defaults) {
    // Any stored number but 0 counts as on.
    return defaults.integer(showOSDKey).value_or(1) != 0;
}

void setShowOSD(UserDefaults& defaults, bool on) {
    defaults.setInteger(showOSDKey, on ? 1 : 0);
}

} // namespace glowmere::Store
