#pragma once

#include "platform/DisplayServices.h"

#include <cstdint>
#include <memory>
#include <mutex>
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
    struct State {
        std::mutex mutex;
        std::uint64_t nextID = 1;
        std::vector<
            std::pair<std::uint64_t, std::shared_ptr<DisplayServices::ReconfigurationCallback>>>
            callbacks;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace glowmere::linux_backend
