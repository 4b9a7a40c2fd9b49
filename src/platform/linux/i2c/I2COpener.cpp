#include "platform/linux/i2c/I2COpener.h"

#include "platform/Log.h"
#include "platform/linux/i2c/I2CService.h"

#include <cerrno>
#include <system_error>

namespace glowmere::linux_backend {

void I2COpener::report(const I2CDevicePath& device, int error) {
    {
        const std::lock_guard lock(mutex_);
        if (!reported_.insert(device.bus()).second) {
            return;
        }
    }
    if (error == EACCES || error == EPERM) {
        Log::ddc().error("No access to {}: join the i2c group (see docs/linux.md)", device.text());
    } else if (error == ENOENT) {
        Log::ddc().error("No {}: load the i2c-dev module (see docs/linux.md)", device.text());
    } else {
        Log::ddc().error("Cannot open {}: {}", device.text(),
                         std::error_code(error, std::generic_category()).message());
    }
}

std::shared_ptr<AVService> I2COpener::open(const std::optional<I2CDevicePath>& device) {
    if (!device) {
        return std::make_shared<I2CService>(static_cast<std::uint32_t>(ENODEV));
    }
    const int fd = system_->open(*device);
    if (fd < 0) {
        report(*device, -fd);
        return std::make_shared<I2CService>(static_cast<std::uint32_t>(-fd));
    }
    {
        const std::lock_guard lock(mutex_);
        reported_.erase(device->bus());
    }
    return std::make_shared<I2CService>(I2CDescriptor(system_, fd));
}

} // namespace glowmere::linux_backend
