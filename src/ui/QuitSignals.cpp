#include "ui/QuitSignals.h"

#include "platform/log/Log.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace glowmere::ui {

namespace {

// Where the handler writes. A signal handler can reach nothing else; -1
// while no QuitSignals is watching.
std::atomic<int> signalPipe{-1};

extern "C" void writeSignal(int signal) {
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const auto number = static_cast<unsigned char>(signal);
        // A full pipe already holds a signal for the loop.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = savedErrno;
}

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

void mask(int how) {
    const sigset_t signals = quitSignals();
    ::pthread_sigmask(how, &signals, nullptr);
}

} // namespace

void QuitSignals::hold() {
    mask(SIG_BLOCK);
}

void QuitSignals::release() {
    mask(SIG_UNBLOCK);
}

QuitSignals::QuitSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    std::array<int, 2> ends{-1, -1};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        Log::ui().error("No pipe for the quit signals ({}); they end the program at once",
                        std::strerror(errno));
        release();
        return;
    }
    readEnd_ = FileDescriptor(ends[0]);
    writeEnd_ = FileDescriptor(ends[1]);
    signalPipe.store(writeEnd_.get());

    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInterrupt_);
    ::sigaction(SIGTERM, &action, &previousTerminate_);
    ::sigaction(SIGHUP, &action, &previousHangUp_);

    notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { drain(); });
    // A signal held since the start reaches the handler now, and the loop
    // once it runs.
    release();
}

QuitSignals::~QuitSignals() {
    if (!notifier_) {
        return;
    }
    // The end is under way: a later signal waits until the process is gone
    // instead of cutting the end short.
    hold();
    ::sigaction(SIGINT, &previousInterrupt_, nullptr);
    ::sigaction(SIGTERM, &previousTerminate_, nullptr);
    ::sigaction(SIGHUP, &previousHangUp_, nullptr);
    signalPipe.store(-1);
}

void QuitSignals::drain() {
    std::array<unsigned char, 16> numbers{};
    for (;;) {
        const ssize_t count = ::read(readEnd_.get(), numbers.data(), numbers.size());
        if (count <= 0) {
            return;
        }
        for (ssize_t i = 0; i < count; ++i) {
            const int signal = numbers.at(static_cast<std::size_t>(i));
            Log::ui().notice("Ending on signal {} ({})", signal, ::strsignal(signal));
            if (onSignal_) {
                onSignal_(signal);
            }
        }
    }
}

} // namespace glowmere::ui
