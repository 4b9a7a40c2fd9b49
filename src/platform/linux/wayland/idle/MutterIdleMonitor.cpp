/*
 * Turns the signals of Mutter's idle monitor into calls of a handler with true for idle and false
 * for active again. open() probes the service on a connection it then drops, and watch() opens
 * another for each subscription. An IdleWatch sets itself up with blocking calls on the caller's
 * thread, then passes to an EventThread that dispatches its signals. From there it alternates: the
 * idle watch fires, a user-active watch is requested, and that one's firing reports the return of
 * input.
 */
#include "platform/linux/wayland/idle/MutterIdleMonitor.h"

#include "platform/linux/EventThread.h"
#include "platform/linux/session/SdBus.h"
#include "platform/log/Log.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace glowmere::linux_backend {

namespace {

constexpr const char* service = "org.gnome.Mutter.IdleMonitor";
constexpr const char* path = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* interface = "org.gnome.Mutter.IdleMonitor";
constexpr std::uint64_t callTimeout = 2'000'000; // µs

// One watch's signals and watches; the event thread dispatches them once it
// is set up.
class IdleWatch final : public EventSource {
public:
    IdleWatch(Bus bus, std::function<void(bool)> handler)
        : bus_(std::move(bus)), handler_(std::move(handler)) {}
    // An id of 0 stands for no watch, so a half-started object removes just what it added. The bus
    // is still open here, since members are destroyed after this body.
    ~IdleWatch() override {
        for (const std::uint32_t id : {idle_, active_}) {
            if (id != 0) {
                sd_bus_call_method(bus_.get(), service, path, interface, "RemoveWatch", nullptr,
                                   nullptr, "u", id);
            }
        }
    }
    // The bus callbacks hold this object's address, so it must not be copied.
    IdleWatch(const IdleWatch&) = delete;
    IdleWatch& operator=(const IdleWatch&) = delete;

    bool start(Duration after, std::string& reason) {
        sd_bus_slot* fired = nullptr;
        // The match is in place before the watch is added, so a signal sent right after
        // AddIdleWatch finds its handler.
        if (const int result = sd_bus_match_signal(bus_.get(), &fired, service, path, interface,
                                                   "WatchFired", &IdleWatch::onFired, this);
            result < 0) {
            reason = std::strerror(-result);
            return false;
        }
        fired_.reset(fired);
        // Fractions of a millisecond are dropped: 1.5 ms becomes 1.
        const auto milliseconds = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(after).count());
        BusError error;
        sd_bus_message* reply = nullptr;
        int result = sd_bus_call_method(bus_.get(), service, path, interface, "AddIdleWatch",
                                        error.get(), &reply, "t", milliseconds);
        const BusMessage owned(reply);
        if (result >= 0) {
            // The read shares the call's result variable, so a reply without a readable id fails
            // the same way as a refused call.
            result = sd_bus_message_read(reply, "u", &idle_);
        }
        if (result < 0) {
            reason = error.describe(result);
            return false;
        }
        return true;
    }

    Wait wait() override { return busWait(bus_.get()); }
    bool dispatch(short) override { return processQueued(bus_.get(), "Mutter's idle monitor"); }

private:
    // WatchFired (u id): the idle watch, then the user-active watch it added.
    static int onFired(sd_bus_message* message, void* data, sd_bus_error*) {
        auto& self = *static_cast<IdleWatch*>(data);
        std::uint32_t id = 0;
        // An id of 0 must stop here: while no user-active watch is held active_ is 0 too, and the
        // comparison below would take the signal for returning input.
        if (sd_bus_message_read(message, "u", &id) < 0 || id == 0) {
            return 0;
        }
        // idle_ is kept after firing, so the same watch can report the next idle period. With
        // idle_ 7 and active_ 8, signals 7 then 8 give true then false.
        if (id == self.idle_) {
            self.handler_(true);
            sd_bus_slot* slot = nullptr;
            // The asynchronous call keeps the event thread from waiting for the reply; active_ is
            // set later, in onActiveAdded.
            if (sd_bus_call_method_async(self.bus_.get(), &slot, service, path, interface,
                                         "AddUserActiveWatch", &IdleWatch::onActiveAdded, &self,
                                         "") >= 0) {
                // The slot has to be kept, as releasing it would cancel the pending callback.
                self.adding_.reset(slot);
            }
        } else if (id == self.active_) {
            // A user-active watch fires once and is gone.
            self.active_ = 0;
            // Clearing active_ first also keeps the destructor from removing a watch that no
            // longer exists.
            self.handler_(false);
        }
        return 0;
    }

    static int onActiveAdded(sd_bus_message* reply, void* data, sd_bus_error*) {
        auto& self = *static_cast<IdleWatch*>(data);
        std::uint32_t id = 0;
        if (sd_bus_message_is_method_error(reply, nullptr) == 0 &&
            sd_bus_message_read(reply, "u", &id) >= 0) {
            self.active_ = id;
        } else {
            Log::ui().error("Mutter's idle monitor takes no watch for the first input");
        }
        return 0;
    }

    const Bus bus_;
    const std::function<void(bool)> handler_;
    // Both slots are declared after bus_ and so are released before it.
    BusSlot fired_;
    BusSlot adding_;
    std::uint32_t idle_ = 0;
    std::uint32_t active_ = 0;
};

} // namespace

std::shared_ptr<MutterIdleMonitor>
MutterIdleMonitor::open(const std::optional<std::string>& busAddress) {
    std::string reason;
    const Bus bus = openSessionBus(busAddress, reason);
    if (!bus) {
        return nullptr;
    }
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    BusError error;
    sd_bus_message* reply = nullptr;
    // The call just tests that the service answers; the idle time in the reply is not read.
    const int result = sd_bus_call_method(bus.get(), service, path, interface, "GetIdletime",
                                          error.get(), &reply, "");
    const BusMessage owned(reply);
    if (result < 0) {
        Log::ui().debug("Mutter's idle monitor: none: {}", error.describe(result));
        return nullptr;
    }
    return std::shared_ptr<MutterIdleMonitor>(new MutterIdleMonitor(busAddress));
}

Subscription MutterIdleMonitor::watch(Duration after, std::function<void(bool idle)> handler) {
    std::string reason;
    Bus bus = openSessionBus(address_, reason);
    if (bus) {
        sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    }
    auto watching = bus ? std::make_unique<IdleWatch>(std::move(bus), std::move(handler)) : nullptr;
    // When start() fails, the object is destroyed on return and takes back what it had registered.
    if (!watching || !watching->start(after, reason)) {
        Log::ui().error("Mutter's idle time cannot be watched: {}", reason);
        return {};
    }
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::move(watching));
    auto thread = std::make_shared<EventThread>(std::move(sources));
    // The closure keeps the thread alive after this function returns; ending the subscription
    // drops that reference, and with it the thread and its watch.
    return Subscription([thread]() mutable { thread.reset(); });
}

} // namespace glowmere::linux_backend
