/*
 * Passes display changes from the event sources on to the registered callbacks.
 */
#include "platform/linux/ReconfigurationHub.h"

namespace glowmere::linux_backend {

Subscription ReconfigurationHub::add(DisplayServices::ReconfigurationCallback callback) {
    return callbacks_.subscribe(
        [callback = std::move(callback)](const DisplayID& id, const std::uint32_t& flags) {
            callback(id, flags);
        });
}

void ReconfigurationHub::report(const std::vector<DisplayID>& changed, std::uint32_t flags) {
    // One snapshot serves the whole report, so each callback in it gets the begin call before the
    // changes.
    const auto registered = callbacks_.snapshot();
    // An empty list still sends the begin call, with ID 0.
    registered.notify(changed.empty() ? 0 : changed.front(),
                      flags | ReconfigurationFlags::beginConfiguration);
    for (const DisplayID id : changed) {
        registered.notify(id, flags);
    }
}

} // namespace glowmere::linux_backend
