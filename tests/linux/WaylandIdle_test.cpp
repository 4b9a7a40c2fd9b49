/*
 * Follows idle time from the compositor's event to the manager's dimming. The first test runs
 * WaylandIdleNotify against TestCompositor for each mix of offered protocols. The parameterized
 * ones run the same bodies on real headless Sway and Mutter, through an IdleSession that pairs a
 * monitor with a way to make user input. Events arrive asynchronously, so the tests poll with a
 * time limit, guard what the callbacks write, and hand the manager's part over to its loop.
 */
#include "linux/MutterHeadless.h"
#include "linux/SwayHeadless.h"
#include "linux/TestCompositor.h"
#include "manager/DisplayManager.h"
#include "manager/IdleDimming.h"
#include "platform/linux/session/SdBus.h"
#include "platform/linux/wayland/idle/MutterIdleMonitor.h"
#include "platform/linux/wayland/idle/WaylandIdleNotify.h"
#include "support/ManagerFixture.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using namespace std::chrono_literals;

// Which protocol is taken where the compositor offers which (the test
// compositor; no compositor here offers ext-idle-notify-v1), and how its
// events arrive.
TEST(WaylandIdleNotify, TakesTheStandardWhereOfferedElseKdesAndSaysItsEvents) {
    using Idle = glowmere::testing::TestCompositor::Idle;
    using Protocol = WaylandIdleNotify::Protocol;
    struct Case {
        Idle offered;
        // Absent means that open gives no monitor.
        std::optional<Protocol> taken;
        // Null in the last case only, where the loop moves on before reading it.
        const char* notification;
    };
    const Case cases[] = {
        {Idle::both, Protocol::extIdleNotify, "ext_idle_notification_v1"},
        {Idle::extIdleNotify, Protocol::extIdleNotify, "ext_idle_notification_v1"},
        {Idle::kdeIdle, Protocol::kdeIdle, "org_kde_kwin_idle_timeout"},
        {Idle::none, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        const auto compositor = glowmere::testing::TestCompositor::start(
            {}, glowmere::testing::TestCompositor::Family::wlroots, c.offered);
        ASSERT_NE(compositor, nullptr);
        const auto monitor = WaylandIdleNotify::open(compositor->socket());
        // A null monitor counts as no protocol, so one comparison covers both a wrong choice and a
        // monitor where none is expected.
        ASSERT_EQ(monitor ? std::optional(monitor->protocol()) : std::nullopt, c.taken);
        if (!monitor) {
            continue;
        }
        // The callback holds references to the mutex and the vector, so both are declared before
        // the subscription and outlive it.
        std::mutex mutex;
        std::vector<bool> said;
        Subscription watching = monitor->watch(std::chrono::minutes(5), [&](bool isIdle) {
            const std::lock_guard lock(mutex);
            said.push_back(isIdle);
        });
        using Held = glowmere::testing::TestCompositor::IdleNotification;
        // Five minutes is 5 x 60 x 1000 = 300,000 ms. There is no polling here: the request has to
        // have reached the compositor by the time watch returns.
        EXPECT_EQ(compositor->idleNotifications(), (std::vector<Held>{{c.notification, 300'000}}));
        compositor->sendIdle(true);
        compositor->sendIdle(false);
        const auto both = [&] {
            const std::lock_guard lock(mutex);
            return said.size() == 2;
        };
        // At most 300 rounds of 10 ms, about 3 seconds. Running out does not fail by itself; the
        // comparison after it does.
        for (int round = 0; round < 300 && !both(); ++round) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(said, (std::vector<bool>{true, false})) << c.notification;

        // The watch's end gives the notification back.
        watching = {};
        // Giving up the notification reaches the compositor a little later, so this polls as well.
        for (int round = 0; round < 300 && !compositor->idleNotifications().empty(); ++round) {
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(compositor->idleNotifications().empty()) << c.notification;
    }
}

// A real session that tells its idle time, and what stands for the user's
// input there.
struct IdleSession {
    std::shared_ptr<IdleMonitor> monitor;
    std::function<void()> input;
    // Holds either kind of compositor; a shared_ptr<void> still runs the right destructor. The
    // session ends when the last owner lets go.
    std::shared_ptr<void> running;
};

// Headless Sway (org_kde_kwin_idle in 1.7; ext-idle-notify-v1 where newer):
// a key typed on a virtual keyboard (wtype) is the input.
std::optional<IdleSession> sway(std::string& why) {
    std::shared_ptr<testing::SwayHeadless> started = testing::SwayHeadless::start(why);
    if (!started) {
        return std::nullopt;
    }
    // Checked up front so that a missing tool skips the test, where otherwise the input would
    // silently never come.
    if (access("/usr/bin/wtype", X_OK) != 0) {
        why = "/usr/bin/wtype is not installed";
        return std::nullopt;
    }
    auto monitor = WaylandIdleNotify::open(started->socket());
    if (!monitor) {
        why = "Sway tells no idle time";
        return std::nullopt;
    }
    // Built here and captured by value, because the input function is called long after this
    // function has returned.
    const std::string display = "WAYLAND_DISPLAY=" + started->socket();
    return IdleSession{monitor,
                       [display] {
                           const pid_t pid = testing::spawnQuietly([&] {
                               // This is the child's whole environment: it gets the headless
                               // compositor's display and nothing from the test's own session.
                               char* environment[] = {const_cast<char*>(display.c_str()), nullptr};
                               // The first "wtype" is the program's own name and "x" the text to
                               // type. The null pointer ends the arguments, and the environment
                               // must follow it.
                               execle("/usr/bin/wtype", "wtype", "x", static_cast<char*>(nullptr),
                                      environment);
                           });
                           int status = 0;
                           // Waiting reaps the child and lets input() return only once wtype has
                           // ended; a wait interrupted by a signal is taken up again.
                           while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                           }
                       },
                       started};
}

// Headless Mutter's IdleMonitor: its ResetIdletime (for tests) is the input.
std::optional<IdleSession> mutter(std::string& why) {
    std::shared_ptr<testing::MutterHeadless> started =
        testing::MutterHeadless::start(why, {"1280x720"});
    if (!started) {
        return std::nullopt;
    }
    auto monitor = MutterIdleMonitor::open(started->busAddress());
    if (!monitor) {
        why = "Mutter tells no idle time";
        return std::nullopt;
    }
    const std::string address = started->busAddress();
    return IdleSession{monitor,
                       [address] {
                           std::string reason;
                           const Bus bus = openSessionBus(address, reason);
                           // A failed ASSERT leaves only this function, so the test is marked as
                           // failed but its body runs on.
                           ASSERT_TRUE(bus) << reason;
                           // The two null pointers decline the error details and the reply; a
                           // negative result means the call failed.
                           ASSERT_GE(sd_bus_call_method(bus.get(), "org.gnome.Mutter.IdleMonitor",
                                                        "/org/gnome/Mutter/IdleMonitor/Core",
                                                        "org.gnome.Mutter.IdleMonitor",
                                                        "ResetIdletime", nullptr, nullptr, ""),
                                     0);
                       },
                       started};
}

// The compositors by name, the tests' parameter.
std::optional<IdleSession> startSession(const std::string& compositor, std::string& why) {
    // Any name other than "Sway" starts Mutter, so a further compositor in the list at the end
    // needs its own branch here.
    return compositor == "Sway" ? sway(why) : mutter(why);
}

// Starts one real session per test. A skip in SetUp keeps the test's body from running, so the
// bodies use session without checking it.
class WaylandIdleTest : public testing::ManagerTest,
                        public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        std::string why;
        session = startSession(GetParam(), why);
        if (!session) {
            GTEST_SKIP() << "no headless " << GetParam() << ": " << why;
        }
    }
    // Runs after a skip too, when there may be no manager or lab yet. The manager is stopped
    // before its idle monitor is taken away.
    void TearDown() override {
        if (manager) {
            manager->stop();
            manager = nullptr;
        }
        if (lab) {
            lab->useIdleMonitor(nullptr);
            lab->install();
        }
    }

    std::optional<IdleSession> session;
};

TEST_P(WaylandIdleTest, SaysIdleAfterTheTimeAndActiveAtTheFirstInput) {
    std::atomic<int> idleCalls{0};
    std::atomic<int> activeCalls{0};
    // Input first, so that the 300 ms count from now and not from whenever the session was last
    // used.
    session->input();
    // Counts into one of two atomics, as the callback may run on another thread than the test's.
    const Subscription watching =
        session->monitor->watch(300ms, [&](bool isIdle) { ++(isIdle ? idleCalls : activeCalls); });
    EXPECT_TRUE(eventually([&] { return idleCalls == 1; }));
    EXPECT_EQ(activeCalls, 0);

    session->input();
    EXPECT_TRUE(eventually([&] { return activeCalls == 1; }));
    // No new watch is made: the same one has to fire again after a further 300 ms without input.
    EXPECT_TRUE(eventually([&] { return idleCalls == 2; })) << "idle again after the input";
}

TEST_P(WaylandIdleTest, TheManagerDimsRestoresAtInputAndKeepsAValueChangedWhileDimmed) {
    useDisplays({testing::basicMonitor(), testing::basicMonitor()}, false);
    // The monitor is put in and installed before the manager starts, so that the manager finds it
    // there.
    lab->useIdleMonitor(session->monitor);
    lab->install();
    startManager();
    session->input();
    // A minute is the setting's least; the watch here is given less.
    IdleDimming& dimming = manager->idleDimming();
    // The callback only posts, so idleChanged runs on the loop and not wherever the monitor calls
    // from. The subscription ends with the test's body, before TearDown drops the manager that
    // dimming belongs to.
    const Subscription watching = session->monitor->watch(300ms, [&](bool isIdle) {
        loop.post([&dimming, isIdle] { dimming.idleChanged(isIdle); });
    });
    // Waits for the display's worker first, so that a write still queued is not missed.
    const auto brightness = [this](std::size_t index) {
        manager->externals.get()[index]->worker->waitIdle();
        return lab->monitor(index).feature(0x10)->current;
    };

    ASSERT_TRUE(eventually([&] { return dimming.isDimmed.get(); }));
    EXPECT_EQ(brightness(0), 15);
    EXPECT_EQ(brightness(1), 15);
    shown(1)->set(shown(1)->feature(0x10), 40);
    // Called for its wait alone: the 40 has to be written before the input below sets off the
    // restore.
    brightness(1);
    session->input();
    ASSERT_TRUE(eventually([&] { return !dimming.isDimmed.get(); }));
    // The untouched display goes from 15 back to 50. The other was set to 40 while dimmed, and the
    // restore must leave that value alone.
    EXPECT_EQ(brightness(0), 50);
    EXPECT_EQ(brightness(1), 40);
}

// The parameter becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Compositors, WaylandIdleTest, ::testing::Values("Sway", "Mutter"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace glowmere::linux_backend
