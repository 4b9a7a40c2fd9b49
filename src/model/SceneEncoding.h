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

// The most scenes a stored list holds, and the most displays in one scene:
// more was not written by the program (which saves no more), and one menu
// item per scene would bury the popover and the tray.
inline constexpr std::size_t mostScenes = 256;
inline constexpr std::size_t mostSceneDisplays = 64;

// The number of elements of a JSON array, counted without decoding them and
// given up past the limit (then limit + 1); absent when the text is not an
// array. A list far over the bound so costs no more than one at it.
std::optional<std::size_t> countedElements(std::string_view json, std::size_t limit);

// {"location":{"latitude":52.5,"longitude":13.4},"entries":[{"scene":"Day",
// "at":"time","minutes":480},{"scene":"Night","at":"sunset","minutes":-30}]}.
// A time of day is 0 to 1439 minutes; an offset at most a day either way. A
// location chosen as a city holds its name, "city":"Berlin", of at most 200
// bytes.
std::string encodeSchedule(const Schedule& schedule);
std::optional<Schedule> decodeSchedule(std::string_view json);

} // namespace glowmere::Store
