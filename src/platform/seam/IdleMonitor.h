#pragma once

#include "runtime/Clock.h"
#include "runtime/Observable.h"

#include <functional>

namespace glowmere {

// How long the session has been without input, as the session tells it.
class IdleMonitor {
public:
    virtual ~IdleMonitor() = default;
    // Calls the handler with true once the session has had no input for the
    // time given, and with false at the first input after that; on any
    // thread, while the subscription lives.
    virtual Subscription watch(Duration after, std::function<void(bool idle)> handler) = 0;
};

} // namespace glowmere
