#pragma once

#include "platform/seam/UserDefaults.h"

#include <optional>
#include <string_view>

// The settings of the brightness keys and of the level shown on screen, in
// the user defaults handed in.
namespace glowmere::Store {

// Which displays the brightness keys (and a step that names none) move.
enum class BrightnessKeys { off, pointer, all };

// "brightnessKeys": "off", "pointer" or "all". Absent while the user has not
// chosen (or the text is none of them): the program then picks by session.
std::optional<BrightnessKeys> brightnessKeys(const UserDefaults& defaults);
void setBrightnessKeys(UserDefaults& defaults, BrightnessKeys keys);
std::string_view brightnessKeysText(BrightnessKeys keys);
std::optional<BrightnessKeys> parseBrightnessKeys(std::string_view text);

// "showOSD": the level is shown on screen after a step. On by default.
bool showOSD(const UserDefaults& defaults);
void setShowOSD(UserDefaults& defaults, bool on);

} // namespace glowmere::Store
