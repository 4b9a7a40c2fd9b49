#pragma once

#include "platform/linux/EventThread.h"
#include "platform/linux/drm/UdevDrmMonitor.h"
#include "platform/seam/SystemEvents.h"
#include "runtime/ConcurrentSignal.h"

#include <functional>
#include <memory>
#include <vector>

namespace glowmere::linux_backend {

// The computer's events on Linux: udev's drm events and logind's wake from
// sleep, read by one event thread that ends with this object or when it is
// stopped. Handlers run on that thread.
class LinuxEvents final : public SystemEvents {
public:
    // The sources of the events, given what they call when the computer woke.
    using SourceFactory =
        std::function<std::vector<std::unique_ptr<EventSource>>(std::function<void()> woke)>;

    // Watches the system bus and, when there is a handler for them, udev's
    // drm events, whichever are there; without either there is no thread and
    // no event.
    static std::shared_ptr<LinuxEvents> watchSystem(UdevDrmMonitor::Handler drmChanged);

    explicit LinuxEvents(const SourceFactory& makeSources);

    Subscription onWake(std::function<void()> handler) override;
    // Whether an event thread was started and not stopped.
    bool watching() const { return thread_.started(); }
    // Ends the thread: no event follows. Subscriptions stay valid. Not from a
    // handler.
    void stop() { thread_.stop(); }

private:
    // First, so that the thread has ended before the handlers go.
    const std::shared_ptr<ConcurrentSignal<>> wakeHandlers_ =
        std::make_shared<ConcurrentSignal<>>();
    EventThread thread_;
};

} // namespace glowmere::linux_backend
