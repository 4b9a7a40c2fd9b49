#include "platform/linux/WakeHandlers.h"

namespace glowmere::linux_backend {

// One registration. Its lock is held across each call so that ending it from
// another thread waits for the call; recursive, so that a handler can end
// its own registration.
class WakeHandlers::Entry {
public:
    explicit Entry(std::function<void()> handler) : handler_(std::move(handler)) {}

    void call() {
        const std::lock_guard lock(mutex_);
        if (active_) {
            handler_();
        }
    }
    void end() {
        const std::lock_guard lock(mutex_);
        active_ = false;
    }

private:
    std::recursive_mutex mutex_;
    bool active_ = true;
    const std::function<void()> handler_;
};

Subscription WakeHandlers::add(const std::shared_ptr<WakeHandlers>& handlers,
                               std::function<void()> handler) {
    auto entry = std::make_shared<Entry>(std::move(handler));
    {
        const std::lock_guard lock(handlers->mutex_);
        handlers->entries_.push_back(entry);
    }
    std::weak_ptr<WakeHandlers> weak = handlers;
    return Subscription([weak, entry] {
        entry->end();
        if (const auto owner = weak.lock()) {
            const std::lock_guard lock(owner->mutex_);
            std::erase(owner->entries_, entry);
        }
    });
}

void WakeHandlers::notify() const {
    std::vector<std::shared_ptr<Entry>> entries;
    {
        const std::lock_guard lock(mutex_);
        entries = entries_;
    }
    for (const auto& entry : entries) {
        entry->call();
    }
}

} // namespace glowmere::linux_backend
