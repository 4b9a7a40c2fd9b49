#pragma once

// What the tests of the program on a real X desktop share: a client of
// their own that lists the windows and reads their pixels, the contrast of
// those pixels, and an xfce4-panel on a session bus of the test's own.
#include "app/RunningProgram.h"
#include "linux/ChildProcess.h"
#include "support/PrivateBus.h"
#include "support/ScratchFolder.h"
#include "ui/logic/tray/TrayIconStyle.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace glowmere::testing {

// What the tests need to know of a window on the server.
struct Window {
    xcb_window_t id;
    xcb_window_t parent;
    std::string instance; // the first word of WM_CLASS
    bool viewable;
    int width;
    int height;
    int x = 0; // on the screen
    int y = 0;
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

    // The screen's top edge that the window manager leaves to windows
    // (_NET_WORKAREA, below a panel along the top); none before it says.
    std::optional<int> workAreaTop() {
        static constexpr std::string_view name = "_NET_WORKAREA";
        const Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        if (!atom || atom->atom == XCB_ATOM_NONE) {
            return std::nullopt;
        }
        const Reply<xcb_get_property_reply_t> area(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, root(), atom->atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!area || xcb_get_property_value_length(area.get()) < 16) {
            return std::nullopt;
        }
        return static_cast<int>(
            static_cast<const std::uint32_t*>(xcb_get_property_value(area.get()))[1]);
    }

    // Every window of the screen, parents before their children.
    std::vector<Window> windows() {
        std::vector<Window> found;
        walk(root(), found);
        return found;
    }

private:
    xcb_window_t root() const {
        return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }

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
        const Reply<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root(), 0, 0), nullptr));
        if (place) {
            described.x = place->dst_x;
            described.y = place->dst_y;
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
// and its own window (of the displays, or the popover) on the root.
struct Seen {
    bool iconEmbedded = false;
    bool windowShown = false;
    Window icon{};
    Window window{};
};

inline Seen look(XClient& x) {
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
            seen.window = window;
        }
    }
    return seen;
}

// Asks again until the answer holds, for a while; whether it came to hold.
template <typename Question> bool eventually(const Question& holds, int seconds = 20) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Looks until the program's windows are as expected, for a while.
inline bool becomes(XClient& x, bool iconEmbedded, bool windowShown) {
    return eventually([&] {
        const Seen seen = look(x);
        return seen.iconEmbedded == iconEmbedded && seen.windowShown == windowShown;
    });
}

// How many of the pixels stand out from the background by at least the
// readable contrast of 4.5:1.
inline int readablePixels(const std::vector<std::uint32_t>& pixels, std::uint32_t background) {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](std::uint32_t pixel) {
        return ui::logic::TrayIconStyles::contrastRatio(pixel, background) >= 4.5;
    }));
}

// The same against the tray's background, its corner.
inline int readablePixels(const std::vector<std::uint32_t>& pixels) {
    return pixels.empty() ? 0 : readablePixels(pixels, pixels.front());
}

inline bool installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// What a command prints, or empty.
inline std::string outputOf(const std::string& command) {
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

// Why xfce4-panel cannot run here, or empty.
inline std::string xfcePanelMissing() {
    for (const char* tool : {"xfce4-panel", "busctl", "xfconf-query"}) {
        if (!installed(tool)) {
            return std::string(tool) + " is not installed (scripts/setup --tests installs it)";
        }
    }
    if (!PrivateBus::available()) {
        return "dbus-daemon is not installed (scripts/setup --tests installs it)";
    }
    return {};
}

// An xfce4-panel in a home of its own with the layout given (its first-start
// question skipped), on a session bus of its own that starts xfconfd, where
// the panel keeps its settings. The panel (and Xfce's window manager) start
// when asked and end with the object.
class XfceSession {
public:
    explicit XfceSession(const std::string& layout)
        : bus_("HOME=" + home_.path().string() +
               " XDG_CONFIG_HOME=" + (home_.path() / "config").string()) {
        home_.write("config/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml", layout);
        std::filesystem::copy_file("/usr/share/dbus-1/services/org.xfce.Xfconf.service",
                                   bus_.serviceFolder() / "org.xfce.Xfconf.service");
    }
    ~XfceSession() {
        endPanel();
        endChild(windowManager_);
    }
    XfceSession(const XfceSession&) = delete;
    XfceSession& operator=(const XfceSession&) = delete;

    const std::string& busAddress() const { return bus_.address(); }

    bool startPanel(const std::string& display) {
        panel_ = start(display, {"xfce4-panel", "--disable-wm-check"});
        return panel_ > 0;
    }

    void endPanel() {
        endChild(panel_);
        panel_ = -1;
    }

    // Xfce's window manager, which tells the clients the screen's area left
    // beside the panel; without compositing, so that the screen's pixels
    // are what the windows draw.
    bool startWindowManager(const std::string& display) {
        windowManager_ = start(display, {"xfwm4", "--compositor=off"});
        return windowManager_ > 0;
    }

    // Sets one of the panel's settings in xfconf, as its preferences do.
    bool set(const std::string& property, const std::string& type, const std::string& value) const {
        return std::system(("DBUS_SESSION_BUS_ADDRESS='" + bus_.address() +
                            "' xfconf-query -c xfce4-panel -p '" + property + "' -n -t " + type +
                            " -s '" + value + "'")
                               .c_str()) == 0;
    }

    // Whether the panel's watcher lists the program's item.
    bool lists(const RunningProgram& program) const {
        const std::string item =
            "org.kde.StatusNotifierItem-" + std::to_string(program.pid()) + "-1";
        return outputOf("busctl --address='" + bus_.address() +
                        "' get-property org.kde.StatusNotifierWatcher "
                        "/StatusNotifierWatcher org.kde.StatusNotifierWatcher "
                        "RegisteredStatusNotifierItems 2>/dev/null")
                   .find(item) != std::string::npos;
    }

private:
    pid_t start(const std::string& display, std::vector<std::string> words) const {
        const std::filesystem::path home = home_.path();
        const std::string bus = bus_.address();
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        return spawnQuietly([&] {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
            setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
            execvp(argv.front(), argv.data());
        });
    }

    ScratchFolder home_{"glowmere-panel-home"};
    PrivateBus bus_;
    pid_t panel_ = -1;
    pid_t windowManager_ = -1;
};

} // namespace glowmere::testing
