#pragma once

#include "platform/linux/i2c/I2CDevicePath.h"
#include "platform/linux/i2c/I2CService.h"
#include "platform/linux/i2c/I2CSystem.h"
#include "platform/seam/AVService.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace glowmere::linux_backend {

// Opens the i2c-dev devices behind AV services. A device that cannot be
// opened gives a service whose transfers all fail with the open's errno (a
// connector without a device: ENODEV), and one error line in the "ddc"
// category naming the device and, for the usual causes, the fix:
//
//   No access to /dev/i2c-5: join the i2c group (see docs/linux.md)
//   No /dev/i2c-5: load the i2c-dev module (see docs/linux.md)
//   Cannot open /dev/i2c-5: <reason>
//
// The line comes once per device until the device opens again; the service
// gives the same text as its `openProblem`. The services of one opener share
// its notices of addresses bound by a driver (BoundAddressNotices).
// Thread-safe.
class I2COpener {
public:
    explicit I2COpener(std::shared_ptr<I2CSystem> system) : system_(std::move(system)) {}

    std::shared_ptr<AVService> open(const std::optional<I2CDevicePath>& device);

private:
    void report(const I2CDevicePath& device, const std::string& failure);

    const std::shared_ptr<I2CSystem> system_;
    std::mutex mutex_;
    std::set<unsigned> reported_;
    const std::shared_ptr<BoundAddressNotices> notices_ = std::make_shared<BoundAddressNotices>();
};

} // namespace glowmere::linux_backend
