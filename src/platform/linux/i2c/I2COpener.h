#pragma once

#include "platform/linux/i2c/I2CDevicePath.h"
#include "platform/linux/i2c/I2CService.h"
#include "platform/linux/i2c/I2CSystem.h"
#include "platform/seam/AVService.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace glowmere::linux_backend {

// Opens the i2c-dev devices behind AV services. A device that cannot be
// opened gives a service whose transfers all fail with the open's errno (a
// connector without a device: ENODEV), and one error line in the "ddc"
// category naming the device and the cause with its fix, judged from the
// files below the host's root (accessProblem), e.g.
//
//   No access to /dev/i2c-5: it belongs to the group i2c, which alice is not in; ...
//   No /dev/i2c-5: the i2c-dev module is not loaded; run "sudo modprobe i2c-dev", ...
//   Cannot open /dev/i2c-5: <reason>
//
// The line comes once per device until the device opens again; the service
// gives the same text as its `openProblem`. The services of one opener share
// its notices of addresses bound by a driver (BoundAddressNotices).
// Thread-safe.
class I2COpener {
public:
    explicit I2COpener(std::shared_ptr<I2CSystem> system, std::filesystem::path hostRoot = "/")
        : system_(std::move(system)), hostRoot_(std::move(hostRoot)),
          notices_(std::make_shared<BoundAddressNotices>(hostRoot_)) {}

    std::shared_ptr<AVService> open(const std::optional<I2CDevicePath>& device);

private:
    void report(const I2CDevicePath& device, const std::string& failure);

    const std::shared_ptr<I2CSystem> system_;
    const std::filesystem::path hostRoot_;
    std::mutex mutex_;
    std::set<unsigned> reported_;
    const std::shared_ptr<BoundAddressNotices> notices_;
};

} // namespace glowmere::linux_backend
