/*
 * Tests the light sensor client against a fake iio-sensor-proxy on a private D-Bus daemon, first
 * alone and then under the manager that sets a monitor's brightness. The fake owns its connection
 * and serves it on its own thread; tests hand it levels through a queue. The sensor calls back on
 * a bus thread, so the tests guard what they collect and use eventually() to run the loop until a
 * result has arrived. Without dbus-daemon the tests are skipped.
 */
#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "platform/linux/session/SensorProxyLight.h"
#include "support/ManagerFixture.h"
#include "support/PrivateBus.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <gmock/gmock.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using namespace std::chrono_literals;

// The light side of iio-sensor-proxy on a private bus, on a thread of its
// own: HasAmbientLight, LightLevel in lux, ClaimLight and ReleaseLight. The
// test plays a recorded sequence of levels into it, each sent as a
// PropertiesChanged signal.
class FakeSensorProxy {
public:
    // The steps are ordered: the object is registered before the name is requested, so a client
    // that sees the name also finds the object. The thread starts last, because from then on the
    // connection and the wake descriptor are in its use.
    explicit FakeSensorProxy(const std::string& address, bool hasLight = true,
                             std::string unit = "lux", double level = 120)
        : hasLight_(hasLight), unit_(std::move(unit)), level_(level) {
        std::string reason;
        bus_ = SensorProxyLight::connectTo(address, reason);
        EXPECT_TRUE(bus_) << reason;
        // The table is static because sd-bus refers to it for as long as the object is registered.
        // With offset 0, the callbacks get the pointer registered below, this, unchanged as their
        // user data.
        static const sd_bus_vtable vtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_PROPERTY("HasAmbientLight", "b", &FakeSensorProxy::hasLight, 0, 0),
            SD_BUS_PROPERTY("LightLevelUnit", "s", &FakeSensorProxy::unit, 0, 0),
            SD_BUS_PROPERTY("LightLevel", "d", &FakeSensorProxy::level, 0,
                            SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
            SD_BUS_METHOD("ClaimLight", "", "", &FakeSensorProxy::onClaim, 0),
            SD_BUS_METHOD("ReleaseLight", "", "", &FakeSensorProxy::onRelease, 0),
            SD_BUS_VTABLE_END,
        };
        sd_bus_slot* slot = nullptr;
        EXPECT_GE(sd_bus_add_object_vtable(bus_.get(), &slot, "/net/hadess/SensorProxy",
                                           "net.hadess.SensorProxy", vtable, this),
                  0);
        object_.reset(slot);
        EXPECT_GE(sd_bus_request_name(bus_.get(), "net.hadess.SensorProxy", 0), 0);
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        thread_ = std::thread([this] { run(); });
    }

    // The flag is set before the wake, so the thread sees it when poll returns. The slot, the bus
    // and the descriptor are released after the join, since run() uses them until then. Closing
    // the connection gives up the name, which is how a client notices that the proxy has left.
    ~FakeSensorProxy() {
        stopping_ = true;
        poke();
        thread_.join();
        object_.reset();
        bus_.reset();
        ::close(wake_);
    }

    // Sets the level and signals the change.
    void play(double lux) {
        {
            const std::lock_guard lock(mutex_);
            // The level is queued, not set, because the connection belongs to the thread in run().
            // Levels played in quick succession thus each get a signal of their own.
            queued_.push_back(lux);
        }
        poke();
    }

    int claims() const { return claims_; }
    int releases() const { return releases_; }

    // Waits until the proxy has seen the number of releases.
    bool waitForReleases(int count) {
        std::unique_lock lock(mutex_);
        // Returns the condition's last value, so false means that five seconds passed without
        // enough releases.
        return changed_.wait_for(lock, 5s, [&] { return releases_ >= count; });
    }

private:
    // Makes poll() return in run(). Several calls may merge into one wake, which loses nothing
    // because run() takes the whole queue at once.
    void poke() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    }

    void run() {
        while (!stopping_) {
            // Drains the connection before polling: messages that sd-bus has already read into its
            // own queue would not make the descriptor readable again.
            while (sd_bus_process(bus_.get(), nullptr) > 0) {
            }
            pollfd fds[2] = {
                {sd_bus_get_fd(bus_.get()), static_cast<short>(sd_bus_get_events(bus_.get())), 0},
                {wake_, POLLIN, 0}};
            ::poll(fds, 2, 1000);
            std::uint64_t count = 0;
            // Resets the event counter, or poll() would return at once from then on. The
            // descriptor does not block, so the read just fails when it was the bus that woke the
            // thread.
            [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
            std::deque<double> levels;
            {
                const std::lock_guard lock(mutex_);
                // Takes the queue over under the lock and sends after releasing it, so play() does
                // not wait for D-Bus output.
                levels.swap(queued_);
            }
            for (const double lux : levels) {
                // Must precede the signal: sd-bus asks the level getter for the value it puts into
                // the message.
                level_ = lux;
                sd_bus_emit_properties_changed(bus_.get(), "/net/hadess/SensorProxy",
                                               "net.hadess.SensorProxy", "LightLevel", nullptr);
                sd_bus_flush(bus_.get());
            }
        }
    }

    static int hasLight(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                        void* self, sd_bus_error*) {
        // For the type "b", sd-bus takes an int from the argument list, hence 1 or 0.
        return sd_bus_message_append(reply, "b",
                                     static_cast<FakeSensorProxy*>(self)->hasLight_ ? 1 : 0);
    }
    static int unit(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                    void* self, sd_bus_error*) {
        return sd_bus_message_append(reply, "s",
                                     static_cast<FakeSensorProxy*>(self)->unit_.c_str());
    }
    // Runs on the proxy's thread, as part of a request or of a signal being sent. That thread is
    // also the one that changes the level, so no lock is needed.
    static int level(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                     void* self, sd_bus_error*) {
        return sd_bus_message_append(reply, "d", static_cast<FakeSensorProxy*>(self)->level_);
    }
    static int onClaim(sd_bus_message* call, void* self, sd_bus_error*) {
        auto* proxy = static_cast<FakeSensorProxy*>(self);
        // Counted before the reply goes out, so a client that has its answer can rely on the
        // count.
        ++proxy->claims_;
        return sd_bus_reply_method_return(call, "");
    }
    static int onRelease(sd_bus_message* call, void* self, sd_bus_error*) {
        auto* proxy = static_cast<FakeSensorProxy*>(self);
        {
            // The count changes under the mutex that waitForReleases() checks it with; otherwise a
            // notification could fall between its check and its sleep and be missed.
            const std::lock_guard lock(proxy->mutex_);
            ++proxy->releases_;
        }
        proxy->changed_.notify_all();
        return sd_bus_reply_method_return(call, "");
    }

    // Fixed for the life of a proxy, so the bus thread reads both without a lock. A test that
    // needs other values starts another proxy.
    const bool hasLight_;
    const std::string unit_;
    Bus bus_;
    BusSlot object_;
    int wake_ = -1;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    double level_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<double> queued_;
    std::atomic<int> claims_{0};
    int releases_ = 0;
};

class SensorProxyLightTest : public glowmere::testing::ManagerTest {
protected:
    void SetUp() override {
        // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests can
        // take a running bus for granted.
        if (!glowmere::testing::PrivateBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        }
        ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    }

    std::shared_ptr<SensorProxyLight> sensorOnTheBus() {
        const std::string address = bus.address();
        // The connector holds its own copy of the address and does not depend on this function's
        // local variable.
        return SensorProxyLight::onBus([address](std::string& reason) {
            return SensorProxyLight::connectTo(address, reason);
        });
    }

    // Runs the loop until the condition holds, letting the bus thread post;
    // gives up after about five seconds (a proxy's start and a claim take
    // milliseconds, longer on a loaded machine).
    template <typename Condition> bool eventually(Condition condition) {
        for (int round = 0; round < 2500; ++round) {
            loop.runUntilIdle();
            if (condition()) {
                return true;
            }
            // Sleeps in real time, because the proxy and the sensor's bus work on threads that the
            // loop does not drive.
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    glowmere::testing::PrivateBus bus;
};

TEST_F(SensorProxyLightTest, TheStatusFollowsTheProxyAsItComesAndGoes) {
    const auto sensor = sensorOnTheBus();
    ASSERT_NE(sensor, nullptr) << "a bus without the proxy still gives a sensor to watch";
    EXPECT_EQ(sensor->status(), LightSensor::Status::absent);
    // At least four changes are expected: to lux, to absent when that proxy leaves, to otherUnit,
    // and to absent again. The first step adds none, as the status is absent already.
    std::atomic<int> changes{0};
    const Subscription watch = sensor->watch([&] { ++changes; });
    struct Step {
        bool hasLight;
        const char* unit;
        LightSensor::Status status;
    };
    const Step steps[] = {
        {false, "lux", LightSensor::Status::absent},
        {true, "lux", LightSensor::Status::lux},
        {true, "vendor", LightSensor::Status::otherUnit},
    };
    for (const Step& step : steps) {
        // Lives for one round: its destructor gives up the bus name before the next proxy asks for
        // it.
        const FakeSensorProxy proxy(bus.address(), step.hasLight, step.unit);
        EXPECT_TRUE(eventually([&] { return sensor->status() == step.status; })) << step.unit;
        if (step.status == LightSensor::Status::otherUnit) {
            EXPECT_EQ(sensor->unit(), "vendor");
        }
    }
    // The last proxy left.
    EXPECT_TRUE(eventually([&] { return sensor->status() == LightSensor::Status::absent; }));
    // The status changes before its watchers are told, on the bus's thread.
    EXPECT_TRUE(eventually([&] { return changes >= 4; })) << changes;
}

// iio-sensor-proxy restarts (an update, a crash) or starts after the program:
// the claim is made again on the proxy that comes, and its levels follow.
TEST_F(SensorProxyLightTest, AClaimIsMadeAgainWhenTheProxyComesBack) {
    const auto sensor = sensorOnTheBus();
    ASSERT_NE(sensor, nullptr);
    // Guards the levels, which the handler appends on the bus's thread. Both are declared before
    // the claim, so they outlive it.
    std::mutex mutex;
    std::vector<double> levels;
    Subscription claim = sensor->claim([&](double lux) {
        const std::lock_guard lock(mutex);
        levels.push_back(lux);
    });
    ASSERT_TRUE(claim.active()) << "a claim waits for a proxy that is not there yet";
    const auto count = [&] {
        const std::lock_guard lock(mutex);
        return levels.size();
    };
    {
        FakeSensorProxy late(bus.address(), true, "lux", 50);
        // The first level, 50, is the one the proxy starts with; it arrives without a signal being
        // played.
        ASSERT_TRUE(eventually([&] { return count() == 1; }));
        EXPECT_EQ(late.claims(), 1);
        late.play(60);
        ASSERT_TRUE(eventually([&] { return count() == 2; }));
    }
    {
        FakeSensorProxy restarted(bus.address(), true, "lux", 400);
        ASSERT_TRUE(eventually([&] { return count() == 3; }));
        // A new proxy counts from zero, so 1 means that the standing claim was made once more on
        // this one.
        EXPECT_EQ(restarted.claims(), 1);
        restarted.play(410);
        ASSERT_TRUE(eventually([&] { return count() == 4; }));
        // Released while the proxy is still there, so that it can see the ReleaseLight call.
        claim.reset();
        EXPECT_TRUE(restarted.waitForReleases(1));
    }
    {
        // A sensor in its own scale is not claimed and gives no levels.
        FakeSensorProxy vendor(bus.address(), true, "vendor", 7);
        claim = sensor->claim([&](double lux) {
            const std::lock_guard lock(mutex);
            levels.push_back(lux);
        });
        vendor.play(8);
        EXPECT_TRUE(eventually([&] { return sensor->status() == LightSensor::Status::otherUnit; }));
        loop.runUntilIdle();
        EXPECT_EQ(vendor.claims(), 0);
    }
    const std::lock_guard lock(mutex);
    // The exact list also shows that neither 7 nor 8 came through from the proxy with its own
    // scale.
    EXPECT_THAT(levels, ::testing::ElementsAre(50, 60, 400, 410));
}

TEST_F(SensorProxyLightTest, ASensorNotInLuxIsShownButNotFollowed) {
    const FakeSensorProxy proxy(bus.address(), true, "vendor");
    useDisplays({glowmere::testing::basicMonitor()}, false);
    const auto sensor = sensorOnTheBus();
    // Waits until the sensor knows the unit, so the manager starts with that status and not with
    // an absent sensor.
    ASSERT_TRUE(eventually([&] { return sensor->status() == LightSensor::Status::otherUnit; }));
    lab->useLightSensor(sensor);
    lab->install();
    startManager();
    AmbientLight& ambient = manager->ambientLight();
    EXPECT_TRUE(ambient.sensorAvailable());
    EXPECT_EQ(ambient.sensorNote(),
              "Not followed: the light sensor reports in vendor, not in lux.");
    ambient.isOn = true;
    // Gives the manager time to act after it is switched on; even then there must be no lux value
    // and no claim.
    loop.runFor(30s);
    EXPECT_FALSE(ambient.lux.get());
    EXPECT_EQ(proxy.claims(), 0);
}

TEST_F(SensorProxyLightTest, AClaimReadsTheLevelAndEachChangeUntilReleased) {
    FakeSensorProxy proxy(bus.address());
    const auto sensor = sensorOnTheBus();
    ASSERT_NE(sensor, nullptr);
    std::mutex mutex;
    std::vector<double> levels;
    Subscription claim = sensor->claim([&](double lux) {
        const std::lock_guard lock(mutex);
        levels.push_back(lux);
    });
    ASSERT_TRUE(claim.active());
    // Checked without waiting: with the proxy already present, the call must have reached it by
    // the time claim() returns.
    EXPECT_EQ(proxy.claims(), 1);
    for (const double lux : {300.0, 280.5, 1000.0}) {
        // Played without waiting in between, so this also checks that no level is merged or lost.
        // With the starting level of 120, four are expected.
        proxy.play(lux);
    }
    EXPECT_TRUE(eventually([&] {
        const std::lock_guard lock(mutex);
        return levels.size() == 4;
    }));
    claim.reset();
    EXPECT_TRUE(proxy.waitForReleases(1));
    const std::lock_guard lock(mutex);
    EXPECT_THAT(levels, ::testing::ElementsAre(120, 300, 280.5, 1000));
}

// Passes the levels of a sensor on and counts them, so the test knows when
// one has arrived.
class CountingSensor final : public LightSensor {
public:
    explicit CountingSensor(std::shared_ptr<LightSensor> sensor) : sensor_(std::move(sensor)) {}
    Subscription claim(std::function<void(double)> handler) override {
        // The handler runs before the count goes up, so a test that sees the new count knows that
        // the level has been handed on. The lambda keeps a pointer to this object, which must
        // therefore outlive the subscription.
        return sensor_->claim([this, handler](double lux) {
            handler(lux);
            ++delivered;
        });
    }
    std::atomic<int> delivered{0};

private:
    const std::shared_ptr<LightSensor> sensor_;
};

// A recorded evening in an office, played over the bus: what a lab monitor
// shows after each level has held for its time, under the rules of the
// ambient light (smoothing, 5 percent, 30 seconds, a move by hand).
TEST_F(SensorProxyLightTest, TheManagerFollowsARecordedSequenceOverTheBus) {
    FakeSensorProxy proxy(bus.address());
    useDisplays({glowmere::testing::basicMonitor()}, false);
    const auto sensor = std::make_shared<CountingSensor>(sensorOnTheBus());
    lab->useLightSensor(sensor);
    lab->install();
    startManager();
    AmbientLight& ambient = manager->ambientLight();
    ASSERT_TRUE(ambient.sensorAvailable());
    // A straight line from 0 to 1000 lux, so the brightness is a tenth of the level: 120 lux gives
    // 12, 510 gives 51 and 300 gives 30.
    ambient.setCurve(shown(0)->key, {{0, 0}, {1000, 100}});
    // Reads VCP 0x10 from the lab monitor itself, so the checks see what was really written and
    // not what the model intends.
    const auto brightness = [&] { return lab->monitor(0).feature(0x10)->current; };
    int played = 0;
    const auto play = [&](double lux) {
        proxy.play(lux);
        ++played;
        // The level must have arrived before the test runs the loop on for the holding time, or
        // that time would pass with the old level.
        ASSERT_TRUE(eventually([&] { return sensor->delivered == played; }));
    };

    ambient.isOn = true;
    // Switching on makes the claim, and the claim delivers the starting level of 120. It counts as
    // played although play() was not called.
    ++played;
    ASSERT_TRUE(eventually([&] { return sensor->delivered == played; }));
    loop.runFor(30s);
    ASSERT_EQ(brightness(), 12);

    struct Step {
        double lux;
        Duration holds;
    };
    // At a tenth of the level, 530 lux would mean 53, just two from the 51 on show. The levels of
    // 4000 and 20 lux last two seconds each, too short to have an effect.
    const Step evening[] = {{4000, 2s}, {510, 20s}, {530, 40s}, {20, 2s}, {300, 40s}};
    std::vector<std::uint16_t> seen;
    for (const Step& step : evening) {
        play(step.lux);
        loop.runFor(step.holds);
        seen.push_back(brightness());
    }
    // The flash and the dip never reach the monitor; 530 lux is too close to
    // the 510 it shows.
    EXPECT_THAT(seen, ::testing::ElementsAre(12, 51, 51, 51, 30));

    const auto model = shown(0);
    // Stands for a move by hand. By the curve, 900 lux would give 90, yet after 40 seconds the
    // monitor must still show 77.
    model->set(model->feature(0x10), 77);
    play(900);
    loop.runFor(40s);
    EXPECT_EQ(brightness(), 77);

    ambient.isOn = false;
    // Switching off has to release the light at the proxy. The single claim shows that one claim
    // served the whole evening, the move by hand included.
    EXPECT_TRUE(proxy.waitForReleases(1));
    EXPECT_EQ(proxy.claims(), 1);
}

} // namespace
} // namespace glowmere::linux_backend
