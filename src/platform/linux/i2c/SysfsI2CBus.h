#pragma once

#include "platform/linux/i2c/I2CDevicePath.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace glowmere::linux_backend::Sysfs {

// The i2c-dev device that carries a DRM connector's DDC lines, found in the
// connector's sysfs folder, in this order:
//  1. its `ddc` link, which drivers set for HDMI, DVI and VGA connectors
//     (e.g. `ddc -> ../../../i2c-4`);
//  2. an `i2c-N` folder directly below it: the adapter a DisplayPort
//     connector's AUX channel registers as the connector's child;
//  3. an `i2c-N` folder below one of its `drm_dp_aux*` folders, where some
//     drivers hang the AUX channel's adapter instead.
// Among several candidates of one step the lowest bus number wins. A `ddc`
// link of any other shape than the kernel's is ignored.
std::optional<I2CDevicePath> connectorBus(const std::filesystem::path& connector);

// The bus named by a `ddc` link target: a relative path of zero or more ".."
// followed by plain folder names, the last of them "i2c-<digits>". Absent for
// anything else (absolute targets, ".", ".." after a name, empty parts).
std::optional<I2CDevicePath> busOfLinkTarget(std::string_view target);

} // namespace glowmere::linux_backend::Sysfs
