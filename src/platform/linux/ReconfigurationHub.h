#pragma once

#include "platform/seam/DisplayServices.h"
#include "runtime/ConcurrentSignal.h"

#include <cstdint>
#include <vector>

namespace glowmere::linux_backend {

// The reconfiguration callbacks of a Linux display service: the event
// sources (udev, RandR notifications) report changes here and the hub calls
// every registered callback, a begin-configuration call first and then one
// call per changed display. Thread-safe; callbacks run on the reporting thread.
class ReconfigurationHub {
public:
    Subscription add(DisplayServices::ReconfigurationCallback callback);
    void report(const std::vector<DisplayID>& changed, std::uint32_t flags);

private:
    ConcurrentSignal<DisplayID, std::uint32_t> callbacks_;
};

} // namespace glowmere::linux_backend
