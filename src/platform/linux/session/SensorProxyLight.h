#pragma once

#include "platform/linux/EventThread.h"
#include "platform/linux/session/SdBus.h"
#include "platform/seam/LightSensor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace glowmere::linux_backend {

// The ambient light sensor as iio-sensor-proxy serves it on the system bus
// (net.hadess.SensorProxy): ClaimLight starts the readings, the LightLevel
// property carries them in the unit LightLevelUnit names, ReleaseLight ends
// them. The proxy may come and go (an update, a crash) and a sensor may be
// plugged in later: the status follows the proxy's name owner and its
// HasAmbientLight and LightLevelUnit, on a connection and thread of its own;
// each claim has a connection and thread of its own too, and claims again
// when the proxy returns.
class SensorProxyLight final : public LightSensor,
                               public std::enable_shared_from_this<SensorProxyLight> {
public:
    // Opens a new connection, null (with the reason) when there is none.
    using Connect = std::function<Bus(std::string& reason)>;

    // The sensor on the system bus; null only without a system bus (logged
    // at debug level). Without the proxy or a sensor its status is absent.
    static std::shared_ptr<SensorProxyLight> onSystemBus();
    // The same on the bus that connect opens.
    static std::shared_ptr<SensorProxyLight> onBus(Connect connect);
    // A connection to the bus at the address, as a client.
    static Bus connectTo(const std::string& address, std::string& reason);

    ~SensorProxyLight() override;
    SensorProxyLight(const SensorProxyLight&) = delete;
    SensorProxyLight& operator=(const SensorProxyLight&) = delete;

    Subscription claim(std::function<void(double lux)> handler) override;
    Status status() const override;
    std::string unit() const override;
    Subscription watch(std::function<void()> changed) override;

private:
    explicit SensorProxyLight(Connect connect) : connect_(std::move(connect)) {}
    void follow(Bus bus);
    void statusRead(Status status, const std::string& unit);

    const Connect connect_;
    mutable std::mutex mutex_;
    Status status_ = Status::absent;
    std::string unit_;
    std::uint64_t nextWatcher_ = 0;
    std::map<std::uint64_t, std::shared_ptr<const std::function<void()>>> watchers_;
    // Last: it ends (and stops touching the members above) first.
    std::unique_ptr<EventThread> thread_;
};

} // namespace glowmere::linux_backend
