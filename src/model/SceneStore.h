#pragma once

#include "model/Scene.h"
#include "model/Schedule.h"
#include "platform/seam/UserDefaults.h"

#include <vector>

// The scenes and the schedule in the user defaults handed in, as JSON data
// under "scenes" and "schedules". A damaged value reads as none and stays in
// the store as it is until the user saves again.
namespace glowmere::Store {

std::vector<Scene> scenes(const UserDefaults& defaults);
void setScenes(UserDefaults& defaults, const std::vector<Scene>& scenes);

Schedule schedule(const UserDefaults& defaults);
void setSchedule(UserDefaults& defaults, const Schedule& schedule);

} // namespace glowmere::Store
