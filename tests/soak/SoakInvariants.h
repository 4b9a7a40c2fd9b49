#pragma once

#include "manager/DisplayManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glowmere::soak {

// The online ids a refresh worked with, read from its closing log line
// ("Refresh: online 1,2,3, externals ..."); absent when the line has none.
std::optional<std::vector<DisplayID>> onlineOfRefreshLine(std::string_view line);

// The manager's rules after every refresh, given the online list that
// refresh saw. The first rule broken, or nothing.
std::optional<std::string> checkAfterRefresh(const DisplayManager& manager,
                                             const std::vector<DisplayID>& online);

// The rules that hold at any moment: only a refresh assigns the lists and
// the output flags, so between refreshes they still agree with each other.
std::optional<std::string> checkBetweenRefreshes(const DisplayManager& manager);

// A model's dimmer is active exactly when it uses the software controls.
std::optional<std::string> checkDimmerFollows(const ExternalDisplay& model);

} // namespace glowmere::soak
