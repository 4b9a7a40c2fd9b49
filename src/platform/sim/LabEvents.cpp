#include "platform/sim/LabEvents.h"

#include <mutex>

namespace glowmere::sim {

// The handlers of one kind of event, in registration order.
template <typename Function> class LabEvents::Handlers {
public:
    // One registration. Its lock is held across each call, so that ending the
    // registration from another thread waits for the call; it is recursive so
    // that a handler can end its own registration.
    class Entry {
    public:
        explicit Entry(Function function) : function_(std::move(function)) {}

        template <typename... Args> void call(const Args&... args) {
            const std::lock_guard lock(mutex_);
            if (active_) {
                function_(args...);
            }
        }
        void end() {
            const std::lock_guard lock(mutex_);
            active_ = false;
        }

    private:
        std::recursive_mutex mutex_;
        bool active_ = true;
        const Function function_;
    };

    static Subscription add(const std::shared_ptr<Handlers>& handlers, Function function) {
        auto entry = std::make_shared<Entry>(std::move(function));
        {
            const std::lock_guard lock(handlers->mutex_);
            handlers->entries_.push_back(entry);
        }
        std::weak_ptr<Handlers> weak = handlers;
        return Subscription([weak, entry] {
            entry->end();
            if (const auto owner = weak.lock()) {
                const std::lock_guard lock(owner->mutex_);
                std::erase(owner->entries_, entry);
            }
        });
    }

    std::vector<std::shared_ptr<Entry>> snapshot() const {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

LabEvents::LabEvents()
    : wakeHandlers_(std::make_shared<Handlers<std::function<void()>>>()),
      reconfigurationHandlers_(
          std::make_shared<Handlers<DisplayServices::ReconfigurationCallback>>()),
      queue_("glowmere.lab.events") {}

Subscription LabEvents::onWake(std::function<void()> handler) {
    return Handlers<std::function<void()>>::add(wakeHandlers_, std::move(handler));
}

Subscription LabEvents::onReconfiguration(DisplayServices::ReconfigurationCallback callback) {
    return Handlers<DisplayServices::ReconfigurationCallback>::add(reconfigurationHandlers_,
                                                                   std::move(callback));
}

void LabEvents::reconfigure(std::vector<DisplayChange> changes) {
    if (changes.empty()) {
        return;
    }
    // The handlers are those registered when the delivery starts.
    queue_.async([handlers = reconfigurationHandlers_, changes = std::move(changes)] {
        const auto entries = handlers->snapshot();
        for (const auto& entry : entries) {
            entry->call(changes.front().id, ReconfigurationFlags::beginConfiguration);
        }
        for (const DisplayChange& change : changes) {
            for (const auto& entry : entries) {
                entry->call(change.id, change.flags);
            }
        }
    });
}

void LabEvents::wake() {
    queue_.async([handlers = wakeHandlers_] {
        for (const auto& entry : handlers->snapshot()) {
            entry->call();
        }
    });
}

void LabEvents::waitIdle() {
    queue_.waitIdle();
}

} // namespace glowmere::sim
