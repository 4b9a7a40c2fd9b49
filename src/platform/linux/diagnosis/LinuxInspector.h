#pragma once

#include "platform/linux/diagnosis/I2CNodes.h"
#include "platform/linux/i2c/I2CSystem.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/HostFacts.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace glowmere::linux_backend {

// The facts of a Linux computer, read below a root folder ("/" in the
// program, a fake tree in tests): the kernel's release
// (proc/sys/kernel/osrelease) and whether i2c-dev is loaded (sys/module/i2c_dev,
// sys/class/i2c-dev) or built in (lib/modules/RELEASE/modules.builtin); the
// user from etc/passwd and etc/group; the udev rules (UdevRules); the
// i2c-dev devices (I2CNodes); the DRM connectors below sys/class/drm with
// their buses, EDIDs and the driver of their card (sys/class/drm/cardN/device/driver);
// and the session: its type from the environment, the display services'
// source and gamma, the tray host and a running Glowmere on the session bus.
class LinuxInspector final : public HostInspector {
public:
    using Environment = std::function<const char*(const char*)>;

    struct Session {
        std::string displaySource;
        std::weak_ptr<DisplayServices> displays;
        bool lightSensor = false;
        // Whether to ask the session bus about the tray host and a running
        // Glowmere.
        bool askSessionBus = true;
    };

    LinuxInspector(std::filesystem::path root, I2CNodes::Identity identity,
                   std::shared_ptr<I2CSystem> system, Environment environment, Session session);

    HostFacts inspect() const override;

private:
    std::vector<ConnectorFacts> connectors() const;
    SessionFacts session() const;

    const std::filesystem::path root_;
    const I2CNodes::Identity identity_;
    const std::shared_ptr<I2CSystem> system_;
    const Environment environment_;
    const Session session_;
};

} // namespace glowmere::linux_backend
