#include "platform/linux/ReconfigurationHub.h"

namespace glowmere::linux_backend {

Subscription ReconfigurationHub::add(DisplayServices::ReconfigurationCallback callback) {
    std::uint64_t id = 0;
    {
        const std::lock_guard lock(state_->mutex);
        id = state_->nextID++;
        state_->callbacks.emplace_back(
            id, std::make_shared<DisplayServices::ReconfigurationCallback>(std::move(callback)));
    }
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
        if (const auto state = weak.lock()) {
            const std::lock_guard lock(state->mutex);
            std::erase_if(state->callbacks, [id](const auto& entry) { return entry.first == id; });
        }
    });
}

void ReconfigurationHub::report(const std::vector<DisplayID>& changed, std::uint32_t flags) {
    std::vector<std::shared_ptr<DisplayServices::ReconfigurationCallback>> callbacks;
    {
        const std::lock_guard lock(state_->mutex);
        for (const auto& entry : state_->callbacks) {
            callbacks.push_back(entry.second);
        }
    }
    for (const auto& callback : callbacks) {
        (*callback)(changed.empty() ? 0 : changed.front(),
                    flags | ReconfigurationFlags::beginConfiguration);
        for (const DisplayID id : changed) {
            (*callback)(id, flags);
        }
    }
}

} // namespace glowmere::linux_backend
