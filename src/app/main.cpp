#include "app/LabRecorder.h"
#include "app/PlatformSelection.h"
#include "app/Probe.h"
#include "app/TerminalLog.h"
#include "ui/Application.h"
#include "ui/QtSanitizerSuppressions.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool wantsProbe(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--probe") {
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
    if (wantsProbe(argc, argv)) {
        const glowmere::TerminalLog terminal;
        glowmere::Probe::run(std::cout, clock);
        return 0;
    }

    if (!hasDisplay()) {
        std::cerr << "glowmere: there is no display to show the interface on; start it in a "
                     "desktop session, with QT_QPA_PLATFORM=offscreen to run it unseen, or run "
                     "\"glowmere --probe\" for the diagnostic report\n";
        return 1;
    }
    const auto& active = std::get<glowmere::PlatformSelection::ActivePlatform>(platform);
    const int status = glowmere::ui::Application::run(
        clock, {[&active](glowmere::MainLoop& loop) { active.runTimedWorkOn(loop); },
                [&active] { active.endTimedWork(); }});
    // The settings are on disk; the dimmed gamma ramps stay until the next
    // start restores them.
    return status;
}
