/*
 * Compares two lists of heads by connector name and sorts the differences into groups.
 * outputChanges gathers the connectors of both lists, flagsOf judges the two heads found under
 * each name, and the flags it returns choose the group. No state outlives a call. The name is the
 * sole key: of several heads sharing one, find sees just the first.
 */
#include "platform/linux/wayland/OutputChanges.h"

#include "platform/seam/DisplayServices.h"

#include <algorithm>

namespace glowmere::linux_backend {

namespace {

namespace Flags = ReconfigurationFlags;

const OutputHead* find(const std::vector<OutputHead>& heads, const std::string& connector) {
    const auto found = std::find_if(heads.begin(), heads.end(), [&](const OutputHead& head) {
        return head.connector == connector;
    });
    return found == heads.end() ? nullptr : &*found;
}

// At least one pointer must be non-null, which holds because outputChanges takes its connectors
// from the two lists. The checks run from coarse to fine: an appearance or a switch returns at
// once, hiding any move that came with it.
std::uint32_t flagsOf(const OutputHead* before, const OutputHead* after) {
    if ((before == nullptr) != (after == nullptr)) {
        return after != nullptr ? Flags::added : Flags::removed;
    }
    if (before->enabled != after->enabled) {
        return after->enabled ? Flags::enabled : Flags::disabled;
    }
    if (!after->enabled || !before->placement || !after->placement) {
        return 0;
    }
    const OutputPlacement& was = *before->placement;
    const OutputPlacement& is = *after->placement;
    std::uint32_t flags = 0;
    if (was.mode != is.mode || was.scale != is.scale || was.transform != is.transform) {
        flags |= Flags::setMode;
    }
    if (was.x != is.x || was.y != is.y) {
        flags |= Flags::moved;
    }
    // Both bits can be set together: a head that changes scale and shifts from x 0 to 1920 yields
    // setMode | moved, a group apart from heads that just moved.
    return flags;
}

} // namespace

std::vector<OutputChange> outputChanges(const std::vector<OutputHead>& before,
                                        const std::vector<OutputHead>& after) {
    std::vector<std::string> connectors;
    for (const OutputHead& head : after) {
        connectors.push_back(head.connector);
    }
    for (const OutputHead& head : before) {
        if (find(after, head.connector) == nullptr) {
            connectors.push_back(head.connector);
        }
    }
    std::vector<OutputChange> changes;
    for (const std::string& connector : connectors) {
        const std::uint32_t flags = flagsOf(find(before, connector), find(after, connector));
        if (flags == 0) {
            continue;
        }
        const auto group =
            std::find_if(changes.begin(), changes.end(),
                         [flags](const OutputChange& change) { return change.flags == flags; });
        if (group != changes.end()) {
            group->connectors.push_back(connector);
        } else {
            changes.push_back(OutputChange{flags, {connector}});
        }
    }
    return changes;
}

} // namespace glowmere::linux_backend
