#pragma once

#include "platform/seam/Platform.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"

#include <functional>
#include <memory>

namespace glowmere::ui {

class StatusItemController;

// The interface of the program, once the platform is installed: Qt's event
// loop as the main loop, the shared display manager on it, and the status
// item with its popover and settings window. SIGINT and SIGTERM end it like
// "Quit" does.
class Application {
public:
    struct Hooks {
        // The main loop exists; the manager does not yet. For handing the
        // platform's timed work (the settings file's writes, the lab's
        // events) to the loop.
        std::function<void(MainLoop&)> loopReady;
        // The event loop has ended and the monitors' traffic with it; the
        // loop runs nothing more. For taking the platform's timed work back
        // and writing the settings.
        std::function<void()> ended;
        // Before the manager is built: false when another instance runs
        // (and has been asked to show itself); this one then ends at once.
        std::function<bool(MainLoop&)> claim;
        // The manager and the interface are up.
        std::function<void(Application&)> started;
    };
    enum class Presence {
        // The tray icon when the desktop has a tray, else a window.
        automatic,
        tray,
        window,
        // No tray item and no window until showPopover.
        background,
    };

    // Needs the QApplication. Builds the shared display manager on the host's services.
    Application(Clock& clock, PlatformServices platform, Hooks hooks,
                Presence presence = Presence::automatic);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    MainLoop& loop() const;
    // Null in the background until showPopover.
    StatusItemController* controller() const;
    // Another instance owns the program's name; this one has nothing to do.
    bool handedOver() const { return handedOver_; }
    // Opens the popover, first building the tray item or window when the
    // program runs in the background.
    void showPopover();

    // Runs the event loop until "Quit" or a signal, then ends the program's
    // run (see end).
    int exec();
    // Ends the event loop as "Quit" does.
    static void quit();

    // The program's interface from start to end, with Qt reading none of the
    // arguments. The process's own arguments are not passed on: the program
    // reads no other arguments than its own ("--probe", "--background", "ctl").
    static int run(Clock& clock, PlatformServices platform, Hooks hooks,
                   Presence presence = Presence::automatic);

private:
    // The ordered end, once: the manager stops following events and every
    // monitor's queue ends after its transfer under way; the loop drops what
    // is left; the ended hook; then the interface and the manager with its
    // models go. Nothing of the program posts to the loop afterwards.
    void end();

    struct Parts;
    void buildController(Presence presence);

    std::unique_ptr<Parts> parts_;
    Hooks hooks_;
    bool handedOver_ = false;
    bool ended_ = false;
};

} // namespace glowmere::ui
