/*
 * Derives display changes by comparing the online list kept from the last event with a fresh one,
 * and passes each change to the hub. The constructor takes the first list, so displays already
 * online then are not reported as added.
 */
#include "platform/linux/drm/DrmChanges.h"

#include <algorithm>

namespace glowmere::linux_backend {

namespace {

// The ids of `from` that `other` lacks, in the order of `from`.
std::vector<DisplayID> missingFrom(const std::vector<DisplayID>& from,
                                   const std::vector<DisplayID>& other) {
    std::vector<DisplayID> result;
    for (const DisplayID id : from) {
        if (std::find(other.begin(), other.end(), id) == other.end()) {
            result.push_back(id);
        }
    }
    return result;
}

} // namespace

// From {1, 2} to {2, 3} this gives added {3}, then removed {1}. Order within the lists does not
// matter.
std::vector<Reconfiguration> reconfigurationsBetween(const std::vector<DisplayID>& before,
                                                     const std::vector<DisplayID>& after) {
    std::vector<Reconfiguration> changes;
    if (auto added = missingFrom(after, before); !added.empty()) {
        changes.push_back({std::move(added), ReconfigurationFlags::added});
    }
    if (auto removed = missingFrom(before, after); !removed.empty()) {
        changes.push_back({std::move(removed), ReconfigurationFlags::removed});
    }
    return changes;
}

// online_ is declared after displays_ and so initialized after it; it must use the member, as the
// parameter has been moved from.
DrmChanges::DrmChanges(std::shared_ptr<const DisplayServices> displays,
                       std::shared_ptr<ReconfigurationHub> hub)
    : displays_(std::move(displays)), hub_(std::move(hub)), online_(displays_->onlineDisplays()) {}

void DrmChanges::handle(const DrmEvent& event) {
    std::vector<DisplayID> online = displays_->onlineDisplays();
    std::vector<Reconfiguration> changes = reconfigurationsBetween(online_, online);
    // Connector devices carry a dash, as in "card0-DP-1", while the card itself is "card0".
    const bool connectorEvent = event.device.find('-') != std::string::npos;
    if (changes.empty() && (event.hotplug || connectorEvent) && !online.empty()) {
        changes.push_back({online, ReconfigurationFlags::setMode});
    }
    // The new list is stored before reporting; the changes hold their own copies of the ids.
    online_ = std::move(online);
    for (const Reconfiguration& change : changes) {
        hub_->report(change.displays, change.flags);
    }
}

} // namespace glowmere::linux_backend
