/*
 * Installs LinuxBackend against a Wayland compositor and checks which displays and session
 * services come out of it. The display test uses TestCompositor, whose heads can be read back from
 * the compositor's side; the other two start a real headless Sway or Mutter and are skipped where
 * that cannot start. The order is the same in each: start the compositor, put its socket into the
 * process environment through ScopedVariable, then install the backend.
 */
#include "DrmFakeSysfs.h"
#include "EdidSamples.h"
#include "linux/MutterHeadless.h"
#include "linux/SwayHeadless.h"
#include "linux/TestCompositor.h"
#include "platform/linux/LinuxBackend.h"
#include "platform/locator/DisplayToggler.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"
#include "runtime/Clock.h"
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::FakeSysfs;
using glowmere::testing::ScratchFolder;
using glowmere::testing::TestCompositor;

// Sets an environment variable for the test's life.
class ScopedVariable {
public:
    // Keeps only the name's pointer, so the name must outlive the object; the tests pass string
    // literals.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, since setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    // A variable that was absent is removed again, not left behind as an empty one.
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would put the old value back a second time, perhaps over a newer one.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// On a Wayland session the backend takes the compositor's outputs, and the
// program's enable switch (DisplayToggler) reaches the compositor.
TEST(WaylandBackend, AWaylandSessionGetsTheCompositorsOutputsAndSwitch) {
    const Log::ScopedCapture quiet;
    FakeSysfs sysfs;
    // The connector names match the compositor's heads below once the "card0-" prefix is dropped.
    sysfs.add({"card0-DP-1", glowmere::testing::edid::dell, "connected", std::nullopt, {}});
    sysfs.add({"card0-DP-2", glowmere::testing::edid::lg, "connected", std::nullopt, {}});
    const OutputMode mode{1920, 1080, 60000};
    const auto compositor = TestCompositor::start({
        {"DP-1", "Dell", {mode}, 0, true, 0, 0, 0, 0, 1.0, 256},
        {"DP-2", "LG", {mode}, 0, true, 0, 1920, 0, 0, 1.0, 256},
    });
    ASSERT_NE(compositor, nullptr);
    // Declared after the compositor, so the variable is put back before the compositor ends.
    const ScopedVariable wayland("WAYLAND_DISPLAY", compositor->socket());
    const ScratchFolder home{"glowmere-wayland-backend"};
    const std::map<std::string, std::string> variables{{"HOME", home.path().string()},
                                                       {"GLOWMERE_LOG", "stderr"}};
    // The returned pointer points into the map, which therefore has to outlive every use of it;
    // names not in the map give null, like getenv.
    const auto environment = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    VirtualClock clock;
    const auto backend = LinuxBackend::install(
        environment, clock, {sysfs.drmRoot(), home.path() / "no-backlight", true});

    EXPECT_EQ(backend->displaySource(), "Wayland (wlroots)");
    const auto online = backend->displays()->onlineDisplays();
    ASSERT_EQ(online.size(), 2U);
    EXPECT_EQ(backend->displays()->gammaTableCapacity(online.back()), 256U);
    // The id was taken while both outputs were on, so it can still name the output below, when
    // onlineDisplays no longer lists it.
    ASSERT_TRUE(DisplayToggler::setEnabled(*backend->displays(), online.back(), false));
    // Read from the compositor's own state, so this shows that the request arrived and was
    // applied, not just that the backend believes so.
    EXPECT_FALSE(compositor->head("DP-2").value().enabled);
    EXPECT_EQ(backend->displays()->onlineDisplays(), std::vector{online.front()});
    ASSERT_TRUE(DisplayToggler::setEnabled(*backend->displays(), online.back(), true));
    EXPECT_TRUE(compositor->head("DP-2").value().enabled);
}

// What a real compositor's session gives beyond its outputs: the level's
// overlay, the idle time and the focused output where each is told.
struct SessionServices {
    bool overlay = false;
    bool idleTime = false;
    // Absent when the backend offers no outputFocus at all.
    std::optional<std::string> focusFrom;
    // Also absent when there is an outputFocus but it names no connector.
    std::optional<std::string> focused;
    bool operator==(const SessionServices&) const = default;
};

// The caller sets the compositor's variables first. The backend lives only for this call, so the
// result holds plain flags and strings and no pointers into it.
SessionServices installedOn(const FakeSysfs& sysfs) {
    const ScratchFolder home{"glowmere-wayland-backend"};
    const std::string folder = home.path().string();
    const auto environment = [&folder](const char* name) -> const char* {
        return std::string(name) == "HOME" ? folder.c_str() : nullptr;
    };
    VirtualClock clock;
    const auto backend = LinuxBackend::install(
        environment, clock, {sysfs.drmRoot(), home.path() / "no-backlight", true});
    const PlatformServices& services = backend->services();
    return {services.levelOverlay != nullptr, services.idleMonitor != nullptr,
            services.outputFocus ? std::optional(services.outputFocus->compositor()) : std::nullopt,
            services.outputFocus ? services.outputFocus->focusedConnector() : std::nullopt};
}

TEST(WaylandBackend, SwayGivesTheOverlayTheIdleTimeAndItsFocusedOutput) {
    const Log::ScopedCapture quiet;
    std::string why;
    const auto sway = glowmere::testing::SwayHeadless::start(why);
    if (!sway) {
        GTEST_SKIP() << "no headless Sway: " << why;
    }
    // No connector is added here, so the services compared below do not come from a faked display.
    const FakeSysfs noDrm;
    const ScopedVariable wayland("WAYLAND_DISPLAY", sway->socket());
    const ScopedVariable ipc("SWAYSOCK", sway->ipcSocket());
    // HEADLESS-1 is the name wlroots gives the first output of its headless backend.
    EXPECT_EQ(installedOn(noDrm),
              (SessionServices{true, true, std::string("Sway"), std::string("HEADLESS-1")}));
}

TEST(WaylandBackend, MutterGivesItsIdleMonitorAndNoOverlay) {
    const Log::ScopedCapture quiet;
    std::string why;
    const auto mutter = glowmere::testing::MutterHeadless::start(why, {"1280x720"});
    if (!mutter) {
        GTEST_SKIP() << "no headless Mutter: " << why;
    }
    const FakeSysfs noDrm;
    const ScopedVariable wayland("WAYLAND_DISPLAY", mutter->waylandSocket());
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", mutter->busAddress());
    // Without an outputFocus both optionals stay empty.
    EXPECT_EQ(installedOn(noDrm), (SessionServices{false, true, std::nullopt, std::nullopt}));
}

} // namespace
} // namespace glowmere::linux_backend
