/*
 * Receives udev events for the drm subsystem and passes each to the handler as a DrmEvent. open
 * builds the udev context and monitor, sets the filter, starts reception and returns null if a
 * step fails. The event loop then polls the socket described by wait and calls dispatch with the
 * poll result, which drains the queue. The object owns the context and the monitor until its
 * destructor releases them.
 */
#include "platform/linux/drm/UdevDrmMonitor.h"

#include "platform/log/Log.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <libudev.h>
#include <poll.h>
#include <string_view>

namespace glowmere::linux_backend {

namespace {

// Drops the reference that udev_monitor_receive_device hands to its caller, so each received
// device is released after its turn in the loop.
struct DeviceRelease {
    void operator()(udev_device* device) const { udev_device_unref(device); }
};
using Device = std::unique_ptr<udev_device, DeviceRelease>;

// libudev returns null for an absent value, and building a std::string from null is undefined.
std::string text(const char* value) {
    return value != nullptr ? value : "";
}

// Accepts a value only if all of it is a decimal number that fits 32 bits: "77" gives 77, while
// "", "77x", "-1" and "4294967296" give nothing.
std::optional<std::uint32_t> number(const char* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::string_view digits(value);
    std::uint32_t result = 0;
    const auto [rest, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error != std::errc() || rest != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return result;
}

DrmEvent describe(udev_device* device) {
    // HOTPLUG counts only when it is exactly "1"; absent or any other text means false.
    return DrmEvent{text(udev_device_get_action(device)), text(udev_device_get_sysname(device)),
                    text(udev_device_get_property_value(device, "HOTPLUG")) == "1",
                    number(udev_device_get_property_value(device, "CONNECTOR"))};
}

} // namespace

std::unique_ptr<UdevDrmMonitor> UdevDrmMonitor::open(Handler handler) {
    udev* context = udev_new();
    if (context == nullptr) {
        Log::display().debug("Events: no udev: {}", std::strerror(errno));
        return nullptr;
    }
    udev_monitor* monitor = udev_monitor_new_from_netlink(context, "udev");
    if (monitor == nullptr) {
        Log::display().debug("Events: no udev monitor: {}", std::strerror(errno));
        udev_unref(context);
        return nullptr;
    }
    // From here the monitor owns both and releases them on every path.
    std::unique_ptr<UdevDrmMonitor> watch(new UdevDrmMonitor(context, monitor, std::move(handler)));
    // The filter has to be in place before reception starts, or events of other subsystems could
    // be queued. These calls return a negative errno, hence -result, whereas the two constructors
    // above set errno.
    if (const int result = udev_monitor_filter_add_match_subsystem_devtype(monitor, "drm", nullptr);
        result < 0) {
        Log::display().debug("Events: no udev filter for drm: {}", std::strerror(-result));
        return nullptr;
    }
    if (const int result = udev_monitor_enable_receiving(monitor); result < 0) {
        Log::display().debug("Events: udev monitor not receiving: {}", std::strerror(-result));
        return nullptr;
    }
    if (udev_monitor_get_fd(monitor) < 0) {
        Log::display().debug("Events: udev monitor has no socket");
        return nullptr;
    }
    return watch;
}

UdevDrmMonitor::UdevDrmMonitor(udev* context, udev_monitor* monitor, Handler handler)
    : context_(context), monitor_(monitor), handler_(std::move(handler)) {}

UdevDrmMonitor::~UdevDrmMonitor() {
    // Released in the reverse order of creation, the monitor before the context it was made from.
    udev_monitor_unref(monitor_);
    udev_unref(context_);
}

EventSource::Wait UdevDrmMonitor::wait() {
    return Wait{udev_monitor_get_fd(monitor_), POLLIN, std::nullopt};
}

bool UdevDrmMonitor::dispatch(short revents) {
    // A false result tells the caller that the source is finished; events still queued are not
    // read. POLLERR alone does not end the watch and goes on to the drain below.
    if ((revents & (POLLHUP | POLLNVAL)) != 0) {
        Log::display().debug("Events: the udev monitor closed");
        return false;
    }
    // The socket does not block: take everything that is queued.
    while (const Device device{udev_monitor_receive_device(monitor_)}) {
        const DrmEvent event = describe(device.get());
        Log::display().debug("Events: drm {} of {}{}", event.action, event.device,
                             event.hotplug ? " (hot-plug)" : "");
        if (handler_) {
            handler_(event);
        }
    }
    return true;
}

} // namespace glowmere::linux_backend
