/*
 * Opens an I2C device and wraps the outcome in a service, so callers get a service object even on
 * failure. A failed open carries its positive errno and explanation into that service. The set of
 * reported buses, guarded by mutex_, limits logging to one line per run of failures.
 */
#include "platform/linux/i2c/I2COpener.h"

#include "platform/linux/diagnosis/AccessProblem.h"
#include "platform/linux/i2c/I2CService.h"
#include "platform/log/Log.h"

namespace glowmere::linux_backend {

void I2COpener::report(const I2CDevicePath& device, const std::string& failure) {
    {
        const std::lock_guard lock(mutex_);
        if (!reported_.insert(device.bus()).second) {
            return;
        }
    }
    Log::ddc().error("{}", failure);
}

std::shared_ptr<AVService> I2COpener::open(const std::optional<I2CDevicePath>& device) {
    if (!device) {
        return std::make_shared<I2CService>(static_cast<std::uint32_t>(ENODEV),
                                            "the connector has no I2C bus");
    }
    // Failure comes back as a negative errno, so -fd is the code passed on.
    const int fd = system_->open(*device);
    if (fd < 0) {
        std::string failure = accessProblem(hostRoot_, *device, -fd);
        report(*device, failure);
        return std::make_shared<I2CService>(static_cast<std::uint32_t>(-fd), std::move(failure));
    }
    {
        const std::lock_guard lock(mutex_);
        // A successful open clears the mark, so a later failure is logged again.
        reported_.erase(device->bus());
    }
    return std::make_shared<I2CService>(I2CDescriptor(system_, fd), *device, notices_);
}

} // namespace glowmere::linux_backend
