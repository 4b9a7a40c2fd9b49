/*
 * Drives the monitor layout and the gamma ramps of GNOME's Mutter over one session bus connection.
 * reload() turns a GetCurrentState reply into state_ and moves generation_ up; state() hands out
 * both, and apply() cancels switches made from another generation. The event thread polls the bus
 * through Source, other threads hold a BusTurn for their calls, and both end in dispatchQueued(),
 * which reloads once a signal has set stale_. One mutex guards the bus, the state and the gamma
 * sizes. Change handlers run after it is released, so they can call back into this object.
 */
#include "platform/linux/wayland/mutter/MutterOutputs.h"

#include "platform/linux/GammaRamp.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace glowmere::linux_backend {

namespace {

constexpr const char* service = "org.gnome.Mutter.DisplayConfig";
constexpr const char* path = "/org/gnome/Mutter/DisplayConfig";
constexpr const char* interface = "org.gnome.Mutter.DisplayConfig";
// ApplyMonitorsConfig's methods: 0 verify, 1 temporary, 2 persistent.
constexpr std::uint32_t temporary = 1;
// How long Mutter may take to answer a call.
constexpr std::uint64_t callLimit = 5'000'000;

// Builds a request, sends it and waits up to callLimit for the answer. The two arguments go out
// only when `types` is given, and it must then name two 32-bit values, as "uu" does. The result is
// null on failure; `error` is handed to sd-bus for the call itself, so a request that could not be
// built leaves it untouched.
BusMessage call(sd_bus* bus, const char* method, BusError& error, const char* types = nullptr,
                std::uint32_t first = 0, std::int32_t second = 0) {
    BusMessage request;
    sd_bus_message* raw = nullptr;
    if (sd_bus_message_new_method_call(bus, &raw, service, path, interface, method) < 0) {
        return nullptr;
    }
    // From here `request` owns the message, so the early returns below release it.
    request.reset(raw);
    if (types != nullptr && sd_bus_message_append(raw, types, first, second) < 0) {
        return nullptr;
    }
    sd_bus_message* reply = nullptr;
    if (sd_bus_call(bus, raw, callLimit, error.get(), &reply) < 0) {
        return nullptr;
    }
    return BusMessage(reply);
}

// Appends the ramps one after the other as arrays of 16-bit values. sd-bus takes the length in
// bytes, so a ramp of 256 entries is passed as 512.
bool appendRamps(sd_bus_message* message, const CompositorOutputs::Ramps& ramps) {
    for (const auto& ramp : ramps) {
        if (sd_bus_message_append_array(message, 'q', ramp.data(),
                                        ramp.size() * sizeof(std::uint16_t)) < 0) {
            return false;
        }
    }
    return true;
}

// Reads the next array of 16-bit values. `data` points into the message and `size` counts bytes:
// 512 bytes become 256 samples. The samples are copied, so the ramp outlives the reply.
bool readRamp(sd_bus_message* message, std::vector<std::uint16_t>& ramp) {
    const void* data = nullptr;
    std::size_t size = 0;
    if (sd_bus_message_read_array(message, 'q', &data, &size) < 0) {
        return false;
    }
    const auto* samples = static_cast<const std::uint16_t*>(data);
    ramp.assign(samples, samples + size / sizeof(std::uint16_t));
    return true;
}

// One logical monitor of a configuration: where, how, and which monitors in
// which mode.
struct Placed {
    MutterLogicalMonitor logical;
    // Runs parallel to logical.connectors: modes[i] is the mode id for connectors[i]. Whoever adds
    // to one list must add to the other, since appendConfiguration indexes both with the same
    // number.
    std::vector<std::string> modes;
};

// Writes the arguments of ApplyMonitorsConfig in wire order: the serial of the state the layout
// was built on, the method, the logical monitors and an empty property map. Every container opened
// must be closed again in reverse order. After a false return the message is half written and must
// be dropped.
bool appendConfiguration(sd_bus_message* message, std::uint32_t serial,
                         const std::vector<Placed>& placed) {
    if (sd_bus_message_append(message, "uu", serial, temporary) < 0 ||
        sd_bus_message_open_container(message, 'a', "(iiduba(ssa{sv}))") < 0) {
        return false;
    }
    for (const Placed& each : placed) {
        const MutterLogicalMonitor& logical = each.logical;
        // The primary flag is widened to int because sd-bus reads a 'b' argument from the variable
        // arguments as an int.
        if (sd_bus_message_open_container(message, 'r', "iiduba(ssa{sv})") < 0 ||
            sd_bus_message_append(message, "iidub", logical.x, logical.y, logical.scale,
                                  logical.transform, static_cast<int>(logical.primary)) < 0 ||
            sd_bus_message_open_container(message, 'a', "(ssa{sv})") < 0) {
            return false;
        }
        for (std::size_t index = 0; index < logical.connectors.size(); ++index) {
            // The trailing 0 is the number of entries in the a{sv} map: no properties for this
            // monitor.
            if (sd_bus_message_append(message, "(ssa{sv})", logical.connectors[index].c_str(),
                                      each.modes[index].c_str(), 0) < 0) {
                return false;
            }
        }
        // The first close ends the array of monitors, the second the struct of this logical
        // monitor.
        if (sd_bus_message_close_container(message) < 0 ||
            sd_bus_message_close_container(message) < 0) {
            return false;
        }
    }
    return sd_bus_message_close_container(message) >= 0 &&
           sd_bus_message_append(message, "a{sv}", 0) >= 0;
}

// Mutter wants the layout to start at 0,0: moves every logical monitor by
// the same amount so that it does.
void toOrigin(std::vector<Placed>& placed) {
    // Finds the smallest x and y separately; they may come from different monitors. With monitors
    // at 1920,0 and 3840,200 the offsets are 1920 and 0, which gives 0,0 and 1920,200. Negative
    // coordinates move the other way: -1280 becomes 0.
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    for (const Placed& each : placed) {
        left = std::min(left, each.logical.x);
        top = std::min(top, each.logical.y);
    }
    for (Placed& each : placed) {
        each.logical.x -= left;
        each.logical.y -= top;
    }
}

// The logical monitor of the output a switch makes primary takes the role
// from the others; without such a switch the roles stay as they are.
void givePrimaryRole(std::vector<Placed>& placed, const std::vector<OutputSwitch>& switches) {
    // The first switch that is both enabled and primary decides; later ones are ignored. The role
    // is then written to every entry, so the former holder loses it in the same pass.
    const auto chosen =
        std::find_if(switches.begin(), switches.end(),
                     [](const OutputSwitch& each) { return each.enabled && each.primary; });
    if (chosen == switches.end()) {
        return;
    }
    for (Placed& each : placed) {
        const auto& connectors = each.logical.connectors;
        each.logical.primary =
            std::find(connectors.begin(), connectors.end(), chosen->connector) != connectors.end();
    }
}

// Picks a mode in falling order: the wanted one, or the current one when nothing is wanted and
// `current` is set; then the preferred one; then the first in the list. A remembered mode the
// monitor no longer offers therefore ends at the preferred one. Null means the monitor lists no
// modes. The pointer leads into `monitor` and ends with the state that holds it.
const MutterMode* modeMatching(const MutterMonitor& monitor,
                               const std::optional<OutputMode>& wanted, bool current) {
    for (const MutterMode& mode : monitor.modes) {
        if ((wanted && mode.mode == *wanted) || (!wanted && current && mode.current)) {
            return &mode;
        }
    }
    for (const MutterMode& mode : monitor.modes) {
        if (mode.preferred) {
            return &mode;
        }
    }
    return monitor.modes.empty() ? nullptr : &monitor.modes.front();
}

} // namespace

// Reads the bus on the event thread.
class MutterOutputs::Source final : public EventSource {
public:
    explicit Source(MutterOutputs& owner) : owner_(owner) {}

    // Tells the event thread what to poll for. sd-bus changes its wishes with its queues, so
    // descriptor, events and deadline are read together under the lock.
    Wait wait() override {
        const std::lock_guard lock(owner_.mutex_);
        sd_bus* bus = owner_.bus_.get();
        Wait next{sd_bus_get_fd(bus), 0, std::nullopt};
        const int events = sd_bus_get_events(bus);
        // A negative value is an error code and not a set of poll flags, so it becomes 0.
        next.events = static_cast<short>(events > 0 ? events : 0);
        std::uint64_t deadline = 0;
        // The timeout is an absolute time in microseconds on the monotonic clock, which
        // steady_clock uses on Linux, so it converts without an offset. The largest value stands
        // for no timeout and leaves the deadline empty.
        if (sd_bus_get_timeout(bus, &deadline) >= 0 &&
            deadline != std::numeric_limits<std::uint64_t>::max()) {
            next.deadline =
                std::chrono::steady_clock::time_point(std::chrono::microseconds(deadline));
        }
        return next;
    }

    // Handles what has arrived on the bus; false once the connection has ended. The inner block
    // exists to release the lock before the handlers run: one that calls state() takes the same
    // mutex, which is not recursive.
    bool dispatch(short) override {
        bool changed = false;
        {
            const std::lock_guard lock(owner_.mutex_);
            const auto dispatched = owner_.dispatchQueued();
            if (!dispatched) {
                return false;
            }
            changed = *dispatched;
        }
        if (changed) {
            owner_.changed_.snapshot().notify();
        }
        return true;
    }

private:
    MutterOutputs& owner_;
};

// Holds the lock for one use of the bus from another thread than the event
// thread. A call reads every message that arrives before its answer, signals
// too, and the event thread would not wake for those: on leaving, the turn
// dispatches them and, once the lock is released, tells the change handlers
// of a change among them.
class MutterOutputs::BusTurn {
public:
    explicit BusTurn(const MutterOutputs& owner) : owner_(owner), lock_(owner.mutex_) {}
    // dispatchQueued() stands first in the condition so that it runs even when reloaded_ is
    // already true. The unlock must come before the notification, as the handlers may take the
    // lock. They run here on the calling thread, before the method that made the turn returns to
    // its caller.
    ~BusTurn() {
        const bool changed = owner_.dispatchQueued().value_or(false) || reloaded_;
        lock_.unlock();
        if (changed) {
            owner_.changed_.snapshot().notify();
        }
    }
    BusTurn(const BusTurn&) = delete;
    BusTurn& operator=(const BusTurn&) = delete;

    // Reads what Mutter announced meanwhile; false when it announced nothing,
    // so the state read before still holds.
    bool caughtUp() {
        // A reload done here is remembered in reloaded_: stale_ is cleared by then, so the
        // destructor's own dispatch would not report it again. An ended connection also counts as
        // not caught up.
        const auto changed = owner_.dispatchQueued();
        reloaded_ = reloaded_ || changed.value_or(false);
        return changed.has_value() && !*changed;
    }

private:
    const MutterOutputs& owner_;
    std::unique_lock<std::mutex> lock_;
    bool reloaded_ = false;
};

// sd_bus_process handles one step at a time and returns a positive number while there may be more,
// so the loop runs until the queue is empty.
std::optional<bool> MutterOutputs::dispatchQueued() const {
    int result = 0;
    while ((result = sd_bus_process(bus_.get(), nullptr)) > 0) {
    }
    if (result < 0) {
        Log::display().error("Mutter: the session bus connection ended: {}",
                             std::strerror(-result));
        return std::nullopt;
    }
    // A burst of signals costs one reload, since they all set the same flag. It is cleared before
    // the reload, and a signal that arrives during that call stays queued for the next dispatch. A
    // failed reload reports no change and leaves the old state in place.
    return std::exchange(stale_, false) && reload();
}

// Connects, subscribes, reads the first state and starts the event thread, in that order.
// Subscribing before reading means a change in between is still queued as a signal and not lost. A
// failure at any step gives null, and the owners built so far release the rest.
std::unique_ptr<MutterOutputs> MutterOutputs::open(const std::optional<std::string>& address) {
    sd_bus* raw = nullptr;
    if (address) {
        if (sd_bus_new(&raw) < 0) {
            return nullptr;
        }
        // Owns the connection while it is set up, then hands it back to `raw`, so that both ways
        // of connecting go on with one unowned pointer. sd_bus_set_bus_client makes sd-bus greet
        // the bus daemon, which sd_bus_open_user does by itself.
        Bus owned(raw);
        if (sd_bus_set_address(raw, address->c_str()) < 0 || sd_bus_set_bus_client(raw, 1) < 0 ||
            sd_bus_start(raw) < 0) {
            return nullptr;
        }
        raw = owned.release();
    } else if (sd_bus_open_user(&raw) < 0) {
        return nullptr;
    }
    auto outputs = std::unique_ptr<MutterOutputs>(new MutterOutputs(Bus(raw)));
    {
        // reload() expects the lock to be held, even though no other thread knows the object yet.
        const std::lock_guard lock(outputs->mutex_);
        sd_bus_slot* slot = nullptr;
        if (sd_bus_match_signal(raw, &slot, service, path, interface, "MonitorsChanged",
                                &MutterOutputs::onMonitorsChanged, outputs.get()) < 0) {
            return nullptr;
        }
        outputs->match_.reset(slot);
        // The bus daemon sends NameOwnerChanged, not Mutter, and arg0 narrows it to Mutter's name.
        // It shares the callback with MonitorsChanged, as both just mean that the state must be
        // read again.
        const std::string owner = std::string("type='signal',sender='org.freedesktop.DBus',"
                                              "member='NameOwnerChanged',arg0='") +
                                  service + "'";
        if (sd_bus_add_match(raw, &slot, owner.c_str(), &MutterOutputs::onMonitorsChanged,
                             outputs.get()) < 0) {
            return nullptr;
        }
        outputs->ownerMatch_.reset(slot);
        // The first read also proves that a Mutter answers at this address.
        if (!outputs->reload()) {
            return nullptr;
        }
    }
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::make_unique<Source>(*outputs));
    // Started last, because Source uses the bus as soon as the thread runs.
    outputs->events_ = std::make_unique<EventThread>(std::move(sources));
    return outputs;
}

MutterOutputs::~MutterOutputs() {
    // The thread goes first: its Source still refers to the mutex, the bus and the change signal.
    events_.reset();
}

// Runs inside sd_bus_process with the lock held. It just leaves a mark; dispatchQueued() makes the
// blocking call after the queue is empty.
int MutterOutputs::onMonitorsChanged(sd_bus_message*, void* self, sd_bus_error*) {
    static_cast<MutterOutputs*>(self)->stale_ = true;
    return 0;
}

// Replaces the state only after the whole reply was read, so on failure the state, its generation
// and the cached gamma sizes stay as they were.
bool MutterOutputs::reload() const {
    BusError error;
    const BusMessage reply = call(bus_.get(), "GetCurrentState", error);
    if (!reply) {
        Log::display().debug("Mutter: no GetCurrentState: {}", error.describe(0));
        return false;
    }
    auto state = MutterDisplayState::read(reply.get());
    if (!state) {
        Log::display().error("Mutter: unreadable GetCurrentState");
        return false;
    }
    state_ = std::move(*state);
    ++generation_;
    // The sizes were learnt from the former set of monitors and may not fit the new one.
    gammaSizes_.clear();
    return true;
}

// Generation and heads are taken under one lock, so they belong together; apply() relies on that
// when the caller hands the generation back.
CompositorOutputs::State MutterOutputs::state() const {
    const std::lock_guard lock(mutex_);
    return State{generation_, state_.heads()};
}

// Builds a complete layout, since a monitor left out of the configuration is turned off. Logical
// monitors that stay are copied from the state first, then those turned on are added, and last the
// origin and the primary role are put right. Nothing is sent before all of that has succeeded.
CompositorOutputs::Result MutterOutputs::apply(const std::vector<OutputSwitch>& switches,
                                               std::uint64_t generation) {
    BusTurn turn(*this);
    // The switches were made from the state of `generation`: after a change
    // Mutter announced since (or a new Mutter), a configuration built on it
    // could drop monitors it does not know of.
    if (!turn.caughtUp() || generation != generation_) {
        Log::display().info("Mutter: the monitors changed meanwhile; configuration not sent");
        return Result::cancelled;
    }
    // Refuses unknown connectors before any work. The second loop over the switches depends on
    // this when it dereferences state_.monitor().
    for (const OutputSwitch& change : switches) {
        if (state_.monitor(change.connector) == nullptr) {
            return Result::unknownOutput;
        }
    }
    const auto switchOf = [&](const std::string& connector) {
        return std::find_if(switches.begin(), switches.end(),
                            [&](const OutputSwitch& each) { return each.connector == connector; });
    };
    std::vector<Placed> placed;
    std::vector<std::string> shown;
    for (const MutterLogicalMonitor& logical : state_.logicalMonitors) {
        // The copy keeps place, scale, transform and role; the connectors are refilled with those
        // that stay on.
        Placed kept{logical, {}};
        kept.logical.connectors.clear();
        for (const std::string& connector : logical.connectors) {
            const auto change = switchOf(connector);
            const MutterMonitor* monitor = state_.monitor(connector);
            const MutterMode* mode =
                monitor != nullptr ? modeMatching(*monitor, std::nullopt, true) : nullptr;
            // Leaves out monitors being turned off and those without a usable mode.
            if ((change != switches.end() && !change->enabled) || mode == nullptr) {
                continue;
            }
            kept.logical.connectors.push_back(connector);
            kept.modes.push_back(mode->id);
            shown.push_back(connector);
            // A position moves the whole logical monitor. When mirrored monitors share it and
            // several have a position, the last one counts.
            if (change != switches.end() && change->position) {
                kept.logical.x = change->position->first;
                kept.logical.y = change->position->second;
            }
        }
        // A logical monitor that lost all its connectors is dropped; one that still mirrors on
        // another monitor remains.
        if (!kept.logical.connectors.empty()) {
            placed.push_back(std::move(kept));
        }
    }
    // What is enabled but not yet shown gets a logical monitor of its own. Enabling a monitor that
    // is already on adds nothing here, so it does not appear twice.
    for (const OutputSwitch& change : switches) {
        if (!change.enabled ||
            std::find(shown.begin(), shown.end(), change.connector) != shown.end()) {
            continue;
        }
        const MutterMonitor& monitor = *state_.monitor(change.connector);
        const MutterMode* mode = modeMatching(
            monitor, change.restore ? std::optional(change.restore->mode) : std::nullopt, false);
        if (mode == nullptr) {
            return Result::failed;
        }
        // An explicit position wins over the remembered one; with neither, the defaults of
        // OutputPlacement apply.
        const OutputPlacement where = change.restore.value_or(OutputPlacement{});
        const auto [x, y] = change.position.value_or(std::pair(where.x, where.y));
        placed.push_back(Placed{MutterLogicalMonitor{x,
                                                     y,
                                                     where.scale,
                                                     static_cast<std::uint32_t>(where.transform),
                                                     false,
                                                     {change.connector}},
                                {mode->id}});
    }
    // Switching off the last monitor ends here, without a call to Mutter.
    if (placed.empty()) {
        return Result::failed;
    }
    toOrigin(placed);
    givePrimaryRole(placed, switches);
    // Covers the case where the primary monitor was just turned off and no switch names a
    // successor: the first logical monitor takes the role.
    if (std::none_of(placed.begin(), placed.end(),
                     [](const Placed& each) { return each.logical.primary; })) {
        placed.front().logical.primary = true;
    }
    sd_bus_message* raw = nullptr;
    if (sd_bus_message_new_method_call(bus_.get(), &raw, service, path, interface,
                                       "ApplyMonitorsConfig") < 0) {
        return Result::noAnswer;
    }
    const BusMessage request(raw);
    if (!appendConfiguration(raw, state_.serial, placed)) {
        return Result::failed;
    }
    BusError error;
    sd_bus_message* reply = nullptr;
    const int result = sd_bus_call(bus_.get(), raw, callLimit, error.get(), &reply);
    const BusMessage owned(reply);
    if (result < 0) {
        const std::string why = error.describe(result);
        Log::display().error("Mutter refused the configuration: {}", why);
        // Reads the state again so that the next attempt starts from a current serial and
        // generation.
        reload();
        if (why.find("stale") != std::string::npos) {
            return Result::cancelled;
        }
        return sd_bus_error_is_set(error.get()) != 0 ? Result::failed : Result::noAnswer;
    }
    // Refreshes at once, so state() shows the new layout without waiting for the signal.
    reload();
    return Result::applied;
}

// Finds the CRTC that drives a connector, with the serial of the GetResources reply it came from.
// The gamma calls need that serial, not the one in state_. With the lock held.
std::optional<std::pair<std::uint32_t, std::int32_t>>
MutterOutputs::crtcOf(const std::string& connector) const {
    BusError error;
    const BusMessage reply = call(bus_.get(), "GetResources", error);
    if (!reply) {
        return std::nullopt;
    }
    sd_bus_message* message = reply.get();
    std::uint32_t serial = 0;
    // The reply must be read in order: the serial, then the CRTCs, which are skipped, then the
    // outputs.
    if (sd_bus_message_read(message, "u", &serial) < 0 ||
        sd_bus_message_skip(message, "a(uxiiiiiuaua{sv})") < 0 ||
        sd_bus_message_enter_container(message, 'a', "(uxiausauaua{sv})") < 0) {
        return std::nullopt;
    }
    while (sd_bus_message_enter_container(message, 'r', "uxiausauaua{sv}") > 0) {
        std::uint32_t id = 0;
        std::int64_t winsys = 0;
        std::int32_t crtc = -1;
        const char* name = nullptr;
        // Every field of the struct has to be read or skipped, or leaving the container fails.
        // `name` points into the reply, which lives until the function returns.
        if (sd_bus_message_read(message, "uxi", &id, &winsys, &crtc) < 0 ||
            sd_bus_message_skip(message, "au") < 0 ||
            sd_bus_message_read(message, "s", &name) < 0 ||
            sd_bus_message_skip(message, "auaua{sv}") < 0 ||
            sd_bus_message_exit_container(message) < 0) {
            return std::nullopt;
        }
        // A negative CRTC means that nothing drives the output, so it is passed over.
        if (connector == name && crtc >= 0) {
            return std::pair(serial, crtc);
        }
    }
    return std::nullopt;
}

// The three ramps follow each other in the reply, so the order of the reads is the order in Ramps.
// One unreadable ramp discards them all.
std::optional<CompositorOutputs::Ramps> MutterOutputs::crtcGamma(std::uint32_t serial,
                                                                 std::int32_t crtc) const {
    BusError error;
    const BusMessage reply = call(bus_.get(), "GetCrtcGamma", error, "uu", serial, crtc);
    Ramps ramps;
    if (!reply || !readRamp(reply.get(), ramps[0]) || !readRamp(reply.get(), ramps[1]) ||
        !readRamp(reply.get(), ramps[2])) {
        return std::nullopt;
    }
    return ramps;
}

// Answers from the cache when it can and otherwise reads the ramps to count the first one. A size
// of 0, for no CRTC or unreadable ramps, is cached as well, so the bus is not asked again until
// the next reload.
std::uint32_t MutterOutputs::gammaSize(const std::string& connector) const {
    const BusTurn turn(*this);
    if (const auto known = gammaSizes_.find(connector); known != gammaSizes_.end()) {
        return known->second;
    }
    std::uint32_t size = 0;
    if (const auto crtc = crtcOf(connector)) {
        if (const auto ramps = crtcGamma(crtc->first, crtc->second)) {
            size = static_cast<std::uint32_t>((*ramps)[0].size());
        }
    }
    // The flag is touched only when the size is 0, so the notice appears once per object and names
    // the first such monitor.
    if (size == 0 && !std::exchange(saidNoGamma_, true)) {
        Log::display().notice("Mutter: monitor {} has no gamma: no software dimming for it",
                              connector);
    }
    gammaSizes_[connector] = size;
    return size;
}

std::optional<CompositorOutputs::Ramps>
MutterOutputs::readGamma(const std::string& connector) const {
    // The CRTC is looked up anew for each read, as a connector may have moved to another one
    // since.
    const BusTurn turn(*this);
    const auto crtc = crtcOf(connector);
    return crtc ? crtcGamma(crtc->first, crtc->second) : std::nullopt;
}

// Returns 0 once Mutter has accepted the ramps and `refused` for every failure, from building the
// message to the answer.
std::int32_t MutterOutputs::setCrtcGamma(std::uint32_t serial, std::int32_t crtc,
                                         const Ramps& ramps) {
    constexpr std::int32_t refused = -3;
    sd_bus_message* raw = nullptr;
    if (sd_bus_message_new_method_call(bus_.get(), &raw, service, path, interface, "SetCrtcGamma") <
        0) {
        return refused;
    }
    const BusMessage request(raw);
    if (sd_bus_message_append(raw, "uu", serial, crtc) < 0 || !appendRamps(raw, ramps)) {
        return refused;
    }
    BusError error;
    sd_bus_message* reply = nullptr;
    const int result = sd_bus_call(bus_.get(), raw, callLimit, error.get(), &reply);
    const BusMessage owned(reply);
    if (result < 0) {
        Log::display().error("Mutter: gamma not set: {}", error.describe(result));
        return refused;
    }
    return 0;
}

// Adds a third result to those of setCrtcGamma: noGamma when no CRTC drives the connector.
std::int32_t MutterOutputs::writeGamma(const std::string& connector, const Ramps& ramps) {
    constexpr std::int32_t noGamma = -2;
    const BusTurn turn(*this);
    const auto crtc = crtcOf(connector);
    return crtc ? setCrtcGamma(crtc->first, crtc->second, ramps) : noGamma;
}

void MutterOutputs::resetGamma() {
    const BusTurn turn(*this);
    // The calls in the loop queue incoming signals without dispatching them, so state_ is not
    // replaced while its monitors are being walked. The turn catches up afterwards.
    for (const MutterMonitor& monitor : state_.monitors) {
        const auto crtc = crtcOf(monitor.connector);
        if (!crtc) {
            continue;
        }
        // The present ramps are read just for their length, as the identity must have as many
        // entries as the CRTC expects. A failure on one monitor does not keep the others from
        // being reset.
        if (const auto ramps = crtcGamma(crtc->first, crtc->second);
            ramps && !(*ramps)[0].empty()) {
            const auto identity = linearGammaRamp((*ramps)[0].size());
            setCrtcGamma(crtc->first, crtc->second, {identity, identity, identity});
        }
    }
}

// Handlers run without the lock, on the event thread or on whichever thread ends a BusTurn that
// saw a change.
Subscription MutterOutputs::onChanged(std::function<void()> handler) {
    return changed_.subscribe([handler = std::move(handler)] { handler(); });
}

} // namespace glowmere::linux_backend
