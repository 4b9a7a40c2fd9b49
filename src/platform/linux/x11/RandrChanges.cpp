/*
 * Compares two looks at the screen and sorts the outputs that differ into groups by flags.
 * randrChanges collects the ids of both looks, look reduces an id to its connection and CRTC on
 * each side, and flagsOf turns that pair into flags. Nothing is kept between calls. The CRTC
 * pointers in Shown point into the screens passed in, so they must not outlive them.
 */
#include "platform/linux/x11/RandrChanges.h"

#include <algorithm>

namespace glowmere::linux_backend {

namespace {

namespace Flags = ReconfigurationFlags;

struct Shown {
    bool connected = false;
    const RandrCrtc* crtc = nullptr;
};

// An id the screen lacks counts as disconnected, so an output that vanished takes the same path as
// one that was unplugged.
Shown look(const RandrScreen& screen, RandrID id) {
    const RandrOutput* output = screen.output(id);
    if (output == nullptr) {
        return {};
    }
    return Shown{output->connected, output->crtc == 0 ? nullptr : screen.crtc(output->crtc)};
}

std::uint32_t flagsOf(const Shown& before, const Shown& after, bool resized) {
    // A change of connection is reported alone: an output that appears with a CRTC already driving
    // it gets added, without enabled or desktopShapeChanged.
    if (before.connected != after.connected) {
        return after.connected ? Flags::added : Flags::removed;
    }
    if (!after.connected) {
        return 0;
    }
    std::uint32_t flags = 0;
    if ((before.crtc == nullptr) != (after.crtc == nullptr)) {
        // Past this test both CRTCs are present or both absent, so checking after.crtc is enough
        // to read before.crtc below.
        flags |= after.crtc != nullptr ? Flags::enabled : Flags::disabled;
    } else if (after.crtc != nullptr) {
        if (before.crtc->mode != after.crtc->mode ||
            before.crtc->rotation != after.crtc->rotation) {
            flags |= Flags::setMode;
        }
        if (before.crtc->x != after.crtc->x || before.crtc->y != after.crtc->y) {
            flags |= Flags::moved;
        }
    }
    // Combines with the flags above: an output that goes from x 0 to x 1920 while the screen
    // widens from 1920 to 3840 gets moved and desktopShapeChanged.
    if (resized && after.crtc != nullptr) {
        flags |= Flags::desktopShapeChanged;
    }
    return flags;
}

} // namespace

std::vector<RandrChange> randrChanges(const RandrScreen& before, const RandrScreen& after) {
    std::vector<RandrID> ids;
    for (const RandrOutput& output : after.outputs) {
        ids.push_back(output.id);
    }
    for (const RandrOutput& output : before.outputs) {
        if (after.output(output.id) == nullptr) {
            ids.push_back(output.id);
        }
    }
    const bool resized = before.width != after.width || before.height != after.height;
    std::vector<RandrChange> changes;
    for (const RandrID id : ids) {
        const std::uint32_t flags = flagsOf(look(before, id), look(after, id), resized);
        if (flags == 0) {
            continue;
        }
        const auto group =
            std::find_if(changes.begin(), changes.end(),
                         [flags](const RandrChange& change) { return change.flags == flags; });
        if (group != changes.end()) {
            group->outputs.push_back(id);
        } else {
            changes.push_back(RandrChange{flags, {id}});
        }
    }
    return changes;
}

} // namespace glowmere::linux_backend
