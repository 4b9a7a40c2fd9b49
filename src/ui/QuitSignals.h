#pragma once

#include "platform/seam/FileDescriptor.h"

#include <functional>
#include <memory>
#include <signal.h>

class QSocketNotifier;

namespace glowmere::ui {

// Turns SIGINT and SIGTERM into a call on the GUI thread, from the event
// loop. The handler only writes the signal's number to a pipe the loop
// watches; everything else happens there. One at a time; the previous
// handlers come back when it goes away.
class QuitSignals {
public:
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
};

} // namespace glowmere::ui
