#pragma once

#include "platform/linux/x11/RandrLayout.h"
#include "platform/linux/x11/X11Handles.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace glowmere::linux_backend {

// The connection that RandrDisplays and its configurations share, with what
// they remember about the screen. Everything is used under the lock.
struct RandrConnection {
    RandrConnection(X11Display display, Atom edid)
        : display(std::move(display)), root(DefaultRootWindow(this->display.get())), edid(edid) {}

    // Carries out the enable changes (see planEnabled); 0 for success, else
    // a RandrFailure. Takes the lock.
    std::int32_t applyEnabled(const std::vector<std::pair<RandrID, bool>>& changes);
    // Whether the id is one of the screen's outputs. Takes the lock.
    bool hasOutput(RandrID id);

    std::mutex mutex;
    const X11Display display;
    const Window root;
    const Atom edid;
    std::map<RandrID, RandrPlacement> placements; // of the outputs turned off
};

} // namespace glowmere::linux_backend
