/*
 * Lets code react to events and changed values through subscriptions that end with their owner. A
 * signal keeps its observers in shared state; each subscription holds a cancel function with a
 * weak reference to that state and the observer's id. An observable stores a value and uses a
 * signal to announce changes. Nothing here takes a lock, so a signal and its subscriptions belong
 * on one thread.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace glowmere {

// Ends a subscription when it goes away. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        // The function is moved out before it runs, so a reset reached again from inside it finds
        // nothing left to cancel.
        if (cancel_) {
            std::exchange(cancel_, {})();
        }
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// A list of observers called in subscription order. Observers may subscribe
// or end subscriptions while being notified; one that ends during a
// notification is not called afterwards.
template <typename... Args> class Signal {
public:
    using Observer = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription subscribe(Observer observer) {
        // Ids count up and aren't reused, so cancelling removes exactly one slot even when the
        // same function was subscribed twice.
        const std::uint64_t id = state_->nextId++;
        state_->observers.push_back({id, std::make_shared<Observer>(std::move(observer))});
        // A weak reference lets a subscription outlive its signal: cancelling then does nothing,
        // and the subscription doesn't keep the observers alive.
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                std::erase_if(state->observers, [id](const Slot& slot) { return slot.id == id; });
            }
        });
    }

    void notify(const Args&... args) const {
        // Iterating a copy keeps the loop valid when an observer subscribes or unsubscribes. One
        // added during the notification isn't in the copy and is first called by the next one.
        const auto snapshot = state_->observers;
        for (const Slot& slot : snapshot) {
            // The live list is asked before each call: if A ends B's subscription, B is still in
            // the copy but is skipped.
            if (isSubscribed(slot.id)) {
                (*slot.observer)(args...);
            }
        }
    }

    std::size_t observerCount() const { return state_->observers.size(); }

private:
    struct Slot {
        std::uint64_t id;
        // Shared, so copying the list doesn't copy the functions, and one that ends its own
        // subscription stays alive until its call returns.
        std::shared_ptr<Observer> observer;
    };
    struct State {
        std::vector<Slot> observers;
        std::uint64_t nextId = 1;
    };

    bool isSubscribed(std::uint64_t id) const {
        for (const Slot& slot : state_->observers) {
            if (slot.id == id) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A stored value whose every assignment runs the follow-up and whose changes
// notify the subscribers.
template <typename T> class Observable {
public:
    using FollowUp = std::function<void(const T&)>;

    // The initial value is stored without running the follow-up.
    explicit Observable(T initial = T{}, FollowUp followUp = {})
        : value_(std::move(initial)), followUp_(std::move(followUp)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    void set(T value) {
        // Compared before the move, while the old value is still there.
        const bool changed = !(value_ == value);
        value_ = std::move(value);
        // The follow-up runs even for an equal value, and before the subscribers, so they see
        // whatever it has already brought up to date. Setting 3 over 3 runs it but notifies
        // nobody.
        if (followUp_) {
            followUp_(value_);
        }
        if (changed) {
            changed_.notify(value_);
        }
    }
    Observable& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    void setFollowUp(FollowUp followUp) { followUp_ = std::move(followUp); }

    [[nodiscard]] Subscription subscribe(std::function<void(const T&)> observer) {
        return changed_.subscribe(std::move(observer));
    }

private:
    T value_;
    FollowUp followUp_;
    Signal<T> changed_;
};

} // namespace glowmere
