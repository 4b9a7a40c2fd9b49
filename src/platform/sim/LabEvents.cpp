/*
 * Delivers wake-ups and display reconfigurations to their handlers through one serial queue, which
 * keeps them in posting order. Each posted job holds its handler list by shared pointer instead of
 * reaching through this object.
 */
#include "platform/sim/LabEvents.h"

namespace glowmere::sim {

LabEvents::LabEvents()
    : wakeHandlers_(std::make_shared<ConcurrentSignal<>>()),
      reconfigurationHandlers_(std::make_shared<ConcurrentSignal<DisplayID, std::uint32_t>>()),
      queue_("glowmere.lab.events") {}

Subscription LabEvents::onWake(std::function<void()> handler) {
    return wakeHandlers_->subscribe([handler = std::move(handler)] { handler(); });
}

Subscription LabEvents::onReconfiguration(DisplayServices::ReconfigurationCallback callback) {
    return reconfigurationHandlers_->subscribe(
        [callback = std::move(callback)](const DisplayID& id, const std::uint32_t& flags) {
            callback(id, flags);
        });
}

void LabEvents::reconfigure(std::vector<DisplayChange> changes) {
    // The delivery below takes the first change for its begin call, so the list must not be empty.
    if (changes.empty()) {
        return;
    }
    // The handlers are those registered when the delivery starts.
    queue_.async([handlers = reconfigurationHandlers_, changes = std::move(changes)] {
        // One snapshot serves the whole reconfiguration, so a handler registered midway does not
        // get changes without the begin call before them.
        const auto registered = handlers->snapshot();
        registered.notify(changes.front().id, ReconfigurationFlags::beginConfiguration);
        for (const DisplayChange& change : changes) {
            registered.notify(change.id, change.flags);
        }
    });
}

void LabEvents::wake() {
    queue_.async([handlers = wakeHandlers_] { handlers->notify(); });
}

void LabEvents::waitIdle() {
    queue_.waitIdle();
}

} // namespace glowmere::sim
