#pragma once

#include "platform/linux/diagnosis/I2CNodes.h"
#include "platform/linux/i2c/I2CDevicePath.h"
#include "platform/seam/HostFacts.h"

#include <filesystem>
#include <string>

namespace glowmere::linux_backend {

// Whether i2c-dev is built into the running kernel (its modules.builtin
// below the root), loaded (sys/module/i2c_dev or sys/class/i2c-dev), or absent.
I2CDevModule i2cDevModule(const std::filesystem::path& root, const std::string& kernel);

// The user of the identity from etc/passwd and etc/group below the root,
// and the i2c group's id, into the facts.
void readAccounts(const std::filesystem::path& root, const I2CNodes::Identity& identity,
                  HostFacts& facts);

// What this user lacks to open the device that failed to open with the
// errno, and the fix (I2CAccess::explain), judged from the files below the
// root: the device's owner, group and mode, the group file, the udev rules
// and the module.
std::string accessProblem(const std::filesystem::path& root, const I2CDevicePath& device,
                          int error);

} // namespace glowmere::linux_backend
