// The bus interface on the lab over a real session bus (a dbus-daemon of
// its own): the round trip of a Set call, and the time from Set returning to
// the monitor holding the value, with the program's own main loop and the
// real clock (the monitor's pacing is real).
#include "bus/BusService.h"
#include "bus/protocol/BusNames.h"
#include "manager/DisplayManager.h"
#include "model/GammaBaseTables.h"
#include "platform/log/Log.h"
#include "platform/sim/Lab.h"
#include "support/LabMonitors.h"
#include "support/PrivateBus.h"
#include "ui/QtMainLoop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace glowmere;

struct Setup {
    Setup() {
        sim::LabSpec spec;
        spec.monitors.push_back(glowmere::testing::basicMonitor());
        lab = sim::Lab::create(std::move(spec), clock);
        lab->install();
        manager = DisplayManager::create(
            {loop, clock, std::make_shared<GammaBaseTables>(), lab->services()});
        const QString address = QString::fromStdString(privateBus.address());
        server = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("server")));
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("client")));
        service = std::make_unique<bus::BusService>(*server, loop);
        service->claim();
        service->attach(*manager, {});
        const auto loaded = [this] {
            const auto& shown = manager->externals.get();
            return !shown.empty() &&
                   shown.front()->loadState.get() == ExternalDisplay::LoadState::ready;
        };
        while (!loaded()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        path = bus::Names::displayPath(manager->externals.get().front()->id);
    }

    // Calls Set and runs the loop until the reply is in.
    void set(std::uint16_t value) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            bus::Names::service, path, bus::Names::displayInterface, QStringLiteral("Set"));
        message << QVariant::fromValue(uchar{0x10}) << QVariant::fromValue(value);
        QDBusPendingCall pending = client->asyncCall(message);
        while (!pending.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

    Log::ScopedCapture quiet;
    glowmere::testing::PrivateBus privateBus;
    SystemClock clock;
    ui::QtMainLoop loop{clock};
    std::shared_ptr<sim::Lab> lab;
    std::shared_ptr<DisplayManager> manager;
    std::unique_ptr<QDBusConnection> server;
    std::unique_ptr<QDBusConnection> client;
    std::unique_ptr<bus::BusService> service;
    QString path;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_SetRoundTrip(benchmark::State& state) {
    Setup& bench = setup();
    std::uint16_t value = 10;
    for (auto _ : state) {
        bench.set(value);
        value = value == 10 ? 11 : 10;
    }
    // Let the last writes land before the next benchmark.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}
BENCHMARK(BM_SetRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_SetToMonitor(benchmark::State& state) {
    Setup& bench = setup();
    std::uint16_t value = 20;
    for (auto _ : state) {
        bench.set(value);
        const auto returned = std::chrono::steady_clock::now();
        while (bench.lab->monitor(0).feature(0x10)->current != value) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - returned).count());
        value = value == 20 ? 21 : 20;
        // The monitor's pacing after the write ends before the next one.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
BENCHMARK(BM_SetToMonitor)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
