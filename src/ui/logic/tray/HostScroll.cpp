/*
 * Turns hosts' scroll deltas into whole notches, keeping for each host its scale and the
 * unfinished part of a notch.
 */
#include "ui/logic/tray/HostScroll.h"

#include <cstdlib>

namespace glowmere::ui::logic {

HostScroll::Host& HostScroll::host(const std::string& name) {
    // A new host at the limit makes all others forgotten, with their scales and remainders.
    if (hosts_.size() >= hostLimit && hosts_.find(name) == hosts_.end()) {
        hosts_.clear();
    }
    return hosts_[name];
}

int HostScroll::notches(const std::string& name, int delta, bool vertical) {
    if (!vertical || delta == 0) {
        return 0;
    }
    Host& sender = host(name);
    if (std::abs(delta) >= notchAngle) {
        sender.angle = true;
    }
    if (!sender.angle) {
        // A count of notches, down positive: a fast turn sends several.
        return -delta;
    }
    sender.pending += delta;
    // Division truncates towards zero, so the rest keeps its sign: 90 gives 0, then 50 gives 1 and
    // leaves 20.
    const int whole = sender.pending / notchAngle;
    sender.pending -= whole * notchAngle;
    return whole;
}

bool HostScroll::knows(const std::string& name) const {
    return hosts_.find(name) != hosts_.end();
}

void HostScroll::meet(const std::string& name, bool angle) {
    host(name).angle = angle;
}

} // namespace glowmere::ui::logic
