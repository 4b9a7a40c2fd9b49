#pragma once

#include "platform/linux/i2c/I2CSystem.h"
#include "platform/locator/PrivateAPI.h"

#include <filesystem>
#include <memory>

namespace glowmere::linux_backend {

// The AV service slots of the Linux backend: `avCreate` opens the i2c-dev
// device named by a DrmRegistry proxy node's "I2CDevicePath" property (taken
// only in its "/dev/i2c-<digits>" form; a node without a valid one gets a
// service that fails every transfer), `avWrite` and `avRead` run the
// service's transfers. The other slots are left empty for the rest of the
// backend to fill. A device that does not open is explained from the files
// below the host's root.
PrivateAPI::Slots ddcSlots(std::shared_ptr<I2CSystem> system = kernelI2CSystem(),
                           std::filesystem::path hostRoot = "/");

} // namespace glowmere::linux_backend
