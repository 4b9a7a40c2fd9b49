#pragma once

#include "platform/seam/LightSensor.h"

#include <memory>
#include <mutex>
#include <optional>

namespace glowmere::sim {

// A light sensor of the lab: the level is whatever the lab sets, handed to
// the claimant on the thread that sets it. Thread-safe.
class SimLightSensor final : public LightSensor,
                             public std::enable_shared_from_this<SimLightSensor> {
public:
    Subscription claim(std::function<void(double lux)> handler) override;

    void setLux(double lux);
    bool isClaimed() const;
    int claims() const;

private:
    mutable std::mutex mutex_;
    std::optional<double> lux_;
    std::shared_ptr<std::function<void(double)>> handler_;
    int claims_ = 0;
};

} // namespace glowmere::sim
