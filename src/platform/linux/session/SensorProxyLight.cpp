/*
 * Reports whether the sensor proxy offers light levels in lux, and delivers those levels to
 * claimants. The object keeps one connection for its status; each claim opens another and has its
 * own event thread. Both use ProxyFollower, which turns bus signals into two callbacks: one for a
 * changed proxy, which reads the state anew, and one for a new level. Both also set up in the same
 * order: matches first, then the current state, then the thread, so that no change falls in
 * between.
 */
#include "platform/linux/session/SensorProxyLight.h"

#include "platform/linux/EventThread.h"
#include "platform/log/Log.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace glowmere::linux_backend {

namespace {

constexpr const char* service = "net.hadess.SensorProxy";
constexpr const char* path = "/net/hadess/SensorProxy";
constexpr const char* interface = "net.hadess.SensorProxy";
// Sent by the bus itself, not by the proxy, so it also tells of a proxy that crashed. The arg0
// filter keeps out the name changes of other programs.
constexpr const char* ownerChanges =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='net.hadess.SensorProxy'";
// The proxy answers at once; a bus that does not must not hold up the program.
constexpr std::uint64_t callTimeout = 2'000'000;

struct ProxyState {
    LightSensor::Status status = LightSensor::Status::absent;
    std::string unit;
};

// What the proxy serves now: absent when it is not on the bus (null: it just
// left) or has no light sensor.
ProxyState readState(sd_bus* bus) {
    if (bus == nullptr) {
        return {};
    }
    BusError error;
    // sd-bus writes a boolean as an int, hence the type.
    int has = 0;
    if (sd_bus_get_property_trivial(bus, service, path, interface, "HasAmbientLight", error.get(),
                                    'b', &has) < 0 ||
        has == 0) {
        return {};
    }
    char* unit = nullptr;
    if (sd_bus_get_property_string(bus, service, path, interface, "LightLevelUnit", error.get(),
                                   &unit) < 0) {
        // Proxies before the property reported lux only.
        return {LightSensor::Status::lux, "lux"};
    }
    // The text is copied into the state before the C string, which the caller owns, is freed. A
    // unit of "lux" makes the status lux; any other, "vendor" for instance, stays otherUnit and
    // keeps its name for the log.
    ProxyState state{LightSensor::Status::otherUnit, unit};
    std::free(unit);
    if (state.unit == "lux") {
        state.status = LightSensor::Status::lux;
    }
    return state;
}

// Asked once, straight after a claim; later levels come through PropertiesChanged. Empty when the
// read fails.
std::optional<double> lightLevel(sd_bus* bus) {
    BusError error;
    double value = 0;
    if (sd_bus_get_property_trivial(bus, service, path, interface, "LightLevel", error.get(), 'd',
                                    &value) < 0) {
        return std::nullopt;
    }
    return value;
}

// For methods without arguments whose reply does not matter. Blocks until the proxy answers or the
// connection's timeout, 2 s, has passed.
bool call(sd_bus* bus, const char* method, std::string& reason) {
    BusError error;
    const int result =
        sd_bus_call_method(bus, service, path, interface, method, error.get(), nullptr, "");
    if (result < 0) {
        reason = error.describe(result);
        return false;
    }
    return true;
}

// One connection to the proxy, dispatched by an event thread: it reports a
// change of the proxy (its name owner, HasAmbientLight, LightLevelUnit) and
// each new light level.
class ProxyFollower final : public EventSource {
public:
    ProxyFollower(std::shared_ptr<Bus> bus, std::function<void(sd_bus*)> proxyChanged,
                  std::function<void(sd_bus*, double)> level)
        : bus_(std::move(bus)), proxyChanged_(std::move(proxyChanged)), level_(std::move(level)) {}

    // To be called before the state is read and before the thread starts. On false both callers
    // drop the follower and start no thread.
    bool watch() {
        sd_bus_slot* owner = nullptr;
        int result = sd_bus_add_match(bus(), &owner, ownerChanges, &ProxyFollower::onOwner, this);
        if (result >= 0) {
            ownerMatch_.reset(owner);
            sd_bus_slot* slot = nullptr;
            result =
                sd_bus_match_signal(bus(), &slot, service, path, "org.freedesktop.DBus.Properties",
                                    "PropertiesChanged", &ProxyFollower::onChange, this);
            propertiesMatch_.reset(slot);
        }
        if (result < 0) {
            Log::display().debug("Ambient light: no match for the sensor proxy: {}",
                                 std::strerror(-result));
            return false;
        }
        return true;
    }

    sd_bus* bus() const { return bus_->get(); }

    Wait wait() override {
        Wait next{sd_bus_get_fd(bus()), 0, std::nullopt};
        const int events = sd_bus_get_events(bus());
        next.events = static_cast<short>(events > 0 ? events : 0);
        std::uint64_t deadline = 0;
        // Without the comparison, the maximum that stands for no timeout would turn into -1
        // microseconds, a time already past.
        if (sd_bus_get_timeout(bus(), &deadline) >= 0 &&
            deadline != std::numeric_limits<std::uint64_t>::max()) {
            next.deadline =
                std::chrono::steady_clock::time_point(std::chrono::microseconds(deadline));
        }
        return next;
    }

    bool dispatch(short) override {
        // The callbacks run inside sd_bus_process and make blocking calls on this same connection.
        // Whatever else arrives during such a call is queued by sd-bus and taken in a later round.
        for (;;) {
            const int result = sd_bus_process(bus(), nullptr);
            if (result < 0) {
                Log::display().debug("Ambient light: the bus went away: {}",
                                     std::strerror(-result));
                return false;
            }
            if (result == 0) {
                return true;
            }
        }
    }

private:
    // NameOwnerChanged (name, old owner, new owner): a proxy that left is
    // not asked anything, which would start it again through the bus.
    static int onOwner(sd_bus_message* message, void* self, sd_bus_error*) {
        auto* follower = static_cast<ProxyFollower*>(self);
        const char* name = nullptr;
        const char* before = nullptr;
        const char* after = nullptr;
        if (sd_bus_message_read(message, "sss", &name, &before, &after) < 0) {
            return 0;
        }
        // An empty new owner means that the name is free now, so null is passed and readState
        // answers absent without touching the bus. With an owner such as ":1.42" the connection is
        // passed and the state is read.
        follower->proxyChanged_(after[0] != '\0' ? follower->bus() : nullptr);
        return 0;
    }

    // PropertiesChanged (interface, changed properties a{sv}, invalidated as).
    static int onChange(sd_bus_message* message, void* self, sd_bus_error*) {
        auto* follower = static_cast<ProxyFollower*>(self);
        const char* changedInterface = nullptr;
        if (sd_bus_message_read(message, "s", &changedInterface) < 0 ||
            std::strcmp(changedInterface, interface) != 0 ||
            sd_bus_message_enter_container(message, 'a', "{sv}") < 0) {
            return 0;
        }
        // Collected over the whole signal, so that one naming both HasAmbientLight and
        // LightLevelUnit causes a single new reading of the state.
        bool proxyChanged = false;
        while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
            const char* name = nullptr;
            if (sd_bus_message_read(message, "s", &name) < 0) {
                return 0;
            }
            double lux = 0;
            if (std::strcmp(name, "LightLevel") == 0 &&
                sd_bus_message_read(message, "v", "d", &lux) >= 0) {
                // Levels are passed on at once, in the order in which the signal lists them.
                follower->level_(follower->bus(), lux);
            } else if (sd_bus_message_skip(message, "v") < 0) {
                return 0;
            } else {
                // The value has been skipped by now: its name is enough, because readState asks
                // for both properties again.
                proxyChanged = proxyChanged || std::strcmp(name, "HasAmbientLight") == 0 ||
                               std::strcmp(name, "LightLevelUnit") == 0;
            }
            // Leaves the entry; otherwise the loop would look for the next one inside it.
            sd_bus_message_exit_container(message);
        }
        if (proxyChanged) {
            follower->proxyChanged_(follower->bus());
        }
        return 0;
    }

    // Shared with the claim, which sends its release after the thread ended.
    const std::shared_ptr<Bus> bus_;
    // Given the connection, or null when the proxy left.
    const std::function<void(sd_bus*)> proxyChanged_;
    const std::function<void(sd_bus*, double)> level_;
    // The slots are declared after bus_ and so released before the follower gives up its share of
    // the connection.
    BusSlot ownerMatch_;
    BusSlot propertiesMatch_;
};

// One claim's view of the proxy: claimed while the proxy serves a sensor in
// lux, claimed again when it comes back. Touched by the claim's thread only
// (and by the claimant before the thread starts).
struct ClaimState {
    explicit ClaimState(std::function<void(double)> deliver) : deliver(std::move(deliver)) {}

    // Brings the claim in line with the proxy's present state. Called once by the claimant and
    // then on each reported change, so it must cope with states that did not change.
    void proxyChanged(sd_bus* bus) {
        const ProxyState state = readState(bus);
        if (state.status != LightSensor::Status::lux) {
            // Logged only when a claim is lost, not on each later report that there is still no
            // sensor in lux.
            if (claimed) {
                Log::display().notice(
                    "Ambient light: the light sensor went away; claiming it again when it is back");
            }
            claimed = false;
            return;
        }
        // A further report of a sensor in lux must not claim a second time.
        if (claimed) {
            return;
        }
        std::string reason;
        // After a refusal claimed stays false, so the next change of the proxy leads to another
        // try.
        if (!call(bus, "ClaimLight", reason)) {
            Log::display().error("Ambient light: the sensor proxy refused the claim: {}", reason);
            return;
        }
        if (everClaimed) {
            Log::display().notice("Ambient light: claimed the light sensor again");
        }
        claimed = true;
        everClaimed = true;
        // Signals tell of changes alone; under steady light the claimant would otherwise wait for
        // its first value.
        if (const auto lux = lightLevel(bus)) {
            deliver(*lux);
        }
    }

    void level(double lux) const {
        // Levels can be broadcast for another program's claim too; without one of its own this
        // state ignores them.
        if (claimed) {
            deliver(lux);
        }
    }

    const std::function<void(double)> deliver;
    // Also decides at the end whether a ReleaseLight is due.
    bool claimed = false;
    // Never reset; it tells a first claim from a repeated one, which is logged.
    bool everClaimed = false;
};

const char* describe(LightSensor::Status status) {
    switch (status) {
    case LightSensor::Status::absent:
        return "no light sensor";
    case LightSensor::Status::lux:
        return "a light sensor in lux";
    case LightSensor::Status::otherUnit:
        return "a light sensor not in lux";
    }
    return "";
}

} // namespace

std::shared_ptr<SensorProxyLight> SensorProxyLight::onSystemBus() {
    return onBus(openSystemBus);
}

Bus SensorProxyLight::connectTo(const std::string& address, std::string& reason) {
    return openBusAt(address, reason);
}

// The first connection goes to follow(); connect is kept, as each claim opens its own. A bus
// without the proxy is no failure here: the sensor exists and can turn up later. It has to be held
// by a shared_ptr, because watch() uses weak_from_this().
std::shared_ptr<SensorProxyLight> SensorProxyLight::onBus(Connect connect) {
    std::string reason;
    Bus bus = connect(reason);
    if (!bus) {
        Log::display().debug("Ambient light: no system bus: {}", reason);
        return nullptr;
    }
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    std::shared_ptr<SensorProxyLight> sensor(new SensorProxyLight(std::move(connect)));
    sensor->follow(std::move(bus));
    return sensor;
}

SensorProxyLight::~SensorProxyLight() {
    // The thread's handler captures this and uses mutex_, unit_ and watchers_, so the thread has
    // to end before any member is destroyed.
    thread_.reset();
}

void SensorProxyLight::follow(Bus bus) {
    // The status connection claims nothing and ignores levels. Its handler runs on the event
    // thread, while the first reading below is done by the caller before that thread exists.
    auto follower = std::make_unique<ProxyFollower>(
        std::make_shared<Bus>(std::move(bus)),
        [this](sd_bus* connection) {
            const ProxyState state = readState(connection);
            statusRead(state.status, state.unit);
        },
        [](sd_bus*, double) {});
    if (!follower->watch()) {
        return;
    }
    // Matches first, then the state: a proxy that starts in between is seen.
    const ProxyState state = readState(follower->bus());
    statusRead(state.status, state.unit);
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::move(follower));
    thread_ = std::make_unique<EventThread>(std::move(sources));
}

void SensorProxyLight::statusRead(Status status, const std::string& unit) {
    // Filled under the lock and called after it is released, so that a watcher can call status(),
    // unit() or watch(), or end its subscription, without blocking on mutex_. The shared pointers
    // keep a function alive if its entry is erased meanwhile.
    std::vector<std::shared_ptr<const std::function<void()>>> toTell;
    {
        const std::lock_guard lock(mutex_);
        // The unit counts as well: going from one foreign unit to another is a change, although
        // the status stays otherUnit.
        if (status == status_ && unit == unit_) {
            return;
        }
        status_ = status;
        unit_ = unit;
        for (const auto& [id, watcher] : watchers_) {
            toTell.push_back(watcher);
        }
    }
    if (status == Status::otherUnit) {
        Log::display().notice(
            "Ambient light: the sensor reports in {}, not in lux; brightness does not follow it",
            unit);
    } else {
        Log::display().info("Ambient light: the sensor proxy serves {}", describe(status));
    }
    for (const auto& watcher : toTell) {
        (*watcher)();
    }
}

LightSensor::Status SensorProxyLight::status() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

std::string SensorProxyLight::unit() const {
    const std::lock_guard lock(mutex_);
    return unit_;
}

// Tells of later changes only; the present state has to be asked for with status(). Ids are not
// reused, so ending one subscription cannot remove another's watcher.
Subscription SensorProxyLight::watch(std::function<void()> changed) {
    const std::lock_guard lock(mutex_);
    const std::uint64_t id = nextWatcher_++;
    watchers_.emplace(id, std::make_shared<const std::function<void()>>(std::move(changed)));
    // A watch may outlive the sensor.
    return Subscription([self = weak_from_this(), id] {
        if (const auto sensor = self.lock()) {
            const std::lock_guard lock(sensor->mutex_);
            sensor->watchers_.erase(id);
        }
    });
}

// An empty subscription means that there was no connection or no match. A missing sensor still
// gives a working one, and the claim is made once the proxy reports a sensor in lux.
Subscription SensorProxyLight::claim(std::function<void(double lux)> handler) {
    std::string reason;
    Bus bus = connect_(reason);
    if (!bus) {
        Log::display().error("Ambient light: no connection to the sensor proxy: {}", reason);
        return {};
    }
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    // Shared by the follower's two callbacks and the closing function below, which still reads
    // claimed after the follower has gone.
    const auto state = std::make_shared<ClaimState>(std::move(handler));
    const auto connection = std::make_shared<Bus>(std::move(bus));
    auto follower = std::make_unique<ProxyFollower>(
        connection, [state](sd_bus* connection) { state->proxyChanged(connection); },
        [state](sd_bus*, double lux) { state->level(lux); });
    if (!follower->watch()) {
        return {};
    }
    // Runs on the caller's thread, so the handler may get its first level before claim() returns.
    // Later levels come on the claim's own thread.
    state->proxyChanged(connection->get());
    if (!state->claimed) {
        Log::display().info("Ambient light: waiting for a light sensor in lux");
    }
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::move(follower));
    auto thread = std::make_shared<EventThread>(std::move(sources));
    return Subscription([thread, state, connection] {
        // The thread and its source end first: the connection is then this
        // thread's alone, and closes when the last copy of it goes.
        thread->stop();
        std::string why;
        // Without a claim nothing is sent, since a call to an absent proxy could start it through
        // the bus. ClaimLight and ReleaseLight use the same connection, by whose bus name the
        // proxy knows its clients.
        if (state->claimed && !call(connection->get(), "ReleaseLight", why)) {
            Log::display().debug("Ambient light: ReleaseLight failed: {}", why);
        }
    });
}

} // namespace glowmere::linux_backend
