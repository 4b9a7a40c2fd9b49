#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace glowmere {

// A list of handlers that any thread may notify. Notifying calls the handlers
// registered at that moment, on the notifying thread. Ending a subscription
// waits for a call to its handler that is under way on another thread, so no
// call follows it; a handler may end any subscription, its own included, but
// must not wait for a thread that is ending one. Subscriptions stay safe to
// end after the signal is gone.
template <typename... Args> class ConcurrentSignal {
    class Entry;

public:
    using Handler = std::function<void(const Args&...)>;

    ConcurrentSignal() = default;
    ConcurrentSignal(const ConcurrentSignal&) = delete;
    ConcurrentSignal& operator=(const ConcurrentSignal&) = delete;

    [[nodiscard]] Subscription subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(std::move(handler));
        {
            const std::lock_guard lock(state_->mutex);
            state_->entries.push_back(entry);
        }
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, entry] {
            entry->end();
            if (const auto state = weak.lock()) {
                const std::lock_guard lock(state->mutex);
                std::erase(state->entries, entry);
            }
        });
    }

    // The handlers registered now, for delivering several calls to the same set.
    class Snapshot {
    public:
        void notify(const Args&... args) const {
            for (const auto& entry : entries_) {
                entry->call(args...);
            }
        }

    private:
        friend class ConcurrentSignal;
        explicit Snapshot(std::vector<std::shared_ptr<typename ConcurrentSignal::Entry>> entries)
            : entries_(std::move(entries)) {}
        std::vector<std::shared_ptr<typename ConcurrentSignal::Entry>> entries_;
    };

    Snapshot snapshot() const {
        const std::lock_guard lock(state_->mutex);
        return Snapshot(state_->entries);
    }

    void notify(const Args&... args) const { snapshot().notify(args...); }

private:
    // One registration. Its lock is held across each call, so that ending it
    // from another thread waits for the call; recursive, so that a handler
    // can end its own registration.
    class Entry {
    public:
        explicit Entry(Handler handler) : handler_(std::move(handler)) {}
        void call(const Args&... args) {
            const std::lock_guard lock(mutex_);
            if (active_) {
                handler_(args...);
            }
        }
        void end() {
            const std::lock_guard lock(mutex_);
            active_ = false;
        }

    private:
        std::recursive_mutex mutex_;
        bool active_ = true;
        const Handler handler_;
    };

    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace glowmere
