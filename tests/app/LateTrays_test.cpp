// The program started on an X server before its tray, as login autostart
// starts it: a real XEmbed tray (trayer) or panel (xfce4-panel, whose
// StatusNotifierWatcher is on a session bus of the test's own) started
// later takes its icon, and its window comes back when the tray ends.
#include "app/RunningProgram.h"
#include "app/XDesktop.h"
#include "linux/RandrXvfb.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>

namespace glowmere::testing {
namespace {

// DISPLAY is set inside the function handed to spawnQuietly, next to the exec, so that trayer
// opens on the test's server. The process id returned is what endChild needs to stop it.
pid_t startTrayer(const std::string& display) {
    return spawnQuietly([&display] {
        setenv("DISPLAY", display.c_str(), 1);
        // execlp returns only if trayer cannot be started. The end of its argument list is cast
        // because a bare null in variable arguments need not have the width of a pointer.
        execlp("trayer", "trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
               "--height", "24", static_cast<char*>(nullptr));
    });
}

// Follows the icon through three states. becomes takes the expected icon first and the expected
// window second: (false, true) before the tray, (true, false) while it runs, (false, true) again
// after it.
TEST(LateTrays, AnXEmbedTrayThatComesLaterTakesTheIconAndOneThatEndsGivesTheWindowBack) {
    if (!installed("trayer")) {
        GTEST_SKIP() << "trayer is not installed (scripts/setup --tests installs it)";
    }
    std::string why;
    const auto server = XvfbServer::start(why, "1280x720");
    ASSERT_NE(server, nullptr) << why;
    XClient x(server->name());
    ASSERT_TRUE(x.connected());

    RunningProgram program({"DISPLAY=" + server->name(), "QT_QPA_PLATFORM=xcb",
                            "GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=", "WAYLAND_DISPLAY="},
                           {});
    ASSERT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window, with no tray yet";

    // Lets the program settle without a tray, so that it has to notice one arriving and does not
    // simply find it while starting.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const pid_t trayer = startTrayer(server->name());
    ASSERT_GT(trayer, 0);
    EXPECT_TRUE(program.waitFor("A system tray holds the tray icon now")) << program.output;
    EXPECT_TRUE(becomes(x, true, false)) << "the icon in the tray, the window gone";
    // Drawn readably on the tray: the strokes of the monitor, not a few
    // pixels of its edge.
    int readable = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The icon may be embedded before it is drawn, so a first look can find too few pixels. The
    // loop looks again every 50 ms until 40 are readable or ten seconds have passed.
    while (readable < 40 && std::chrono::steady_clock::now() < giveUp) {
        const Seen seen = look(x);
        readable = seen.iconEmbedded ? readablePixels(x.pixels(seen.icon)) : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GE(readable, 40) << "pixels of the icon at 4.5:1 against the tray";

    // The line awaited next was already printed at the start; left in the output, it would match
    // at once.
    program.output.clear();
    endChild(trayer);
    EXPECT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window back, no icon left";
}

TEST(LateTrays, APanelThatComesLaterTakesTheItemAndOneThatEndsGivesTheWindowBack) {
    if (const std::string missing = xfcePanelMissing(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    std::string why;
    const auto server = XvfbServer::start(why, "1280x720");
    ASSERT_NE(server, nullptr) << why;
    XClient x(server->name());
    ASSERT_TRUE(x.connected());
    // The panel's packaged default layout.
    XfceSession session([] {
        // Reads the whole file into a string; a layout that cannot be opened gives an empty one.
        std::ifstream layout("/etc/xdg/xfce4/panel/default.xml");
        return std::string(std::istreambuf_iterator<char>(layout), {});
    }());
    ASSERT_FALSE(session.busAddress().empty());

    RunningProgram program({"DISPLAY=" + server->name(), "QT_QPA_PLATFORM=xcb",
                            "DBUS_SESSION_BUS_ADDRESS=" + session.busAddress(),
                            "GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=", "WAYLAND_DISPLAY="},
                           {});
    ASSERT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window, with no panel yet";

    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(session.startPanel(server->name()));
    EXPECT_TRUE(program.waitFor("A panel hosts the tray icon now")) << program.output;
    // The message comes from the program, this from the panel's side: the item must also be listed
    // by the watcher, which may take a moment longer.
    EXPECT_TRUE(eventually([&] { return session.lists(program); }))
        << "the panel's watcher lists the program's item";
    // Both are false this time: the panel draws the item itself, so no embedded icon window exists
    // on the server.
    EXPECT_TRUE(becomes(x, false, false)) << "the window gone, the panel drawing the item";

    // Cleared before the panel ends, so that the next wait can only be met by a new line.
    program.output.clear();
    session.endPanel();
    EXPECT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window back";
}

} // namespace
} // namespace glowmere::testing
