/*
 * Keeps the last light level and hands it to one claimant, the latest. A claim made after a level
 * was set gets that level at once, then each later one through setLux(). Handlers run outside the
 * lock, so they may call back into the sensor.
 */
#include "platform/sim/SimLightSensor.h"

namespace glowmere::sim {

Subscription SimLightSensor::claim(std::function<void(double lux)> handler) {
    auto shared = std::make_shared<std::function<void(double)>>(std::move(handler));
    std::optional<double> current;
    {
        const std::lock_guard lock(mutex_);
        handler_ = shared;
        ++claims_;
        current = lux_;
    }
    // Runs before the subscription is returned, so the handler must not rely on holding it yet.
    if (current) {
        (*shared)(*current);
    }
    const std::weak_ptr<std::function<void(double)>> weak = shared;
    const std::weak_ptr<SimLightSensor> sensor = weak_from_this();
    return Subscription([sensor, weak] {
        const auto self = sensor.lock();
        if (!self) {
            return;
        }
        const std::lock_guard lock(self->mutex_);
        // If a newer claim replaced this one, the weak pointer no longer matches and the newer
        // handler stays.
        if (self->handler_ == weak.lock()) {
            self->handler_.reset();
        }
    });
}

void SimLightSensor::setLux(double lux) {
    std::shared_ptr<std::function<void(double)>> handler;
    {
        const std::lock_guard lock(mutex_);
        lux_ = lux;
        handler = handler_;
    }
    if (handler) {
        (*handler)(lux);
    }
}

bool SimLightSensor::isClaimed() const {
    const std::lock_guard lock(mutex_);
    return handler_ != nullptr;
}

int SimLightSensor::claims() const {
    const std::lock_guard lock(mutex_);
    // A running total: it does not fall when a claim ends.
    return claims_;
}

} // namespace glowmere::sim
