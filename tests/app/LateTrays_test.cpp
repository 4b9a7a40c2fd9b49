// The program started on an X server before its tray, as login autostart
// starts it: a real XEmbed tray (trayer) or panel (xfce4-panel, whose
// StatusNotifierWatcher is on a session bus of the test's own) started
// later takes its icon, and its window comes back when the tray ends.
#include "app/RunningProgram.h"
#include "linux/RandrXvfb.h"
#include "support/PrivateBus.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace glowmere::testing {
namespace {

// What the test needs to know of a window on the server.
struct Window {
    xcb_window_t id;
    xcb_window_t parent;
    std::string instance; // the first word of WM_CLASS
    bool viewable;
    int width;
    int height;
};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Answer> using Reply = std::unique_ptr<Answer, FreeReply>;

// A client of the test's own on the X server.
class XClient {
public:
    explicit XClient(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr)) {}
    ~XClient() { xcb_disconnect(connection_); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return xcb_connection_has_error(connection_) == 0; }

    // The window's pixels as 0xRRGGBB, row by row; empty when it cannot be
    // read. On a server without compositing, what the screen shows there.
    std::vector<std::uint32_t> pixels(const Window& window) {
        const Reply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id, 0,
                                              0, static_cast<std::uint16_t>(window.width),
                                              static_cast<std::uint16_t>(window.height), ~0U),
                                nullptr));
        const std::size_t count = static_cast<std::size_t>(window.width) * window.height;
        if (!image || image->depth < 24 ||
            static_cast<std::size_t>(xcb_get_image_data_length(image.get())) < count * 4) {
            return {};
        }
        // 32 bits a pixel, blue first.
        const std::uint8_t* data = xcb_get_image_data(image.get());
        std::vector<std::uint32_t> found(count);
        for (std::size_t index = 0; index < count; ++index) {
            const std::uint8_t* pixel = data + index * 4;
            found[index] = (pixel[2] << 16U) | (pixel[1] << 8U) | pixel[0];
        }
        return found;
    }

    // Every window of the screen, parents before their children.
    std::vector<Window> windows() {
        std::vector<Window> found;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        walk(root, found);
        return found;
    }

private:
    void walk(xcb_window_t window, std::vector<Window>& found) {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree) {
            return;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
            found.push_back(describe(children[index], window));
            walk(children[index], found);
        }
    }

    Window describe(xcb_window_t window, xcb_window_t parent) {
        Window described{window, parent, {}, false, 0, 0};
        const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        described.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (geometry) {
            described.width = geometry->width;
            described.height = geometry->height;
        }
        const Reply<xcb_get_property_reply_t> wmClass(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
            nullptr));
        if (wmClass && xcb_get_property_value_length(wmClass.get()) > 0) {
            described.instance = static_cast<const char*>(xcb_get_property_value(wmClass.get()));
        }
        return described;
    }

    xcb_connection_t* connection_;
};

// Where the program's windows are: its icon inside another client's window,
// and its own window of the displays on the root.
struct Seen {
    bool iconEmbedded = false;
    bool windowShown = false;
    Window icon{};
};

Seen look(XClient& x) {
    const std::vector<Window> windows = x.windows();
    const xcb_window_t root = windows.empty() ? 0 : windows.front().parent;
    Seen seen;
    for (const Window& window : windows) {
        if (window.instance != "glowmere" || !window.viewable) {
            continue;
        }
        if (window.parent != root) {
            seen.iconEmbedded = true;
            seen.icon = window;
        } else if (window.width > 100 && window.height > 100) {
            seen.windowShown = true;
        }
    }
    return seen;
}

// Looks until the program's windows are as expected, for a while.
bool becomes(XClient& x, bool iconEmbedded, bool windowShown) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        const Seen seen = look(x);
        if (seen.iconEmbedded == iconEmbedded && seen.windowShown == windowShown) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The contrast of two colours (0xRRGGBB) by their relative luminance, as
// the accessibility guidelines define it: 1 to 21.
double contrast(std::uint32_t one, std::uint32_t other) {
    const auto luminance = [](std::uint32_t colour) {
        const auto linear = [](std::uint32_t channel) {
            const double value = channel / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear((colour >> 16U) & 0xFFU) + 0.7152 * linear((colour >> 8U) & 0xFFU) +
               0.0722 * linear(colour & 0xFFU);
    };
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// How many of the icon's pixels stand out from the tray's background (its
// corner) by at least the readable contrast of 4.5:1.
int readablePixels(const std::vector<std::uint32_t>& pixels) {
    if (pixels.empty()) {
        return 0;
    }
    const std::uint32_t background = pixels.front();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](std::uint32_t pixel) {
        return contrast(pixel, background) >= 4.5;
    }));
}

bool installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t startTrayer(const std::string& display) {
    return spawnQuietly([&display] {
        setenv("DISPLAY", display.c_str(), 1);
        execlp("trayer", "trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
               "--height", "24", static_cast<char*>(nullptr));
    });
}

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

    std::this_thread::sleep_for(std::chrono::seconds(2));
    const pid_t trayer = startTrayer(server->name());
    ASSERT_GT(trayer, 0);
    EXPECT_TRUE(program.waitFor("A system tray holds the tray icon now")) << program.output;
    EXPECT_TRUE(becomes(x, true, false)) << "the icon in the tray, the window gone";
    // Drawn readably on the tray: the strokes of the monitor, not a few
    // pixels of its edge.
    int readable = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (readable < 40 && std::chrono::steady_clock::now() < giveUp) {
        const Seen seen = look(x);
        readable = seen.iconEmbedded ? readablePixels(x.pixels(seen.icon)) : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GE(readable, 40) << "pixels of the icon at 4.5:1 against the tray";

    program.output.clear();
    endChild(trayer);
    EXPECT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window back, no icon left";
}

} // namespace
} // namespace glowmere::testing

namespace glowmere::testing {
namespace {

// What a command prints, or empty.
std::string outputOf(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        text += chunk.data();
    }
    pclose(pipe);
    return text;
}

// xfce4-panel from its packaged default layout (its first-start question
// skipped), in a home of the test's own, on the bus given.
pid_t startXfcePanel(const std::string& display, const std::string& bus,
                     const std::filesystem::path& home) {
    return spawnQuietly([&] {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        execlp("xfce4-panel", "xfce4-panel", "--disable-wm-check", static_cast<char*>(nullptr));
    });
}

TEST(LateTrays, APanelThatComesLaterTakesTheItemAndOneThatEndsGivesTheWindowBack) {
    for (const char* tool : {"xfce4-panel", "busctl"}) {
        if (!installed(tool)) {
            GTEST_SKIP() << tool << " is not installed (scripts/setup --tests installs it)";
        }
    }
    if (!PrivateBus::available()) {
        GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup --tests installs it)";
    }
    std::string why;
    const auto server = XvfbServer::start(why, "1280x720");
    ASSERT_NE(server, nullptr) << why;
    XClient x(server->name());
    ASSERT_TRUE(x.connected());
    const ScratchFolder home("glowmere-panel-home");
    home.write("config/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml", [] {
        std::ifstream layout("/etc/xdg/xfce4/panel/default.xml");
        return std::string(std::istreambuf_iterator<char>(layout), {});
    }());
    // The panel keeps its settings in xfconfd, which the bus starts.
    const PrivateBus bus("HOME=" + home.path().string() +
                         " XDG_CONFIG_HOME=" + (home.path() / "config").string());
    ASSERT_FALSE(bus.address().empty());
    std::filesystem::copy_file("/usr/share/dbus-1/services/org.xfce.Xfconf.service",
                               bus.serviceFolder() / "org.xfce.Xfconf.service");

    RunningProgram program({"DISPLAY=" + server->name(), "QT_QPA_PLATFORM=xcb",
                            "DBUS_SESSION_BUS_ADDRESS=" + bus.address(),
                            "GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=", "WAYLAND_DISPLAY="},
                           {});
    ASSERT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window, with no panel yet";

    std::this_thread::sleep_for(std::chrono::seconds(2));
    const pid_t panel = startXfcePanel(server->name(), bus.address(), home.path());
    ASSERT_GT(panel, 0);
    EXPECT_TRUE(program.waitFor("A panel hosts the tray icon now")) << program.output;
    // The panel's watcher lists the program's item.
    const std::string item = "org.kde.StatusNotifierItem-" + std::to_string(program.pid()) + "-1";
    const std::string question = "busctl --address='" + bus.address() +
                                 "' get-property org.kde.StatusNotifierWatcher "
                                 "/StatusNotifierWatcher org.kde.StatusNotifierWatcher "
                                 "RegisteredStatusNotifierItems 2>/dev/null";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (outputOf(question).find(item) == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(outputOf(question).find(item), std::string::npos) << outputOf(question);
    EXPECT_TRUE(becomes(x, false, false)) << "the window gone, the panel drawing the item";

    program.output.clear();
    endChild(panel);
    EXPECT_TRUE(program.waitFor("shown in a window instead")) << program.output;
    EXPECT_TRUE(becomes(x, false, true)) << "the window back";
}

} // namespace
} // namespace glowmere::testing
