#pragma once

#include "platform/seam/DisplayServices.h"
#include "platform/seam/SystemEvents.h"
#include "runtime/ConcurrentSignal.h"
#include "runtime/Observable.h"
#include "runtime/SerialQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace glowmere::sim {

// One display of a reconfiguration and what changed about it.
struct DisplayChange {
    DisplayID id;
    std::uint32_t flags;
    bool operator==(const DisplayChange&) const = default;
};

// The lab's event thread and the handlers registered for its display
// reconfigurations and wake-ups. Everything is delivered on that thread, in
// the order it was posted. Ending a subscription from another thread waits
// for a call to its handler that is under way, so no call follows it; a
// handler may end any subscription, its own included, but must not wait for
// a thread that is ending one. Subscriptions stay safe to end after the
// events are gone. Thread-safe.
class LabEvents final : public SystemEvents {
public:
    LabEvents();

    Subscription onWake(std::function<void()> handler) override;
    Subscription onReconfiguration(DisplayServices::ReconfigurationCallback callback);

    // Delivers one begin-configuration call (for the first display) and then
    // one call per change, to every handler registered now. Nothing for an
    // empty list.
    void reconfigure(std::vector<DisplayChange> changes);
    void wake();

    // Blocks until everything posted so far has been delivered. Not from a
    // handler.
    void waitIdle();

private:
    std::shared_ptr<ConcurrentSignal<>> wakeHandlers_;
    std::shared_ptr<ConcurrentSignal<DisplayID, std::uint32_t>> reconfigurationHandlers_;
    // Last, so that it finishes its deliveries before the rest goes.
    SerialQueue queue_;
};

} // namespace glowmere::sim
