#pragma once

#include "platform/seam/FileDescriptor.h"

#include <functional>
#include <memory>
#include <signal.h>

class QSocketNotifier;

namespace glowmere::ui {

// Turns SIGINT, SIGTERM and SIGHUP into a call on the GUI thread, from the
// event loop. The handler only writes the signal's number to a pipe the loop
// watches; everything else happens there. One at a time; the previous
// handlers come back when it goes away.
//
// The program holds the three signals from the first line of main (`hold`),
// so that one sent while it starts waits for the loop instead of ending the
// process: the threads started meanwhile inherit the mask, and building a
// QuitSignals takes the held ones on the building thread. Modes that run no
// loop `release` them to their default action.
class QuitSignals {
public:
    static void hold();
    static void release();

    explicit QuitSignals(std::function<void(int signal)> onSignal);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the pipe or the handlers could not be set up (logged); the
    // signals then end the process as they do by default.
    bool isWatching() const { return notifier_ != nullptr; }

private:
    void drain();

    std::function<void(int)> onSignal_;
    FileDescriptor readEnd_;
    FileDescriptor writeEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
    struct sigaction previousHangUp_ {};
};

} // namespace glowmere::ui
