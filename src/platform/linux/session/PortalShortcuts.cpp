/*
 * Gets brightness key presses from the desktop portal. onBus probes the portal on a short-lived
 * connection and keeps the connect function; grab then opens a connection for itself and runs
 * ShortcutSession's watch, create and bind on the caller's thread, in that order. After that the
 * session moves to an event thread, whose dispatch leads to onActivated and the handler. The
 * portal answers in two stages, a method reply and a later Response signal, so a successful call
 * means only that the request was accepted.
 */
#include "platform/linux/session/PortalShortcuts.h"

#include "platform/linux/EventThread.h"
#include "platform/log/Log.h"

#include <chrono>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

namespace {

constexpr const char* service = "org.freedesktop.portal.Desktop";
constexpr const char* path = "/org/freedesktop/portal/desktop";
constexpr const char* interface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* requestInterface = "org.freedesktop.portal.Request";
constexpr const char* sessionInterface = "org.freedesktop.portal.Session";
// The portal answers a session's creation at once; one that does not must
// not hold up the program.
constexpr std::uint64_t callTimeout = 2'000'000;
// Limits create()'s wait for the Response signal and starts once the method call has returned. The
// call itself is limited by callTimeout, 2'000'000 microseconds or 2 s, so an unresponsive portal
// can cost about 4 s in all.
constexpr auto responseTimeout = std::chrono::seconds(2);
// The fixed name can serve several grabs: each has its own connection, and the portal forms
// handles from the sender's bus name as well as the token.
constexpr const char* sessionToken = "glowmere_keys";

// The first three go to the portal in bind(). onActivated then finds the entry again by id and
// passes on its key, which the portal never sees.
struct Shortcut {
    const char* id;
    const char* description;
    const char* preferred;
    BrightnessKeySource::Key key;
};

// The preferred triggers are suggestions to the portal; the user's own binding decides. One table
// serves bind() and onActivated, so an entry added here is both offered and recognised.
constexpr Shortcut shortcuts[] = {
    {PortalShortcuts::brighterID, "Brighter", "XF86MonBrightnessUp",
     BrightnessKeySource::Key::brighter},
    {PortalShortcuts::dimmerID, "Dimmer", "XF86MonBrightnessDown",
     BrightnessKeySource::Key::dimmer},
    {PortalShortcuts::brighterALittleID, "Brighter a little", "SHIFT+XF86MonBrightnessUp",
     BrightnessKeySource::Key::brighterALittle},
    {PortalShortcuts::dimmerALittleID, "Dimmer a little", "SHIFT+XF86MonBrightnessDown",
     BrightnessKeySource::Key::dimmerALittle},
};

// Also the test of whether the portal has global shortcuts at all: with no portal on the bus, or
// one without this interface, the read fails and the result is empty.
std::optional<std::uint32_t> portalVersion(sd_bus* bus, std::string& reason) {
    BusError error;
    std::uint32_t version = 0;
    const int result = sd_bus_get_property_trivial(bus, service, path, interface, "version",
                                                   error.get(), 'u', &version);
    if (result < 0) {
        reason = error.describe(result);
        return std::nullopt;
    }
    return version;
}

// Appends {"handle_token": token} and, given, {"session_handle_token": ...}.
int appendTokens(sd_bus_message* message, const char* token, const char* sessionHandleToken) {
    // A failed step leaves its negative result in place and the later steps are skipped, so the
    // caller sees the first error. CreateSession gets two entries, BindShortcuts, which passes a
    // null session token, gets one.
    int result = sd_bus_message_open_container(message, 'a', "{sv}");
    if (result >= 0) {
        result = sd_bus_message_append(message, "{sv}", "handle_token", "s", token);
    }
    if (result >= 0 && sessionHandleToken != nullptr) {
        result =
            sd_bus_message_append(message, "{sv}", "session_handle_token", "s", sessionHandleToken);
    }
    if (result >= 0) {
        result = sd_bus_message_close_container(message);
    }
    return result;
}

// One grab: the connection's Response and Activated signals, dispatched by
// the grab's event thread once the session exists.
class ShortcutSession final : public EventSource {
public:
    ShortcutSession(sd_bus* bus, std::function<void(BrightnessKeySource::Key)> handler)
        : bus_(bus), handler_(std::move(handler)) {}

    // Must come before create(): the portal may send its Response as soon as it has the request,
    // and without the match that signal would be missed. The Response match leaves the path open,
    // because each request has an object of its own.
    bool watch() {
        sd_bus_slot* response = nullptr;
        sd_bus_slot* activated = nullptr;
        if (sd_bus_match_signal(bus_, &response, service, nullptr, requestInterface, "Response",
                                &ShortcutSession::onResponse, this) < 0 ||
            sd_bus_match_signal(bus_, &activated, service, nullptr, interface, "Activated",
                                &ShortcutSession::onActivated, this) < 0) {
            return false;
        }
        responseMatch_.reset(response);
        activatedMatch_.reset(activated);
        return true;
    }

    // CreateSession, waiting for its response; the session's handle.
    std::optional<std::string> create(std::string& reason) {
        if (!request("CreateSession", "glowmere_create", sessionToken, reason)) {
            return std::nullopt;
        }
        // No event thread exists yet, so the caller's thread does the processing. sd_bus_process
        // runs onResponse, which fills response_ and so ends the loop.
        const auto deadline = std::chrono::steady_clock::now() + responseTimeout;
        while (!response_ && std::chrono::steady_clock::now() < deadline) {
            const int processed = sd_bus_process(bus_, nullptr);
            if (processed < 0) {
                reason = std::strerror(-processed);
                return std::nullopt;
            }
            // Sleeps only when nothing is queued, and for at most 100'000 microseconds (0.1 s), so
            // the deadline is checked often: a silent portal is given up after some 20 rounds.
            if (processed == 0) {
                sd_bus_wait(bus_, 100'000);
            }
        }
        // Three ways to fail: no answer in time, a code other than 0, or success without a handle,
        // which would leave nothing to bind to or close.
        if (!response_ || response_->code != 0 || response_->session.empty()) {
            reason = response_ ? "the portal declined the session" : "the portal did not answer";
            return std::nullopt;
        }
        // From here on session_ is not empty, which makes onResponse treat further responses as
        // answers to BindShortcuts and lets onActivated recognise its own session.
        session_ = response_->session;
        response_.reset();
        return session_;
    }

    // BindShortcuts; its answer (the user may be asked) comes on the thread.
    bool bind(std::string& reason) {
        sd_bus_message* raw = nullptr;
        int result =
            sd_bus_message_new_method_call(bus_, &raw, service, path, interface, "BindShortcuts");
        // Takes ownership before the result is checked, so each return below frees the message.
        // After a failed creation the pointer is null and nothing is freed.
        BusMessage message(raw);
        if (result >= 0) {
            result = sd_bus_message_append(message.get(), "o", session_.c_str());
        }
        if (result >= 0) {
            result = sd_bus_message_open_container(message.get(), 'a', "(sa{sv})");
        }
        for (const Shortcut& shortcut : shortcuts) {
            if (result >= 0) {
                // The 2 is the number of dictionary entries that follow, each a key, a type and a
                // value. It has to match them, as sd-bus takes the variable arguments by that
                // count.
                result = sd_bus_message_append(message.get(), "(sa{sv})", shortcut.id, 2,
                                               "description", "s", shortcut.description,
                                               "preferred_trigger", "s", shortcut.preferred);
            }
        }
        if (result >= 0) {
            result = sd_bus_message_close_container(message.get());
        }
        if (result >= 0) {
            result = sd_bus_message_append(message.get(), "s", "");
        }
        if (result >= 0) {
            result = appendTokens(message.get(), "glowmere_bind", nullptr);
        }
        BusError error;
        if (result >= 0) {
            // Returns when the portal has accepted the request, not when the user has decided.
            // Signals that arrive during the call are queued by sd-bus and handled later through
            // dispatch.
            result = sd_bus_call(bus_, message.get(), callTimeout, error.get(), nullptr);
        }
        if (result < 0) {
            reason = error.describe(result);
            return false;
        }
        return true;
    }

    Wait wait() override { return busWait(bus_); }

    // The poll result is not needed: sd-bus finds out for itself what there is to read or write.
    bool dispatch(short) override { return processQueued(bus_, "Global shortcuts"); }

private:
    // What create() learns from a Response signal. A code of 0 is success; starting at 2 keeps an
    // unset code from passing for one.
    struct Response {
        std::uint32_t code = 2;
        std::string session;
    };

    // For methods whose sole argument is the options dictionary. True means that the call was
    // accepted; the outcome follows in the Response signal.
    bool request(const char* method, const char* token, const char* sessionHandleToken,
                 std::string& reason) {
        sd_bus_message* raw = nullptr;
        int result = sd_bus_message_new_method_call(bus_, &raw, service, path, interface, method);
        BusMessage message(raw);
        if (result >= 0) {
            result = appendTokens(message.get(), token, sessionHandleToken);
        }
        BusError error;
        if (result >= 0) {
            result = sd_bus_call(bus_, message.get(), callTimeout, error.get(), nullptr);
        }
        if (result < 0) {
            reason = error.describe(result);
            return false;
        }
        return true;
    }

    // Response (u code, a{sv} results): the session's handle, for
    // CreateSession; a refused binding is only logged.
    static int onResponse(sd_bus_message* message, void* data, sd_bus_error*) {
        auto* self = static_cast<ShortcutSession*>(data);
        Response response;
        if (sd_bus_message_read(message, "u", &response.code) < 0 ||
            sd_bus_message_enter_container(message, 'a', "{sv}") < 0) {
            return 0;
        }
        // Each entry has to be left again below before the next can be entered. A result of 0
        // marks the end of the dictionary.
        while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
            const char* name = nullptr;
            if (sd_bus_message_read(message, "s", &name) < 0) {
                return 0;
            }
            const char* handle = nullptr;
            // The handle is accepted as a string or as an object path. A read with the wrong type
            // fails without consuming the variant, so the second try, or the skip after it, still
            // finds it.
            if (std::strcmp(name, "session_handle") == 0 &&
                (sd_bus_message_read(message, "v", "s", &handle) >= 0 ||
                 sd_bus_message_read(message, "v", "o", &handle) >= 0)) {
                response.session = handle;
            } else if (sd_bus_message_skip(message, "v") < 0) {
                return 0;
            }
            sd_bus_message_exit_container(message);
        }
        // The signal does not say which method it answers, so session_ decides: empty means that
        // create() is still waiting, otherwise the answer is BindShortcuts'.
        if (self->session_.empty()) {
            self->response_ = std::move(response);
        } else if (response.code != 0) {
            Log::ui().notice("Global shortcuts: the brightness shortcuts were not bound");
        }
        return 0;
    }

    // Activated (o session, s shortcut id, t timestamp, a{sv} options).
    static int onActivated(sd_bus_message* message, void* data, sd_bus_error*) {
        auto* self = static_cast<ShortcutSession*>(data);
        const char* session = nullptr;
        const char* id = nullptr;
        // Reads just the two leading arguments; timestamp and options are left alone. A signal for
        // another session is dropped.
        if (sd_bus_message_read(message, "os", &session, &id) < 0 || self->session_ != session) {
            return 0;
        }
        for (const Shortcut& shortcut : shortcuts) {
            // An id of "dimmer" gives Key::dimmer; an id not in the table calls nothing. The
            // handler runs on the thread that dispatches the bus.
            if (std::strcmp(shortcut.id, id) == 0) {
                self->handler_(shortcut.key);
            }
        }
        return 0;
    }

    // Owned by the grab, which outlives its thread and so this source.
    sd_bus* const bus_;
    const std::function<void(BrightnessKeySource::Key)> handler_;
    BusSlot responseMatch_;
    BusSlot activatedMatch_;
    // Empty until onResponse has stored an answer, which is what create() waits for; create()
    // clears it after a success.
    std::optional<Response> response_;
    std::string session_;
};

// Closes the portal's session: the grab's end.
void closeSession(sd_bus* bus, const std::string& session) {
    BusError error;
    // The session's handle is itself the object path to call. The call blocks for the connection's
    // method timeout at most, and a failure is only logged, as the grab ends either way.
    if (const int result = sd_bus_call_method(bus, service, session.c_str(), sessionInterface,
                                              "Close", error.get(), nullptr, "");
        result < 0) {
        Log::ui().debug("Global shortcuts: closing the session failed: {}", error.describe(result));
    }
}

} // namespace

std::shared_ptr<PortalShortcuts> PortalShortcuts::onSessionBus() {
    return onBus([](std::string& reason) { return openSessionBus(std::nullopt, reason); });
}

std::shared_ptr<PortalShortcuts> PortalShortcuts::onBus(Connect connect) {
    std::string reason;
    // Used for the probe alone and closed on return; each grab calls connect again for its own
    // connection.
    const Bus bus = connect(reason);
    if (!bus) {
        Log::ui().debug("Global shortcuts: no session bus: {}", reason);
        return nullptr;
    }
    // Property reads take no timeout argument, so the limit is set on the connection before the
    // first one.
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    const auto version = portalVersion(bus.get(), reason);
    if (!version) {
        Log::ui().debug("Global shortcuts: the portal offers none: {}", reason);
        return nullptr;
    }
    Log::ui().debug("Global shortcuts: portal version {}", *version);
    return std::shared_ptr<PortalShortcuts>(new PortalShortcuts(std::move(connect)));
}

BrightnessKeySource::Grab PortalShortcuts::grab(std::function<void(Key)> handler) {
    std::string reason;
    Bus bus = connect_(reason);
    if (!bus) {
        Log::ui().error("Global shortcuts: no connection to the portal: {}", reason);
        return {Outcome::unavailable, {}};
    }
    sd_bus_set_method_call_timeout(bus.get(), callTimeout);
    // Shared because the closing function needs the connection after the thread and its source
    // have gone. On the failure paths the session, declared later, is destroyed before the
    // connection it points to.
    const auto connection = std::make_shared<Bus>(std::move(bus));
    auto session = std::make_unique<ShortcutSession>(connection->get(), std::move(handler));
    const auto handle = session->watch() ? session->create(reason) : std::nullopt;
    if (!handle || !session->bind(reason)) {
        Log::ui().error("Global shortcuts: no session for the brightness keys: {}", reason);
        return {Outcome::unavailable, {}};
    }
    std::vector<std::unique_ptr<EventSource>> sources;
    sources.push_back(std::move(session));
    // The session moves to the thread only after create() and bind() are done, so the two threads
    // do not use the connection at once.
    auto thread = std::make_shared<EventThread>(std::move(sources));
    return {Outcome::taken, Subscription([thread, connection, session = *handle] {
                // The thread and its source end first: the connection is
                // then this thread's alone.
                thread->stop();
                closeSession(connection->get(), session);
            })};
}

} // namespace glowmere::linux_backend
