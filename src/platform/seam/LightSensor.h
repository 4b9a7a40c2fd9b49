#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <string>

namespace glowmere {

// The computer's ambient light sensor.
class LightSensor {
public:
    // What the sensor can give now.
    enum class Status {
        // No sensor is served (no sensor service, or it has no light sensor).
        absent,
        // A sensor that reports in lux.
        lux,
        // A sensor that reports in another unit (its own scale): not followed.
        otherUnit,
    };

    virtual ~LightSensor() = default;
    // Claims the sensor: the handler gets the light level in lux, the current
    // one first and then each change, on any thread, while the subscription
    // lives. A sensor that goes away and comes back (its service restarted,
    // or a sensor plugged in later) is claimed again; a sensor that does not
    // report in lux gives no levels. Ending the subscription releases it.
    virtual Subscription claim(std::function<void(double lux)> handler) = 0;

    // The sensor's status now, and the unit it reports in. Any thread.
    virtual Status status() const { return Status::lux; }
    virtual std::string unit() const { return "lux"; }
    // Calls the handler, on any thread, after each change of the status,
    // while the subscription lives.
    virtual Subscription watch(std::function<void()> /*changed*/) { return {}; }
};

} // namespace glowmere
