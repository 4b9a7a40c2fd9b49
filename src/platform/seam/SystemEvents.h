#pragma once

#include "runtime/Observable.h"

#include <functional>

namespace glowmere {

// Events of the computer as a whole.
class SystemEvents {
public:
    virtual ~SystemEvents() = default;
    // Called after the computer wakes from sleep, on any thread, while the
    // subscription lives.
    virtual Subscription onWake(std::function<void()> handler) = 0;
};

} // namespace glowmere
