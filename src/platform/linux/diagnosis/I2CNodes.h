#pragma once

#include "platform/linux/diagnosis/AccountFiles.h"
#include "platform/linux/i2c/I2CSystem.h"
#include "platform/seam/HostFacts.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace glowmere::linux_backend::I2CNodes {

// The user the nodes are judged for: the process's own in the program.
struct Identity {
    std::uint32_t uid = 0;
    std::vector<std::uint32_t> groups;
};
Identity processIdentity();

// The device `dev/i2c-N` below the root as its permissions show it, not
// opened: openError is ENOENT when it is missing, EACCES when the identity
// may not open it, else 0.
I2CNodeFacts describe(const std::filesystem::path& root, unsigned bus, const Identity& identity,
                      const std::vector<AccountFiles::Group>& groupFile);

// Each `dev/i2c-N` below the root, and each bus in `wanted` (the DRM
// connectors' buses) even when its device is missing, in bus order: owner,
// group (named from the group file), mode, whether an access list entry
// gives the user read and write, the adapter's name from
// `sys/class/i2c-dev/i2c-N/name`, and whether it opens. A device the
// identity may not open by its permissions is not tried (EACCES); the
// others are opened through the system, which also gives I2C_FUNCS and
// whether a driver holds the DDC/CI address 0x37 (and which, from sysfs).
std::vector<I2CNodeFacts> read(const std::filesystem::path& root, const Identity& identity,
                               const std::vector<unsigned>& wanted, I2CSystem& system);

} // namespace glowmere::linux_backend::I2CNodes
