#pragma once

#include "platform/linux/EventSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct udev;
struct udev_monitor;

namespace glowmere::linux_backend {

// A udev event of the "drm" subsystem: a card or connector came, went or
// changed (a hot-plug shows as "change" of the card with HOTPLUG=1).
struct DrmEvent {
    std::string action; // "add", "remove", "change", ...
    std::string device; // the sysfs name: "card0", "card0-DP-1"
    bool hotplug = false;
    // The connector's object id, when the kernel names it.
    std::optional<std::uint32_t> connector;
    bool operator==(const DrmEvent&) const = default;
};

// Watches udev for events of the "drm" subsystem, as udev announces them
// after processing (its "udev" netlink group).
class UdevDrmMonitor final : public EventSource {
public:
    using Handler = std::function<void(const DrmEvent&)>;

    // Null when udev or its netlink socket is not available (logged at debug
    // level). The handler runs on the event thread.
    static std::unique_ptr<UdevDrmMonitor> open(Handler handler);
    ~UdevDrmMonitor() override;
    UdevDrmMonitor(const UdevDrmMonitor&) = delete;
    UdevDrmMonitor& operator=(const UdevDrmMonitor&) = delete;

    Wait wait() override;
    bool dispatch(short revents) override;

private:
    UdevDrmMonitor(udev* context, udev_monitor* monitor, Handler handler);

    udev* context_;
    udev_monitor* monitor_;
    const Handler handler_;
};

} // namespace glowmere::linux_backend
