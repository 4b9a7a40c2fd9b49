/*
 * Carries out enable changes on the screen and answers whether an output exists. applyEnabled
 * reads a fresh snapshot, has planEnabled work out a plan from it and the remembered placements,
 * then applies that plan. Both methods take the mutex themselves, and it is not recursive, so a
 * caller must not hold it already.
 */
#include "platform/linux/x11/RandrConnection.h"

#include "platform/linux/x11/RandrServer.h"
#include "platform/linux/x11/X11ErrorTrap.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace glowmere::linux_backend {

std::int32_t RandrConnection::applyEnabled(const std::vector<std::pair<RandrID, bool>>& changes) {
    const std::lock_guard lock(mutex);
    const X11ErrorTrap trap(display.get());
    const auto snapshot = readRandrScreen(display.get(), root);
    if (!snapshot) {
        return static_cast<std::int32_t>(RandrFailure::noServer);
    }
    auto planned = planEnabled(snapshot->screen, changes, placements);
    if (const auto* failure = std::get_if<RandrFailure>(&planned)) {
        Log::display().error("RandR cannot carry out the output change: reason {}",
                             static_cast<std::int32_t>(*failure));
        return static_cast<std::int32_t>(*failure);
    }
    const RandrPlan& plan = std::get<RandrPlan>(planned);
    // Remembered even when a later request fails: an output that did go off
    // can still come back where it was.
    for (const auto& [output, placement] : plan.remember) {
        placements[output] = placement;
    }
    // Still under the lock taken above, so no other user of this connection can change the
    // placements between planning and applying.
    if (const auto failure = applyRandrPlan(display.get(), root, *snapshot, plan)) {
        return static_cast<std::int32_t>(*failure);
    }
    // Reached only after the plan was applied: a failed attempt keeps these placements for the
    // next try.
    for (const RandrID output : plan.forget) {
        placements.erase(output);
    }
    return 0;
}

bool RandrConnection::hasOutput(RandrID id) {
    const std::lock_guard lock(mutex);
    const X11ErrorTrap trap(display.get());
    const ScreenResources resources(XRRGetScreenResourcesCurrent(display.get(), root));
    if (!resources) {
        return false;
    }
    // The list holds disconnected outputs too, so being found here does not mean that a monitor is
    // attached.
    const RROutput* begin = resources->outputs;
    const RROutput* end = begin + resources->noutput;
    return std::find(begin, end, static_cast<RROutput>(id)) != end;
}

} // namespace glowmere::linux_backend
