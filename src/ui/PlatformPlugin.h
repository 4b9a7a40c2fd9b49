#pragma once

#include <string>

namespace glowmere::ui::PlatformPlugin {

// Whether Qt can start the windowing platform it was asked for.
struct Check {
    enum class Result {
        // The plugin asked for (or Qt's own choice) is installed.
        available,
        // It is missing, and the program uses X11 instead; the sentence says so.
        fellBack,
        // It is missing and nothing else is at hand; the sentence says what to
        // install.
        missing,
    };
    Result result = Result::available;
    std::string sentence;
};

// Looks for the plugins QT_QPA_PLATFORM names before Qt does, since Qt ends
// the process with an abort when it finds none of them. When the Wayland
// plugin is missing and an X display is there, QT_QPA_PLATFORM is set to xcb.
Check ensureAvailable();

} // namespace glowmere::ui::PlatformPlugin
