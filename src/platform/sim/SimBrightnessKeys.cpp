/*
 * Hands simulated key presses to a single grab holder. The shared pointer to the handler doubles
 * as the identity of the grab: grab() stores it, press() calls through it, and the returned
 * subscription clears it. The object must be owned by a shared_ptr before grab() is called, since
 * that uses shared_from_this().
 */
#include "platform/sim/SimBrightnessKeys.h"

namespace glowmere::sim {

BrightnessKeySource::Grab SimBrightnessKeys::grab(std::function<void(Key)> handler) {
    const std::lock_guard lock(mutex_);
    // Counted before the check, so refused grabs count too.
    ++attempts_;
    if (heldElsewhere_ || handler_) {
        return {Outcome::heldElsewhere, {}};
    }
    auto held = std::make_shared<std::function<void(Key)>>(std::move(handler));
    handler_ = held;
    std::weak_ptr<SimBrightnessKeys> weak = shared_from_this();
    return {Outcome::taken, Subscription([weak, held] {
                if (const auto keys = weak.lock()) {
                    const std::lock_guard lock(keys->mutex_);
                    // Clears just its own grab, so a late release cannot drop a newer holder's.
                    if (keys->handler_ == held) {
                        keys->handler_.reset();
                    }
                }
            })};
}

std::optional<BrightnessKeySource::Point> SimBrightnessKeys::pointer() const {
    const std::lock_guard lock(mutex_);
    return pointer_;
}

bool SimBrightnessKeys::press(Key key) {
    std::shared_ptr<std::function<void(Key)>> handler;
    {
        // The handler is called after the lock is released, so it may call back into this object,
        // for instance to end its grab, without deadlock.
        const std::lock_guard lock(mutex_);
        handler = handler_;
    }
    if (!handler) {
        return false;
    }
    (*handler)(key);
    return true;
}

void SimBrightnessKeys::movePointer(std::optional<Point> where) {
    const std::lock_guard lock(mutex_);
    pointer_ = where;
}

void SimBrightnessKeys::holdElsewhere(bool held) {
    const std::lock_guard lock(mutex_);
    // Affects new grabs; an existing one stays and keeps receiving presses.
    heldElsewhere_ = held;
}

bool SimBrightnessKeys::isGrabbed() const {
    const std::lock_guard lock(mutex_);
    return handler_ != nullptr;
}

int SimBrightnessKeys::grabAttempts() const {
    const std::lock_guard lock(mutex_);
    return attempts_;
}

} // namespace glowmere::sim
