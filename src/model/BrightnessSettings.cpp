/*
 * Reads and writes the brightness settings in the user defaults it is handed, keeping no state of
 * its own. The readers check what they find and fall back to a default, so a damaged entry never
 * surfaces as an error. Range and curve are stored per key under a prefixed name, the flags and
 * the transition time once for the whole program. The curve travels as JSON text, and it is
 * decoding, not encoding, that enforces the rules for its points.
 */
#include "model/BrightnessSettings.h"

#include "model/StoreJson.h"

#include <algorithm>

namespace glowmere::Store {

namespace {

constexpr const char* linkBrightnessKey = "linkBrightness";
constexpr const char* ambientLightKey = "ambientLight";
constexpr const char* transitionKey = "transitionMilliseconds";

std::string brightnessRangeKey(const std::string& key) {
    return "brightnessRange." + key;
}
std::string lightCurveKey(const std::string& key) {
    return "ambientCurve." + key;
}

// A stored 1 alone counts as on: a missing entry, 0 and any other integer, such as 2, read as off.
bool flag(const UserDefaults& defaults, const char* key) {
    return defaults.integer(key).value_or(0) == 1;
}

void setFlag(UserDefaults& defaults, const char* key, bool on) {
    defaults.setInteger(key, on ? 1 : 0);
}

bool isPercent(double value) {
    return value >= 0 && value <= 100;
}

} // namespace

bool linkBrightness(const UserDefaults& defaults) {
    return flag(defaults, linkBrightnessKey);
}

void setLinkBrightness(UserDefaults& defaults, bool on) {
    setFlag(defaults, linkBrightnessKey, on);
}

Duration transitionTime(const UserDefaults& defaults) {
    const auto milliseconds = defaults.integer(transitionKey).value_or(0);
    const std::chrono::milliseconds time{milliseconds};
    // A stored time outside the range reads as zero, not as the nearest limit: 20000 gives 0 here,
    // although setTransitionTime would have clamped twenty seconds to 10000 before storing it.
    return time > Duration::zero() && time <= longestTransition ? Duration(time) : Duration::zero();
}

void setTransitionTime(UserDefaults& defaults, Duration time) {
    const auto clamped = std::clamp<Duration>(time, Duration::zero(), longestTransition);
    // The cast truncates, so a time below one millisecond is stored as 0 and means no transition.
    defaults.setInteger(transitionKey,
                        std::chrono::duration_cast<std::chrono::milliseconds>(clamped).count());
}

BrightnessRange brightnessRange(const UserDefaults& defaults, const std::string& key) {
    const auto dictionary = defaults.dictionary(brightnessRangeKey(key));
    if (!dictionary) {
        return {};
    }
    const auto minimum = dictionary->find("minimum");
    const auto maximum = dictionary->find("maximum");
    // One bad half discards the pair: 60 to 40, or a maximum of 120, gives 0 to 100. Equal ends
    // such as 40 and 40 pass, and a NaN fails isPercent because its comparisons are false.
    if (minimum == dictionary->end() || maximum == dictionary->end() ||
        !isPercent(minimum->second) || !isPercent(maximum->second) ||
        minimum->second > maximum->second) {
        return {};
    }
    return {minimum->second, maximum->second};
}

void setBrightnessRange(UserDefaults& defaults, const BrightnessRange& range,
                        const std::string& key) {
    // Stores the pair as given; limits and order are checked when it is read back.
    defaults.setDictionary(brightnessRangeKey(key),
                           {{"minimum", range.minimum}, {"maximum", range.maximum}});
}

bool followAmbientLight(const UserDefaults& defaults) {
    return flag(defaults, ambientLightKey);
}

void setFollowAmbientLight(UserDefaults& defaults, bool on) {
    setFlag(defaults, ambientLightKey, on);
}

LightCurve defaultLightCurve() {
    // Dim in a dark room, about half in ordinary office light (300 to 500
    // lux), full brightness near a window in daylight.
    return {{0, 10}, {50, 25}, {200, 45}, {500, 65}, {1000, 85}, {5000, 100}};
}

LightCurve lightCurve(const UserDefaults& defaults, const std::string& key) {
    const auto data = defaults.data(lightCurveKey(key));
    if (!data) {
        return defaultLightCurve();
    }
    // A curve that breaks a single decoding rule is replaced as a whole; no points are salvaged.
    return decodeLightCurve(*data).value_or(defaultLightCurve());
}

void setLightCurve(UserDefaults& defaults, const LightCurve& curve, const std::string& key) {
    defaults.setData(lightCurveKey(key), encodeLightCurve(curve));
}

std::string encodeLightCurve(const LightCurve& curve) {
    json::Ordered points = json::Ordered::array();
    for (const LightPoint& point : curve) {
        points.push_back({point.lux, point.percent});
    }
    return json::compact(points);
}

std::optional<LightCurve> decodeLightCurve(std::string_view text) {
    const auto points = json::parsed(text);
    if (!points || !points->is_array() || points->size() < 2) {
        return std::nullopt;
    }
    LightCurve curve;
    for (const json::Json& point : *points) {
        if (!point.is_array() || point.size() != 2) {
            return std::nullopt;
        }
        const auto lux = json::finiteNumber(point[0]);
        const auto percent = json::finiteNumber(point[1]);
        // Strict ascent means two neighbouring points never share a lux value, so their difference
        // is never zero: [[0,20],[50,35]] passes, while a second point at 0 lux rejects the text.
        // Percent is free to fall from one point to the next.
        if (!lux || !percent || *lux < 0 || !isPercent(*percent) ||
            (!curve.empty() && *lux <= curve.back().lux)) {
            return std::nullopt;
        }
        curve.push_back({*lux, *percent});
    }
    return curve;
}

} // namespace glowmere::Store
