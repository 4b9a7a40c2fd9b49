#include "app/LabRecorder.h"
#include "app/PlatformSelection.h"
#include "app/Probe.h"
#include "app/ProgramBus.h"
#include "app/TerminalLog.h"
#include "ctl/Ctl.h"
#include "manager/DisplayManager.h"
#include "platform/Log.h"
#include "ui/Application.h"
#include "ui/PlatformPlugin.h"
#include "ui/QtSanitizerSuppressions.h"
#include "ui/QuitSignals.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool hasArgument(int argc, char** argv, std::string_view wanted) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == wanted) {
            return true;
        }
    }
    return false;
}

// The file of "--record-lab FILE": absent without the argument, empty when
// the file is missing (another option in its place counts as missing).
std::optional<std::string> recordLabFile(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--record-lab") {
            const bool named = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
            return named ? std::string(argv[i + 1]) : std::string();
        }
    }
    return std::nullopt;
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt gives up with an abort when it finds no windowing system to use.
bool hasDisplay() {
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// Ends the settings store's writing when main ends, before the clock it
// reads goes: whatever else still holds the store writes nothing after.
class SettingsClosing {
public:
    explicit SettingsClosing(const glowmere::PlatformSelection::ActivePlatform& platform)
        : platform_(platform) {}
    ~SettingsClosing() { platform_.closeSettings(); }
    SettingsClosing(const SettingsClosing&) = delete;
    SettingsClosing& operator=(const SettingsClosing&) = delete;

private:
    const glowmere::PlatformSelection::ActivePlatform& platform_;
};

} // namespace

int main(int argc, char** argv) {
    // A quit signal from now on waits for the interface's loop, which ends
    // the run in order; the modes without a loop let it act at once.
    glowmere::ui::QuitSignals::hold();
    const bool runsALoop =
        argc < 2 || (std::string_view(argv[1]) != "ctl" && !hasArgument(argc, argv, "--probe") &&
                     !hasArgument(argc, argv, "--record-lab"));
    if (!runsALoop) {
        glowmere::ui::QuitSignals::release();
    }
    // The command line is a client of the running program: it opens no
    // monitor and installs no backend.
    if (argc >= 2 && std::string_view(argv[1]) == "ctl") {
        return glowmere::ctl::run({argv + 2, argv + argc}, std::cout, std::cerr);
    }
    const auto labFile = recordLabFile(argc, argv);
    if (labFile && labFile->empty()) {
        std::cerr << "glowmere: --record-lab needs the lab file to write, e.g. "
                     "\"glowmere --record-lab monitors.json\"\n";
        return 2;
    }
    glowmere::SystemClock clock;
    const auto platform = glowmere::PlatformSelection::install(
        [](const char* name) { return std::getenv(name); }, clock);
    if (const auto* problem = std::get_if<std::string>(&platform)) {
        std::cerr << "glowmere: " << *problem << '\n';
        return 2;
    }
    const auto& active = std::get<glowmere::PlatformSelection::ActivePlatform>(platform);
    const SettingsClosing settingsClosing(active);
    if (labFile) {
        const glowmere::TerminalLog terminal;
        return glowmere::LabRecorder::recordTo(*labFile, std::cout, std::cerr, clock);
    }
    if (hasArgument(argc, argv, "--probe")) {
        const glowmere::TerminalLog terminal;
        glowmere::Probe::run(std::cout, clock);
        return 0;
    }

    const bool background = hasArgument(argc, argv, "--background");
    if (background && !hasDisplay()) {
        // Started by D-Bus outside a desktop: it serves the bus, and a
        // popover asked for has nowhere to show.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (!hasDisplay()) {
        std::cerr << "glowmere: there is no display to show the interface on; start it in a "
                     "desktop session, with QT_QPA_PLATFORM=offscreen to run it unseen, or run "
                     "\"glowmere --probe\" for the diagnostic report\n";
        return 1;
    }
    const auto plugin = glowmere::ui::PlatformPlugin::ensureAvailable();
    if (plugin.result != glowmere::ui::PlatformPlugin::Check::Result::available) {
        std::cerr << "glowmere: " << plugin.sentence << '\n';
    }
    if (plugin.result == glowmere::ui::PlatformPlugin::Check::Result::missing) {
        return 1;
    }
    glowmere::ProgramBus bus;
    const int status = glowmere::ui::Application::run(
        clock,
        {[&active](glowmere::MainLoop& loop) { active.runTimedWorkOn(loop); },
         [&active, &bus] {
             bus.stop();
             active.endTimedWork();
         },
         [&bus](glowmere::MainLoop& loop) { return bus.claim(loop); },
         [&bus, background](glowmere::ui::Application& interface) {
             bus.start(
                 glowmere::DisplayManager::shared(), [&interface] { interface.showPopover(); },
                 [background] {
                     // Started for the session's bus (by D-Bus or a session
                     // script), the program ends with it; with a tray or a
                     // window it keeps serving the user.
                     if (background) {
                         glowmere::Log::ui().notice("The session bus is gone; ending");
                         glowmere::ui::Application::quit();
                     } else {
                         glowmere::Log::ui().notice(
                             "The session bus is gone; running on without it");
                     }
                 });
         }},
        background ? glowmere::ui::Application::Presence::background
                   : glowmere::ui::Application::Presence::automatic);
    // The settings are on disk; the dimmed gamma ramps stay until the next
    // start restores them.
    return bus.handOverFailed() ? 1 : status;
}
