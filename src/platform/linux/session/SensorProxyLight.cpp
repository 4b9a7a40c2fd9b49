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
// The proxy answers at once; a bus that does not must not hold up the program.
constexpr std::uint64_t callTimeout = 2'000'000;

std::optional<bool> hasAmbientLight(sd_bus* bus, std::string& reason) {
    BusError error;
    int value = 0;
    const int result = sd_bus_get_property_trivial(bus, service, path, interface, "HasAmbientLight",
                                                   error.get(), 'b', &value);
    if (result < 0) {
        reason = error.describe(result);
        return std::nullopt;
    }
    return value != 0;
}

std::optional<double> lightLevel(sd_bus* bus) {
    BusError error;
    double value = 0;
    if (sd_bus_get_property_trivial(bus, service, path, interface, "LightLevel", error.get(), 'd',
                                    &value) < 0) {
        return std::nullopt;
    }
    return value;
}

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

// One claim: its connection, the PropertiesChanged match and the handler,
// dispatched by the claim's event thread.
class LightReadings final : public EventSource {
public:
    LightReadings(sd_bus* bus, std::function<void(double)> handler)
        : bus_(bus), handler_(std::move(handler)) {}

    bool watch() {
        sd_bus_slot* slot = nullptr;
        const int result =
            sd_bus_match_signal(bus_, &slot, service, path, "org.freedesktop.DBus.Properties",
                                "PropertiesChanged", &LightReadings::onChange, this);
        if (result < 0) {
            Log::display().debug("Ambient light: no PropertiesChanged match: {}",
                                 std::strerror(-result));
            return false;
        }
        match_.reset(slot);
        return true;
    }

    sd_bus* bus() const { return bus_; }
    void deliver(double lux) const { handler_(lux); }

    Wait wait() override {
        Wait next{sd_bus_get_fd(bus_), 0, std::nullopt};
        const int events = sd_bus_get_events(bus_);
        next.events = static_cast<short>(events > 0 ? events : 0);
        std::uint64_t deadline = 0;
        if (sd_bus_get_timeout(bus_, &deadline) >= 0 &&
            deadline != std::numeric_limits<std::uint64_t>::max()) {
            next.deadline =
                std::chrono::steady_clock::time_point(std::chrono::microseconds(deadline));
        }
        return next;
    }

    bool dispatch(short) override {
        for (;;) {
            const int result = sd_bus_process(bus_, nullptr);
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
    // PropertiesChanged (interface, changed properties a{sv}, invalidated as).
    static int onChange(sd_bus_message* message, void* self, sd_bus_error*) {
        const char* changedInterface = nullptr;
        if (sd_bus_message_read(message, "s", &changedInterface) < 0 ||
            std::strcmp(changedInterface, interface) != 0 ||
            sd_bus_message_enter_container(message, 'a', "{sv}") < 0) {
            return 0;
        }
        while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
            const char* name = nullptr;
            if (sd_bus_message_read(message, "s", &name) < 0) {
                return 0;
            }
            double lux = 0;
            if (std::strcmp(name, "LightLevel") == 0 &&
                sd_bus_message_read(message, "v", "d", &lux) >= 0) {
                static_cast<const LightReadings*>(self)->deliver(lux);
            } else if (sd_bus_message_skip(message, "v") < 0) {
                return 0;
            }
            sd_bus_message_exit_container(message);
        }
        return 0;
    }

    // Owned by the claim, which outlives its thread and so this source.
    sd_bus* const bus_;
    const std::function<void(double)> handler_;
    BusSlot match_;
};

} // namespace

std::shared_ptr<SensorProxyLight> SensorProxyLight::onSystemBus() {
    return onBus(openSystemBus);
}

Bus SensorProxyLight::connectTo(const std::string& address, std::string& reason) {
    sd_bus* raw = nullptr;
    if (const int result = sd_bus_new(&raw); result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    Bus bus(raw);
    int result = sd_bus_set_address(raw, address.c_str());
    if (result >= 0) {
        result = sd_bus_set_bus_client(raw, 1);
    }
    if (result >= 0) {
        result = sd_bus_start(raw);
    }
    if (result < 0) {
        reason = std::strerror(-result);
        return nullptr;
    }
    return bus;
}

std::shared_ptr<SensorProxyLight> SensorProxyLight::onBus(Connect connect) {
    std::string reason;
    const Bus bus = connect(reason);
    if (!bus) {
        Log::display().debug("Ambient light: no system bus: {}", reason);
        return nullptr;
    }
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    const auto has = hasAmbientLight(bus.get(), reason);
    if (!has) {
        Log::display().debug("Ambient light: no sensor proxy: {}", reason);
        return nullptr;
    }
    if (!*has) {
        Log::display().debug("Ambient light: the machine has no light sensor");
        return nullptr;
    }
    BusError error;
    char* unit = nullptr;
    if (sd_bus_get_property_string(bus.get(), service, path, interface, "LightLevelUnit",
                                   error.get(), &unit) >= 0) {
        // "vendor": the sensor reports in its own scale; the curves, made
        // for lux, may need other points.
        Log::display().info("Ambient light: the sensor reports in {}", unit);
        std::free(unit);
    }
    return std::shared_ptr<SensorProxyLight>(new SensorProxyLight(std::move(connect)));
}

Subscription SensorProxyLight::claim(std::function<void(double lux)> handler) {
    std::string reason;
    Bus bus = connect_(reason);
    if (!bus) {
        Log::display().error("Ambient light: no connection to the sensor proxy: {}", reason);
        return {};
    }
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    const auto connection = std::make_shared<Bus>(std::move(bus));
    auto readings = std::make_unique<LightReadings>(connection->get(), std::move(handler));
    if (!readings->watch() || !call(connection->get(), "ClaimLight", reason)) {
        Log::display().error("Ambient light: the sensor proxy refused the claim: {}", reason);
        return {};
    }
    if (const auto lux = lightLevel(connection->get())) {
        readings->deliver(*lux);
    }
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::move(readings));
    auto thread = std::make_shared<EventThread>(std::move(sources));
    return Subscription([thread, connection] {
        // The thread and its source end first: the connection is then this
        // thread's alone, and closes when the last copy of it goes.
        thread->stop();
        std::string why;
        if (!call(connection->get(), "ReleaseLight", why)) {
            Log::display().debug("Ambient light: ReleaseLight failed: {}", why);
        }
    });
}

} // namespace glowmere::linux_backend
