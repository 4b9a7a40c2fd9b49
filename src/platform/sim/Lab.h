#pragma once

#include "platform/linux/i2c/I2CService.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/seam/BrightnessKeySource.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/HostFacts.h"
#include "platform/seam/IdleMonitor.h"
#include "platform/seam/LightSensor.h"
#include "platform/seam/Platform.h"
#include "platform/seam/Registry.h"
#include "platform/sim/LabEvents.h"
#include "platform/sim/LabI2CBus.h"
#include "platform/sim/LabSpec.h"
#include "platform/sim/SimMonitor.h"
#include "platform/store/MemoryDefaults.h"
#include "runtime/Clock.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace glowmere::sim {

// The virtual lab: simulated monitors behind the registry walk and the AV
// service transfers, the window server's display list, configuration and
// reconfiguration callbacks, wake events, and the built-in panel. Its
// services are handed to the parts that use them; install makes its AV
// service slots the active ones.
//
// Monitors keep their index for the lab's whole life; plugging moves them
// between display ids. A monitor whose connection records its adapter's
// I2C_FUNCS (a recording of a Linux machine) is reached as it was there:
// through the i2c-dev transport over the lab's bus, with that adapter's
// functionality and the driver that held its address. Every change of the online list is announced
// to the reconfiguration callbacks on the lab's event thread. Thread-safe.
class Lab : public std::enable_shared_from_this<Lab> {
public:
    // Status of a configuration the window server turns down.
    static constexpr std::int32_t refusedStatus = 1000;
    // Status of a configuration of a display id nobody has.
    static constexpr std::int32_t unknownDisplayStatus = 1001;

    static std::shared_ptr<Lab> create(LabSpec spec, Clock& clock);

    // The lab's host services: registry, displays, settings, events, the
    // machine's name and light sensor.
    PlatformServices services() const;
    // Makes this lab's slots the ones the AV services use.
    void install();
    PrivateAPI::Slots slots();

    std::size_t monitorCount() const { return monitors_.size(); }
    SimMonitor& monitor(std::size_t index) { return *monitors_.at(index).device; }
    // The display id the monitor has, or had when it was last plugged in.
    DisplayID displayID(std::size_t index) const;
    std::optional<DisplayID> builtInID() const;
    // The plugged-in monitor with the id; null when there is none.
    SimMonitor* monitorFor(DisplayID id);

    float builtInBrightness() const;

    // The display's gamma tables as last written (identity until then, and
    // again each time the display leaves the online list).
    std::optional<GammaTables> gamma(DisplayID id) const;
    // Every gamma write to the display id, in order.
    std::vector<GammaTables> gammaWrites(DisplayID id) const;
    // How often the colour settings were restored.
    int colorRestores() const;
    // How often the online display list was asked for.
    int onlineListings() const;

    // The lab's settings, kept in memory.
    const std::shared_ptr<MemoryDefaults>& defaults() const { return defaults_; }
    // Settings to install with the lab instead of the in-memory ones.
    void useDefaults(std::shared_ptr<UserDefaults> defaults);
    // A light sensor to install with the lab; by default it has none.
    void useLightSensor(std::shared_ptr<LightSensor> sensor);
    // A login item to install with the lab; by default it has none.
    void useLoginItem(std::shared_ptr<LoginItem> item);
    // The brightness keys that install hands on (none by default), such as
    // a test's X server's.
    void useBrightnessKeys(std::shared_ptr<BrightnessKeySource> keys);
    // The session's idle time that install hands on (none by default).
    void useIdleMonitor(std::shared_ptr<IdleMonitor> idle);
    // The level on screen's own surfaces and the compositor's focused
    // output that install hands on (none by default), a test's compositor's.
    void useLevelOverlay(std::shared_ptr<LevelOverlay> overlay);
    void useOutputFocus(std::shared_ptr<OutputFocus> focus);
    // Whether the window server shows the display (its output is on).
    bool isEnabled(DisplayID id) const;
    // Which changes of the output to the display id the window server turns
    // down: the transaction's completion fails and nothing changes.
    void setOutputRefusals(DisplayID id, OutputRefusals refusals);

    // Hot-plug. Unplugging takes the monitor off the online list and the
    // registry walk and fails its transfers; its output state is forgotten.
    void unplug(std::size_t monitor);
    // Plugs the monitor in under the id (by default the one it had) and
    // returns it. A monitor that holds the id is unplugged first, in a
    // reconfiguration of its own: the id then answers for this monitor. A
    // plugged-in monitor moves to the id. The panel's id is never given away:
    // the monitor then stays as it is.
    DisplayID plugIn(std::size_t monitor, std::optional<DisplayID> id = std::nullopt);
    // Unplugs the monitor and plugs it back in, two reconfigurations.
    DisplayID replug(std::size_t monitor, std::optional<DisplayID> id = std::nullopt);
    bool isPluggedIn(std::size_t monitor) const;
    // An id no display has had yet.
    DisplayID unusedDisplayID() const;

    // A reconfiguration of these displays with the flags, with no change to
    // the lab.
    void scriptReconfiguration(std::vector<DisplayID> ids,
                               std::uint32_t flags = ReconfigurationFlags::setMode);
    // The computer wakes from sleep.
    void wake();
    // Blocks until the event thread has delivered everything announced so far
    // (not what the scheduler still holds). Not from a callback.
    void waitForEvents();
    const std::shared_ptr<LabEvents>& events() const { return events_; }

    // Runs a job after a delay, on the scheduler's thread.
    using Scheduler = std::function<void(Duration delay, std::function<void()> job)>;
    // Timed changes (a monitor's input falling back, its display leaving the
    // online list for a hot-plug pulse and coming back) follow the clock
    // either way; with a scheduler they are also announced when they happen.
    // Without one they are announced only with the next change the lab
    // announces.
    void setScheduler(Scheduler scheduler);

    // A registry that cannot be walked, for tests.
    void setRegistryAvailable(bool available);

    // One node of a scripted registry: an AV service node names the monitor
    // whose service it creates. A node without a kind takes the one its name
    // gives in the older layouts (RegistryNodes::kindNamed), so scripts that
    // name their nodes "AppleCLCD2" or "DCPAVServiceProxy" still read.
    struct RegistryNode {
        std::string name;
        PropertyDictionary properties;
        std::optional<std::size_t> monitor;
        std::optional<RegistryNodeKind> kind{};
    };
    // Replaces the registry the lab derives from its monitors with these
    // nodes, in walk order (whether their monitors are plugged in or not); an
    // empty list goes back to the derived one.
    void setRegistryLayout(std::vector<RegistryNode> nodes);
    // The nodes the lab derives: per plugged-in monitor its framebuffer and
    // proxy.
    std::vector<RegistryNode> derivedRegistryLayout() const;

    // The i2c-dev that monitors recorded with their adapters are reached
    // through; null when no monitor was.
    const std::shared_ptr<LabI2CBus>& i2cBus() const { return i2c_; }

    const std::shared_ptr<const Registry>& registry() const { return registry_; }
    const std::shared_ptr<DisplayServices>& displayServices() const { return displays_; }

    struct Monitor {
        DisplayID id;
        bool pluggedIn;
        std::shared_ptr<SimMonitor> device;
    };
    struct Panel {
        DisplayID id;
        float brightness;
        std::optional<std::string> name;
        std::optional<std::string> machine;
        std::optional<DisplayBounds> bounds;
    };

private:
    Lab(LabSpec spec, Clock& clock);
    friend class LabRegistry;
    friend class LabDisplays;
    friend class LabConfiguration;

    static constexpr std::uint16_t builtInVendor = 0x0610; // "APP"
    static constexpr std::uint16_t builtInProduct = 0xA050;
    // What shows a display id: a monitor's index, or the panel.
    static constexpr std::size_t panelIndex = static_cast<std::size_t>(-1);
    // The online display ids in list order with what shows them. Needs the
    // lock.
    std::vector<std::pair<DisplayID, std::size_t>> onlineLocked() const;
    bool isOnlineLocked(DisplayID id) const;
    // The plugged-in monitor with the id, or null. Needs the lock.
    const Monitor* monitorWithLocked(DisplayID id) const;
    bool isKnownLocked(DisplayID id) const;
    // Announces how the online list differs from the one last announced, with
    // extra flags for some displays (which get a call even when they did not
    // come or go). Needs the lock.
    void announceLocked(const std::map<DisplayID, std::uint32_t>& extraFlags = {});
    void unplugLocked(std::size_t monitor);
    void inputSwitched(const SimMonitor::InputSwitch& change);
    void announceAfter(Duration delay);
    GammaTables identityGamma(std::uint32_t capacity) const;
    // The bus of the monitor when it is reached through i2c-dev.
    std::optional<unsigned> i2cBusOf(std::size_t index) const;
    void attachRecordedAdapters();

    Clock& clock_;
    std::vector<Monitor> monitors_;
    std::optional<Panel> panel_;
    const std::shared_ptr<LabEvents> events_ = std::make_shared<LabEvents>();
    mutable std::mutex mutex_;
    std::set<DisplayID> disabled_;
    std::map<DisplayID, OutputRefusals> refusals_;
    std::map<DisplayID, std::size_t> announced_;
    DisplayID nextID_ = 0;
    Scheduler scheduler_;
    bool registryAvailable_ = true;
    std::vector<RegistryNode> registryLayout_;
    std::shared_ptr<const Registry> registry_;
    std::shared_ptr<DisplayServices> displays_;
    std::shared_ptr<MemoryDefaults> defaults_ = std::make_shared<MemoryDefaults>();
    std::shared_ptr<UserDefaults> installedDefaults_;
    std::shared_ptr<LightSensor> lightSensor_;
    const std::shared_ptr<const HostInspector> inspector_;
    std::shared_ptr<LoginItem> loginItem_;
    std::shared_ptr<BrightnessKeySource> brightnessKeys_;
    std::shared_ptr<IdleMonitor> idleMonitor_;
    // The i2c-dev of monitors recorded with their adapters; null without one.
    std::shared_ptr<LabI2CBus> i2c_;
    std::shared_ptr<linux_backend::BoundAddressNotices> boundNotices_;
    std::shared_ptr<LevelOverlay> levelOverlay_;
    std::shared_ptr<OutputFocus> outputFocus_;

    struct Gamma {
        std::uint32_t capacity;
        GammaTables tables;
        std::vector<GammaTables> writes;
    };
    std::map<DisplayID, Gamma> gamma_;
    int colorRestores_ = 0;
    mutable int onlineListings_ = 0;
};

} // namespace glowmere::sim
