#include "app/LabRecorder.h"
#include "app/PlatformSelection.h"
#include "app/Probe.h"
#include "app/ProgramBus.h"
#include "app/TerminalLog.h"
#include "ctl/Ctl.h"
#include "manager/DisplayManager.h"
#include "ui/Application.h"
#include "ui/QtSanitizerSuppressions.h"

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

} // namespace

int main(int argc, char** argv) {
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
    const auto& active = std::get<glowmere::PlatformSelection::ActivePlatform>(platform);
    glowmere::ProgramBus bus;
    const int status = glowmere::ui::Application::run(
        clock, active.services,
        {[&active](glowmere::MainLoop& loop) { active.runTimedWorkOn(loop); },
         [&active, &bus] {
             bus.stop();
             active.endTimedWork();
         },
         [&bus](glowmere::MainLoop& loop) { return bus.claim(loop); },
         [&bus](glowmere::ui::Application& interface) {
             bus.start(glowmere::DisplayManager::shared(),
                       [&interface] { interface.showPopover(); });
         }},
        background ? glowmere::ui::Application::Presence::background
                   : glowmere::ui::Application::Presence::automatic);
    // The settings are on disk; the dimmed gamma ramps stay until the next
    // start restores them.
    return bus.handOverFailed() ? 1 : status;
}
