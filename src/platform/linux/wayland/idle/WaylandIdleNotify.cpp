/*
 * Reports idle and resumed through whichever of two Wayland idle protocols the compositor offers.
 * Globals collects the needed registry objects and decides between the protocols, both for the
 * probe in open() and for each watch. An IdleWatch owns a connection of its own, on which it binds
 * the globals, requests the notification and then starts event delivery. Ending the subscription
 * destroys the IdleWatch, which undoes these steps in reverse.
 */
#include "platform/linux/wayland/idle/WaylandIdleNotify.h"

#include "ext-idle-notify-v1-client.h"
#include "idle-client.h"
#include "platform/linux/wayland/WaylandConnection.h"
#include "platform/log/Log.h"

#include <chrono>
#include <cstdint>
#include <wayland-client.h>

namespace glowmere::linux_backend {

namespace {

// The globals a watch needs, bound on its connection.
struct Globals {
    // These stay null until the compositor announces the matching global, and null is how the code
    // below tells what is absent.
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;

    static void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t) {
        auto& self = *static_cast<Globals*>(data);
        const std::string_view offered(interface);
        // The null checks keep the first global of each kind, so on a compositor with several
        // seats the first one announced is watched.
        if (offered == wl_seat_interface.name && self.seat == nullptr) {
            self.seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (offered == ext_idle_notifier_v1_interface.name && self.notifier == nullptr) {
            self.notifier = static_cast<ext_idle_notifier_v1*>(
                wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
        } else if (offered == org_kde_kwin_idle_interface.name && self.kdeIdle == nullptr) {
            self.kdeIdle = static_cast<org_kde_kwin_idle*>(
                wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
        }
    }
    // Removals are ignored, but the entry must exist because libwayland calls through the table
    // for this event.
    static void globalRemove(void*, wl_registry*, std::uint32_t) {}
    // libwayland keeps a pointer to the table rather than a copy, so it has to be static.
    static constexpr wl_registry_listener listener{global, globalRemove};

    // Binds what the compositor offers; false when the connection failed.
    bool bind(WaylandConnection& connection) {
        {
            const std::lock_guard lock(connection.mutex());
            registry = wl_display_get_registry(connection.display());
            wl_registry_add_listener(registry, &listener, this);
        }
        // The compositor announces its globals in answer to the registry request, so the pointers
        // above are settled once this roundtrip has succeeded.
        return connection.roundtrip();
    }

    std::optional<WaylandIdleNotify::Protocol> protocol() const {
        // Both protocols take a seat in their request, so without one neither can be used.
        if (seat == nullptr) {
            return std::nullopt;
        }
        // The ext protocol wins where both are offered.
        if (notifier != nullptr) {
            return WaylandIdleNotify::Protocol::extIdleNotify;
        }
        if (kdeIdle != nullptr) {
            return WaylandIdleNotify::Protocol::kdeIdle;
        }
        return std::nullopt;
    }

    // Skips what was never bound, so it also fits a bind that failed halfway. The pointers are not
    // reset, so it may run once per object.
    void destroy() {
        if (notifier != nullptr) {
            ext_idle_notifier_v1_destroy(notifier);
        }
        if (kdeIdle != nullptr) {
            org_kde_kwin_idle_destroy(kdeIdle);
        }
        if (seat != nullptr) {
            wl_seat_destroy(seat);
        }
        if (registry != nullptr) {
            wl_registry_destroy(registry);
        }
    }
};

// One watch: its connection and notification; the listeners run on its
// event thread.
class IdleWatch {
public:
    IdleWatch(std::unique_ptr<WaylandConnection> connection, std::function<void(bool)> handler)
        : connection_(std::move(connection)), handler_(std::move(handler)) {}
    // Events stop first, so that no listener runs on a half-destroyed object. The notification
    // goes before the globals it was made from, and the flush sends these last requests while the
    // connection still exists.
    ~IdleWatch() {
        connection_->stopEvents();
        if (notification_ != nullptr) {
            ext_idle_notification_v1_destroy(notification_);
        }
        if (timeout_ != nullptr) {
            org_kde_kwin_idle_timeout_release(timeout_);
        }
        globals_.destroy();
        wl_display_flush(connection_->display());
    }
    // The listeners are registered with this object's address, so it has to stay where it was
    // made.
    IdleWatch(const IdleWatch&) = delete;
    IdleWatch& operator=(const IdleWatch&) = delete;

    // On failure it leaves whatever exists to the destructor, which checks each pointer. The
    // protocol is chosen again from this connection's own globals, not taken from what open()
    // found.
    bool start(Duration after) {
        if (!globals_.bind(*connection_)) {
            return false;
        }
        const auto protocol = globals_.protocol();
        if (!protocol) {
            return false;
        }
        const auto milliseconds = static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(after).count());
        {
            const std::lock_guard lock(connection_->mutex());
            if (*protocol == WaylandIdleNotify::Protocol::extIdleNotify) {
                // The object and its listener are set up under one hold of the mutex. The two
                // protocols take seat and time in opposite order.
                notification_ = ext_idle_notifier_v1_get_idle_notification(
                    globals_.notifier, milliseconds, globals_.seat);
                ext_idle_notification_v1_add_listener(notification_, &extListener, this);
            } else {
                timeout_ = org_kde_kwin_idle_get_idle_timeout(globals_.kdeIdle, globals_.seat,
                                                              milliseconds);
                org_kde_kwin_idle_timeout_add_listener(timeout_, &kdeListener, this);
            }
        }
        // Waits until the compositor has handled the request, so a connection that fails over it
        // makes start() return false instead of leaving a dead watch.
        if (!connection_->roundtrip()) {
            return false;
        }
        // Comes last, so the event thread starts with every field already written.
        connection_->startEvents();
        return true;
    }

private:
    // data is the IdleWatch passed when the listener was added. The four callbacks differ in their
    // protocol's types but end in the same handler.
    static void idled(void* data, ext_idle_notification_v1*) {
        static_cast<IdleWatch*>(data)->handler_(true);
    }
    static void resumed(void* data, ext_idle_notification_v1*) {
        static_cast<IdleWatch*>(data)->handler_(false);
    }
    // The entries are positional and must follow the order of the protocol's events: idled, then
    // resumed.
    static constexpr ext_idle_notification_v1_listener extListener{idled, resumed};

    static void kdeIdled(void* data, org_kde_kwin_idle_timeout*) {
        static_cast<IdleWatch*>(data)->handler_(true);
    }
    static void kdeResumed(void* data, org_kde_kwin_idle_timeout*) {
        static_cast<IdleWatch*>(data)->handler_(false);
    }
    static constexpr org_kde_kwin_idle_timeout_listener kdeListener{kdeIdled, kdeResumed};

    std::unique_ptr<WaylandConnection> connection_;
    const std::function<void(bool)> handler_;
    Globals globals_;
    // At most one of these two is set, depending on the protocol chosen.
    ext_idle_notification_v1* notification_ = nullptr;
    org_kde_kwin_idle_timeout* timeout_ = nullptr;
};

} // namespace

std::shared_ptr<WaylandIdleNotify>
WaylandIdleNotify::open(const std::optional<std::string>& socket) {
    const auto connection = WaylandConnection::connect(socket);
    if (!connection) {
        return nullptr;
    }
    Globals globals;
    const bool bound = globals.bind(*connection);
    // After a failed bind the globals may be incomplete, so they are not consulted.
    const auto protocol = bound ? globals.protocol() : std::nullopt;
    {
        // The probe's objects are destroyed before its connection closes at the end of this
        // function; watch() binds its own.
        const std::lock_guard lock(connection->mutex());
        globals.destroy();
    }
    if (!protocol) {
        return nullptr;
    }
    return std::shared_ptr<WaylandIdleNotify>(new WaylandIdleNotify(socket, *protocol));
}

Subscription WaylandIdleNotify::watch(Duration after, std::function<void(bool idle)> handler) {
    auto connection = WaylandConnection::connect(socket_);
    auto watching = connection
                        ? std::make_shared<IdleWatch>(std::move(connection), std::move(handler))
                        : nullptr;
    // The handler has been moved into the watch by now, so a failed start drops it and the caller
    // gets an empty subscription.
    if (!watching || !watching->start(after)) {
        Log::ui().error("The compositor's idle time cannot be watched");
        return {};
    }
    // The closure holds the last reference once this function has returned, so the teardown runs
    // on the thread that ends the subscription.
    return Subscription([watching]() mutable { watching.reset(); });
}

} // namespace glowmere::linux_backend
