#pragma once

#include <optional>
#include <string_view>

// The settings of the brightness keys and of the level shown on screen, in
// the active user defaults.
namespace glowmere::Store {

// Which displays the brightness keys (and a step that names none) move.
enum class BrightnessKeys { off, pointer, all };

// "brightnessKeys": "off", "pointer" or "all". Absent while the user has not
// chosen (or the text is none of them): the program then picks by session.
std::optional<BrightnessKeys> brightnessKeys();
void setBrightnessKeys(BrightnessKeys keys);
std::string_view brightnessKeysText(BrightnessKeys keys);
std::optional<BrightnessKeys> parseBrightnessKeys(std::string_view text);

// "showOSD": the level is shown on screen after a step. On by default.
bool showOSD();
void setShowOSD(bool on);

} // namespace glowmere::Store
