#pragma once

#include "platform/linux/ReconfigurationHub.h"
#include "platform/linux/x11/RandrLayout.h"
#include "platform/linux/x11/X11Handles.h"
#include "platform/seam/FileDescriptor.h"

#include <memory>
#include <string>
#include <thread>

namespace glowmere::linux_backend {

// Follows RandR's screen, CRTC and output change notifications on a
// connection of its own, from a thread of its own, and reports the outputs
// that changed to the hub. The thread waits on the connection and on a wake
// descriptor; it stops and is joined when the watcher goes away.
class RandrEvents {
public:
    // Null when the display cannot be opened or has no RandR.
    static std::unique_ptr<RandrEvents> start(const std::string& displayName,
                                              ReconfigurationHub& hub);
    ~RandrEvents();
    RandrEvents(const RandrEvents&) = delete;
    RandrEvents& operator=(const RandrEvents&) = delete;

private:
    RandrEvents(X11Display display, int eventBase, FileDescriptor wake, ReconfigurationHub& hub,
                RandrScreen screen);
    void run();
    // Takes every queued event; whether any was RandR's.
    bool drain();
    void reportChanges();

    X11Display display_;
    int eventBase_;
    FileDescriptor wake_;
    ReconfigurationHub& hub_;
    RandrScreen screen_; // as last reported
    std::thread thread_;
};

} // namespace glowmere::linux_backend
