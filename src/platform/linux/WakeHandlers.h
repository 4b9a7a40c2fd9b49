#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace glowmere::linux_backend {

// The handlers of the wake notification. Notifying calls every handler
// registered at that moment, on the notifying thread. Ending a subscription
// waits for a call to its handler that is under way on another thread, so no
// call follows it; a handler may end any subscription, its own included.
// Subscriptions stay safe to end after the list is gone. Thread-safe.
class WakeHandlers {
public:
    static Subscription add(const std::shared_ptr<WakeHandlers>& handlers,
                            std::function<void()> handler);
    void notify() const;

private:
    class Entry;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace glowmere::linux_backend
