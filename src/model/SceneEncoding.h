#pragma once

#include "model/Scene.h"
#include "model/Schedule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The JSON forms of the scenes and the schedule in the settings store.
// Decoding is all or nothing, like every other stored value: a damaged value
// reads as absent.
namespace glowmere::Store {

// [{"name":"Evening","displays":[{"key":"16-2-0","name":"Dell","brightness":40,
// "softwareBrightness":0.5}]}]: a display's values only where the scene holds
// them. VCP values are whole numbers up to 65535, fractions numbers from 0 to
// 1; scene names are not empty and not repeated.
std::string encodeScenes(const std::vector<Scene>& scenes);
std::optional<std::vector<Scene>> decodeScenes(std::string_view json);

// {"location":{"latitude":52.5,"longitude":13.4},"entries":[{"scene":"Day",
// "at":"time","minutes":480},{"scene":"Night","at":"sunset","minutes":-30}]}.
// A time of day is 0 to 1439 minutes; an offset at most a day either way.
std::string encodeSchedule(const Schedule& schedule);
std::optional<Schedule> decodeSchedule(std::string_view json);

} // namespace glowmere::Store
