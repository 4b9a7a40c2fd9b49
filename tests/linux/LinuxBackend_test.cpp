/*
 * Installs the whole backend over a scratch folder that stands for the system's directories, then
 * checks the services it offers and what its removal leaves behind. The inner block is the
 * backend's lifetime: inside it the slots are filled, and after it the saved defaults must be on
 * disk and the brightness slot empty again.
 */
#include "platform/linux/LinuxBackend.h"
#include "platform/linux/backlight/BacklightSlots.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/log/Log.h"
#include "platform/seam/Platform.h"
#include "runtime/Clock.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace glowmere::linux_backend {
namespace {

using testing::ScratchFolder;

TEST(LinuxBackend, InstallsWhatTheComputerHasAndTakesItOutAgain) {
    // Installing replaces the process-wide log sink, so this must outlive the backend.
    const Log::ScopedCapture restoresTheLog;
    const ScratchFolder root{"glowmere-backend"};
    root.write("backlight/panel/max_brightness", "100\n");
    root.write("backlight/panel/brightness", "30\n");
    root.write("dmi/product_family", "ThinkPad T14 Gen 3\n");
    std::filesystem::create_directories(root.path() / "drm");
    const std::map<std::string, std::string> variables{{"HOME", (root.path() / "home").string()},
                                                       {"GLOWMERE_LOG", "stderr"}};
    // The returned pointer leads into the map's own string, so the map has to stay alive and
    // unchanged while the lookup is in use.
    const auto environment = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    // Declared outside the block, so the clock is destroyed after the backend that was given it.
    VirtualClock clock;
    {
        const auto backend = LinuxBackend::install(
            environment, clock,
            {root.path() / "drm", root.path() / "backlight", false, root.path() / "dmi"});
        // Asked for standard error; the capture puts the test's sink back.
        EXPECT_NE(dynamic_cast<Log::StandardErrorSink*>(Log::sink().get()), nullptr);

        EXPECT_EQ(backend->displaySource(), "DRM");
        EXPECT_TRUE(backend->hasBacklight());
        const PlatformServices& services = backend->services();
        EXPECT_EQ(services.displays, backend->displays());
        EXPECT_TRUE(services.displays->onlineDisplays().empty());
        EXPECT_NE(services.registry, nullptr);
        EXPECT_EQ(services.defaults, backend->defaults());
        EXPECT_EQ(backend->defaults()->path(),
                  root.path() / "home" / ".config" / "glowmere" / "defaults.json");
        EXPECT_EQ(services.loginItem, backend->loginItem());
        EXPECT_EQ(services.machineName, "ThinkPad T14 Gen 3");

        // No display is built in, so the panel answers nobody.
        const auto slots = PrivateAPI::slots();
        ASSERT_TRUE(slots->getBrightness && slots->avCreate);
        float brightness = 0;
        EXPECT_EQ(slots->getBrightness(1, brightness), BacklightSlots::notBuiltIn);

        // Gives the defaults something to save; the file is looked for only after the backend is
        // gone.
        services.defaults->setInteger("answer", 42);
    }
    EXPECT_TRUE(std::filesystem::exists(root.path() / "home/.config/glowmere/defaults.json"));
    EXPECT_FALSE(PrivateAPI::slots()->getBrightness);
}

} // namespace
} // namespace glowmere::linux_backend
