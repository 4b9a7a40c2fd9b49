/*
 * Follows the focused output from the compositor's JSON answer up to a brightness step. The parser
 * is tested on literal replies, the Hyprland client against a thread playing the server on a Unix
 * socket, and the Sway client against a real headless Sway. The fixture gives simulated monitors
 * the connector names of Sway's outputs, so a step aimed at the pointer must change just the
 * monitor whose output has the focus, or be refused with a reason.
 */
#include "linux/SwayHeadless.h"
#include "manager/BrightnessSteps.h"
#include "manager/DisplayManager.h"
#include "platform/linux/wayland/focus/FocusedOutput.h"
#include "platform/linux/wayland/focus/HyprlandFocus.h"
#include "platform/linux/wayland/focus/SwayFocus.h"
#include "platform/seam/FileDescriptor.h"
#include "support/ManagerFixture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

// Sway 1.7's GET_OUTPUTS answer with two headless outputs, the second
// focused (each output's other fields cut short).
constexpr const char* swayOutputs =
    R"([{"id": 3, "type": "output", "rect": {"x": 0, "y": 0, "width": 1280, "height": 720},
         "name": "HEADLESS-1", "nodes": [], "focus": [4], "active": true, "make": "headless",
         "scale": 1.0, "current_workspace": "1", "focused": false},
        {"id": 5, "type": "output", "rect": {"x": 1280, "y": 0, "width": 1920, "height": 1080},
         "name": "HEADLESS-2", "nodes": [], "focus": [6], "active": true, "make": "headless",
         "scale": 1.0, "current_workspace": "2", "focused": true}])";

// Hyprland's `j/monitors`: a laptop's panel and a monitor, the monitor focused.
constexpr const char* hyprlandMonitors = R"([{
    "id": 0, "name": "eDP-1", "description": "BOE 0x0BCA", "make": "BOE", "model": "0x0BCA",
    "serial": "", "width": 2256, "height": 1504, "refreshRate": 59.99900, "x": 0, "y": 0,
    "activeWorkspace": {"id": 1, "name": "1"}, "specialWorkspace": {"id": 0, "name": ""},
    "reserved": [0, 30, 0, 0], "scale": 1.50, "transform": 0, "focused": false,
    "dpmsStatus": true, "vrr": false, "activelyTearing": false
},{
    "id": 1, "name": "DP-2", "description": "Dell Inc. DELL U2720Q", "make": "Dell Inc.",
    "model": "DELL U2720Q", "serial": "7XY1234", "width": 3840, "height": 2160,
    "refreshRate": 59.99700, "x": 1504, "y": 0, "activeWorkspace": {"id": 3, "name": "3"},
    "specialWorkspace": {"id": 0, "name": ""}, "reserved": [0, 0, 0, 0], "scale": 2.00,
    "transform": 0, "focused": true, "dpmsStatus": true, "vrr": false, "activelyTearing": false
}])";

// A name comes back only when exactly one entry has a true boolean flag and a name. Two focused
// outputs, a flag given as text, or a reply that is not a complete list all give no answer rather
// than a guess.
TEST(FocusedOutput, TheAnswerNamesTheOneFocusedOutput) {
    struct Case {
        const char* what;
        std::string reply;
        std::optional<std::string> focused;
    };
    const Case cases[] = {
        {"Sway's outputs", swayOutputs, "HEADLESS-2"},
        {"Hyprland's monitors", hyprlandMonitors, "DP-2"},
        {"one monitor", R"([{"id": 0, "name": "HDMI-A-1", "focused": true}])", "HDMI-A-1"},
        {"none focused (every output asleep)", R"([{"name": "DP-1", "focused": false}])",
         std::nullopt},
        {"two focused", R"([{"name": "DP-1", "focused": true}, {"name": "DP-2", "focused": true}])",
         std::nullopt},
        {"focused without a name", R"([{"focused": true}])", std::nullopt},
        {"a flag that is no flag", R"([{"name": "DP-1", "focused": "yes"}])", std::nullopt},
        {"an error instead of the list", "unknown request", std::nullopt},
        {"one object, no list", R"({"name": "DP-1", "focused": true})", std::nullopt},
        {"a list cut short", std::string(hyprlandMonitors).substr(0, 400), std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(focusedOutputIn(c.reply), c.focused) << c.what;
    }
}

// A command socket where Hyprland keeps it, answering one request with its
// monitors and closing, as Hyprland does.
TEST(HyprlandFocus, AsksTheInstancesSocketForItsMonitors) {
    const testing::ScratchFolder runtime;
    // The folder's name is the instance signature that the lookup below returns; the two must
    // match for the socket to be found.
    const auto folder = runtime.path() / "hypr" / "0123abcd_1700000000_42";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ".socket.sock").string();
    const FileDescriptor listening(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte copies the terminating null along with the path.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(listening.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address),
              0);
    // Listening starts before the client connects, so the connection is queued even if the thread
    // has not yet reached accept.
    ASSERT_EQ(listen(listening.get(), 1), 0);
    std::string asked;
    std::thread hyprland([&] {
        // Closed when the lambda ends, which tells the client that the reply is complete.
        const FileDescriptor client(accept(listening.get(), nullptr, nullptr));
        std::array<char, 64> request{};
        // Room for 64 bytes is plenty for the ten of "j/monitors"; a failed read leaves the
        // request empty, and the comparison at the end then fails.
        const ssize_t got = read(client.get(), request.data(), request.size());
        asked.assign(request.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
        const std::string reply = hyprlandMonitors;
        EXPECT_EQ(write(client.get(), reply.data(), reply.size()),
                  static_cast<ssize_t>(reply.size()));
    });

    const auto focus = HyprlandFocus::fromEnvironment([&](const char* name) {
        const std::string wanted(name);
        if (wanted == "HYPRLAND_INSTANCE_SIGNATURE") {
            return std::optional<std::string>("0123abcd_1700000000_42");
        }
        return wanted == "XDG_RUNTIME_DIR" ? std::optional(runtime.path().string()) : std::nullopt;
    });
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->focusedConnector(), "DP-2");
    // The thread writes the request text, so it has to be joined before the test reads it.
    hyprland.join();
    EXPECT_EQ(asked, "j/monitors");

    // Another instance has no socket there.
    EXPECT_EQ(HyprlandFocus::fromEnvironment([](const char* name) -> std::optional<std::string> {
                  return std::string(name) == "HYPRLAND_INSTANCE_SIGNATURE"
                             ? std::optional<std::string>("gone")
                             : std::nullopt;
              }),
              nullptr);
}

// Two lab monitors on Sway's two headless outputs, the focus moved with
// swaymsg.
class SwayFocusTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        std::string why;
        sway = testing::SwayHeadless::start(why);
        if (!sway) {
            // A skip in SetUp keeps the test body from running, so the bodies can use the Sway
            // pointer without checking it.
            GTEST_SKIP() << "no headless Sway: " << why;
        }
        ASSERT_TRUE(sway->message({"create_output"}));
        focus = std::make_shared<SwayFocus>(sway->ipcSocket());
    }

    // The order of the connectors is the order of the monitors, and so of the values that levels()
    // returns. Each gets its own serial, 200 and then 201, so that otherwise equal monitors can be
    // told apart.
    void startOn(const std::vector<std::string>& connectors) {
        std::vector<sim::MonitorSpec> monitors;
        std::uint32_t serial = 200;
        for (const std::string& connector : connectors) {
            sim::MonitorSpec monitor = testing::basicMonitor();
            monitor.connector = connector;
            monitor.serial = serial++;
            monitors.push_back(monitor);
        }
        useDisplays(monitors, false);
        // The focus source is handed over before the lab is installed and the manager started.
        lab->useOutputFocus(focus);
        lab->install();
        startManager();
    }
    std::vector<int> levels() {
        std::vector<int> values;
        for (std::size_t index = 0; index < manager->externals.get().size(); ++index) {
            // Steps are carried out by each display's worker, so its queue must be empty before
            // the simulated monitor's own value is read.
            shown(index)->worker->waitIdle();
            values.push_back(static_cast<int>(lab->monitor(index).feature(0x10)->current));
        }
        return values;
    }

    std::unique_ptr<testing::SwayHeadless> sway;
    std::shared_ptr<SwayFocus> focus;
};

TEST_F(SwayFocusTest, AStepForThePointerGoesToTheFocusedOutput) {
    startOn({"HEADLESS-1", "HEADLESS-2"});
    BrightnessSteps& steps = manager->brightnessSteps();
    using Direction = BrightnessSteps::Direction;
    using Target = BrightnessSteps::Target;

    ASSERT_TRUE(sway->message({"focus", "output", "HEADLESS-2"}));
    EXPECT_EQ(focus->focusedConnector(), "HEADLESS-2");
    EXPECT_FALSE(steps.step(Direction::up, false, Target::pointer, false).refusal);
    // Only the second monitor moved, from 50 to 55, so an ordinary step is 5 here.
    EXPECT_EQ(levels(), (std::vector<int>{50, 55}));

    ASSERT_TRUE(sway->message({"focus", "output", "HEADLESS-1"}));
    // With the second argument true the step is a fine one: the first monitor goes from 50 to 49
    // and the second keeps its 55.
    EXPECT_FALSE(steps.step(Direction::down, true, Target::pointer, false).refusal);
    EXPECT_EQ(levels(), (std::vector<int>{49, 55}));

    // Stepping all displays ignores the focus: 49 becomes 54 and 55 becomes 60.
    EXPECT_FALSE(steps.step(Direction::up, false, Target::all, false).refusal);
    EXPECT_EQ(levels(), (std::vector<int>{54, 60}));
}

TEST_F(SwayFocusTest, AFocusedOutputWithoutADisplayOrNoAnswerIsRefused) {
    // Sway has two outputs, but just the first gets a monitor, so focusing the second points at an
    // output without a display.
    startOn({"HEADLESS-1"});
    BrightnessSteps& steps = manager->brightnessSteps();
    ASSERT_TRUE(sway->message({"focus", "output", "HEADLESS-2"}));
    const auto outcome =
        steps.step(BrightnessSteps::Direction::up, false, BrightnessSteps::Target::pointer, false);
    EXPECT_EQ(outcome.refusal,
              "The focused output, HEADLESS-2, is no display that Glowmere controls.");
    // A refused step must not fall back to another display: the only monitor keeps its 50.
    EXPECT_EQ(levels(), std::vector<int>{50});

    // Ends Sway while the focus object still holds its socket path, so the question goes
    // unanswered and the refusal differs from the one above.
    sway.reset();
    EXPECT_EQ(steps.targets(BrightnessSteps::Target::pointer).refusal,
              "Sway did not say which output has the focus; step every display instead.");
}

} // namespace
} // namespace glowmere::linux_backend
