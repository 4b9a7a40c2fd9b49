#pragma once

#include "platform/linux/EventSource.h"
#include "platform/seam/FileDescriptor.h"

#include <memory>
#include <thread>
#include <vector>

namespace glowmere::linux_backend {

// One thread that waits for its event sources and dispatches each one as it
// becomes ready. Sources are created elsewhere, then touched only by this
// thread until it ends. Without sources there is no thread. Stopping (and
// destruction) wakes the thread, joins it and then destroys the sources; a
// source that finishes is dropped and the thread ends with its last source.
class EventThread {
public:
    explicit EventThread(std::vector<std::unique_ptr<EventSource>> sources);
    ~EventThread();
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;

    // Whether a thread was started and not stopped (it may have finished since).
    bool started() const { return thread_.joinable(); }
    // Ends the thread and the sources; nothing to do when they are gone. Not
    // from a source.
    void stop();

private:
    void run();

    std::vector<std::unique_ptr<EventSource>> sources_;
    FileDescriptor stop_;
    std::thread thread_;
};

} // namespace glowmere::linux_backend
