#pragma once

#include "platform/seam/IdleMonitor.h"

#include <memory>
#include <mutex>
#include <optional>

namespace glowmere::sim {

// The session's idle time in the lab: idle or not as the lab says, handed to
// the watcher on the thread that says it. Thread-safe.
class SimIdleMonitor final : public IdleMonitor,
                             public std::enable_shared_from_this<SimIdleMonitor> {
public:
    Subscription watch(Duration after, std::function<void(bool idle)> handler) override;

    void setIdle(bool idle);
    // The time without input the watch asked for; absent without a watch.
    std::optional<Duration> watchedFor() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<std::function<void(bool)>> handler_;
    std::optional<Duration> after_;
};

} // namespace glowmere::sim
