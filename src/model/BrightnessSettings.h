#pragma once

#include "platform/seam/UserDefaults.h"
#include "runtime/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings of linked brightness and of following the room's light, in
// the user defaults handed in. Values that are missing or out of range read as
// their defaults.
namespace glowmere::Store {

// "linkBrightness": one slider sets every display. Off by default.
bool linkBrightness(const UserDefaults& defaults);
void setLinkBrightness(UserDefaults& defaults, bool on);

// "brightnessRange." + key: the percent of the display's own brightness that
// the shared slider's ends stand for, as the store's dictionary with
// "minimum" and "maximum". 0 and 100 by default.
struct BrightnessRange {
    double minimum = 0;
    double maximum = 100;

    bool operator==(const BrightnessRange&) const = default;
};
BrightnessRange brightnessRange(const UserDefaults& defaults, const std::string& key);
void setBrightnessRange(UserDefaults& defaults, const BrightnessRange& range,
                        const std::string& key);

// "ambientLight": brightness follows the light sensor. Off by default.
bool followAmbientLight(const UserDefaults& defaults);
void setFollowAmbientLight(UserDefaults& defaults, bool on);

// "ambientCurve." + key: points of lux to percent, in ascending lux, as JSON
// data [[0,20],[50,35]]. The default suits a typical office monitor.
struct LightPoint {
    double lux = 0;
    double percent = 0;

    bool operator==(const LightPoint&) const = default;
};
using LightCurve = std::vector<LightPoint>;
LightCurve defaultLightCurve();
LightCurve lightCurve(const UserDefaults& defaults, const std::string& key);
void setLightCurve(UserDefaults& defaults, const LightCurve& curve, const std::string& key);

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
