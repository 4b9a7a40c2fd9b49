#include "model/SceneStore.h"

#include "model/SceneEncoding.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"

namespace glowmere::Store {

namespace {

constexpr const char* scenesKey = "scenes";
constexpr const char* scheduleKey = "schedules";

template <typename Decode>
auto decodedOrLogged(const char* key, Decode decode) -> decltype(decode(std::string_view{})) {
    const auto data = Platform::defaults()->data(key);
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

std::vector<Scene> scenes() {
    // Counted before it is decoded: a list far over the bound does not hold
    // up the start.
    return decodedOrLogged(scenesKey,
                           [](std::string_view data) -> std::optional<std::vector<Scene>> {
                               if (const auto count = countedElements(data, mostScenes);
                                   count && *count > mostScenes) {
                                   Log::display().error(
                                       "Settings: the stored \"{}\" lists more than {} scenes",
                                       scenesKey, mostScenes);
                                   return std::nullopt;
                               }
                               return decodeScenes(data);
                           })
        .value_or(std::vector<Scene>{});
}

void setScenes(const std::vector<Scene>& scenes) {
    Platform::defaults()->setData(scenesKey, encodeScenes(scenes));
}

Schedule schedule() {
    return decodedOrLogged(scheduleKey, decodeSchedule).value_or(Schedule{});
}

void setSchedule(const Schedule& schedule) {
    Platform::defaults()->setData(scheduleKey, encodeSchedule(schedule));
}

} // namespace glowmere::Store
