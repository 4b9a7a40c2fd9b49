/*
 * Drives the brightness keys from end to end over a private D-Bus daemon, with a fake portal on
 * one side and PortalShortcuts under a display manager on the other. The portal has to be on the
 * bus before portalOnTheBus is called, because without it no key source is made. A press travels
 * from the test's queue to the portal's thread, over the bus as a signal, and through the test's
 * loop to the monitor's level. The test therefore waits for results by running that loop
 * repeatedly.
 */
#include "manager/BrightnessKeys.h"
#include "manager/DisplayManager.h"
#include "platform/linux/session/PortalShortcuts.h"
#include "platform/linux/session/SensorProxyLight.h"
#include "support/ManagerFixture.h"
#include "support/PrivateBus.h"

#include <atomic>
#include <deque>
#include <gmock/gmock.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using namespace std::chrono_literals;

constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* shortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";

// The global shortcuts of the XDG desktop portal on a private bus, on a
// thread of its own, as the portal's documentation describes them:
// CreateSession and BindShortcuts answer with a request object that sends
// Response; a session object takes Close; Activated is a press, which the
// test sends.
class FakePortal {
public:
    // Sets up the connection on the calling thread and starts the bus thread last. From then on
    // the connection belongs to that thread until the destructor has joined it, as sd-bus does not
    // allow unsynchronised use from several threads.
    explicit FakePortal(const std::string& address) {
        std::string reason;
        bus_ = SensorProxyLight::connectTo(address, reason);
        EXPECT_TRUE(bus_) << reason;
        // Static because sd-bus keeps a pointer to the table and does not copy it. The object
        // passed along with it reaches the handlers as their data argument.
        static const sd_bus_vtable vtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_PROPERTY("version", "u", &FakePortal::version, 0, 0),
            SD_BUS_METHOD("CreateSession", "a{sv}", "o", &FakePortal::onCreateSession, 0),
            SD_BUS_METHOD("BindShortcuts", "oa(sa{sv})sa{sv}", "o", &FakePortal::onBind, 0),
            SD_BUS_VTABLE_END,
        };
        sd_bus_slot* slot = nullptr;
        EXPECT_GE(sd_bus_add_object_vtable(bus_.get(), &slot, portalPath, shortcutsInterface,
                                           vtable, this),
                  0);
        object_.reset(slot);
        // The name is requested after the object is in place, so a client that finds the portal
        // also finds its interface.
        EXPECT_GE(sd_bus_request_name(bus_.get(), "org.freedesktop.portal.Desktop", 0), 0);
        // Nonblocking, because run reads it after each poll, also when bus traffic or the timeout
        // ended the wait and the counter is zero.
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        thread_ = std::thread([this] { run(); });
    }

    // The flag is set before the wake-up so that the woken loop sees it. The thread must have
    // ended before the slots and the bus it uses are released.
    ~FakePortal() {
        stopping_ = true;
        poke();
        thread_.join();
        sessionObject_.reset();
        object_.reset();
        bus_.reset();
        ::close(wake_);
    }

    // Sends Activated for the shortcut of the session.
    void activate(const std::string& id) {
        {
            // The id is just queued here; the bus thread sends the signal, since it is the one
            // that uses the connection.
            const std::lock_guard lock(mutex_);
            queued_.push_back(id);
        }
        poke();
    }

    std::vector<std::string> bound() const {
        // Returns a copy made under the lock, as onBind may be appending on the bus thread.
        const std::lock_guard lock(mutex_);
        return bound_;
    }
    int closes() const { return closes_; }

private:
    // Wakes the poll in run. Several calls before the next read add up to one wake-up, which is
    // enough because run takes the whole queue.
    void poke() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

    void run() {
        while (!stopping_) {
            // Handles messages until none is left before polling: those sd-bus has already read
            // from the socket would not make it readable again.
            while (sd_bus_process(bus_.get(), nullptr) > 0) {
            }
            pollfd fds[2] = {
                {sd_bus_get_fd(bus_.get()), static_cast<short>(sd_bus_get_events(bus_.get())), 0},
                {wake_, POLLIN, 0}};
            ::poll(fds, 2, 1000);
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
            std::deque<std::string> ids;
            {
                const std::lock_guard lock(mutex_);
                // Takes the ids under the lock and sends them after releasing it, so activate
                // never waits for the bus.
                ids.swap(queued_);
            }
            for (const std::string& id : ids) {
                // The arguments are the session, the shortcut's id, a timestamp and an empty
                // options array, whose count is the last 0. The cast is needed because "t" takes
                // 64 bits from the variable arguments, where a plain 1 would be an int.
                sd_bus_emit_signal(bus_.get(), portalPath, shortcutsInterface, "Activated",
                                   "ost"
                                   "a{sv}",
                                   session_.c_str(), id.c_str(), static_cast<std::uint64_t>(1), 0);
                sd_bus_flush(bus_.get());
            }
        }
    }

    // The handle_token (and session_handle_token) of a call's options.
    static std::map<std::string, std::string> tokens(sd_bus_message* call) {
        std::map<std::string, std::string> found;
        // Reads from the message's current position, so the caller must first have read the
        // arguments in front of the options.
        if (sd_bus_message_enter_container(call, 'a', "{sv}") < 0) {
            return found;
        }
        while (sd_bus_message_enter_container(call, 'e', "sv") > 0) {
            const char* name = nullptr;
            const char* value = nullptr;
            sd_bus_message_read(call, "s", &name);
            if (sd_bus_message_read(call, "v", "s", &value) >= 0) {
                found[name] = value;
            } else {
                // A value that is not a string is stepped over whole, so that the entry can be
                // left and the next one read.
                sd_bus_message_skip(call, "v");
            }
            sd_bus_message_exit_container(call);
        }
        sd_bus_message_exit_container(call);
        return found;
    }

    static std::string senderPart(sd_bus_message* call) {
        // Drops the leading colon of the unique name and replaces the dots, which an object path
        // may not contain: ":1.42" becomes "1_42".
        std::string sender = sd_bus_message_get_sender(call) + 1;
        for (char& c : sender) {
            c = c == '.' ? '_' : c;
        }
        return sender;
    }

    // Answers with the request object, then sends its Response.
    int answer(sd_bus_message* call, const std::string& token, const char* sessionHandle) {
        // Built from the caller's name and token, so the client can work out the path and listen
        // there before the answer arrives.
        const std::string request =
            std::string(portalPath) + "/request/" + senderPart(call) + "/" + token;
        // The reply is queued ahead of the signal, so the client gets them in that order.
        const int result = sd_bus_reply_method_return(call, "o", request.c_str());
        if (sessionHandle != nullptr) {
            sd_bus_emit_signal(bus_.get(), request.c_str(), "org.freedesktop.portal.Request",
                               "Response", "ua{sv}", 0U, 1, "session_handle", "s", sessionHandle);
        } else {
            sd_bus_emit_signal(bus_.get(), request.c_str(), "org.freedesktop.portal.Request",
                               "Response", "ua{sv}", 0U, 0);
        }
        return result;
    }

    static int version(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                       sd_bus_error*) {
        return sd_bus_message_append(reply, "u", 1U);
    }
    static int onCreateSession(sd_bus_message* call, void* data, sd_bus_error*) {
        auto* portal = static_cast<FakePortal*>(data);
        const auto options = tokens(call);
        portal->session_ = std::string(portalPath) + "/session/" + senderPart(call) + "/" +
                           options.at("session_handle_token");
        static const sd_bus_vtable session[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("Close", "", "", &FakePortal::onClose, 0),
            SD_BUS_VTABLE_END,
        };
        sd_bus_slot* slot = nullptr;
        // The session object exists before the answer goes out, so a Close sent right after it
        // finds its target.
        sd_bus_add_object_vtable(portal->bus_.get(), &slot, portal->session_.c_str(),
                                 "org.freedesktop.portal.Session", session, portal);
        // Holds one session; a second CreateSession would replace the object of the first.
        portal->sessionObject_.reset(slot);
        return portal->answer(call, options.at("handle_token"), portal->session_.c_str());
    }
    // Reads the arguments in the order of the signature: session, shortcuts, parent window,
    // options. Each shortcut is recorded as its id and description, such as "dimmer: Dimmer".
    static int onBind(sd_bus_message* call, void* data, sd_bus_error*) {
        auto* portal = static_cast<FakePortal*>(data);
        const char* session = nullptr;
        sd_bus_message_read(call, "o", &session);
        EXPECT_EQ(portal->session_, session);
        sd_bus_message_enter_container(call, 'a', "(sa{sv})");
        while (sd_bus_message_enter_container(call, 'r', "sa{sv}") > 0) {
            const char* id = nullptr;
            sd_bus_message_read(call, "s", &id);
            const auto options = tokens(call);
            {
                const std::lock_guard lock(portal->mutex_);
                portal->bound_.push_back(std::string(id) + ": " + options.at("description"));
            }
            sd_bus_message_exit_container(call);
        }
        sd_bus_message_exit_container(call);
        const char* parent = nullptr;
        // Not used, but it has to be read to bring the position to the options, where the
        // handle_token is.
        sd_bus_message_read(call, "s", &parent);
        return portal->answer(call, tokens(call).at("handle_token"), nullptr);
    }
    static int onClose(sd_bus_message* call, void* data, sd_bus_error*) {
        ++static_cast<FakePortal*>(data)->closes_;
        return sd_bus_reply_method_return(call, "");
    }

    Bus bus_;
    BusSlot object_;
    BusSlot sessionObject_;
    // Needs no lock, as it is written and read on the bus thread.
    std::string session_;
    int wake_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    // Guards queued_ and bound_, which both threads use; the flag and the counter are atomic
    // instead.
    mutable std::mutex mutex_;
    std::deque<std::string> queued_;
    std::vector<std::string> bound_;
    std::atomic<int> closes_{0};
};

class PortalShortcutsTest : public glowmere::testing::ManagerTest {
protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // rely on a bus with an address.
        if (!glowmere::testing::PrivateBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        }
        ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    }

    std::shared_ptr<PortalShortcuts> portalOnTheBus() {
        const std::string address = bus.address();
        return PortalShortcuts::onBus([address](std::string& reason) {
            return SensorProxyLight::connectTo(address, reason);
        });
    }

    // Runs the loop until the condition holds, letting the bus thread post.
    template <typename Condition> bool eventually(Condition condition) {
        // With 2 ms of sleep a round, 500 rounds give the condition at least a second of real time
        // before the wait fails.
        for (int round = 0; round < 500; ++round) {
            loop.runUntilIdle();
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    glowmere::testing::PrivateBus bus;
};

TEST_F(PortalShortcutsTest, TheFourShortcutsAreBoundAndEachActivationSteps) {
    FakePortal portal(bus.address());
    const auto shortcuts = portalOnTheBus();
    ASSERT_TRUE(shortcuts);
    EXPECT_EQ(shortcuts->pointer(), std::nullopt);
    useDisplays({glowmere::testing::basicMonitor()}, false);
    lab->useBrightnessKeys(shortcuts);
    lab->install();
    startManager();

    // Without a built-in panel the keys are taken at the start; Wayland
    // tells no pointer, so a step goes to every display.
    ASSERT_EQ(manager->brightnessKeys().state.get(), BrightnessKeys::State::taken);
    EXPECT_THAT(portal.bound(), ::testing::ElementsAre("brighter: Brighter", "dimmer: Dimmer",
                                                       "brighter-a-little: Brighter a little",
                                                       "dimmer-a-little: Dimmer a little"));
    const auto brightness = [this] { return lab->monitor(0).feature(0x10)->current; };
    struct Case {
        const char* id;
        std::uint16_t level;
    };
    // Each level builds on the one before: 55, 54, 55, 50. The small steps move by one and the
    // large dimmer step by five, so the cases cannot be reordered on their own.
    for (const Case& c : {Case{"brighter", 55}, Case{"dimmer-a-little", 54},
                          Case{"brighter-a-little", 55}, Case{"dimmer", 50}}) {
        portal.activate(c.id);
        EXPECT_TRUE(eventually([&] {
            // Lets the display's worker finish before the level is read.
            manager->externals.get()[0]->worker->waitIdle();
            return brightness() == c.level;
        })) << c.id;
    }

    manager->brightnessKeys().setting = Store::BrightnessKeys::off;
    // Checked without running the loop, so the portal must have handled Close by the time the
    // assignment returns.
    EXPECT_EQ(portal.closes(), 1);
    portal.activate("brighter");
    // That nothing happens cannot be waited for with eventually. The loop gets its second, the bus
    // thread 20 ms of real time, and a last run picks up what was posted meanwhile.
    loop.runFor(1s);
    std::this_thread::sleep_for(20ms);
    loop.runUntilIdle();
    EXPECT_EQ(brightness(), 50);
}

// The bus is running here, but no FakePortal owns the portal's name.
TEST_F(PortalShortcutsTest, WithoutThePortalThereIsNoKeySource) {
    EXPECT_EQ(portalOnTheBus(), nullptr);
}

} // namespace
} // namespace glowmere::linux_backend
