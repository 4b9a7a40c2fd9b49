#pragma once

#include "runtime/Observable.h"

#include <functional>

namespace glowmere {

// The computer's ambient light sensor.
class LightSensor {
public:
    virtual ~LightSensor() = default;
    // Claims the sensor: the handler gets the light level in lux, the current
    // one first and then each change, on any thread, while the subscription
    // lives. Ending the subscription releases the sensor.
    virtual Subscription claim(std::function<void(double lux)> handler) = 0;
};

} // namespace glowmere
