#pragma once

#include "platform/linux/wayland/WaylandDisplays.h"
#include "platform/seam/DisplayServices.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace glowmere::testing {

// The reconfiguration calls a display service makes, collected across threads.
class Reconfigurations {
public:
    explicit Reconfigurations(DisplayServices& displays)
        : subscription_(
              displays.registerReconfigurationCallback([this](DisplayID id, std::uint32_t flags) {
                  const std::lock_guard lock(mutex_);
                  calls_.emplace_back(id, flags);
                  arrived_.notify_all();
              })) {}

    // Waits up to 5 seconds for a call with the id and flags.
    bool waitFor(DisplayID id, std::uint32_t flags) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(5), [&] {
            return std::find(calls_.begin(), calls_.end(), std::pair(id, flags)) != calls_.end();
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::pair<DisplayID, std::uint32_t>> calls_;
    Subscription subscription_;
};

// "Meta-0 0,0* Meta-1 1280,0": the lit heads by their place, left to right
// then top to bottom, the primary one starred.
inline std::string layoutOf(const std::vector<linux_backend::OutputHead>& heads) {
    std::vector<linux_backend::OutputHead> lit;
    for (const linux_backend::OutputHead& head : heads) {
        if (head.enabled && head.placement) {
            lit.push_back(head);
        }
    }
    std::sort(lit.begin(), lit.end(), [](const auto& a, const auto& b) {
        return std::pair(a.placement->y, a.placement->x) <
               std::pair(b.placement->y, b.placement->x);
    });
    std::string text;
    for (const linux_backend::OutputHead& head : lit) {
        text += (text.empty() ? "" : " ") + head.connector + ' ' +
                std::to_string(head.placement->x) + ',' + std::to_string(head.placement->y) +
                (head.primary ? "*" : "");
    }
    return text;
}

// The enable switch, as DisplayToggler drives it: begin, record, complete
// for the session.
inline std::int32_t switchOutput(linux_backend::WaylandDisplays& displays, DisplayID id,
                                 bool enabled) {
    const auto configuration = displays.beginConfiguration();
    if (const std::int32_t recorded =
            linux_backend::waylandConfigureEnabled()(*configuration, id, enabled)) {
        configuration->cancel();
        return recorded;
    }
    return configuration->complete(DisplayConfiguration::Option::session);
}

} // namespace glowmere::testing
