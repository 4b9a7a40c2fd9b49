/*
 * Passes each setting straight to and from the user defaults and keeps no copy. Numbers are
 * checked on reading: the setters store what they are given, and the getters turn anything out of
 * range into the default.
 */
#include "model/IdleSettings.h"

namespace glowmere::Store {

namespace {

constexpr const char* minutesKey = "idleDimMinutes";
constexpr const char* shareKey = "idleDimShare";
constexpr const char* sceneKey = "idleScene";
constexpr int defaultShare = 30;

} // namespace

int idleDimMinutes(const UserDefaults& defaults) {
    const auto minutes = defaults.integer(minutesKey).value_or(0);
    // The range is checked before the cast, so narrowing cannot change the number.
    return minutes >= 1 && minutes <= 120 ? static_cast<int>(minutes) : 0;
}

void setIdleDimMinutes(UserDefaults& defaults, int minutes) {
    defaults.setInteger(minutesKey, minutes);
}

int idleDimShare(const UserDefaults& defaults) {
    const auto share = defaults.integer(shareKey).value_or(defaultShare);
    // A share of 3 or 96 reads as 30, not as the nearest bound.
    return share >= 5 && share <= 95 ? static_cast<int>(share) : defaultShare;
}

void setIdleDimShare(UserDefaults& defaults, int percent) {
    defaults.setInteger(shareKey, percent);
}

std::optional<std::string> idleScene(const UserDefaults& defaults) {
    auto scene = defaults.text(sceneKey);
    return scene && !scene->empty() ? scene : std::nullopt;
}

void setIdleScene(UserDefaults& defaults, const std::optional<std::string>& scene) {
    if (scene && !scene->empty()) {
        defaults.setText(sceneKey, *scene);
    } else {
        // An empty name and no name end up as the same stored state.
        defaults.remove(sceneKey);
    }
}

} // namespace glowmere::Store
