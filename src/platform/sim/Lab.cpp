/*
 * Simulates a computer with its monitors and optional built-in panel from a LabSpec, and offers it
 * both as PlatformServices and as private API slots. Plugging, unplugging and input switches
 * change the lab's state, then announceLocked compares what is online with what was last announced
 * and posts the differences to events_. The mutex guards the changing display state, and methods
 * ending in Locked expect the caller to hold it. A lab must come from create, since its registry,
 * displays and callbacks need a shared pointer to it.
 */
#include "platform/sim/Lab.h"

#include "platform/locator/DDCWire.h"
#include "platform/seam/Platform.h"
#include "platform/sim/LabDisplays.h"
#include "platform/sim/LabInspector.h"
#include "platform/sim/LabRegistry.h"

#include <algorithm>

namespace glowmere::sim {

namespace {

constexpr DisplayID firstBuiltInID = 1;
constexpr DisplayID firstExternalID = 2;
// Above the signed 32-bit range, so the cast in the brightness slots yields a negative result,
// -536870212, and not the 0 of success.
constexpr std::uint32_t registryUnavailable = 0xE00002BC;

} // namespace

// The registry and displays are made after the constructor because no shared pointer to the lab
// exists until it has finished.
std::shared_ptr<Lab> Lab::create(LabSpec spec, Clock& clock) {
    std::shared_ptr<Lab> lab(new Lab(std::move(spec), clock));
    lab->registry_ = std::make_shared<LabRegistry>(lab);
    lab->displays_ = std::make_shared<LabDisplays>(lab, lab->events_);
    const std::weak_ptr<Lab> weak = lab;
    for (const Monitor& monitor : lab->monitors_) {
        // The lab owns the device and the device keeps this observer, so capturing a shared
        // pointer would form a cycle that keeps both alive. The weak pointer also turns a late
        // switch into nothing once the lab is gone.
        monitor.device->setInputObserver([weak](const SimMonitor::InputSwitch& change) {
            if (const auto owner = weak.lock()) {
                owner->inputSwitched(change);
            }
        });
    }
    return lab;
}

// The inspector is built from the spec in the initializer list, before the body moves the monitors
// out of it.
Lab::Lab(LabSpec spec, Clock& clock)
    : clock_(clock), inspector_(std::make_shared<LabInspector>(spec)) {
    // Ids fixed by the spec are gathered first, so an automatic id cannot collide with a fixed one
    // further down the list.
    std::set<DisplayID> taken;
    if (spec.builtIn && spec.builtIn->displayID) {
        taken.insert(*spec.builtIn->displayID);
    }
    for (const auto& monitor : spec.monitors) {
        if (monitor.displayID) {
            taken.insert(*monitor.displayID);
        }
    }
    DisplayID next = firstExternalID;
    // Gives the lowest untaken id from 2 up. For monitors with ids none, 2, none, the first gets
    // 3, the second keeps 2 and the third gets 4; nextID_ then becomes 5.
    const auto freeID = [&] {
        while (taken.contains(next) || next == firstBuiltInID) {
            ++next;
        }
        taken.insert(next);
        return next;
    };
    if (spec.builtIn) {
        DisplayID id = firstBuiltInID;
        if (spec.builtIn->displayID) {
            id = *spec.builtIn->displayID;
        } else if (taken.contains(id)) {
            // Id 1 is the panel's default, but a monitor whose spec asks for 1 keeps it and the
            // panel moves to a free id.
            id = freeID();
        }
        taken.insert(id);
        panel_ = Panel{id, spec.builtIn->brightness, spec.builtIn->name, spec.builtIn->machine,
                       spec.builtIn->bounds};
        gamma_[id] = Gamma{1024, identityGamma(1024), {}};
    }
    for (auto& monitor : spec.monitors) {
        const DisplayID id = monitor.displayID ? *monitor.displayID : freeID();
        gamma_[id] = Gamma{monitor.gammaCapacity, identityGamma(monitor.gammaCapacity), {}};
        if (monitor.refuseOutput.off || monitor.refuseOutput.on) {
            refusals_[id] = monitor.refuseOutput;
        }
        // Read before the spec is moved into the SimMonitor on the next statement.
        const bool pluggedIn = monitor.connected;
        monitors_.push_back(
            {id, pluggedIn, std::make_shared<SimMonitor>(std::move(monitor), clock_)});
    }
    nextID_ = std::max(firstExternalID, taken.empty() ? DisplayID{0} : *taken.rbegin() + 1);
    // What is online at the start is the baseline, so the first announcement reports only later
    // changes. No lock is needed, as no other thread can reach the lab yet.
    for (const auto& [id, shownBy] : onlineLocked()) {
        announced_.emplace(id, shownBy);
    }
    attachRecordedAdapters();
}

// Puts each monitor whose spec records I2C functions on a simulated bus, which is created only
// when the first such monitor is found. It runs after monitors_ is filled because bus numbers are
// derived from the monitor's index.
void Lab::attachRecordedAdapters() {
    std::map<unsigned, std::string> holders;
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        SimMonitor& device = *monitors_[i].device;
        const ConnectionSpec& connection = device.spec().connection;
        if (!connection.i2cFuncs) {
            continue;
        }
        if (!i2c_) {
            i2c_ = std::make_shared<LabI2CBus>();
        }
        const unsigned bus = labBus(device.spec(), i);
        i2c_->attach(bus, device);
        i2c_->setFunctions(bus, *connection.i2cFuncs);
        if (connection.ddcAddressHolder) {
            i2c_->bindAddress(bus, DDCWire::chipAddress);
            holders[bus] = *connection.ddcAddressHolder;
        }
    }
    // The callback holds its own copy of the holders, so it does not depend on the lab's lifetime.
    // An empty holder name still leaves the address bound, but the lookup then tells no driver
    // name.
    boundNotices_ = std::make_shared<linux_backend::BoundAddressNotices>(
        [holders](const linux_backend::I2CDevicePath& device,
                  std::uint32_t) -> std::optional<std::string> {
            const auto holder = holders.find(device.bus());
            if (holder == holders.end() || holder->second.empty()) {
                return std::nullopt;
            }
            return holder->second;
        });
}

// Uses the same labBus call as attachRecordedAdapters, so the number matches the bus the device
// was attached to. Absent for an index out of range or a monitor without recorded functions.
std::optional<unsigned> Lab::i2cBusOf(std::size_t index) const {
    if (!i2c_ || index >= monitors_.size()) {
        return std::nullopt;
    }
    const MonitorSpec& spec = monitors_[index].device->spec();
    if (!spec.connection.i2cFuncs) {
        return std::nullopt;
    }
    return labBus(spec, index);
}

// A straight ramp from 0 to 1, the same for all three channels: capacity 5 gives 0, 0.25, 0.5,
// 0.75, 1. A capacity of 1 gives a single 0, which avoids dividing by zero.
GammaTables Lab::identityGamma(std::uint32_t capacity) const {
    std::vector<float> ramp(capacity);
    for (std::uint32_t i = 0; i < capacity; ++i) {
        ramp[i] = capacity > 1 ? static_cast<float>(static_cast<double>(i) / (capacity - 1)) : 0.0F;
    }
    return {ramp, ramp, ramp};
}

// Pairs each online id with the index of what shows it, panelIndex for the panel. The index lets
// announceLocked notice an id that has passed to another monitor. A monitor in its hot-plug pulse
// counts as offline though it is still plugged in.
std::vector<std::pair<DisplayID, std::size_t>> Lab::onlineLocked() const {
    std::vector<std::pair<DisplayID, std::size_t>> online;
    if (panel_ && !disabled_.contains(panel_->id)) {
        online.emplace_back(panel_->id, panelIndex);
    }
    for (std::size_t i = 0; i < monitors_.size(); ++i) {
        const Monitor& monitor = monitors_[i];
        if (monitor.pluggedIn && !disabled_.contains(monitor.id) &&
            !monitor.device->inHotPlugPulse()) {
            online.emplace_back(monitor.id, i);
        }
    }
    return online;
}

bool Lab::isOnlineLocked(DisplayID id) const {
    const auto online = onlineLocked();
    return std::any_of(online.begin(), online.end(),
                       [id](const auto& display) { return display.first == id; });
}

// An unplugged monitor keeps its old id in monitors_, so it must be skipped here or it could hide
// the one now using that id. Disabled and pulsing monitors are still found.
const Lab::Monitor* Lab::monitorWithLocked(DisplayID id) const {
    for (const Monitor& monitor : monitors_) {
        if (monitor.pluggedIn && monitor.id == id) {
            return &monitor;
        }
    }
    return nullptr;
}

bool Lab::isKnownLocked(DisplayID id) const {
    return (panel_ && panel_->id == id) || monitorWithLocked(id) != nullptr;
}

// With 2 shown by monitor 0 and 3 by monitor 1 last time, and only 2 shown by monitor 1 now, id 2
// gets removed and added together and id 3 gets removed. Extra flags are merged into the same
// change for their id. When nothing differs, an empty list is posted.
void Lab::announceLocked(const std::map<DisplayID, std::uint32_t>& extraFlags) {
    std::map<DisplayID, std::size_t> online;
    for (const auto& [id, shownBy] : onlineLocked()) {
        online.emplace(id, shownBy);
    }
    std::map<DisplayID, std::uint32_t> flags = extraFlags;
    for (const auto& [id, shownBy] : announced_) {
        const auto now = online.find(id);
        if (now == online.end()) {
            flags[id] |= ReconfigurationFlags::removed;
        } else if (now->second != shownBy) {
            flags[id] |= ReconfigurationFlags::removed | ReconfigurationFlags::added;
        }
    }
    for (const auto& [id, shownBy] : online) {
        if (!announced_.contains(id)) {
            flags[id] |= ReconfigurationFlags::added;
        }
    }
    std::vector<DisplayChange> changes;
    for (const auto& [id, changed] : flags) {
        // A display that leaves gets its colour settings back when it returns.
        if ((changed & ReconfigurationFlags::removed) != 0) {
            if (const auto gamma = gamma_.find(id); gamma != gamma_.end()) {
                gamma->second.tables = identityGamma(gamma->second.capacity);
            }
        }
        changes.push_back({id, changed});
    }
    // The current state becomes the baseline for the next comparison; without this the same change
    // would be reported again.
    announced_ = std::move(online);
    // Posted under the lock, so announcements keep their order.
    events_->reconfigure(std::move(changes));
}

std::optional<GammaTables> Lab::gamma(DisplayID id) const {
    const std::lock_guard lock(mutex_);
    const auto gamma = gamma_.find(id);
    if (gamma == gamma_.end()) {
        return std::nullopt;
    }
    return gamma->second.tables;
}

std::vector<GammaTables> Lab::gammaWrites(DisplayID id) const {
    const std::lock_guard lock(mutex_);
    const auto gamma = gamma_.find(id);
    return gamma == gamma_.end() ? std::vector<GammaTables>{} : gamma->second.writes;
}

int Lab::onlineListings() const {
    const std::lock_guard lock(mutex_);
    return onlineListings_;
}

int Lab::colorRestores() const {
    const std::lock_guard lock(mutex_);
    return colorRestores_;
}

// Call this and the other use methods before services(), which copies the pointers: a bundle
// already handed out does not see a later replacement.
void Lab::useLightSensor(std::shared_ptr<LightSensor> sensor) {
    lightSensor_ = std::move(sensor);
}

void Lab::useLoginItem(std::shared_ptr<LoginItem> item) {
    loginItem_ = std::move(item);
}

void Lab::useBrightnessKeys(std::shared_ptr<BrightnessKeySource> keys) {
    brightnessKeys_ = std::move(keys);
}

void Lab::useIdleMonitor(std::shared_ptr<IdleMonitor> idle) {
    idleMonitor_ = std::move(idle);
}

void Lab::useLevelOverlay(std::shared_ptr<LevelOverlay> overlay) {
    levelOverlay_ = std::move(overlay);
}

void Lab::useOutputFocus(std::shared_ptr<OutputFocus> focus) {
    outputFocus_ = std::move(focus);
}

void Lab::useDefaults(std::shared_ptr<UserDefaults> defaults) {
    installedDefaults_ = std::move(defaults);
}

PlatformServices Lab::services() const {
    // The values follow the field order of PlatformServices, so a field added or moved there must
    // be matched here. Defaults installed by useDefaults take precedence over the lab's own.
    return withStandIns(
        {registry_, displays_,
         installedDefaults_ ? installedDefaults_ : std::shared_ptr<UserDefaults>(defaults_),
         events_, loginItem_, panel_ ? panel_->machine : std::nullopt, lightSensor_, inspector_,
         brightnessKeys_, idleMonitor_, levelOverlay_, outputFocus_});
}

void Lab::install() {
    PrivateAPI::install(slots());
}

// The lambdas hold weak pointers, so slots left installed after the lab is destroyed return -1 and
// do not keep it alive. shared_from_this requires a lab owned by a shared pointer, as create
// provides.
PrivateAPI::Slots Lab::slots() {
    std::weak_ptr<Lab> weak = shared_from_this();
    PrivateAPI::Slots slots;
    slots.avCreate = createLabService;
    PrivateAPI::useServiceTransfers(slots);
    slots.getBrightness = [weak](DisplayID id, float& brightness) -> std::int32_t {
        const auto lab = weak.lock();
        if (!lab) {
            return -1;
        }
        const std::lock_guard lock(lab->mutex_);
        // Only the built-in panel has this brightness; for an external id the output argument is
        // left untouched.
        if (!lab->panel_ || lab->panel_->id != id) {
            return static_cast<std::int32_t>(registryUnavailable);
        }
        brightness = lab->panel_->brightness;
        return 0;
    };
    slots.setBrightness = [weak](DisplayID id, float brightness) -> std::int32_t {
        const auto lab = weak.lock();
        if (!lab) {
            return -1;
        }
        const std::lock_guard lock(lab->mutex_);
        if (!lab->panel_ || lab->panel_->id != id) {
            return static_cast<std::int32_t>(registryUnavailable);
        }
        // Out-of-range values are accepted and limited: 1.4 is stored as 1.0 and the call still
        // returns 0.
        lab->panel_->brightness = std::clamp(brightness, 0.0F, 1.0F);
        return 0;
    };
    slots.configureEnabled = [](DisplayConfiguration& configuration, DisplayID id,
                                bool enabled) -> std::int32_t {
        // The slot receives the general interface, so a configuration that another backend began
        // is refused with -1.
        auto* labConfiguration = dynamic_cast<LabConfiguration*>(&configuration);
        if (labConfiguration == nullptr) {
            return -1;
        }
        return labConfiguration->setEnabled(id, enabled);
    };
    return slots;
}

// An index past the last monitor throws std::out_of_range, as in the other methods that use at().
DisplayID Lab::displayID(std::size_t index) const {
    const std::lock_guard lock(mutex_);
    return monitors_.at(index).id;
}

std::optional<DisplayID> Lab::builtInID() const {
    if (!panel_) {
        return std::nullopt;
    }
    return panel_->id;
}

// The lab keeps ownership of the returned device. Null for the panel's id, an unknown id or an
// unplugged monitor.
SimMonitor* Lab::monitorFor(DisplayID id) {
    const std::lock_guard lock(mutex_);
    const Monitor* monitor = monitorWithLocked(id);
    return monitor == nullptr ? nullptr : monitor->device.get();
}

float Lab::builtInBrightness() const {
    const std::lock_guard lock(mutex_);
    return panel_ ? panel_->brightness : 0.0F;
}

// Only the disabled set is consulted, so an unknown or unplugged id also counts as enabled.
bool Lab::isEnabled(DisplayID id) const {
    const std::lock_guard lock(mutex_);
    return !disabled_.contains(id);
}

void Lab::setOutputRefusals(DisplayID id, OutputRefusals refusals) {
    const std::lock_guard lock(mutex_);
    refusals_[id] = refusals;
}

// Leaves the announcement to the caller. The disabled mark goes with the monitor, so whatever next
// uses the id starts enabled.
void Lab::unplugLocked(std::size_t index) {
    Monitor& monitor = monitors_.at(index);
    monitor.pluggedIn = false;
    monitor.device->setConnected(false);
    disabled_.erase(monitor.id);
}

void Lab::unplug(std::size_t index) {
    const std::lock_guard lock(mutex_);
    if (!monitors_.at(index).pluggedIn) {
        return;
    }
    unplugLocked(index);
    announceLocked();
}

DisplayID Lab::plugIn(std::size_t index, std::optional<DisplayID> id) {
    const std::lock_guard lock(mutex_);
    Monitor& monitor = monitors_.at(index);
    const DisplayID target = id.value_or(monitor.id);
    // Asking for the panel's id, or for the id the monitor already shows under, changes and
    // announces nothing.
    if ((panel_ && panel_->id == target) || (monitor.pluggedIn && monitor.id == target)) {
        return monitor.id;
    }
    // Two plugged-in monitors must not share an id, so the present holder is unplugged first. Its
    // removal is announced on its own, before the arrival of the new one.
    for (std::size_t other = 0; other < monitors_.size(); ++other) {
        if (other != index && monitors_[other].pluggedIn && monitors_[other].id == target) {
            unplugLocked(other);
            announceLocked();
        }
    }
    // A monitor moved to another id while plugged in leaves its old id behind, and a disabled mark
    // must not stay on it.
    if (monitor.pluggedIn) {
        disabled_.erase(monitor.id);
    }
    monitor.id = target;
    monitor.pluggedIn = true;
    monitor.device->setConnected(true);
    nextID_ = std::max(nextID_, target + 1);
    // The id may be new or may have belonged to a monitor with another table size, so capacity and
    // ramp are set afresh. Earlier recorded writes for the id are kept.
    Gamma& gamma = gamma_[target];
    gamma.capacity = monitor.device->spec().gammaCapacity;
    gamma.tables = identityGamma(gamma.capacity);
    announceLocked();
    return target;
}

// Each step locks and announces by itself, so a plugged-in monitor is reported as removed and then
// added even when its id stays the same.
DisplayID Lab::replug(std::size_t index, std::optional<DisplayID> id) {
    unplug(index);
    return plugIn(index, id);
}

bool Lab::isPluggedIn(std::size_t index) const {
    const std::lock_guard lock(mutex_);
    return monitors_.at(index).pluggedIn;
}

// Does not reserve the id: repeated calls give the same one until plugIn uses it or a higher one.
DisplayID Lab::unusedDisplayID() const {
    const std::lock_guard lock(mutex_);
    return nextID_;
}

// Posts the flags as given, without changing what is online, the announced baseline or the gamma
// tables. The lock keeps the post in order with real announcements.
void Lab::scriptReconfiguration(std::vector<DisplayID> ids, std::uint32_t flags) {
    std::vector<DisplayChange> changes;
    for (const DisplayID id : ids) {
        changes.push_back({id, flags});
    }
    const std::lock_guard lock(mutex_);
    events_->reconfigure(std::move(changes));
}

void Lab::wake() {
    events_->wake();
}

void Lab::waitForEvents() {
    events_->waitIdle();
}

void Lab::setScheduler(Scheduler scheduler) {
    const std::lock_guard lock(mutex_);
    scheduler_ = std::move(scheduler);
}

// The scheduler is copied under the lock and called outside it, because one that runs the job at
// once would make it take the same lock again. Without a scheduler nothing is announced later.
void Lab::announceAfter(Duration delay) {
    Scheduler scheduler;
    {
        const std::lock_guard lock(mutex_);
        scheduler = scheduler_;
    }
    if (!scheduler) {
        return;
    }
    scheduler(delay, [weak = weak_from_this()] {
        if (const auto lab = weak.lock()) {
            const std::lock_guard lock(lab->mutex_);
            lab->announceLocked();
        }
    });
}

// The first announcement reports the display as gone if its pulse has begun. A switch without a
// pulse needs no later ones.
void Lab::inputSwitched(const SimMonitor::InputSwitch& change) {
    {
        const std::lock_guard lock(mutex_);
        announceLocked();
    }
    if (change.hotPlugPulse <= Duration::zero()) {
        return;
    }
    // The display comes back when the pulse ends, and a refused switch pulses
    // again when it falls back.
    const MonotonicTime now = clock_.monotonicNow();
    // Turns points in time into delays from now, with zero for those already past. For a switch at
    // 100 ms with a 500 ms pulse and a fallback at 2000 ms, handled at 120 ms, the delays are 480,
    // 1880 and 2380 ms.
    const auto after = [now](MonotonicTime time) { return std::max(Duration::zero(), time - now); };
    announceAfter(after(change.at + change.hotPlugPulse));
    if (change.fallbackAt) {
        announceAfter(after(*change.fallbackAt));
        announceAfter(after(*change.fallbackAt + change.hotPlugPulse));
    }
}

} // namespace glowmere::sim
