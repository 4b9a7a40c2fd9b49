#include "app/BugReport.h"
#include "app/CtlHandOver.h"
#include "app/Diagnose.h"
#include "app/LabRecorder.h"
#include "app/PlatformSelection.h"
#include "app/Probe.h"
#include "app/ProgramBus.h"
#include "app/ProgramOptions.h"
#include "app/TerminalLog.h"
#include "ctl/Ctl.h"
#include "manager/DisplayManager.h"
#include "platform/log/Log.h"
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
    // The command line is a client of the running program: it opens no
    // monitor and installs no backend. Its own executable runs it without
    // the interface's libraries; this one runs it only where that is missing.
    if (argc >= 2 && std::string_view(argv[1]) == "ctl") {
        glowmere::CtlHandOver::toLightCommandLine(argc, argv);
        return glowmere::ctl::run({argv + 2, argv + argc}, std::cout, std::cerr);
    }
    // A quit signal from now on waits for the interface's loop, which ends
    // the run in order; the modes without a loop let it act at once.
    glowmere::ui::QuitSignals::hold();
    const auto read = glowmere::readProgramOptions({argv + 1, argv + argc}, std::cout, std::cerr);
    if (!read.options) {
        return read.status;
    }
    if (read.options->probe || read.options->diagnose || read.options->recordLab ||
        read.options->report) {
        glowmere::ui::QuitSignals::release();
    }
    const auto& labFile = read.options->recordLab;
    const auto& reportFile = read.options->report;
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
        return glowmere::LabRecorder::recordTo(*labFile, std::cout, std::cerr, active.services,
                                               clock);
    }
    if (reportFile) {
        const glowmere::TerminalLog terminal;
        return glowmere::BugReport::write(*reportFile, std::cout, std::cerr, active.services,
                                          clock);
    }
    if (read.options->diagnose) {
        return glowmere::Diagnose::run(std::cout, active.services, read.options->json);
    }
    if (read.options->probe) {
        const glowmere::TerminalLog terminal;
        glowmere::Probe::run(std::cout, active.services, clock, &std::cerr);
        return 0;
    }

    const bool background = read.options->background;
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
        clock, active.services,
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
