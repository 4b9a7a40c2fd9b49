/*
 * Loads and saves scenes and the schedule through the user defaults, leaving the JSON to the
 * encoding functions. Both loads share one helper that logs unreadable data, and both then fall
 * back to an empty value, so callers cannot tell damaged from absent. Loading never writes.
 */
#include "model/SceneStore.h"

#include "model/SceneEncoding.h"
#include "platform/log/Log.h"

namespace glowmere::Store {

namespace {

constexpr const char* scenesKey = "scenes";
constexpr const char* scheduleKey = "schedules";

// The decoder must return an optional, which becomes the result type. A missing key gives an empty
// result silently; only data that fails to decode is logged.
template <typename Decode>
auto decodedOrLogged(const UserDefaults& defaults, const char* key, Decode decode)
    -> decltype(decode(std::string_view{})) {
    const auto data = defaults.data(key);
    if (!data) {
        return std::nullopt;
    }
    auto value = decode(*data);
    if (!value) {
        Log::display().error("Settings: the stored \"{}\" cannot be read; it is kept until "
                             "it is saved again",
                             key);
    }
    return value;
}

} // namespace

std::vector<Scene> scenes(const UserDefaults& defaults) {
    // Counted before it is decoded: a list far over the bound does not hold
    // up the start.
    return decodedOrLogged(defaults, scenesKey,
                           [](std::string_view data) -> std::optional<std::vector<Scene>> {
                               // Exactly 256 scenes are still decoded. Text that is not an array
                               // gives no count and goes on to decodeScenes, which refuses it.
                               if (const auto count = countedElements(data, mostScenes);
                                   count && *count > mostScenes) {
                                   Log::display().error(
                                       "Settings: the stored \"{}\" lists more than {} scenes",
                                       scenesKey, mostScenes);
                                   // The helper then logs its general message after this specific
                                   // one.
                                   return std::nullopt;
                               }
                               return decodeScenes(data);
                           })
        .value_or(std::vector<Scene>{});
}

void setScenes(UserDefaults& defaults, const std::vector<Scene>& scenes) {
    defaults.setData(scenesKey, encodeScenes(scenes));
}

Schedule schedule(const UserDefaults& defaults) {
    // The fallback has no location and no entries.
    return decodedOrLogged(defaults, scheduleKey, decodeSchedule).value_or(Schedule{});
}

void setSchedule(UserDefaults& defaults, const Schedule& schedule) {
    defaults.setData(scheduleKey, encodeSchedule(schedule));
}

} // namespace glowmere::Store
