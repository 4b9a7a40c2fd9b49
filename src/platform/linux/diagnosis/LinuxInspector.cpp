/*
 * Assembles one HostFacts snapshot from files below the root, the environment, the display
 * services, the X server and the session bus. inspect() drives the sequence, and what it learns
 * early feeds later steps: the kernel release selects the module list, and the connectors supply
 * buses that the node check must cover. A source that cannot be read leaves its facts empty or at
 * their defaults and the rest is still collected. The members are const, so an inspection leaves
 * no state behind in the object.
 */
#include "platform/linux/diagnosis/LinuxInspector.h"

#include "platform/linux/SysfsFiles.h"
#include "platform/linux/diagnosis/AccessProblem.h"
#include "platform/linux/diagnosis/UdevRules.h"
#include "platform/linux/drm/DrmConnectors.h"
#include "platform/linux/session/SdBus.h"
#include "platform/linux/x11/X11Handles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace glowmere::linux_backend {

namespace {

constexpr std::string_view programBusName = "io.github.glowmere.Glowmere";
constexpr std::string_view watcherName = "org.kde.StatusNotifierWatcher";

// A variable set to an empty string counts as unset.
bool isSet(const LinuxInspector::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// The driver's name is the last part of the link's target: "../../../bus/pci/drivers/i915" gives
// "i915".
std::string driverOf(const std::filesystem::path& drm, const ConnectorName& name) {
    const auto link =
        Sysfs::readLink(drm / ("card" + std::to_string(name.card)) / "device" / "driver");
    if (!link) {
        return {};
    }
    return std::filesystem::path(*link).filename().string();
}

// Asks the bus daemon itself, which answers without starting the service that would own the name.
// A failed call counts as no owner.
bool nameHasOwner(sd_bus* bus, std::string_view name) {
    BusError error;
    sd_bus_message* reply = nullptr;
    const std::string wanted(name);
    const int result = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                          "org.freedesktop.DBus", "NameHasOwner", error.get(),
                                          &reply, "s", wanted.c_str());
    const BusMessage owned(reply);
    // sd-bus stores a D-Bus boolean in an int; a bool here would be too small for the write.
    int has = 0;
    return result >= 0 && sd_bus_message_read(reply, "b", &has) >= 0 && has != 0;
}

// Whether the X screen's system tray selection (_NET_SYSTEM_TRAY_Sn) has an
// owner: an XEmbed tray.
bool xembedTray(const char* name) {
    const X11Display display = openX11Display(name);
    if (!display) {
        return false;
    }
    const std::string selection =
        "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display.get()));
    // True asks for an existing atom only. If no client ever created it, the result is None and
    // the selection cannot have an owner. For screen 0 the name is _NET_SYSTEM_TRAY_S0.
    const Atom atom = XInternAtom(display.get(), selection.c_str(), True);
    return atom != None && XGetSelectionOwner(display.get(), atom) != None;
}

// The watcher can run with no tray attached to it, so its property is asked as well as its
// presence on the bus.
bool trayHostRegistered(sd_bus* bus) {
    BusError error;
    int registered = 0;
    const int result = sd_bus_get_property_trivial(
        bus, std::string(watcherName).c_str(), "/StatusNotifierWatcher",
        std::string(watcherName).c_str(), "IsStatusNotifierHostRegistered", error.get(), 'b',
        &registered);
    return result >= 0 && registered != 0;
}

} // namespace

LinuxInspector::LinuxInspector(std::filesystem::path root, I2CNodes::Identity identity,
                               std::shared_ptr<I2CSystem> system, Environment environment,
                               Session session)
    : root_(std::move(root)), identity_(std::move(identity)), system_(std::move(system)),
      environment_(std::move(environment)), session_(std::move(session)) {}

std::vector<ConnectorFacts> LinuxInspector::connectors() const {
    const auto drm = root_ / "sys" / "class" / "drm";
    std::vector<ConnectorFacts> found;
    // An unreadable drm folder is treated like one without connected displays.
    for (const DrmConnector& connector :
         connectedConnectors(drm).value_or(std::vector<DrmConnector>{})) {
        ConnectorFacts facts;
        facts.name = connector.name.sysfsName();
        facts.external = connector.placement == ConnectorPlacement::external;
        if (connector.bus) {
            facts.bus = connector.bus->bus();
        }
        facts.edid = connector.edid;
        facts.driver = driverOf(drm, connector.name);
        found.push_back(std::move(facts));
    }
    return found;
}

SessionFacts LinuxInspector::session() const {
    SessionFacts facts;
    const char* type = environment_("XDG_SESSION_TYPE");
    // Wayland is tested first because a Wayland session with Xwayland sets DISPLAY too.
    if (isSet(environment_, "WAYLAND_DISPLAY") ||
        (type != nullptr && std::string_view(type) == "wayland")) {
        facts.type = "wayland";
    } else if (isSet(environment_, "DISPLAY")) {
        facts.type = "x11";
    }
    facts.displaySource = session_.displaySource;
    facts.lightSensor = session_.lightSensor;
    // The session holds the display services weakly; once they are gone, the gamma map stays
    // empty.
    if (const auto displays = session_.displays.lock()) {
        for (const DisplayID id : displays->onlineDisplays()) {
            const std::string name =
                displays->displayName(id).value_or("display " + std::to_string(id));
            // The map is keyed by name, so of two displays with the same name the later one's
            // answer remains.
            facts.gammaByOutput[name] = displays->gammaTableCapacity(id) > 0;
        }
    }
    if (facts.type == "x11" && xembedTray(environment_("DISPLAY"))) {
        facts.trayHost = "XEmbed";
    }
    if (!session_.askSessionBus || !isSet(environment_, "DBUS_SESSION_BUS_ADDRESS")) {
        return facts;
    }
    sd_bus* raw = nullptr;
    if (sd_bus_open_user(&raw) < 0) {
        return facts;
    }
    const Bus bus(raw);
    facts.programRunning = nameHasOwner(bus.get(), programBusName);
    // Replaces an XEmbed result from above, so a registered StatusNotifierItem host takes
    // precedence. If the bus is not asked or cannot be opened, the XEmbed result stands.
    if (nameHasOwner(bus.get(), watcherName) && trayHostRegistered(bus.get())) {
        facts.trayHost = "StatusNotifierItem";
    }
    return facts;
}

HostFacts LinuxInspector::inspect() const {
    HostFacts facts;
    facts.kernel = Sysfs::readText(root_ / "proc" / "sys" / "kernel" / "osrelease").value_or("");
    facts.module = i2cDevModule(root_, facts.kernel);
    readAccounts(root_, identity_, facts);
    facts.udev = UdevRules::read(root_);
    facts.connectors = connectors();
    std::vector<unsigned> buses;
    // These buses go to the node check so that a connector whose device node is missing is still
    // reported.
    for (const auto& connector : facts.connectors) {
        if (connector.bus) {
            buses.push_back(*connector.bus);
        }
    }
    facts.nodes = I2CNodes::read(root_, identity_, buses, *system_);
    facts.session = session();
    return facts;
}

} // namespace glowmere::linux_backend
