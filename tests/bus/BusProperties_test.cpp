#include "bus/BusFixture.h"
#include "bus/DisplayCommands.h"

#include <gmock/gmock.h>

namespace glowmere::testing {
namespace {

using bus::Names::displayInterface;
using bus::Names::rootInterface;
using bus::Names::rootPath;

class BusPropertiesTest : public BusTest {};

// A panel polling the bus while the monitors are still being read: what is
// known without the monitor answers before the first load has finished;
// the monitor's values answer once it has.
TEST_F(BusPropertiesTest, ReadsThatNeedNoMonitorAnswerDuringTheFirstLoad) {
    useDisplays({busMonitor()});
    // The manager has found the display and started its load; the loop has
    // not run the load's steps yet.
    manager = DisplayManager::create(context());
    service = std::make_unique<bus::BusService>(*server, loop);
    ASSERT_EQ(service->claim(), bus::BusService::Claim::owned);
    service->attach(*manager, {});
    ASSERT_EQ(manager->externals.get().size(), 1U);
    const auto display = manager->externals.get().front();
    ASSERT_TRUE(bus::DisplayCommands::isLoading(*display));

    const auto askFor = [&](const char* property) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            bus::Names::service, displayPath(0), bus::Names::propertiesInterface, "Get");
        message.setArguments({displayInterface, QString::fromLatin1(property)});
        return client->asyncCall(message, 60'000);
    };
    for (const char* property : {"Key", "Name", "ControlMode", "OutputEnabled", "Inputs"}) {
        SCOPED_TRACE(property);
        QDBusPendingCall pending = askFor(property);
        // Only the bus's own events run: the load cannot go on meanwhile.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pending.isFinished() && std::chrono::steady_clock::now() < giveUp) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        ASSERT_TRUE(pending.isFinished());
        EXPECT_EQ(errorName(pending.reply()), "ok");
        EXPECT_TRUE(bus::DisplayCommands::isLoading(*display));
    }
    QDBusPendingCall name = askFor("Name");
    ASSERT_TRUE(pumpUntil([&] { return name.isFinished(); }, false));
    EXPECT_EQ(value(name.reply()).toString(), "Bus Monitor");

    // Features wait for the load, and then carry the monitor's values.
    QDBusPendingCall features = askFor("Features");
    ASSERT_TRUE(pumpUntil([&] { return features.isFinished(); }));
    EXPECT_FALSE(bus::DisplayCommands::isLoading(*display));
    const auto map = qdbus_cast<bus::FeatureMap>(value(features.reply()));
    ASSERT_TRUE(map.contains(0x62));
    EXPECT_EQ(map.value(0x62).current, 30);
}

// A writable property takes a value of its own D-Bus type only, even where
// Qt would convert another.
TEST_F(BusPropertiesTest, AWriteOfAnotherDBusTypeIsAnInvalidArgument) {
    useDisplays({busMonitor()});
    startService();
    const QString display = displayPath(0);
    const struct {
        QString path;
        QString interface;
        const char* property;
        QVariant value;
    } cases[] = {
        {rootPath, rootInterface, "BuiltInBrightness", QVariant(true)},
        {rootPath, rootInterface, "BuiltInBrightness", QVariant::fromValue(uchar(1))},
        {rootPath, rootInterface, "BuiltInBrightness", QVariant(1)},
        {rootPath, rootInterface, "BuiltInBrightness", QVariant::fromValue(quint16(1))},
        {rootPath, rootInterface, "BuiltInBrightness", QVariant(QStringLiteral("0.5"))},
        {display, displayInterface, "ControlMode", QVariant(true)},
        {display, displayInterface, "ControlMode", QVariant(1.0)},
        {display, displayInterface, "ControlMode", QVariant::fromValue(uchar(1))},
        {display, displayInterface, "ControlMode", QVariant(QStringList{"ddc"})},
    };
    const float before = lab->builtInBrightness();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " as " + c.value.metaType().name());
        EXPECT_EQ(errorName(setProperty(c.path, c.interface, c.property, c.value)),
                  bus::Names::errorPrefix + "InvalidArgument");
    }
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), before);
    EXPECT_EQ(value(getProperty(display, displayInterface, "ControlMode")).toString(), "automatic");
    // Of the right types they are written.
    EXPECT_EQ(errorName(setProperty(rootPath, rootInterface, "BuiltInBrightness", 0.75)), "ok");
    EXPECT_EQ(errorName(setProperty(display, displayInterface, "ControlMode", "ddc")), "ok");
    // A read-only property stays read-only whatever is sent.
    EXPECT_EQ(errorName(setProperty(display, displayInterface, "Name", true)),
              bus::Names::errorPrefix + "ReadOnly");
}

TEST_F(BusPropertiesTest, AllPropertiesOfAnUnknownInterfaceAreAnError) {
    useDisplays({busMonitor()});
    startService();
    const QDBusMessage reply = call(displayPath(0), bus::Names::propertiesInterface, "GetAll",
                                    {QStringLiteral("org.example.Nothing")});
    EXPECT_EQ(errorName(reply), "org.freedesktop.DBus.Error.UnknownInterface");
    // The introspection names the ObjectManager's signals.
    const QDBusMessage xml = call(rootPath, "org.freedesktop.DBus.Introspectable", "Introspect");
    const QString text = xml.arguments().value(0).toString();
    EXPECT_TRUE(text.contains("<signal name=\"InterfacesAdded\">")) << text.toStdString();
    EXPECT_TRUE(text.contains("<signal name=\"InterfacesRemoved\">"));
}

} // namespace
} // namespace glowmere::testing
