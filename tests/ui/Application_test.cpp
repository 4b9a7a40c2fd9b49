#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "support/LabFixture.h"
#include "ui/Application.h"
#include "ui/popover/MenuContent.h"
#include "ui/tray/StatusItemController.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace glowmere::ui {
namespace {

using namespace std::chrono_literals;

// The program's interface on a lab of real threads and real pacing, ended
// by "Quit" while a monitor's queue is in the middle of a transfer.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        quitOnLastWindow_ = QApplication::quitOnLastWindowClosed();
        sim::LabSpec spec;
        for (int i = 0; i < 3; ++i) {
            sim::MonitorSpec monitor = testing::basicMonitor();
            monitor.product = static_cast<std::uint16_t>(monitor.product + i);
            spec.monitors.push_back(monitor);
        }
        lab = sim::Lab::create(std::move(spec), clock);
        lab->install();
    }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(quitOnLastWindow_); }

    // Transfers that reached a monitor once the interface had ended.
    int transfersAfterTheEnd() const { return late_.load(); }

    // Holds the monitor's bus at its first transfer until the event loop has
    // quit; every transfer after the end is counted.
    void holdTheFirstTransferUntilTheEnd(std::size_t monitor) {
        lab->monitor(monitor).setTransferHook([this](sim::Transfer::Direction) {
            if (ended_.load()) {
                ++late_;
                return;
            }
            std::unique_lock lock(mutex_);
            if (held_) {
                return;
            }
            held_ = true;
            // The GUI thread, which may still be building the interface,
            // presses "Quit" once it sees the request (pressQuitWhenAsked).
            quitWanted_.store(true);
            quit_.wait_for(lock, 20s, [this] { return quitting_; });
        });
    }

    // Presses "Quit" on the GUI thread once the held transfer asks for it.
    // A flag the thread polls, rather than an event posted from the
    // monitor's thread, keeps the hand-over visible to the race detector.
    void pressQuitWhenAsked(QTimer& poll) {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (quitWanted_.exchange(false)) {
                quitButton_->click();
            }
        });
        poll.start(1);
    }

    void quitting() {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
        quit_.notify_all();
    }

    SystemClock clock;
    Log::ScopedCapture log;
    std::shared_ptr<sim::Lab> lab;
    QPushButton* quitButton_ = nullptr;
    std::atomic<bool> ended_{false};
    std::atomic<bool> quitWanted_{false};

private:
    bool quitOnLastWindow_ = true;
    std::atomic<int> late_{0};
    std::mutex mutex_;
    std::condition_variable quit_;
    bool held_ = false;
    bool quitting_ = false;
};

TEST_F(ApplicationTest, QuitDuringTheFirstLoadEndsEveryQueueBeforeTheInterfaceGoes) {
    int endedHooks = 0;
    holdTheFirstTransferUntilTheEnd(1);
    {
        Application application(clock, lab->services(), {{}, [&] { ++endedHooks; }, {}, {}},
                                Application::Presence::window);
        quitButton_ = &application.controller()->content().quitButton();
        QTimer poll;
        pressQuitWhenAsked(poll);
        const auto connection =
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { quitting(); });
        EXPECT_EQ(application.exec(), 0);
        QObject::disconnect(connection);
    }
    ended_ = true;
    // A queue still running would go on with the load, into the loop that
    // has gone.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(transfersAfterTheEnd(), 0);
    EXPECT_EQ(endedHooks, 1);
}

} // namespace
} // namespace glowmere::ui
