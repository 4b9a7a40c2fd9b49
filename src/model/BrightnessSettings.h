#pragma once

#include "runtime/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere {
class UserDefaults;
}

// The settings of linked brightness and of following the room's light, in
// the active user defaults. Values that are missing or out of range read as
// their defaults.
namespace glowmere::Store {

// "linkBrightness": one slider sets every display. Off by default.
bool linkBrightness();
void setLinkBrightness(bool on);

// "brightnessRange." + key: the percent of the display's own brightness that
// the shared slider's ends stand for, as the store's dictionary with
// "minimum" and "maximum". 0 and 100 by default.
struct BrightnessRange {
    double minimum = 0;
    double maximum = 100;

    bool operator==(const BrightnessRange&) const = default;
};
BrightnessRange brightnessRange(const std::string& key);
void setBrightnessRange(const BrightnessRange& range, const std::string& key);

// "ambientLight": brightness follows the light sensor. Off by default.
bool followAmbientLight();
void setFollowAmbientLight(bool on);

// "ambientCurve." + key: points of lux to percent, in ascending lux, as JSON
// data [[0,20],[50,35]]. The default suits a typical office monitor.
struct LightPoint {
    double lux = 0;
    double percent = 0;

    bool operator==(const LightPoint&) const = default;
};
using LightCurve = std::vector<LightPoint>;
LightCurve defaultLightCurve();
LightCurve lightCurve(const std::string& key);
void setLightCurve(const LightCurve& curve, const std::string& key);

// "transitionMilliseconds": how long a scene, a schedule entry or a change
// of the light takes to move each display to its new values, 1 to 10000;
// 0 (the default, also for anything out of range) moves them at once.
Duration transitionTime(const UserDefaults& defaults);
void setTransitionTime(UserDefaults& defaults, Duration time);
constexpr Duration longestTransition = std::chrono::seconds(10);

std::string encodeLightCurve(const LightCurve& curve);
// Absent unless two or more points with lux from 0 up, strictly ascending,
// and percent from 0 to 100.
std::optional<LightCurve> decodeLightCurve(std::string_view json);

} // namespace glowmere::Store
