#pragma once

#include "platform/locator/AVServiceLocator.h"

#include <map>
#include <optional>
#include <vector>

namespace glowmere::Probe {

// Pairs every online external display with the entries at once, so that
// each entry is reported with its own display.
std::map<DisplayID, AVServiceLocator::Entry>
pairDisplays(const DisplayServices& displays, const std::vector<AVServiceLocator::Entry>& entries);

// The display the entry was paired with.
std::optional<DisplayID> displayOf(const AVServiceLocator::Entry& entry,
                                   const std::map<DisplayID, AVServiceLocator::Entry>& pairs);

} // namespace glowmere::Probe
