#pragma once

#include "platform/linux/MachineName.h"
#include "platform/linux/drm/DrmConnectors.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/seam/BrightnessKeySource.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/IdleMonitor.h"
#include "platform/seam/LightSensor.h"
#include "platform/seam/LoginItem.h"
#include "platform/seam/Platform.h"
#include "platform/seam/Registry.h"
#include "platform/store/FileDefaults.h"
#include "runtime/Clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace glowmere::linux_backend {

class LinuxEvents;

// The host services of a Linux computer, put together (the AV service slots
// installed):
// - the registry of the kernel's DRM connectors and DDC/CI over i2c-dev;
// - the displays of a Wayland compositor through its family's interface
//   (WaylandSession), or of the X server through RandR, with gamma and the
//   enable switch where the compositor offers them; without either (a
//   console, a compositor with no interface known here) the DRM connectors,
//   with neither;
// - the built-in panel's backlight, set through logind;
// - udev's drm events (for the DRM displays; RandR reports its own) and
//   logind's wake from sleep, on an event thread;
// - the settings file, the XDG autostart entry and the systemd journal.
// Whatever a computer lacks stays out and the program goes without it.
class LinuxBackend {
public:
    using Environment = std::function<const char*(const char*)>;

    // Where the backend looks; the real system's places by default.
    struct Places {
        std::filesystem::path drm = std::filesystem::path(defaultDrmRoot);
        std::filesystem::path backlight = "/sys/class/backlight";
        // Whether to try the session's display server: its Wayland
        // compositor, else its X server.
        bool displayServer = true;
        // The firmware's DMI tables, for the computer's name.
        std::filesystem::path dmi = MachineName::defaultDmiRoot;
        // The root below which the diagnosis reads the host's files.
        std::filesystem::path root = "/";
    };

    // Makes the journal (or standard error) the log first, so that what the
    // assembly finds is logged there, then builds the rest and installs its
    // AV service slots.
    static std::shared_ptr<LinuxBackend> install(const Environment& environment, Clock& clock,
                                                 const Places& places);
    static std::shared_ptr<LinuxBackend> install(const Environment& environment, Clock& clock) {
        return install(environment, clock, Places{});
    }

    // Ends the event thread and, while they are still the installed ones,
    // takes the slots out again, writing the settings file.
    ~LinuxBackend();
    LinuxBackend(const LinuxBackend&) = delete;
    LinuxBackend& operator=(const LinuxBackend&) = delete;

    // Every service, with stand-ins for what this computer lacks.
    const PlatformServices& services() const { return services_; }
    const std::shared_ptr<DisplayServices>& displays() const { return displays_; }
    // Null without a HOME (the settings then live in memory for the run).
    // Its writes wait for a flush until the main loop gives it a scheduler.
    const std::shared_ptr<FileDefaults>& defaults() const { return defaults_; }
    // Null without a HOME.
    const std::shared_ptr<LoginItem>& loginItem() const { return loginItem_; }
    // "Wayland (wlroots)", "RandR" or "DRM".
    const std::string& displaySource() const { return displaySource_; }
    bool hasBacklight() const { return hasBacklight_; }

private:
    LinuxBackend() = default;

    std::shared_ptr<const Registry> registry_;
    std::shared_ptr<DisplayServices> displays_;
    std::string displaySource_;
    std::shared_ptr<FileDefaults> defaults_;
    std::shared_ptr<LoginItem> loginItem_;
    std::shared_ptr<LightSensor> lightSensor_;
    std::shared_ptr<BrightnessKeySource> brightnessKeys_;
    std::shared_ptr<IdleMonitor> idleMonitor_;
    std::shared_ptr<LevelOverlay> levelOverlay_;
    std::shared_ptr<OutputFocus> outputFocus_;
    bool hasBacklight_ = false;
    std::shared_ptr<LinuxEvents> events_;
    PlatformServices services_;
    std::shared_ptr<const PrivateAPI::Slots> slots_;
};

} // namespace glowmere::linux_backend
