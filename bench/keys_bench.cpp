// The brightness keys end to end on a private X server: XTest presses the
// keys as a keyboard would, the program takes them (X11BrightnessKeys), steps
// two lab monitors at the protocol's real pacing and shows the level panel on
// Qt's X11 platform. Watched from outside the program: when each monitor
// takes its value, and when the server maps the panel.
//   build-release/bench/keys_bench
// Qt first: Xlib's macros (None, Bool, Status) would clash with it.
// clang-format off
#include "ui/QtMainLoop.h"
#include "ui/osd/LevelOSD.h"
#include <QApplication>
// clang-format on

#include "linux/RandrXvfb.h"
#include "manager/BrightnessKeys.h"
#include "manager/DisplayManager.h"
#include "model/KeySettings.h"
#include "platform/linux/x11/X11BrightnessKeys.h"
#include "platform/linux/x11/X11Handles.h"
#include "platform/seam/Platform.h"
#include "platform/sim/Lab.h"

#include <X11/XF86keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace glowmere;
using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Every change of each monitor's brightness and every map of a window, with
// the time it was seen (polled each 0.2 ms, the maps as the server sends them).
class Watch {
public:
    // The watch has an X connection of its own. Once the thread runs, only that thread uses the
    // connection, so Xlib calls from elsewhere never meet it.
    Watch(sim::Lab& lab, const std::string& display)
        : lab_(lab), x_(linux_backend::openX11Display(display)) {
        // Selecting this mask on the root window reports the maps of top-level windows of every
        // client. The XSync below makes sure the server has the selection before watching begins.
        XSelectInput(x_.get(), DefaultRootWindow(x_.get()), SubstructureNotifyMask);
        XSync(x_.get(), False);
        thread_ = std::thread([this] { run(); });
    }
    // The join must come before the members are destroyed, since the thread uses the connection,
    // the mutex and both lists until it sees the flag.
    ~Watch() {
        stop_ = true;
        thread_.join();
    }

    struct Change {
        std::size_t monitor;
        std::uint16_t value;
        Steady::time_point at;
    };
    // Returns a copy made under the lock, so a caller can walk it while the thread goes on
    // appending.
    std::vector<Change> changes() {
        const std::lock_guard lock(mutex_);
        return changes_;
    }
    std::vector<Steady::time_point> maps() {
        const std::lock_guard lock(mutex_);
        return maps_;
    }

private:
    void run() {
        std::vector<std::uint16_t> last;
        // The values found at the start are the baseline and are not recorded as changes. Each
        // monitor must have feature 0x10, because the result is dereferenced unchecked here and
        // below.
        for (std::size_t i = 0; i < lab_.monitorCount(); ++i) {
            last.push_back(lab_.monitor(i).feature(0x10)->current);
        }
        while (!stop_) {
            // One time stamp serves the whole round, for changes and maps alike.
            const auto now = Steady::now();
            for (std::size_t i = 0; i < last.size(); ++i) {
                const std::uint16_t value = lab_.monitor(i).feature(0x10)->current;
                if (value != last[i]) {
                    last[i] = value;
                    const std::lock_guard lock(mutex_);
                    changes_.push_back({i, value, now});
                }
            }
            // XNextEvent blocks on an empty queue, which would halt the brightness polling, so it
            // is called only while XPending reports an event.
            while (XPending(x_.get()) > 0) {
                XEvent event;
                XNextEvent(x_.get(), &event);
                // The mask also brings creations, moves and unmaps. Of the maps, only those of
                // windows that bypass the window manager count, so an ordinary window is not taken
                // for the panel.
                if (event.type == MapNotify && event.xmap.override_redirect) {
                    const std::lock_guard lock(mutex_);
                    maps_.push_back(now);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    sim::Lab& lab_;
    linux_backend::X11Display x_;
    std::mutex mutex_;
    std::vector<Change> changes_;
    std::vector<Steady::time_point> maps_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The keyboard and the pointer, through XTest.
class Keyboard {
public:
    explicit Keyboard(const std::string& display) : x_(linux_backend::openX11Display(display)) {}
    // Screen -1 means the screen the pointer is already on, and the last argument asks for no
    // delay.
    void movePointer(int x, int y) {
        XTestFakeMotionEvent(x_.get(), -1, x, y, 0);
        XSync(x_.get(), False);
    }
    // The keymap must hold a key for the symbol. Shift goes down before the key and up after it,
    // so the server sees the key with Shift held.
    void press(KeySym symbol, bool shifted) {
        const KeyCode shift = XKeysymToKeycode(x_.get(), XK_Shift_L);
        const KeyCode key = XKeysymToKeycode(x_.get(), symbol);
        if (shifted) {
            XTestFakeKeyEvent(x_.get(), shift, True, 0);
        }
        XTestFakeKeyEvent(x_.get(), key, True, 0);
        XTestFakeKeyEvent(x_.get(), key, False, 0);
        if (shifted) {
            XTestFakeKeyEvent(x_.get(), shift, False, 0);
        }
        // Waits until the server has processed the events, so a time taken after this call is
        // later than the release.
        XSync(x_.get(), False);
    }

private:
    linux_backend::X11Display x_;
};

// The bounds put the monitors side by side: Left covers x 0 to 1919 and Right 1920 to 3839, which
// together fill the 3840x1080 screen that main() starts.
sim::LabSpec twoMonitors() {
    sim::LabSpec spec;
    for (int i = 0; i < 2; ++i) {
        sim::MonitorSpec monitor;
        monitor.name = i == 0 ? "Left" : "Right";
        monitor.vendor = 0x10AC;
        monitor.product = static_cast<std::uint16_t>(0xA050 + i);
        monitor.serial = static_cast<std::uint32_t>(100 + i);
        monitor.capabilities = "(prot(monitor)vcp(10 12)mccs_ver(2.2))";
        monitor.vcp[0x10] = {true, 100, 100, 0};
        monitor.vcp[0x12] = {true, 75, 100, 0};
        monitor.bounds = DisplayBounds{i * 1920, 0, 1920, 1080};
        spec.monitors.push_back(monitor);
    }
    return spec;
}

// Takes a copy because it sorts. Five samples give the element at index 2, an even count gives the
// upper of the middle two, and no samples give 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main() {
    std::string why;
    const auto server = testing::XvfbServer::start(why, "3840x1080");
    if (!server) {
        std::fprintf(stderr, "keys_bench: %s\n", why.c_str());
        return 1;
    }
    // Both variables must be set before QApplication is constructed, which is when Qt picks its
    // platform and connects to the display.
    setenv("DISPLAY", server->name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // QApplication keeps references to the count and the array, so both must live as long as it
    // does.
    int argumentCount = 1;
    char name[] = "keys_bench";
    char* arguments[] = {name, nullptr};
    QApplication application(argumentCount, arguments);

    SystemClock clock;
    ui::QtMainLoop loop(clock);
    const auto lab = sim::Lab::create(twoMonitors(), clock);
    lab->useBrightnessKeys(linux_backend::X11BrightnessKeys::open(server->name()));
    lab->install();
    // With this setting the single presses are aimed by the pointer, which the driver moves to
    // (200, 200), inside the left monitor. That is why the samples look at monitor 0.
    Store::setBrightnessKeys(*lab->services().defaults, Store::BrightnessKeys::pointer);
    auto manager =
        DisplayManager::create({loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
    auto osd = std::make_unique<ui::LevelOSD>(*manager);

    Watch watch(*lab, server->name());
    Keyboard keyboard(server->name());
    std::vector<double> toSet;
    std::vector<double> toMap;
    // Starting values for a minimum and a maximum, which the first real figure replaces.
    double shortestGap = 1e9;
    double lastAfterRelease = -1e9;
    int sets = 0;

    // The main thread has to run Qt's loop, so the presses come from a second thread. Its results
    // need no lock, since main() reads them only after the join.
    std::thread driver([&] {
        // The first reads, at the protocol's pacing.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        keyboard.movePointer(200, 200);
        for (int sample = 0; sample < 5; ++sample) {
            const auto pressed = Steady::now();
            keyboard.press(XF86XK_MonBrightnessDown, false);
            // Long enough for the panel to fade and go.
            std::this_thread::sleep_for(std::chrono::milliseconds(2000));
            // Changes are stored in the order they were seen, so the first one at or after the
            // press is taken as its effect. A press at 5000 ms and a change at 5042 ms give 42 ms.
            for (const auto& change : watch.changes()) {
                if (change.monitor == 0 && change.at >= pressed) {
                    toSet.push_back(Milliseconds(change.at - pressed).count());
                    break;
                }
            }
            for (const auto& map : watch.maps()) {
                if (map >= pressed) {
                    toMap.push_back(Milliseconds(map - pressed).count());
                    break;
                }
            }
        }

        // A held key on every display: 30 repeats a second for 2 seconds.
        loop.post([&] { manager->brightnessKeys().setting = Store::BrightnessKeys::all; });
        // The setting is changed by a job on the main loop, not from this thread. The pause gives
        // that job time to run before the first held press.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto heldFrom = Steady::now();
        Steady::time_point released;
        for (int repeat = 0; repeat < 60; ++repeat) {
            // Each press is scheduled from the common start, so delays and rounding do not add up:
            // repeats 1, 2 and 30 fall at 33, 66 and 1000 ms.
            std::this_thread::sleep_until(heldFrom + repeat * std::chrono::milliseconds(1000) / 30);
            keyboard.press(XF86XK_MonBrightnessDown, true);
            released = Steady::now();
        }
        // Lets the sets still under way after the release reach the monitors before their records
        // are read.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        for (std::size_t monitor = 0; monitor < 2; ++monitor) {
            // The monitor's own record of its transfers: each VCP set is sent
            // twice, 10 ms apart; a held key's sets each carry a new value.
            std::vector<std::uint8_t> previous;
            std::optional<Steady::time_point> start;
            for (const auto& transfer : lab->monitor(monitor).traffic()) {
                // In DDC/CI, 0x03 is the opcode that sets a feature and 0x10 is brightness. The
                // size is tested first so that the indexing stays in range.
                const bool set = transfer.direction == sim::Transfer::Direction::write &&
                                 transfer.bytes.size() >= 5 && transfer.bytes[1] == 0x03 &&
                                 transfer.bytes[2] == 0x10;
                if (!set || transfer.time < heldFrom) {
                    continue;
                }
                // Only the first copy of a value moves the start. With A at 0 and 10 ms and B at
                // 60 ms, the gap is 60 ms, not 50, and two sets are counted.
                if (transfer.bytes != previous) {
                    ++sets;
                    if (start) {
                        shortestGap =
                            std::min(shortestGap, Milliseconds(transfer.time - *start).count());
                    }
                    start = transfer.time;
                }
                previous = transfer.bytes;
            }
            // The start is now the first copy of this monitor's last value. The later of the two
            // monitors is kept, and the figure is negative if that set came before the release.
            if (start) {
                lastAfterRelease =
                    std::max(lastAfterRelease, Milliseconds(*start - released).count());
            }
        }
        loop.post([] { QCoreApplication::quit(); });
    });
    QApplication::exec();
    driver.join();

    fmt::print("key press to VCP set (median of {}): {:.1f} ms, bound 70 ms, ratio {:.2f}\n",
               toSet.size(), median(toSet), median(toSet) / 70);
    fmt::print("key press to panel mapped (median of {}): {:.1f} ms, bound 30 ms, ratio {:.2f}\n",
               toMap.size(), median(toMap), median(toMap) / 30);
    // A gap must not fall below its bound, so this ratio is turned over: 75 ms gives 60 / 75 =
    // 0.80. In every line a ratio up to 1 is within the bound.
    fmt::print("held key: {} sets on 2 monitors, shortest gap {:.1f} ms, bound 60 ms, ratio "
               "{:.2f}\n",
               sets, shortestGap, 60 / shortestGap);
    fmt::print("held key: last value {:.1f} ms after release, bound 120 ms, ratio {:.2f}\n",
               lastAfterRelease, lastAfterRelease / 120);
    fmt::print("final values: {} and {}\n", lab->monitor(0).feature(0x10)->current,
               lab->monitor(1).feature(0x10)->current);
    manager->stop();
    // The panel was built on a reference to the manager, so it is destroyed first.
    osd.reset();
    manager = nullptr;
    loop.end();
    // The keys' connections close while their server still runs.
    lab->useBrightnessKeys(nullptr);
    // Locals are destroyed in reverse order: the watch ends its thread before the lab it polls
    // goes, and the server goes last.
    return 0;
}
