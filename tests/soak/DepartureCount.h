#pragma once

#include "platform/seam/DisplayServices.h"

#include <map>
#include <mutex>

namespace glowmere::soak {

// Counts the departures the lab announces, per display id; from the lab's
// event thread.
class DepartureCount {
public:
    void departed(DisplayID id) {
        const std::lock_guard lock(mutex_);
        ++counts_[id];
    }
    std::map<DisplayID, long> counts() const {
        const std::lock_guard lock(mutex_);
        return counts_;
    }

private:
    mutable std::mutex mutex_;
    std::map<DisplayID, long> counts_;
};

} // namespace glowmere::soak
