/*
 * Puts a BusService and a client connection to it in one process, joined by a private dbus-daemon,
 * so that a test calls the interface as another program would. SetUp brings up the daemon and both
 * connections; a test then chooses its displays and calls startService. From there a call goes out
 * asynchronously, pumpUntil turns Qt's events and the virtual loop until the reply is in, and
 * settle finishes the work left behind. A blocking call would stop the thread that has to answer
 * it.
 */
#pragma once

#include "bus/BusService.h"
#include "bus/protocol/BusNames.h"
#include "bus/protocol/BusTypes.h"
#include "support/ManagerFixture.h"
#include "support/PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <chrono>
#include <memory>
#include <thread>

namespace glowmere::testing {

// A monitor with a feature of every kind the bus treats apart.
inline sim::MonitorSpec busMonitor() {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.name = "Bus Monitor";
    monitor.capabilities = "(prot(monitor)vcp(04 10 12 14(01 05 06) 60(0F 11) 62 AE)mccs_ver(2.2))";
    // The second number is the current value and the third the maximum, so 0x62 starts at 30 of
    // 100. Codes not set here keep what basicMonitor gave them.
    monitor.vcp[0x04] = {true, 0, 1, 0};
    monitor.vcp[0x14] = {true, 5, 11, 0};
    monitor.vcp[0x62] = {true, 30, 100, 0};
    monitor.vcp[0xAE] = {true, 6000, 65535, 0};
    return monitor;
}

// A reply's error name, or "ok" for a reply that is no error.
inline QString errorName(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QStringLiteral("ok");
}

// The bus interface in this process on a private dbus-daemon, over a real
// manager on the lab. The models' tasks run on the virtual loop; a client
// connection of its own calls in.
class BusTest : public ManagerTest {
protected:
    void SetUp() override {
        // The skip, like a failed ASSERT below, leaves only this function. A derived SetUp has to
        // check for both before it goes on.
        if (!PrivateBus::available()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/setup installs it)";
        }
        privateBus = std::make_unique<PrivateBus>();
        ASSERT_FALSE(privateBus->address().empty()) << "dbus-daemon did not start";
        const QString address = QString::fromStdString(privateBus->address());
        server = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("server")));
        client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("client")));
        ASSERT_TRUE(server->isConnected() && client->isConnected());
        bus::registerTypes();
    }

    // Runs after a skipped SetUp too, when the pointers are still null. The service goes before
    // the connection it was given, and disconnectFromBus closes a connection only once no
    // QDBusConnection object refers to it.
    void TearDown() override {
        service.reset();
        server.reset();
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // Starts the manager and puts it on the bus.
    void startService(bus::RootObject::Hooks hooks = {}) {
        // The manager has to exist before attach can take it, and the name is claimed before the
        // service is attached.
        startManager();
        service = std::make_unique<bus::BusService>(*server, loop);
        ASSERT_EQ(service->claim(), bus::BusService::Claim::owned);
        service->attach(*manager, std::move(hooks));
        settle();
    }

    // Runs Qt's events and the models' tasks, moving virtual time on only
    // when the test says so, until the condition holds.
    template <typename Condition> bool pumpUntil(Condition condition, bool moveTime = true) {
        // The limit is on the real clock: the daemon takes real time, while virtual time may jump
        // or stand still.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            loop.runUntilIdle();
            // Sleeps only when virtual time did not move, so that waiting for the daemon or a
            // worker does not spin.
            if (!condition() && !(moveTime && loop.advanceToNextTimer())) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }

    // Lets queued work run out: Qt's events, the loop, the monitors' queues.
    void settle() {
        // One source can feed the next: a Qt event starts a task, the task queues a transfer, and
        // its end posts back. Needs a started manager, and so does call, which ends here.
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::processEvents();
            loop.runAll();
            for (const auto& display : manager->externals.get()) {
                if (display->worker) {
                    display->worker->waitIdle();
                }
            }
        }
        QCoreApplication::processEvents();
        loop.runAll();
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QList<QVariant>& arguments = {}) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(bus::Names::service, path, interface, method);
        message.setArguments(arguments);
        // The timeout of 120 s is longer than pumpUntil's 20 s, so the pump gives up first and
        // names the method.
        QDBusPendingCall pending = client->asyncCall(message, 120'000);
        EXPECT_TRUE(pumpUntil([&pending] { return pending.isFinished(); }))
            << method.toStdString() << " got no answer";
        const QDBusMessage reply = pending.reply();
        settle();
        return reply;
    }
    QDBusMessage callDisplay(std::size_t index, const QString& method,
                             const QList<QVariant>& arguments = {}) {
        return call(displayPath(index), bus::Names::displayInterface, method, arguments);
    }
    QDBusMessage callRoot(const QString& method, const QList<QVariant>& arguments = {}) {
        return call(bus::Names::rootPath, bus::Names::rootInterface, method, arguments);
    }
    QDBusMessage getProperty(const QString& path, const QString& interface, const QString& name) {
        return call(path, bus::Names::propertiesInterface, QStringLiteral("Get"),
                    {interface, name});
    }
    QDBusMessage setProperty(const QString& path, const QString& interface, const QString& name,
                             const QVariant& value) {
        // Set takes a variant as its third argument; without the QDBusVariant the value would
        // travel as its own bare type.
        return call(path, bus::Names::propertiesInterface, QStringLiteral("Set"),
                    {interface, name, QVariant::fromValue(QDBusVariant(value))});
    }
    // The value a successful Get replied with.
    static QVariant value(const QDBusMessage& reply) {
        return reply.arguments().isEmpty()
                   ? QVariant()
                   : qdbus_cast<QDBusVariant>(reply.arguments().front()).variant();
    }

    std::size_t writeCount() { return lab->monitor(0).appliedWrites().size(); }
    std::optional<std::uint16_t> monitorValue(std::uint8_t code) {
        const auto feature = lab->monitor(0).feature(code);
        return feature ? std::optional<std::uint16_t>(feature->current) : std::nullopt;
    }

    // Uses the lab's ID, so the path can still be asked for while the display is unplugged.
    QString displayPath(std::size_t index) const {
        return bus::Names::displayPath(lab->displayID(index));
    }
    bus::FeatureMap features(std::size_t index) {
        return qdbus_cast<bus::FeatureMap>(value(getProperty(
            displayPath(index), bus::Names::displayInterface, QStringLiteral("Features"))));
    }

    // Members are destroyed in reverse order: the service first, the daemon last.
    std::unique_ptr<PrivateBus> privateBus;
    std::unique_ptr<QDBusConnection> server;
    std::unique_ptr<QDBusConnection> client;
    std::unique_ptr<bus::BusService> service;
};

} // namespace glowmere::testing
