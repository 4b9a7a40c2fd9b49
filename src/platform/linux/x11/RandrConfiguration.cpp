/*
 * Collects enable changes and passes them to the shared connection in one call. The connection is
 * held weakly, so both methods answer noServer once it is gone.
 */
#include "platform/linux/x11/RandrConfiguration.h"

#include "platform/linux/x11/RandrConnection.h"

namespace glowmere::linux_backend {

std::int32_t RandrConfiguration::setEnabled(DisplayID id, bool enabled) {
    const auto connection = connection_.lock();
    if (!connection) {
        return static_cast<std::int32_t>(RandrFailure::noServer);
    }
    if (!connection->hasOutput(id)) {
        return static_cast<std::int32_t>(RandrFailure::unknownOutput);
    }
    changes_.emplace_back(id, enabled);
    return 0;
}

std::int32_t RandrConfiguration::complete(Option) {
    // Emptied before anything can fail: a failed completion leaves no changes behind, and
    // completing again starts from an empty list.
    const auto changes = std::exchange(changes_, {});
    const auto connection = connection_.lock();
    if (!connection) {
        return static_cast<std::int32_t>(RandrFailure::noServer);
    }
    return changes.empty() ? 0 : connection->applyEnabled(changes);
}

} // namespace glowmere::linux_backend
