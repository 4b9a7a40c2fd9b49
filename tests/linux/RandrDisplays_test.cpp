// Google Test first: Xlib's macros (None, Bool, Status) would clash with it.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "linux/EdidSamples.h"
#include "linux/RandrXvfb.h"
#include "platform/linux/x11/RandrDisplays.h"
#include "platform/linux/x11/X11Handles.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace glowmere::linux_backend {
namespace {

// Gamma ramps in X hold 16-bit samples, so a float written and read back may be off by rounding;
// one step of 1/65535 is the allowance.
constexpr float sampleStep = 1.0F / 65535.0F;

// One reconfiguration callback, as it arrived.
struct Call {
    DisplayID id;
    std::uint32_t flags;
    std::thread::id thread;
};

// Collects callbacks from the event thread for the test to wait on.
class CallRecorder {
public:
    // The callback keeps a bare `this`, so the recorder has to outlive whatever may still call it.
    // The test declares the recorder before its Subscription, which is therefore destroyed first.
    DisplayServices::ReconfigurationCallback callback() {
        return [this](DisplayID id, std::uint32_t flags) {
            const std::lock_guard lock(mutex_);
            calls_.push_back({id, flags, std::this_thread::get_id()});
            arrived_.notify_all();
        };
    }
    // The calls so far once one without the begin flag carries all the given
    // flags for the id; empty when none comes within a generous wait.
    std::vector<Call> waitFor(DisplayID id, std::uint32_t flags) {
        // The predicate is checked before the first sleep and calls_ is not cleared, so a call
        // that came before waitFor() was entered still counts.
        std::unique_lock lock(mutex_);
        const bool found = arrived_.wait_for(lock, std::chrono::seconds(20), [&] {
            return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
                // All the bits asked for must be set, and further bits may be. The begin call is
                // ruled out because it only announces the change that the later call reports.
                return call.id == id && (call.flags & flags) == flags &&
                       (call.flags & ReconfigurationFlags::beginConfiguration) == 0;
            });
        });
        // The copy is made while the lock is still held, so the event thread cannot append to the
        // vector meanwhile.
        return found ? calls_ : std::vector<Call>{};
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Call> calls_;
};

// A configuration that did not come from RandrDisplays, for checking that randrConfigureEnabled()
// refuses one it cannot record into. Its own methods do nothing.
class ForeignConfiguration final : public DisplayConfiguration {
public:
    std::int32_t complete(Option) override { return 0; }
    void cancel() override {}
};

// Gives each test its own X server and two separate connections to it: `control` prepares and
// inspects the server directly, `displays` is the object under test. What a test sees through
// `control` is thus the server's state, not what RandrDisplays believes it to be.
class RandrDisplaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        server = testing::XvfbServer::start(why);
        if (!server) {
            // Skipping or failing an ASSERT here leaves SetUp() early, and Google Test then does
            // not run the test body, so the tests may use the members unchecked.
            GTEST_SKIP() << "Xvfb could not start: " << why;
        }
        control = openX11Display(server->name());
        ASSERT_TRUE(control);
        root = DefaultRootWindow(control.get());
        const ScreenResources resources(XRRGetScreenResourcesCurrent(control.get(), root));
        ASSERT_TRUE(resources);
        // The tests keep a single output and a single CRTC, so a server with more of either would
        // make their expectations about the whole desktop wrong.
        ASSERT_EQ(resources->noutput, 1);
        ASSERT_EQ(resources->ncrtc, 1);
        output = static_cast<DisplayID>(resources->outputs[0]);
        crtc = resources->crtcs[0];
        const OutputInfo info(XRRGetOutputInfo(control.get(), resources.get(), output));
        ASSERT_TRUE(info && info->nmode > 0);
        // RandR lists an output's preferred modes first.
        preferredMode = info->modes[0];
        displays = RandrDisplays::open(server->name());
        ASSERT_TRUE(displays);
    }

    // Returns 0 on success. A change refused while recording is cancelled and its code returned,
    // so complete() runs only for a configuration that holds the change.
    std::int32_t setEnabled(RandrDisplays& target, DisplayID id, bool enabled) {
        const auto configuration = target.beginConfiguration();
        if (const std::int32_t recorded = randrConfigureEnabled()(*configuration, id, enabled)) {
            configuration->cancel();
            return recorded;
        }
        return configuration->complete(DisplayConfiguration::Option::session);
    }

    // A 1280x720 mode that the output offers after its own.
    RRMode addSmallMode() {
        // The timings give 60 Hz: 74250000 / (1650 * 750) = 60.
        XRRModeInfo mode{};
        std::string name = "1280x720";
        mode.width = 1280;
        mode.height = 720;
        mode.hTotal = 1650;
        mode.vTotal = 750;
        mode.dotClock = 74250000;
        // The mode only points at the name, so the string has to live until XRRCreateMode() has
        // sent it.
        mode.name = name.data();
        mode.nameLength = static_cast<unsigned>(name.size());
        const RRMode id = XRRCreateMode(control.get(), root, &mode);
        XRRAddOutputMode(control.get(), output, id);
        // Adding the mode has no reply. The sync makes sure the server has handled it before
        // RandrDisplays asks over its own connection, as no order holds between two connections.
        XSync(control.get(), False);
        return id;
    }

    void showOn(RRMode mode, int x, int y) {
        // Read anew for each change, because XRRSetCrtcConfig() sends the configuration timestamp
        // found in these resources.
        const ScreenResources resources(XRRGetScreenResourcesCurrent(control.get(), root));
        RROutput shown = output;
        ASSERT_EQ(XRRSetCrtcConfig(control.get(), resources.get(), crtc, CurrentTime, x, y, mode,
                                   RR_Rotate_0, &shown, 1),
                  RRSetConfigSuccess);
    }

    struct CrtcState {
        RRMode mode;
        int x;
        int y;
        int outputs;
    };
    CrtcState crtcState() {
        const ScreenResources resources(XRRGetScreenResourcesCurrent(control.get(), root));
        const CrtcInfo info(XRRGetCrtcInfo(control.get(), resources.get(), crtc));
        return {info->mode, info->x, info->y, info->noutput};
    }

    std::pair<unsigned, unsigned> screenSize() {
        Window ignored = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        // Asks the server for the root window's present size. DisplayWidth() would give what Xlib
        // stored when `control` connected, which misses a resize made by another client.
        XGetGeometry(control.get(), root, &ignored, &x, &y, &width, &height, &border, &depth);
        return {width, height};
    }

    void setEdid(const std::vector<std::uint8_t>& bytes) {
        // Replaces the whole property, so a test can set one EDID after another. Passing False to
        // XInternAtom() creates the atom if the server does not have it yet.
        XRRChangeOutputProperty(control.get(), output, XInternAtom(control.get(), "EDID", False),
                                XA_INTEGER, 8, PropModeReplace, bytes.data(),
                                static_cast<int>(bytes.size()));
        XSync(control.get(), False);
    }

    // Members are destroyed in reverse order, so `displays` and `control` close their connections
    // before the server is stopped.
    std::unique_ptr<testing::XvfbServer> server;
    X11Display control; // the test's own client, to set up and look
    Window root = 0;
    DisplayID output = 0;
    RRCrtc crtc = 0;
    RRMode preferredMode = 0;
    std::shared_ptr<RandrDisplays> displays;
};

TEST_F(RandrDisplaysTest, ListsTheShownOutputAndNothingForOtherIDs) {
    EXPECT_EQ(displays->onlineDisplays(), std::vector<DisplayID>{output});
    EXPECT_FALSE(displays->isBuiltin(output));
    EXPECT_EQ(displays->displayName(output), "screen");
    EXPECT_EQ(displays->vendorNumber(output), 0U) << "Xvfb's output has no EDID";

    // Three kinds of wrong id: zero, the id of an existing resource that is a CRTC and not an
    // output, and an id that names nothing. Queries have to answer with empty values and the write
    // with an error.
    for (const DisplayID id : {DisplayID{0}, static_cast<DisplayID>(crtc), DisplayID{0x1FFFFFFF}}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(displays->isBuiltin(id));
        EXPECT_EQ(displays->displayName(id), std::nullopt);
        EXPECT_EQ(displays->serialNumber(id), 0U);
        EXPECT_EQ(displays->gammaTableCapacity(id), 0U);
        EXPECT_EQ(displays->readGamma(id, 256), std::nullopt);
        EXPECT_NE(displays->writeGamma(id, GammaTables{{0.5F}, {0.5F}, {0.5F}}), 0);
    }
}

TEST_F(RandrDisplaysTest, NumbersAndNameComeFromTheEdidProperty) {
    // Each setEdid() below is followed by queries on the same RandrDisplays, so the answers have
    // to follow the property; values kept from the first EDID would fail the last checks.
    setEdid(testing::edid::dell);
    EXPECT_EQ(displays->vendorNumber(output), 0x10ACU);
    EXPECT_EQ(displays->modelNumber(output), 0x41A6U);
    EXPECT_EQ(displays->serialNumber(output), 0x31353042U);
    EXPECT_EQ(displays->displayName(output), "DELL U2720Q");

    // A wrong checksum alone still names the monitor, as the registry does;
    // a block without its header does not.
    auto damaged = testing::edid::dell;
    // The last byte of the 128-byte block is its checksum. Flipping all its bits is sure to make
    // it wrong and leaves the identifying fields alone.
    damaged[127] ^= 0xFF;
    setEdid(damaged);
    EXPECT_EQ(displays->vendorNumber(output), 0x10ACU);
    EXPECT_EQ(displays->displayName(output), "DELL U2720Q");

    auto broken = testing::edid::dell;
    // An EDID block starts with a fixed header whose first byte is 0x00. With that broken the
    // numbers drop to 0 and the name falls back to the one seen without an EDID.
    broken[0] = 0x01;
    setEdid(broken);
    EXPECT_EQ(displays->vendorNumber(output), 0U);
    EXPECT_EQ(displays->displayName(output), "screen");
}

TEST_F(RandrDisplaysTest, GammaRoundTripsAtTheCrtcSize) {
    const std::uint32_t capacity = displays->gammaTableCapacity(output);
    ASSERT_EQ(capacity, static_cast<std::uint32_t>(XRRGetCrtcGammaSize(control.get(), crtc)));
    // identity() divides by capacity - 1, so a ramp of one sample would divide by zero.
    ASSERT_GT(capacity, 1U);
    // A straight ramp from 0 to `scale`. For 256 samples and a scale of 0.5, sample 51 is 0.5 * 51
    // / 255 = 0.1.
    const auto identity = [&](double scale) {
        std::vector<float> table;
        for (std::uint32_t index = 0; index < capacity; ++index) {
            table.push_back(static_cast<float>(scale * index / (capacity - 1)));
        }
        return table;
    };
    const auto expectNear = [&](const std::vector<float>& actual,
                                const std::vector<float>& expected, const char* what) {
        // Comparing the sizes first keeps the loop within both tables. A failed ASSERT leaves only
        // this lambda, and the test goes on.
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t index = 0; index < actual.size(); ++index) {
            ASSERT_NEAR(actual[index], expected[index], sampleStep) << what << " sample " << index;
        }
    };

    // Each channel gets its own scale, so swapped channels would show.
    const GammaTables dimmed{identity(0.55), identity(0.5), identity(0.1)};
    ASSERT_EQ(displays->writeGamma(output, dimmed), 0);
    auto read = displays->readGamma(output, capacity);
    ASSERT_TRUE(read);
    expectNear(read->red, dimmed.red, "red");
    expectNear(read->green, dimmed.green, "green");
    expectNear(read->blue, dimmed.blue, "blue");
    EXPECT_EQ(displays->readGamma(output, 16)->red.size(), 16U);

    // A table of another length is stretched to the ramp; samples out of
    // range are clamped.
    ASSERT_EQ(displays->writeGamma(output, GammaTables{{0.0F, 1.0F}, {-1.0F, -1.0F}, {2.0F, NAN}}),
              0);
    read = displays->readGamma(output, capacity);
    expectNear(read->red, identity(1.0), "stretched");
    expectNear(read->green, std::vector<float>(capacity, 0.0F), "below 0");
    EXPECT_EQ(read->blue.front(), 1.0F);

    // Channels of unequal length and empty tables are refused.
    EXPECT_NE(displays->writeGamma(output, GammaTables{{0.5F}, {0.5F, 0.5F}, {0.5F}}), 0);
    EXPECT_NE(displays->writeGamma(output, GammaTables{}), 0);

    // Two writes came before, so this must bring back the straight ramp and not the dimmed tables
    // of the first write.
    displays->restoreColorSettings();
    read = displays->readGamma(output, capacity);
    expectNear(read->red, identity(1.0), "restored red");
    expectNear(read->blue, identity(1.0), "restored blue");
}

TEST_F(RandrDisplaysTest, TurningTheOutputOffAndOnRestoresItsModeAndPosition) {
    const RRMode small = addSmallMode();
    // The mode covers 200 + 1280 = 1480 by 100 + 720 = 820 pixels, which fits the 1920x1080
    // screen. Neither mode nor position is the default, so the checks after turning on can tell a
    // restored placement from a fresh one.
    showOn(small, 200, 100);
    EXPECT_EQ(displays->bounds(output), (DisplayBounds{200, 100, 1280, 720}));

    ASSERT_EQ(setEnabled(*displays, output, false), 0);
    EXPECT_EQ(displays->bounds(output), std::nullopt) << "off: on no place of the desktop";
    EXPECT_EQ(crtcState().mode, None);
    EXPECT_EQ(crtcState().outputs, 0);
    EXPECT_TRUE(displays->onlineDisplays().empty());
    EXPECT_EQ(displays->gammaTableCapacity(output), 0U) << "no CRTC, no gamma";
    EXPECT_EQ(displays->displayName(output), "screen") << "the id stays valid";
    // Turning off twice succeeds, and must not replace the remembered placement with an empty one:
    // the next step still expects 200,100.
    EXPECT_EQ(setEnabled(*displays, output, false), 0) << "already off";

    ASSERT_EQ(setEnabled(*displays, output, true), 0);
    const CrtcState restored = crtcState();
    EXPECT_EQ(restored.mode, small);
    EXPECT_EQ(restored.x, 200);
    EXPECT_EQ(restored.y, 100);
    EXPECT_EQ(displays->onlineDisplays(), std::vector<DisplayID>{output});
    EXPECT_EQ(screenSize(), std::make_pair(1920U, 1080U)) << "a screen large enough stays";
}

TEST_F(RandrDisplaysTest, WithNothingRememberedTurningOnUsesThePreferredModeAndGrowsTheScreen) {
    showOn(addSmallMode(), 200, 100);
    // Shrinks the screen to just what the CRTC covers, 1480x820, so that the 1920x1080 mode will
    // not fit without growing it.
    XRRSetScreenSize(control.get(), root, 1480, 820, 376, 208);
    XSync(control.get(), False);
    ASSERT_EQ(setEnabled(*displays, output, false), 0);
    // The remembered placement lives in this object, so the one opened next starts without any.
    displays.reset();

    const auto restarted = RandrDisplays::open(server->name());
    ASSERT_TRUE(restarted);
    ASSERT_EQ(setEnabled(*restarted, output, true), 0);
    const CrtcState shown = crtcState();
    EXPECT_EQ(shown.mode, preferredMode);
    EXPECT_EQ(shown.x, 0);
    EXPECT_EQ(shown.y, 0);
    EXPECT_EQ(screenSize(), std::make_pair(1920U, 1080U));
    // Xlib fills in the millimetres when it connects, so only a new connection shows them after
    // the resize. The density stays: 376 * 1920 / 1480 = 487.8, rounded to 488, and 208 * 1080 /
    // 820 = 273.9, rounded to 274.
    const X11Display fresh = openX11Display(server->name());
    EXPECT_EQ(DisplayWidthMM(fresh.get(), 0), 488) << "same pixel density";
    EXPECT_EQ(DisplayHeightMM(fresh.get(), 0), 274);
}

TEST_F(RandrDisplaysTest, ConfigurationsRefuseWhatTheyCannotDo) {
    const auto configureEnabled = randrConfigureEnabled();
    {
        const auto configuration = displays->beginConfiguration();
        EXPECT_NE(configureEnabled(*configuration, 0x1FFFFFFF, false), 0);
        EXPECT_NE(configureEnabled(*configuration, static_cast<DisplayID>(crtc), false), 0);
        ForeignConfiguration foreign;
        EXPECT_NE(configureEnabled(foreign, output, false), 0);

        // The refusals above leave the configuration usable: a valid change is still recorded.
        ASSERT_EQ(configureEnabled(*configuration, output, false), 0);
        configuration->cancel();
        // Completing after cancel() reports success because nothing is left to do, so the CRTC is
        // inspected to prove that the output stayed on.
        EXPECT_EQ(configuration->complete(DisplayConfiguration::Option::session), 0);
        EXPECT_EQ(crtcState().outputs, 1) << "a cancelled change is not made";
    }
    const auto outliving = displays->beginConfiguration();
    ASSERT_EQ(configureEnabled(*outliving, output, false), 0);
    // Drops the test's only reference while a change is pending. complete() then has to fail
    // without touching the server.
    displays.reset();
    EXPECT_NE(outliving->complete(DisplayConfiguration::Option::session), 0);
    EXPECT_EQ(crtcState().outputs, 1);
}

TEST_F(RandrDisplaysTest, ScreenChangesArriveAsCallbacksFromTheEventThread) {
    CallRecorder recorder;
    const Subscription subscription =
        displays->registerReconfigurationCallback(recorder.callback());

    ASSERT_EQ(setEnabled(*displays, output, false), 0);
    const auto calls = recorder.waitFor(output, ReconfigurationFlags::disabled);
    ASSERT_FALSE(calls.empty()) << "no callback after turning the output off";
    // waitFor() returns the calls from the start, so the front is the first one to arrive, ahead
    // of the call that met the condition.
    EXPECT_NE(calls.front().flags & ReconfigurationFlags::beginConfiguration, 0U)
        << "the begin call comes first";
    for (const Call& call : calls) {
        EXPECT_NE(call.thread, std::this_thread::get_id());
    }

    // Another client's change is reported too.
    showOn(preferredMode, 0, 0);
    EXPECT_FALSE(recorder.waitFor(output, ReconfigurationFlags::enabled).empty());
}

} // namespace
} // namespace glowmere::linux_backend
