/*
 * Mirrors the outputs of a KWin compositor from Wayland events and sends the configurations that
 * switch them. The registry listener binds the globals, the device, mode and order listeners fill
 * devices_ and order_, state() copies these into heads, and apply() turns switches into one
 * configuration. They share that data under the connection's mutex, which state() and apply() take
 * and under which the listeners run. open() finishes its two roundtrips before it starts the
 * events, and the destructor stops the events before it destroys a proxy.
 */
#include "platform/linux/wayland/kde/KdeOutputs.h"

#include "kde-output-device-v2-client.h"
#include "kde-output-management-v2-client.h"
#include "kde-output-order-v1-client.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <wayland-client.h>

namespace glowmere::linux_backend {

namespace {

// How long a configuration may take the compositor to answer.
constexpr std::chrono::milliseconds answerLimit{5000};
// Version 2 names the output's connector.
constexpr std::uint32_t deviceVersion = 2;

// The highest version of the interface both this program and KWin speak.
std::uint32_t spokenVersion(const wl_interface& interface, std::uint32_t offered) {
    // Binding above the version offered is a protocol error, and the generated code knows nothing
    // above its own: offered 7 with 4 known gives 4, offered 2 gives 2.
    return std::min(offered, static_cast<std::uint32_t>(interface.version));
}

// An unchecked cast: T must be the very type whose address was given to add_listener, which is
// KdeOutputs for the registry and the order, Device for a device, Mode for a mode and Answer for a
// configuration.
template <typename T> T& as(void* data) {
    return *static_cast<T*>(data);
}

} // namespace

// The C listeners; they run under the connection's lock, on the thread that
// dispatches.
struct KdeListeners {
    using Device = KdeOutputs::Device;
    using Mode = KdeOutputs::Mode;

    // Runs for the globals present at open() and for those that appear later, such as a newly
    // connected output. The number is stored with whatever is bound, as globalRemove gets nothing
    // else to go by.
    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto& self = as<KdeOutputs>(data);
        const std::string_view offered(interface);
        // Bound only while none is held: binding another would overwrite the pointer and leak the
        // proxy behind it.
        if (offered == kde_output_management_v2_interface.name && self.management_ == nullptr) {
            self.managementGlobal_ = name;
            self.management_ = static_cast<kde_output_management_v2*>(
                wl_registry_bind(registry, name, &kde_output_management_v2_interface,
                                 spokenVersion(kde_output_management_v2_interface, version)));
        } else if (offered == kde_output_order_v1_interface.name &&
                   self.orderNotifier_ == nullptr) {
            self.orderGlobal_ = name;
            self.orderNotifier_ = static_cast<kde_output_order_v1*>(
                wl_registry_bind(registry, name, &kde_output_order_v1_interface,
                                 spokenVersion(kde_output_order_v1_interface, version)));
            // Attached in the same callback as the bind, before an event of the new object can be
            // dispatched; an event that finds no listener is lost.
            kde_output_order_v1_add_listener(self.orderNotifier_, &orderListener, &self);
        } else if (offered == kde_output_device_v2_interface.name) {
            // devices_ is a list because this element's address becomes the listener's data:
            // adding or removing other devices must not move it.
            Device& added = self.devices_.emplace_back();
            added.owner = &self;
            added.global = name;
            // Capped by deviceVersion and not by the generated interface, since name is the last
            // event deviceListener handles; a higher version could bring events without a handler.
            added.proxy = static_cast<kde_output_device_v2*>(wl_registry_bind(
                registry, name, &kde_output_device_v2_interface, std::min(version, deviceVersion)));
            kde_output_device_v2_add_listener(added.proxy, &deviceListener, &added);
        }
    }
    // Also runs for globals nothing here has bound, which match no branch. The pointer is tested
    // along with the number because the number stays stored after its proxy is destroyed, and must
    // not lead to a second destroy.
    static void globalRemove(void* data, wl_registry*, std::uint32_t name) {
        auto& self = as<KdeOutputs>(data);
        // Without either, configurations could no longer keep the order:
        // the connection is done with, and a new one finds what KWin offers.
        if (name == self.managementGlobal_ && self.management_ != nullptr) {
            kde_output_management_v2_destroy(self.management_);
            self.management_ = nullptr;
            self.connection_->markEnded();
        } else if (name == self.orderGlobal_ && self.orderNotifier_ != nullptr) {
            kde_output_order_v1_destroy(self.orderNotifier_);
            self.orderNotifier_ = nullptr;
            // From here priorityOf() gives 0 for every name, so state() reports no primary output.
            self.order_.clear();
            self.connection_->markEnded();
        }
        // The predicate destroys the proxies before the list frees the element, because that
        // element and its modes are the data their listeners point to.
        self.devices_.remove_if([&](Device& device) {
            if (device.global != name) {
                return false;
            }
            for (const Mode& mode : device.modes) {
                kde_output_device_mode_v2_destroy(mode.proxy);
            }
            kde_output_device_v2_destroy(device.proxy);
            self.connection_->markChanged();
            return true;
        });
    }
    static constexpr wl_registry_listener registryListener{global, globalRemove};

    static void geometry(void* data, kde_output_device_v2*, std::int32_t x, std::int32_t y,
                         std::int32_t, std::int32_t, std::int32_t, const char* make,
                         const char* model, std::int32_t transform) {
        auto& device = as<Device>(data);
        device.x = x;
        device.y = y;
        // The text belongs to the event and is gone after the callback, so the string fields take
        // copies.
        device.make = make;
        device.model = model;
        device.transform = transform;
    }
    static void currentMode(void* data, kde_output_device_v2*, kde_output_device_mode_v2* mode) {
        // Only the proxy is kept, as an identity for state() to compare; size and refresh rate are
        // found in the matching entry of modes.
        as<Device>(data).current = mode;
    }
    static void mode(void* data, kde_output_device_v2*, kde_output_device_mode_v2* proxy) {
        Mode& added = as<Device>(data).modes.emplace_back();
        added.proxy = proxy;
        // The event creates the mode object, and its size and refresh follow as events of that
        // object, so the listener must be in place before this callback returns. The list keeps
        // the address of added valid while more modes arrive.
        kde_output_device_mode_v2_add_listener(proxy, &modeListener, &added);
    }
    // Ends a batch of device events. The other device callbacks store their values without marking
    // a change, so a batch counts as one change and not as one per value.
    static void done(void* data, kde_output_device_v2*) {
        as<Device>(data).owner->connection_->markChanged();
    }
    static void scale(void* data, kde_output_device_v2*, wl_fixed_t factor) {
        // wl_fixed_t counts in steps of 1/256: 320 becomes 1.25.
        as<Device>(data).scale = wl_fixed_to_double(factor);
    }
    static void ignoreText(void*, kde_output_device_v2*, const char*) {}
    static void enabled(void* data, kde_output_device_v2*, std::int32_t on) {
        as<Device>(data).enabled = on != 0;
    }
    static void ignoreNumber(void*, kde_output_device_v2*, std::uint32_t) {}
    static void name(void* data, kde_output_device_v2*, const char* text) {
        as<Device>(data).name = text;
    }
    static void serialNumber(void* data, kde_output_device_v2*, const char* text) {
        as<Device>(data).serialNumber = text;
    }
    // The entries are positional and must follow the order of the events in the generated struct.
    // Events of no interest still get a function, because libwayland aborts on an event whose
    // handler is null.
    static constexpr kde_output_device_v2_listener deviceListener{
        geometry,     currentMode,  mode,         done,         scale,
        ignoreText,   enabled,      ignoreText,   serialNumber, ignoreText,
        ignoreNumber, ignoreNumber, ignoreNumber, ignoreNumber, name};

    // The output order: a list of names, complete at done.
    static void orderOutput(void* data, kde_output_order_v1*, const char* name) {
        // Collected apart from order_, so that state() and sendPriorities() keep using the last
        // complete order while a new one is half told.
        as<KdeOutputs>(data).orderTold_.emplace_back(name);
    }
    static void orderDone(void* data, kde_output_order_v1*) {
        auto& self = as<KdeOutputs>(data);
        // Moves the list over and leaves orderTold_ empty; otherwise the next order would be
        // appended to this one.
        self.order_ = std::exchange(self.orderTold_, {});
        self.connection_->markChanged();
    }
    static constexpr kde_output_order_v1_listener orderListener{orderOutput, orderDone};

    static void size(void* data, kde_output_device_mode_v2*, std::int32_t width,
                     std::int32_t height) {
        as<Mode>(data).mode.width = width;
        as<Mode>(data).mode.height = height;
    }
    static void refresh(void* data, kde_output_device_mode_v2*, std::int32_t millihertz) {
        as<Mode>(data).mode.refresh = millihertz;
    }
    static void preferred(void* data, kde_output_device_mode_v2*) {
        as<Mode>(data).preferred = true;
    }
    static void removed(void* data, kde_output_device_mode_v2*) {
        // Kept until the device goes, so that no listener sees freed data.
        as<Mode>(data).mode = OutputMode{};
    }
    static constexpr kde_output_device_mode_v2_listener modeListener{size, refresh, preferred,
                                                                     removed};

    using Answer = std::optional<CompositorOutputs::Result>;
    // The data is the local answer of apply(), so the configuration must be destroyed before that
    // variable goes out of scope. The same holds for failed.
    static void applied(void* data, kde_output_configuration_v2*) {
        as<Answer>(data) = CompositorOutputs::Result::applied;
    }
    static void failed(void* data, kde_output_configuration_v2*) {
        as<Answer>(data) = CompositorOutputs::Result::failed;
    }
    static constexpr kde_output_configuration_v2_listener configurationListener{applied, failed};
};

// A null returned after the connection is made also destroys outputs, so the destructor releases
// whatever was bound up to then.
std::unique_ptr<KdeOutputs> KdeOutputs::open(const std::optional<std::string>& socket) {
    auto connection = WaylandConnection::connect(socket);
    if (!connection) {
        return nullptr;
    }
    auto outputs = std::unique_ptr<KdeOutputs>(new KdeOutputs(std::move(connection)));
    KdeOutputs& self = *outputs;
    {
        const std::lock_guard lock(self.connection_->mutex());
        self.registry_ = wl_display_get_registry(self.connection_->display());
        wl_registry_add_listener(self.registry_, &KdeListeners::registryListener, &self);
    }
    // The globals, then each device's description.
    for (int pass = 0; pass < 2; ++pass) {
        // Binding happens during the first roundtrip, so the descriptions can only come with the
        // second. management_ is set after the first if it is offered at all, so another
        // compositor is given up there.
        if (!self.connection_->roundtrip() || self.management_ == nullptr) {
            return nullptr;
        }
    }
    Log::display().notice("Wayland: KWin offers no gamma interface: no software dimming");
    self.connection_->startEvents();
    return outputs;
}

KdeOutputs::~KdeOutputs() {
    // Comes first because the loops below destroy the proxies, and the lists the listeners write
    // to are freed right after.
    connection_->stopEvents();
    const std::lock_guard lock(connection_->mutex());
    // Modes are protocol objects of their own: destroying the device's proxy does not release
    // theirs.
    for (const Device& device : devices_) {
        for (const Mode& mode : device.modes) {
            kde_output_device_mode_v2_destroy(mode.proxy);
        }
        kde_output_device_v2_destroy(device.proxy);
    }
    if (management_ != nullptr) {
        kde_output_management_v2_destroy(management_);
    }
    if (orderNotifier_ != nullptr) {
        kde_output_order_v1_destroy(orderNotifier_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    // libwayland only queues the destroy requests; this sends them while connection_, which is
    // destroyed after this body, still exists.
    connection_->flush();
}

// The index is shifted by one so that 0 is free to mean unplaced: with the order DP-1, HDMI-A-1
// the second gives 2. The caller holds the lock.
std::uint32_t KdeOutputs::priorityOf(const std::string& name) const {
    const auto found = std::find(order_.begin(), order_.end(), name);
    return found == order_.end() ? 0 : static_cast<std::uint32_t>(found - order_.begin()) + 1;
}

// Copies the heads and the generation under one lock, so that they belong together; apply()
// compares that generation to refuse switches made from outdated heads.
CompositorOutputs::State KdeOutputs::state() const {
    const std::lock_guard lock(connection_->mutex());
    State described{connection_->generation(), {}};
    for (const Device& device : devices_) {
        OutputHead head;
        head.connector = device.name;
        head.description = device.model;
        head.make = device.make;
        head.model = device.model;
        head.serialNumber = device.serialNumber;
        head.enabled = device.enabled;
        // An output that is off gets 0 even if the order still lists it, so it cannot count as
        // primary.
        head.priority = device.enabled ? priorityOf(device.name) : 0;
        head.primary = head.priority == 1;
        std::optional<OutputMode> current;
        for (const Mode& mode : device.modes) {
            // A mode is stored before its size arrives, so an entry without a positive width is
            // neither listed nor taken as preferred or current.
            if (mode.mode.width <= 0) {
                continue;
            }
            head.modes.push_back(mode.mode);
            if (mode.preferred) {
                head.preferred = mode.mode;
            }
            if (mode.proxy == device.current) {
                current = mode.mode;
            }
        }
        // An output that is off has no placement. A lit one whose current mode is not among those
        // listed gets a default OutputMode with its own position, scale and transform.
        if (device.enabled) {
            head.placement = OutputPlacement{current.value_or(OutputMode{}), device.x, device.y,
                                             device.scale, device.transform};
        }
        described.heads.push_back(std::move(head));
    }
    return described;
}

// Works in two passes: the first collects the known places and their maximum, the second numbers
// the remaining lit outputs after it. With devices A, B, C and switches that give A 2, B 1 and
// turn on C without a place, the first pass yields 2, 1 and a marker, last is 2, and C gets 3.
// Needs the lock, and a configuration not yet applied.
void KdeOutputs::sendPriorities(kde_output_configuration_v2* configuration,
                                const std::vector<OutputSwitch>& switches) const {
    const auto switchOf = [&](const Device& device) {
        const auto found =
            std::find_if(switches.begin(), switches.end(),
                         [&](const OutputSwitch& each) { return each.connector == device.name; });
        return found == switches.end() ? nullptr : &*found;
    };
    // If no switch carries a place, nothing is sent and the order is left to KWin.
    if (std::none_of(switches.begin(), switches.end(),
                     [](const OutputSwitch& each) { return each.priority != 0; })) {
        return;
    }
    // Only a KWin that speaks version 3 takes places; one older than 5.27
    // has no kde_output_order_v1 either, so no switch carries a place there.
    if (kde_output_configuration_v2_get_version(configuration) <
        KDE_OUTPUT_CONFIGURATION_V2_SET_PRIORITY_SINCE_VERSION) {
        // The configuration inherits the version management_ was bound at, and a request newer
        // than that is a protocol error, which ends the connection.
        return;
    }
    // KWin wants a place for every output: 1 onwards for the lit ones, 0 for
    // those left off. A lit output no switch and no order places goes last.
    std::uint32_t last = 0;
    std::vector<std::pair<const Device*, std::uint32_t>> places;
    for (const Device& device : devices_) {
        const OutputSwitch* change = switchOf(device);
        // The switch overrides the present state, because the places must fit the outputs as they
        // will be once the configuration is applied.
        const bool lit = change != nullptr ? change->enabled : device.enabled;
        std::uint32_t place = 0;
        if (lit) {
            place = change != nullptr && change->priority != 0 ? change->priority
                                                               : priorityOf(device.name);
        }
        // Takes the place before the marker replaces it; with the marker counted, ++last would
        // wrap round to 0.
        last = std::max(last, place);
        places.emplace_back(&device,
                            lit && place == 0 ? std::numeric_limits<std::uint32_t>::max() : place);
    }
    for (auto& [device, place] : places) {
        if (place == std::numeric_limits<std::uint32_t>::max()) {
            place = ++last;
        }
        kde_output_configuration_v2_set_priority(configuration, device->proxy, place);
    }
}

// Runs its checks, builds one configuration from all switches, sends it and waits for the answer,
// which therefore covers the switches together. The checks come before the configuration is
// created, so the early returns leave no protocol object behind.
CompositorOutputs::Result KdeOutputs::apply(const std::vector<OutputSwitch>& switches,
                                            std::uint64_t generation) {
    // A unique_lock, since waitFor() is handed it: the listeners that write answer run under the
    // same mutex.
    std::unique_lock lock(connection_->mutex());
    if (management_ == nullptr || connection_->ended()) {
        return Result::noAnswer;
    }
    // KWin's configurations carry no serial: one made from outputs that
    // have changed since is not sent.
    if (generation != connection_->generation()) {
        return Result::cancelled;
    }
    // Entry i belongs to switches[i]. The pointers are used only before the wait, while the lock
    // keeps devices_ from changing.
    std::vector<const Device*> devices;
    for (const OutputSwitch& change : switches) {
        const auto found = std::find_if(devices_.begin(), devices_.end(), [&](const Device& each) {
            return each.name == change.connector;
        });
        if (found == devices_.end()) {
            return Result::unknownOutput;
        }
        devices.push_back(&*found);
    }
    KdeListeners::Answer answer;
    kde_output_configuration_v2* configuration =
        kde_output_management_v2_create_configuration(management_);
    kde_output_configuration_v2_add_listener(configuration, &KdeListeners::configurationListener,
                                             &answer);
    for (std::size_t index = 0; index < switches.size(); ++index) {
        const OutputSwitch& change = switches[index];
        const Device& device = *devices[index];
        kde_output_configuration_v2_enable(configuration, device.proxy, change.enabled ? 1 : 0);
        // An output that is lit already keeps its mode, transform and scale; only a new position
        // is sent.
        if (change.enabled && device.enabled && change.position) {
            kde_output_configuration_v2_position(configuration, device.proxy,
                                                 change.position->first, change.position->second);
        }
        // Past this point are only outputs that go from off to on and carry a remembered
        // placement.
        if (!change.enabled || device.enabled || !change.restore) {
            continue;
        }
        const OutputPlacement& placement = *change.restore;
        const auto mode =
            std::find_if(device.modes.begin(), device.modes.end(),
                         [&](const Mode& each) { return each.mode == placement.mode; });
        // If the device no longer lists the remembered mode, no mode is requested, but position,
        // transform and scale still are.
        if (mode != device.modes.end()) {
            kde_output_configuration_v2_mode(configuration, device.proxy, mode->proxy);
        }
        // A position in the switch wins over the remembered one: 1920,0 there and 0,0 remembered
        // gives 1920,0.
        const auto [x, y] = change.position.value_or(std::pair(placement.x, placement.y));
        kde_output_configuration_v2_position(configuration, device.proxy, x, y);
        kde_output_configuration_v2_transform(configuration, device.proxy, placement.transform);
        kde_output_configuration_v2_scale(configuration, device.proxy,
                                          wl_fixed_from_double(placement.scale));
    }
    sendPriorities(configuration, switches);
    kde_output_configuration_v2_apply(configuration);
    // Requests may sit in libwayland's buffer until flushed, and the wait would then run to its
    // limit for nothing.
    connection_->flush();
    const bool answered = connection_->waitFor(
        lock, [&answer] { return answer.has_value(); }, answerLimit);
    // Has to come before answer goes out of scope, above all after a timeout: a late applied or
    // failed then finds no listener that would write to it.
    kde_output_configuration_v2_destroy(configuration);
    connection_->flush();
    return answered ? *answer : Result::noAnswer;
}

Subscription KdeOutputs::onChanged(std::function<void()> handler) {
    return connection_->onChanged(std::move(handler));
}

} // namespace glowmere::linux_backend
