/*
 * Passes the lab's idle changes to one watcher at a time. A new watch replaces the previous one,
 * and the requested time is merely recorded for watchedFor(), not timed.
 */
#include "platform/sim/SimIdleMonitor.h"

namespace glowmere::sim {

Subscription SimIdleMonitor::watch(Duration after, std::function<void(bool idle)> handler) {
    auto held = std::make_shared<std::function<void(bool)>>(std::move(handler));
    {
        const std::lock_guard lock(mutex_);
        handler_ = held;
        after_ = after;
    }
    std::weak_ptr<SimIdleMonitor> weak = shared_from_this();
    return Subscription([weak, held] {
        if (const auto idle = weak.lock()) {
            const std::lock_guard lock(idle->mutex_);
            // Ending a watch that was already replaced must leave the newer handler and its time
            // alone.
            if (idle->handler_ == held) {
                idle->handler_.reset();
                idle->after_.reset();
            }
        }
    });
}

// The state is not stored: a watch that starts after setIdle(true) hears nothing until the next
// call.
void SimIdleMonitor::setIdle(bool idle) {
    std::shared_ptr<std::function<void(bool)>> handler;
    {
        const std::lock_guard lock(mutex_);
        handler = handler_;
    }
    if (handler) {
        (*handler)(idle);
    }
}

std::optional<Duration> SimIdleMonitor::watchedFor() const {
    const std::lock_guard lock(mutex_);
    return after_;
}

} // namespace glowmere::sim
