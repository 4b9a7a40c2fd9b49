/*
 * Assembles the services of a Linux session into one backend and installs the AV service slots for
 * the whole process. Exactly one display source is chosen, and that choice also decides where
 * brightness keys, idle time, overlay and output focus come from, or that they stay null. The
 * slots begin as the DDC set, are changed locally by the display and backlight steps, and are
 * installed last. The destructor first stops events, then withdraws the slots and finally flushes
 * the settings.
 */
#include "platform/linux/LinuxBackend.h"

#include "platform/linux/LinuxEvents.h"
#include "platform/linux/backlight/BacklightSlots.h"
#include "platform/linux/diagnosis/LinuxInspector.h"
#include "platform/linux/drm/DrmChanges.h"
#include "platform/linux/drm/DrmDisplays.h"
#include "platform/linux/drm/DrmRegistry.h"
#include "platform/linux/i2c/DdcSlots.h"
#include "platform/linux/session/AutostartLoginItem.h"
#include "platform/linux/session/JournalSink.h"
#include "platform/linux/session/LogindBrightness.h"
#include "platform/linux/session/PortalShortcuts.h"
#include "platform/linux/session/SensorProxyLight.h"
#include "platform/linux/wayland/WaylandSession.h"
#include "platform/linux/wayland/focus/HyprlandFocus.h"
#include "platform/linux/wayland/focus/SwayFocus.h"
#include "platform/linux/wayland/idle/MutterIdleMonitor.h"
#include "platform/linux/wayland/idle/WaylandIdleNotify.h"
#include "platform/linux/wayland/overlay/LayerOverlay.h"
#include "platform/linux/x11/RandrDisplays.h"
#include "platform/linux/x11/X11BrightnessKeys.h"
#include "platform/linux/x11/X11IdleTime.h"
#include "platform/seam/Platform.h"

namespace glowmere::linux_backend {

namespace {

// Whether the kernel lists any graphics device ("card0", ...) at all.
bool hasDrmDevices(const std::filesystem::path& root) {
    // With an error code, a folder that cannot be opened gives the end iterator, so a missing root
    // counts as no devices instead of throwing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        // The prefix also matches connector entries such as "card0-HDMI-A-1"; a render node such
        // as "renderD128" does not count.
        if (entry.path().filename().string().starts_with("card")) {
            return true;
        }
    }
    return false;
}

// The compositor's idle time, else GNOME's on the session bus.
std::shared_ptr<IdleMonitor> waylandIdleTime() {
    if (auto notify = WaylandIdleNotify::open(std::nullopt)) {
        Log::ui().info("Idle time: the compositor's {}",
                       notify->protocol() == WaylandIdleNotify::Protocol::extIdleNotify
                           ? "ext-idle-notify-v1"
                           : "org_kde_kwin_idle");
        return notify;
    }
    if (auto mutter = MutterIdleMonitor::open()) {
        Log::ui().info("Idle time: Mutter's idle monitor");
        return mutter;
    }
    Log::ui().info("Idle time: the compositor does not tell it; no dimming when idle");
    return nullptr;
}

// Where the compositor tells which output has the focus: Sway's IPC or
// Hyprland's socket.
std::shared_ptr<OutputFocus> focusedOutputSource() {
    const auto environment = processEnvironment();
    // Sway is asked first; otherwise Hyprland's answer is returned as it is.
    if (auto sway = SwayFocus::fromEnvironment(environment)) {
        return sway;
    }
    return HyprlandFocus::fromEnvironment(environment);
}

} // namespace

std::shared_ptr<LinuxBackend> LinuxBackend::install(const Environment& environment, Clock& clock,
                                                    const Places& places) {
    Log::setSink(JournalSink::systemSink(environment));

    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<LinuxBackend> backend(new LinuxBackend());
    backend->registry_ = std::make_shared<DrmRegistry>(places.drm);
    // This only logs: the assembly goes on, and the other services are still built.
    if (!hasDrmDevices(places.drm)) {
        Log::display().error(
            "No graphics devices in {}: the kernel shows this computer no display adapter (as in "
            "a virtual machine or container without one), so there is no monitor to reach over "
            "DDC/CI",
            places.drm.string());
    }
    // A local copy that the steps below change; none of it takes effect before PrivateAPI::install
    // at the end.
    PrivateAPI::Slots slots = ddcSlots();

    // Stays empty unless the DRM branch below fills it, and LinuxEvents opens no udev monitor for
    // an empty handler.
    UdevDrmMonitor::Handler drmChanged;
    if (auto wayland = places.displayServer ? openWaylandDisplays(places.drm) : nullptr) {
        // The family name has to be read before the next line moves the session away.
        backend->displaySource_ = "Wayland (" + wayland->outputs().family() + ")";
        backend->displays_ = std::move(wayland);
        slots.configureEnabled = waylandConfigureEnabled();
        backend->brightnessKeys_ = PortalShortcuts::onSessionBus();
        backend->idleMonitor_ = waylandIdleTime();
        backend->outputFocus_ = focusedOutputSource();
        backend->levelOverlay_ =
            LayerOverlay::open(std::nullopt,
                               [displays = std::weak_ptr<DisplayServices>(backend->displays_)](
                                   DisplayID id) -> std::optional<std::string> {
                                   // The weak pointer keeps the overlay from prolonging the life
                                   // of the displays; once they are gone, an ID has no connector
                                   // name.
                                   const auto services = displays.lock();
                                   return services ? services->connectorName(id) : std::nullopt;
                               });
    } else if (auto randr = places.displayServer ? openRandrDisplays() : nullptr) {
        backend->displays_ = std::move(randr);
        backend->displaySource_ = "RandR";
        slots.configureEnabled = randrConfigureEnabled();
        backend->brightnessKeys_ = openX11BrightnessKeys();
        backend->idleMonitor_ = openX11IdleTime();
    } else {
        auto drm = std::make_shared<DrmDisplays>(places.drm);
        // The change handler takes its own reference to the displays and their hub, so it must be
        // made before `drm` is moved into the backend.
        auto changes = std::make_shared<DrmChanges>(drm, drm->hub());
        drmChanged = [changes](const DrmEvent& event) { changes->handle(event); };
        backend->displays_ = std::move(drm);
        backend->displaySource_ = "DRM";
    }

    // Held by shared pointer because std::function needs a copyable callable; copies of the writer
    // then share one logind object.
    Backlight::SessionWriter session = [logind = std::make_shared<LogindBrightness>()](
                                           const std::string& device, std::uint32_t raw) {
        return logind->set(device, raw);
    };
    if (auto backlight = Backlight::find(places.backlight, std::move(session))) {
        Log::display().debug("Backlight: {} (maximum {})", backlight->name(), backlight->maximum());
        BacklightSlots::fill(
            slots, std::make_shared<const Backlight>(std::move(*backlight)),
            [displays = std::weak_ptr<DisplayServices>(backend->displays_)](DisplayID id) {
                // After the displays are gone, no ID passes for the built-in panel.
                const auto services = displays.lock();
                return services && services->isBuiltin(id);
            });
        backend->hasBacklight_ = true;
    }

    if (const auto file = FileDefaults::standardPath(environment)) {
        // Read when the start first needs a setting, after the bus name is claimed.
        backend->defaults_ = std::make_shared<FileDefaults>(
            *file, clock, AtomicFile::BeforeReplace{}, FileDefaults::Reading::onFirstUse);
    } else {
        Log::display().error("No HOME: settings are kept for this run only");
    }
    backend->loginItem_ = AutostartLoginItem::fromEnvironment(environment);
    // Started only once the displays exist, because the drm handler works on them from the event
    // thread.
    backend->events_ = LinuxEvents::watchSystem(std::move(drmChanged));

    backend->lightSensor_ = SensorProxyLight::onSystemBus();

    // Takes the display source, the displays and the presence of a light sensor as they are now,
    // so it has to come after all three are set.
    auto inspector = std::make_shared<LinuxInspector>(
        places.root, I2CNodes::processIdentity(), kernelI2CSystem(), environment,
        LinuxInspector::Session{backend->displaySource_, backend->displays_,
                                backend->lightSensor_ != nullptr});
    // The list is positional, so its order must stay that of the PlatformServices members.
    backend->services_ =
        withStandIns({backend->registry_, backend->displays_, backend->defaults_, backend->events_,
                      backend->loginItem_, MachineName::read(places.dmi), backend->lightSensor_,
                      std::move(inspector), backend->brightnessKeys_, backend->idleMonitor_,
                      backend->levelOverlay_, backend->outputFocus_});
    PrivateAPI::install(std::move(slots));
    // Kept so that the destructor can tell by pointer whether this set is still the installed one.
    backend->slots_ = PrivateAPI::slots();
    return backend;
}

LinuxBackend::~LinuxBackend() {
    // Comes first so that no drm or wake handler runs while the rest is taken down.
    events_->stop();
    if (PrivateAPI::slots() == slots_) {
        PrivateAPI::install({});
    }
    // Null without a HOME; otherwise changes still waiting for a flush are written here.
    if (defaults_) {
        defaults_->flush();
    }
}

} // namespace glowmere::linux_backend
