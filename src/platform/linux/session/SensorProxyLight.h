#pragma once

#include "platform/linux/session/SdBus.h"
#include "platform/seam/LightSensor.h"

#include <functional>
#include <memory>
#include <string>

namespace glowmere::linux_backend {

// The ambient light sensor as iio-sensor-proxy serves it on the system bus
// (net.hadess.SensorProxy): ClaimLight starts the readings, the LightLevel
// property carries them in lux, ReleaseLight ends them. Each claim has a
// connection of its own, followed by an event thread of its own.
class SensorProxyLight final : public LightSensor {
public:
    // Opens a new connection, null (with the reason) when there is none.
    using Connect = std::function<Bus(std::string& reason)>;

    // The sensor on the system bus; null when the proxy is not there or the
    // machine has no light sensor (logged at debug level).
    static std::shared_ptr<SensorProxyLight> onSystemBus();
    // The same on the bus that connect opens.
    static std::shared_ptr<SensorProxyLight> onBus(Connect connect);
    // A connection to the bus at the address, as a client.
    static Bus connectTo(const std::string& address, std::string& reason);

    Subscription claim(std::function<void(double lux)> handler) override;

private:
    explicit SensorProxyLight(Connect connect) : connect_(std::move(connect)) {}

    const Connect connect_;
};

} // namespace glowmere::linux_backend
