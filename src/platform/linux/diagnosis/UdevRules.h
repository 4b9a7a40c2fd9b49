#pragma once

#include "platform/seam/HostFacts.h"

#include <filesystem>

namespace glowmere::linux_backend::UdevRules {

// The rule files below the root that give i2c-dev devices to users: those
// that match the i2c-dev subsystem (or its "i2c-N" device names) and tag
// them "uaccess" (the seat's user) or give them GROUP="i2c". Read from
// etc/udev/rules.d, run/udev/rules.d, usr/lib/udev/rules.d and
// lib/udev/rules.d, a file of one name counting once, in that order, as
// udev reads them.
UdevFacts read(const std::filesystem::path& root);

} // namespace glowmere::linux_backend::UdevRules
