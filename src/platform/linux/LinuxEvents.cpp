/*
 * Joins udev's drm events and logind's wake signal on one event thread. The wake source calls the
 * shared handler list, to which onWake adds subscribers.
 */
#include "platform/linux/LinuxEvents.h"

#include "platform/linux/session/LogindSleepWatch.h"
#include "platform/log/Log.h"

namespace glowmere::linux_backend {

std::shared_ptr<LinuxEvents> LinuxEvents::watchSystem(UdevDrmMonitor::Handler drmChanged) {
    // Capturing by reference is sound because the constructor calls this factory before it
    // returns, while `drmChanged` still exists.
    return std::make_shared<LinuxEvents>([&](std::function<void()> woke) {
        std::vector<std::unique_ptr<EventSource>> sources;
        if (drmChanged) {
            sources.push_back(UdevDrmMonitor::open(std::move(drmChanged)));
        }
        sources.push_back(LogindSleepWatch::onSystemBus(std::move(woke)));
        return sources;
    });
}

LinuxEvents::LinuxEvents(const SourceFactory& makeSources)
    : thread_(makeSources([handlers = wakeHandlers_] { handlers->notify(); })) {
    if (!thread_.started()) {
        Log::display().debug("Events: neither udev nor the system bus; no display or wake events");
    }
}

Subscription LinuxEvents::onWake(std::function<void()> handler) {
    return wakeHandlers_->subscribe([handler = std::move(handler)] { handler(); });
}

} // namespace glowmere::linux_backend
