#pragma once

#include "platform/linux/ReconfigurationHub.h"
#include "platform/linux/drm/UdevDrmMonitor.h"
#include "platform/seam/DisplayServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace glowmere::linux_backend {

// Displays that changed alike, for one report to the hub.
struct Reconfiguration {
    std::vector<DisplayID> displays;
    std::uint32_t flags = 0;
    bool operator==(const Reconfiguration&) const = default;
};

// How the online list went from `before` to `after`: the displays that came
// (added) and those that went (removed); none when the lists hold the same
// displays.
std::vector<Reconfiguration> reconfigurationsBetween(const std::vector<DisplayID>& before,
                                                     const std::vector<DisplayID>& after);

// Turns udev's drm events into reconfigurations of display services that
// udev alone tells about (the DRM connectors): each event compares the
// online list with the one last seen and reports what came and went. A
// hot-plug or connector event that changed no list reports every online
// display as set to a new mode, since another monitor may have taken a
// connector. Called on the event thread; the display services must be
// thread-safe.
class DrmChanges {
public:
    DrmChanges(std::shared_ptr<const DisplayServices> displays,
               std::shared_ptr<ReconfigurationHub> hub);

    void handle(const DrmEvent& event);

private:
    const std::shared_ptr<const DisplayServices> displays_;
    const std::shared_ptr<ReconfigurationHub> hub_;
    std::vector<DisplayID> online_;
};

} // namespace glowmere::linux_backend
