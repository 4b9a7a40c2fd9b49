#include "model/KeySettings.h"

#include "platform/seam/Platform.h"

#include <string>

namespace glowmere::Store {

namespace {

constexpr const char* brightnessKeysKey = "brightnessKeys";
constexpr const char* showOSDKey = "showOSD";

} // namespace

std::optional<BrightnessKeys> brightnessKeys() {
    const auto text = Platform::defaults()->text(brightnessKeysKey);
    return text ? parseBrightnessKeys(*text) : std::nullopt;
}

void setBrightnessKeys(BrightnessKeys keys) {
    Platform::defaults()->setText(brightnessKeysKey, std::string(brightnessKeysText(keys)));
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
    return "off";
}

std::optional<BrightnessKeys> parseBrightnessKeys(std::string_view text) {
    for (const auto keys : {BrightnessKeys::off, BrightnessKeys::pointer, BrightnessKeys::all}) {
        if (text == brightnessKeysText(keys)) {
            return keys;
        }
    }
    return std::nullopt;
}

bool showOSD() {
    return Platform::defaults()->integer(showOSDKey).value_or(1) != 0;
}

void setShowOSD(bool on) {
    Platform::defaults()->setInteger(showOSDKey, on ? 1 : 0);
}

} // namespace glowmere::Store
