#pragma once

#include "model/Scene.h"
#include "model/Schedule.h"

#include <vector>

// The scenes and the schedule in the active user defaults, as JSON data
// under "scenes" and "schedules". A damaged value reads as none and stays in
// the store as it is until the user saves again.
namespace glowmere::Store {

std::vector<Scene> scenes();
void setScenes(const std::vector<Scene>& scenes);

Schedule schedule();
void setSchedule(const Schedule& schedule);

} // namespace glowmere::Store
