#pragma once

#include "platform/edid/Edid.h"
#include "platform/linux/drm/DrmConnectors.h"
#include "platform/seam/Registry.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace glowmere::linux_backend {

// The registry walk over the kernel's DRM connectors, shaped as the AV
// service locator reads it. Each connected connector with a usable EDID
// gives two nodes, in connector order:
//
//   a framebuffer node
//     "EDID UUID"          text, Edid::uuid
//     "Connector"          text, e.g. "card0-DP-1"
//     "DisplayAttributes"  { "ProductAttributes": {
//                              "SerialNumber"   number, Edid::effectiveSerial
//                              "ManufacturerID" number
//                              "ProductID"      number
//                              "ProductName"    text, when the EDID names it } }
//   an AV service node (the connection's)
//     "Location"           "External" for DP, HDMI, DVI and VGA connectors,
//                          "Embedded" for eDP, LVDS, DSI and DPI, else "Other"
//     "Connector"          text
//     "I2CDevicePath"      text "/dev/i2c-N", when the connector has a bus
//
// A connector whose EDID is refused (Edid::refuses) has no nodes; the
// refusal is logged at error level in the "display" category once per
// connector and problem (a missing EDID at info level):
//   card0-DP-2: EDID shorter than 128 bytes; its monitor gets no DDC/CI
// An EDID whose only fault is its checksum is used, with one error line:
//   card0-DP-1: EDID checksum mismatch; using it anyway
// An external connector without an I2C bus has no nodes either (no service
// that could only fail), with one line at default level:
//   card0-DP-3: no I2C bus; its monitor gets no DDC/CI
class DrmRegistry final : public Registry {
public:
    // Property of a proxy node naming its i2c-dev device.
    static constexpr std::string_view devicePathKey = "I2CDevicePath";

    explicit DrmRegistry(std::filesystem::path root = std::filesystem::path(defaultDrmRoot));

    // Null when the root cannot be listed.
    std::unique_ptr<RegistryIterator> createIterator() const override;

private:
    bool firstReport(const std::string& connector, std::string_view problem) const;
    void report(const std::string& connector, EdidProblem problem) const;
    void reportNoBus(const std::string& connector) const;

    const std::filesystem::path root_;
    mutable std::mutex reportedMutex_;
    mutable std::set<std::pair<std::string, std::string>, std::less<>> reported_;
};

} // namespace glowmere::linux_backend
