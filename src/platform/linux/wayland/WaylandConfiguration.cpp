/*
 * Collects enable changes for a WaylandDisplays it holds only weakly and hands them over as one
 * batch, so that a configuration outliving that object answers noAnswer.
 */
#include "platform/linux/wayland/WaylandConfiguration.h"

#include "platform/linux/wayland/WaylandDisplays.h"

namespace glowmere::linux_backend {

namespace {

constexpr auto unknownOutput = static_cast<std::int32_t>(CompositorOutputs::Result::unknownOutput);
constexpr auto noAnswer = static_cast<std::int32_t>(CompositorOutputs::Result::noAnswer);

} // namespace

std::int32_t WaylandConfiguration::setEnabled(DisplayID id, bool enabled) {
    const auto displays = displays_.lock();
    if (!displays) {
        return noAnswer;
    }
    if (!displays->connectorOf(id)) {
        return unknownOutput;
    }
    changes_.emplace_back(id, enabled);
    return 0;
}

std::int32_t WaylandConfiguration::complete(Option) {
    // The list is emptied before the first return, so a second call finds nothing to do and, with
    // the displays alive, returns 0.
    const auto changes = std::exchange(changes_, {});
    const auto displays = displays_.lock();
    if (!displays) {
        return noAnswer;
    }
    return changes.empty() ? 0 : displays->applyEnabled(changes);
}

} // namespace glowmere::linux_backend
