/*
 * Calls the bus interface as a client and compares the replies with what the simulated monitor,
 * the built-in panel or the dimmer then holds. Most tests start from BusInterfaceTest, which has
 * one busMonitor and an attached service; those that need other displays or a service not yet
 * attached build on BusTest and do the starting themselves. The fixture's call helpers settle
 * before they return, so the state can be checked straight after a reply. Tests about timing send
 * their messages by hand and choose what runs meanwhile.
 */
#include "bus/BusFixture.h"
#include "bus/SignalRecorder.h"

#include <cmath>
#include <condition_variable>
#include <gmock/gmock.h>
#include <mutex>

namespace glowmere::testing {
namespace {

using bus::Names::displayInterface;
using bus::Names::rootInterface;
using bus::Names::rootPath;

class BusInterfaceTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        // A skip or a failed ASSERT in the base returns only from the base's SetUp. Without this
        // check startService would go on to use a server connection that may never have been made.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useDisplays({busMonitor()});
        startService();
    }
};

// Every method and writable property with good and bad arguments: the error
// named, and for a refusal nothing sent to the monitor.
TEST_F(BusInterfaceTest, ChecksEveryCallAndSendsNothingForARefusal) {
    struct Case {
        const char* what;
        QString method;
        QList<QVariant> arguments;
        const char* error;
        // Set for an accepted call: the code and the value the monitor must hold afterwards. Left
        // empty for a refusal, where the write count must stay as it was and the reply must carry
        // a message.
        std::optional<std::pair<std::uint8_t, std::uint16_t>> monitorHolds;
    };
    // The C++ type decides the D-Bus type: uchar goes out as a byte and quint16 as an unsigned
    // 16-bit number. A plain int goes out as a signed 32-bit one, which is how Adjust gets its
    // step.
    const auto code = [](int value) { return QVariant::fromValue(static_cast<uchar>(value)); };
    const auto word = [](int value) { return QVariant::fromValue(static_cast<quint16>(value)); };
    // The rows share one monitor, so their order matters. Brightness is set to 40, the step of 5
    // makes it 45, and the step of -1000 stops at 0 instead of being refused. The choices follow
    // the capabilities string: 0x14 lists 01, 05 and 06, so 6 is taken and 7 is not, and 0x60
    // lists 0F and 11.
    const std::vector<Case> cases{
        {"a level", "Set", {code(0x10), word(40)}, "ok", {{0x10, 40}}},
        {"over the maximum", "Set", {code(0x10), word(101)}, "OutOfRange", {}},
        {"a code the display lacks", "Set", {code(0xEE), word(1)}, "UnknownFeature", {}},
        {"a read-only code", "Set", {code(0xAE), word(60)}, "ReadOnly", {}},
        {"a value the choice lacks", "Set", {code(0x14), word(7)}, "OutOfRange", {}},
        {"a value of the choice", "Set", {code(0x14), word(6)}, "ok", {{0x14, 6}}},
        {"an input not listed", "Set", {code(0x60), word(0x1B)}, "UnknownInput", {}},
        {"relative", "Adjust", {code(0x10), QVariant(5)}, "ok", {{0x10, 45}}},
        {"relative, clamped", "Adjust", {code(0x10), QVariant(-1000)}, "ok", {{0x10, 0}}},
        {"relative on a choice", "Adjust", {code(0x14), QVariant(1)}, "NotAdjustable", {}},
        {"relative on a code it lacks", "Adjust", {code(0xEE), QVariant(1)}, "UnknownFeature", {}},
        {"a percentage", "SetPercent", {code(0x62), QVariant(25.0)}, "ok", {{0x62, 25}}},
        {"a percentage over 100", "SetPercent", {code(0x62), QVariant(150.0)}, "OutOfRange", {}},
        {"an input not listed", "SelectInput", {word(0x12)}, "UnknownInput", {}},
        {"a listed input", "SelectInput", {word(0x11)}, "ok", {{0x60, 0x11}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Counted anew for each row, since the accepted rows before it have written to the
        // monitor.
        const std::size_t before = writeCount();
        const QDBusMessage reply = callDisplay(0, test.method, test.arguments);
        // The string_view compares the text; comparing the two pointers would say nothing about
        // it.
        const QString expected = std::string_view(test.error) == "ok"
                                     ? QStringLiteral("ok")
                                     : bus::Names::errorPrefix + QString::fromLatin1(test.error);
        EXPECT_EQ(errorName(reply).toStdString(), expected.toStdString());
        if (test.monitorHolds) {
            EXPECT_EQ(monitorValue(test.monitorHolds->first), test.monitorHolds->second);
        } else {
            EXPECT_EQ(writeCount(), before) << "a refused call reached the monitor";
            EXPECT_FALSE(reply.errorMessage().isEmpty());
        }
    }
}

TEST_F(BusInterfaceTest, PropertiesAreCheckedOnWrite) {
    const QString path = displayPath(0);
    EXPECT_EQ(errorName(setProperty(path, displayInterface, "ControlMode", "fast")),
              bus::Names::errorPrefix + "InvalidArgument");
    EXPECT_EQ(errorName(setProperty(path, displayInterface, "Key", "1-2-3")),
              bus::Names::errorPrefix + "ReadOnly");
    // 1.5 is a number of the right type but outside the range, while the text in the next check
    // has the wrong type. The two are told apart by their error names.
    EXPECT_EQ(errorName(setProperty(rootPath, rootInterface, "BuiltInBrightness", 1.5)),
              bus::Names::errorPrefix + "OutOfRange");
    EXPECT_EQ(errorName(setProperty(rootPath, rootInterface, "BuiltInBrightness", "bright")),
              bus::Names::errorPrefix + "InvalidArgument");
    // A property the interface does not have gets the standard D-Bus error, without the service's
    // own prefix.
    EXPECT_EQ(errorName(getProperty(path, displayInterface, "Colour")),
              "org.freedesktop.DBus.Error.UnknownProperty");

    // An accepted write is followed through to the panel and back through Get. 0.25 is exact in
    // binary, so the float and the double can both be compared with it directly.
    EXPECT_EQ(errorName(setProperty(rootPath, rootInterface, "BuiltInBrightness", 0.25)), "ok");
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.25F);
    EXPECT_DOUBLE_EQ(value(getProperty(rootPath, rootInterface, "BuiltInBrightness")).toDouble(),
                     0.25);
    EXPECT_EQ(value(getProperty(path, displayInterface, "Key")).toString().toStdString(),
              shown(0)->key);
    EXPECT_EQ(value(getProperty(path, displayInterface, "CurrentInput")).toUInt(), 0x0Fu);
    const auto inputs =
        qdbus_cast<bus::InputList>(value(getProperty(path, displayInterface, "Inputs")));
    // Two entries, as the capabilities string gives 0x60 the values 0F and 11. The ASSERT also
    // guards the index in the next line.
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[1].name, "HDMI 1");
}

// A call that arrives while the display loads waits for the load's end and
// then acts on the features it read.
TEST_F(BusInterfaceTest, ACallDuringALoadIsAnsweredWhenTheLoadEnds) {
    const auto display = shown(0);
    // The display was already started in SetUp; loading it again puts it back into the loading
    // state. The ASSERT makes sure that the call below is really sent during a load.
    spawn(display->load(true));
    ASSERT_EQ(display->loadState.get(), ExternalDisplay::LoadState::loading);
    QDBusMessage message = QDBusMessage::createMethodCall(bus::Names::service, displayPath(0),
                                                          displayInterface, "Adjust");
    message << QVariant::fromValue(uchar{0x10}) << 5;
    // Sent by hand because callDisplay would move virtual time while it waits, and settle before
    // the load state could be looked at.
    const QDBusPendingCall pending = client->asyncCall(message);

    // Virtual time stands still here, so the reply cannot come from a later timer running out. It
    // has to follow from the load itself.
    ASSERT_TRUE(pumpUntil([&pending] { return pending.isFinished(); }, false));

    EXPECT_EQ(pending.reply().type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(display->loadState.get(), ExternalDisplay::LoadState::ready);
    // The reply may be in before the write has reached the monitor. Once settled, the 50 it
    // started from plus the step of 5 gives 55.
    settle();
    EXPECT_EQ(monitorValue(0x10), 55);
}

// In software mode brightness and contrast are the dimmer's, in percent, and
// setting them writes the gamma ramps instead of the monitor.
TEST_F(BusInterfaceTest, SoftwareModeShowsAndSetsTheDimmer) {
    ASSERT_EQ(errorName(setProperty(displayPath(0), displayInterface, "ControlMode", "software")),
              "ok");
    // The entry holds the name, the current value and the maximum. An untouched dimmer stands at
    // 100 of 100, whatever the monitor's own brightness is.
    EXPECT_EQ(features(0).value(0x10), (bus::FeatureEntry{"Brightness", 100, 100}));
    // Counted after the change of mode, so that only the Set below is measured.
    const std::size_t before = writeCount();
    EXPECT_EQ(errorName(callDisplay(
                  0, "Set", {QVariant::fromValue(uchar{0x10}), QVariant::fromValue(quint16{40})})),
              "ok");
    // 40 percent is 0.4 on the dimmer's scale of 0 to 1, and Features turns it back into 40.
    EXPECT_DOUBLE_EQ(shown(0)->dimmer.brightness.get(), 0.4);
    EXPECT_EQ(writeCount(), before);
    EXPECT_EQ(features(0).value(0x10).current, 40);
}

// A monitor that answers no DDC/CI on an output whose gamma cannot be set has
// no brightness at all: it is neither listed nor accepted, and the refusal
// says why instead of reporting a change that never reaches the picture.
TEST_F(BusTest, NothingCanChangeTheBrightnessOfAnUndimmableMonitor) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.name = "Dark Monitor";
    monitor.ddc = false;
    monitor.gammaCapacity = 0;
    useDisplays({monitor});
    startService();
    // Waits until the load has given up, so that the checks below meet the final state and not a
    // display that is still loading.
    ASSERT_TRUE(pumpUntil(
        [this] { return shown(0)->loadState.get() == ExternalDisplay::LoadState::unavailable; }));
    EXPECT_FALSE(features(0).contains(0x10));
    EXPECT_FALSE(features(0).contains(0x12));
    const auto code = QVariant::fromValue(uchar{0x10});
    // Each way of setting a value is tried once, two of them on brightness and the relative one on
    // contrast. All three must give the same error and the same reason.
    for (const QDBusMessage& reply :
         {callDisplay(0, "Set", {code, QVariant::fromValue(quint16{40})}),
          callDisplay(0, "SetPercent", {code, QVariant(40.0)}),
          callDisplay(0, "Adjust", {QVariant::fromValue(uchar{0x12}), QVariant(5)})}) {
        EXPECT_EQ(errorName(reply), bus::Names::errorPrefix + "UnknownFeature");
        EXPECT_EQ(reply.errorMessage().toStdString(),
                  "Dark Monitor: No DDC/CI and the compositor offers no gamma control.");
    }
    // The dimmer must not keep a value from a refused call either: it still stands at 1.0, which
    // is undimmed.
    EXPECT_DOUBLE_EQ(shown(0)->dimmer.brightness.get(), 1.0);
    // With no display that has the feature, AdjustAll refuses the call instead of reporting
    // success for a change made nowhere.
    EXPECT_EQ(errorName(callRoot("AdjustAll", {QStringLiteral("brightness"), 10.0})),
              bus::Names::errorPrefix + "UnknownFeature");
    EXPECT_DOUBLE_EQ(shown(0)->dimmer.brightness.get(), 1.0);
}

TEST_F(BusInterfaceTest, RootListsAndAdjustsEveryDisplay) {
    const QDBusMessage listed = callRoot("ListDisplays");
    // value(0) gives an invalid variant when there is no argument, where indexing would go out of
    // bounds. The size check then fails the test before displays[0] is read.
    const auto displays = qdbus_cast<bus::DisplayList>(listed.arguments().value(0));
    ASSERT_EQ(displays.size(), 1);
    EXPECT_EQ(displays[0].path.path(), displayPath(0));
    EXPECT_EQ(displays[0].name, "Bus Monitor");

    // The step is in percent: 50 plus 10 gives 60 on a maximum of 100.
    EXPECT_EQ(errorName(callRoot("AdjustAll", {QStringLiteral("brightness"), 10.0})), "ok");
    EXPECT_EQ(monitorValue(0x10), 60);
    // A feature can also be named by its code as text. The step of -100 from 60 is accepted and
    // stops at 0.
    EXPECT_EQ(errorName(callRoot("AdjustAll", {QStringLiteral("0x10"), -100.0})), "ok");
    EXPECT_EQ(monitorValue(0x10), 0);
    EXPECT_EQ(errorName(callRoot("AdjustAll", {QStringLiteral("sparkle"), 10.0})),
              bus::Names::errorPrefix + "UnknownFeature");
    // A known name with a step that is too large. The limit is on the step itself; a result beyond
    // the end of the scale is clamped, as above.
    EXPECT_EQ(errorName(callRoot("AdjustAll", {QStringLiteral("volume"), 500.0})),
              bus::Names::errorPrefix + "OutOfRange");
}

TEST_F(BusInterfaceTest, StepBrightnessStepsAsTheKeysDo) {
    // The coarse step is 5 percent, so the monitor goes from 50 to 55 and the panel from 0.5 to
    // 0.55. The reply lists the names of the displays that were stepped.
    const QDBusMessage stepped =
        callRoot("StepBrightness", {QStringLiteral("up"), false, QStringLiteral("all"), true});
    ASSERT_EQ(errorName(stepped), "ok");
    EXPECT_EQ(stepped.arguments().value(0).toStringList(),
              (QStringList{"Bus Monitor", "Built-in Display"}));
    EXPECT_EQ(monitorValue(0x10), 55);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.55F);

    // The session tells no pointer here: the keys' own choice steps every display.
    EXPECT_EQ(
        errorName(callRoot("StepBrightness", {QStringLiteral("down"), true, QString(), false})),
        "ok");
    // With true as the second argument the step is the fine one, 1 percent instead of 5: from 55
    // to 54, and on the panel from 0.55 to 0.54.
    EXPECT_EQ(monitorValue(0x10), 54);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.54F);

    // Each pair has one bad argument: first the direction, then the target beside a valid
    // direction. An empty target was accepted above, so it is not what fails the first pair.
    for (const auto& [direction, target] : {std::pair{"sideways", ""}, std::pair{"up", "left"}}) {
        EXPECT_EQ(errorName(callRoot("StepBrightness",
                                     {QString(direction), false, QString(target), false})),
                  bus::Names::errorPrefix + "InvalidArgument")
            << direction << " " << target;
    }
    // The second pair asked for "up", so a step taken before the target was checked would show
    // here.
    EXPECT_EQ(monitorValue(0x10), 54);
}

TEST_F(BusInterfaceTest, AnnouncesAChangedValueOnce) {
    SignalRecorder changes;
    // Connected before the value changes, since a signal sent earlier would not be recorded.
    ASSERT_TRUE(client->connect(bus::Names::service, displayPath(0),
                                bus::Names::propertiesInterface, "PropertiesChanged", &changes,
                                SLOT(record(QDBusMessage))));
    // Changes the value at the monitor itself, past the service. The model learns of it only when
    // refreshValues reads it.
    lab->monitor(0).setFeature(0x10, {true, 65, 100, 0});
    spawn(shown(0)->refreshValues());
    ASSERT_TRUE(pumpUntil([&changes] { return !changes.messages.isEmpty(); }));
    // Gives a second signal time to arrive. Without this, the count of one would be checked as
    // soon as the first one came.
    settle();
    ASSERT_EQ(changes.messages.size(), 1);
    const auto arguments = changes.messages.front().arguments();
    EXPECT_EQ(arguments.value(0).toString(), displayInterface);
    // PropertiesChanged carries the interface name, then a map of the changed properties with
    // their new values. Only Features may be in it, as nothing else has changed.
    const auto changed = qdbus_cast<QVariantMap>(arguments.value(1));
    EXPECT_EQ(changed.keys(), QStringList{"Features"});
    EXPECT_EQ(qdbus_cast<bus::FeatureMap>(changed.value("Features")).value(0x10).current, 65);
}

TEST_F(BusInterfaceTest, ObjectManagerFollowsAHotPlug) {
    SignalRecorder added;
    SignalRecorder removed;
    // Both recorders are connected before anything is unplugged, so that neither signal can be
    // missed.
    ASSERT_TRUE(client->connect(bus::Names::service, rootPath, bus::Names::objectManagerInterface,
                                "InterfacesAdded", &added, SLOT(record(QDBusMessage))));
    ASSERT_TRUE(client->connect(bus::Names::service, rootPath, bus::Names::objectManagerInterface,
                                "InterfacesRemoved", &removed, SLOT(record(QDBusMessage))));
    // Kept for the whole test: the display must come back under the same path after it is plugged
    // in again.
    const QString path = displayPath(0);
    const auto managed = qdbus_cast<bus::ManagedObjects>(
        call(rootPath, bus::Names::objectManagerInterface, "GetManagedObjects")
            .arguments()
            .value(0));
    EXPECT_TRUE(managed.contains(QDBusObjectPath(path)));

    lab->unplug(0);
    lab->waitForEvents();
    ASSERT_TRUE(pumpUntil([&removed] { return !removed.messages.isEmpty(); }));
    EXPECT_EQ(qdbus_cast<QDBusObjectPath>(removed.messages.front().arguments().value(0)).path(),
              path);
    // Nothing is registered at the path any more, so the answer is the standard D-Bus error and
    // not one of the service's own.
    EXPECT_EQ(errorName(callDisplay(0, "Reload")), "org.freedesktop.DBus.Error.UnknownObject");

    lab->plugIn(0);
    lab->waitForEvents();
    ASSERT_TRUE(pumpUntil([&added] { return !added.messages.isEmpty(); }));
    const auto arguments = added.messages.front().arguments();
    EXPECT_EQ(qdbus_cast<QDBusObjectPath>(arguments.value(0)).path(), path);
    // InterfacesAdded brings the properties along, so a client can show the new display's name
    // without asking for it.
    const auto interfaces = qdbus_cast<bus::InterfaceProperties>(arguments.value(1));
    EXPECT_EQ(interfaces.value(displayInterface).value("Name").toString(), "Bus Monitor");
}

TEST_F(BusInterfaceTest, ReturnToComputerRepliesWhenTheReturnSettles) {
    // The monitor shows another input, this computer's is 0x0F.
    lab->monitor(0).setFeature(0x60, {true, 0x11, 0x12, 0});
    // While the call waits, pumpUntil moves virtual time on to the next timer, so delays on the
    // loop during the return cost no real waiting.
    const QDBusMessage reply = callDisplay(0, "ReturnToComputer");
    EXPECT_EQ(errorName(reply), "ok");
    // The write has to be seen at the monitor, and the model must no longer count the return as
    // under way.
    EXPECT_EQ(monitorValue(0x60), 0x0F);
    EXPECT_FALSE(shown(0)->isReturningToMac.get());
}

TEST_F(BusInterfaceTest, ReturnToComputerReportsAMonitorThatDoesNotFollow) {
    lab->monitor(0).setFeature(0x60, {true, 0x11, 0x12, 0});
    // This monitor ignores the request to change its input, so the return cannot succeed. The call
    // must still be answered, with an error whose message names the monitor.
    sim::InputBehaviour stubborn;
    stubborn.response = sim::InputBehaviour::Response::ignore;
    lab->monitor(0).setInputBehaviour(stubborn);
    const QDBusMessage reply = callDisplay(0, "ReturnToComputer");
    EXPECT_EQ(errorName(reply), bus::Names::errorPrefix + "DidNotReturn");
    EXPECT_THAT(reply.errorMessage().toStdString(), ::testing::HasSubstr("Bus Monitor"));
}

TEST_F(BusInterfaceTest, ShowPopoverCallsTheProgram) {
    int shows = 0;
    // The old service goes first. Assigning alone would build the new one while the old one still
    // exists on the same connection.
    service.reset();
    service = std::make_unique<bus::BusService>(*server, loop);
    ASSERT_EQ(service->claim(), bus::BusService::Claim::owned);
    // The hook holds a reference to a local variable, so ShowPopover must not be called once the
    // test body has ended.
    service->attach(*manager, {[&shows] { ++shows; }});
    EXPECT_EQ(errorName(callRoot("ShowPopover")), "ok");
    EXPECT_EQ(shows, 1);
}

// The shared slider's methods, one call after another from the monitor's 50
// of 100 and the panel's 0.5 (both through ranges of 0 to 100 %): the value
// the program set, and a refused call leaves both where they were.
TEST_F(BusInterfaceTest, TheLinkedSliderIsSetAndAdjustedByItsMethods) {
    struct Case {
        const char* method;
        // Held as a double so that whole numbers in the table also go out as D-Bus doubles, the
        // type both methods take.
        double argument;
        QString outcome;
        // The shared value expected after the call, for the panel and, if the call is accepted,
        // for the reply. A refused row repeats the values of the row before it.
        double shared;
        std::uint16_t monitor;
    };
    const QString outOfRange = bus::Names::errorPrefix + "OutOfRange";
    // Each row starts where the one before it ended. 0.4 plus 10 percent gives 0.5, -100 stops at
    // 0, 25 gives 0.25, and 80 more would be 1.05 and stops at 1. The refusals then leave 1 and
    // 100 in place. -150 is refused for its own size, although -100 was accepted and clamped. NaN
    // is tried because it compares false with both ends of a range, so a check written as two
    // comparisons can let it through.
    const std::vector<Case> cases{
        {"SetLinkedBrightness", 0.4, "ok", 0.4, 40},
        {"AdjustLinkedBrightness", 10, "ok", 0.5, 50},
        {"AdjustLinkedBrightness", -100, "ok", 0, 0},
        {"AdjustLinkedBrightness", 25, "ok", 0.25, 25},
        {"AdjustLinkedBrightness", 80, "ok", 1, 100},
        {"SetLinkedBrightness", 1.5, outOfRange, 1, 100},
        {"SetLinkedBrightness", -0.1, outOfRange, 1, 100},
        {"SetLinkedBrightness", std::nan(""), outOfRange, 1, 100},
        {"AdjustLinkedBrightness", -150, outOfRange, 1, 100},
        {"AdjustLinkedBrightness", std::nan(""), outOfRange, 1, 100},
        {"SetLinkedBrightness", 0, "ok", 0, 0},
    };
    for (const Case& c : cases) {
        const QDBusMessage reply = callRoot(c.method, {c.argument});
        settle();
        EXPECT_EQ(errorName(reply), c.outcome) << c.method << " " << c.argument;
        // A refused call returns no shared value, so there is nothing to compare in its reply.
        if (c.outcome == "ok") {
            EXPECT_NEAR(reply.arguments().value(0).toDouble(), c.shared, 1e-6) << c.method;
        }
        EXPECT_EQ(monitorValue(0x10), c.monitor) << c.method << " " << c.argument;
        EXPECT_NEAR(lab->builtInBrightness(), c.shared, 0.005) << c.method << " " << c.argument;
    }
    // Introspection names both with the signatures of the interface's documentation.
    const QDBusMessage xml = call(rootPath, "org.freedesktop.DBus.Introspectable", "Introspect");
    const QString text = xml.arguments().value(0).toString();
    // The expected text includes the line breaks and the indentation of the XML, and the unnamed
    // result ahead of the named argument. A renamed argument or another type fails the match.
    for (const auto& [method, argument] : {std::pair{"SetLinkedBrightness", "shared"},
                                           std::pair{"AdjustLinkedBrightness", "percent"}}) {
        const QString expected =
            QStringLiteral("<method name=\"%1\">\n      <arg type=\"d\" direction=\"out\"/>\n"
                           "      <arg name=\"%2\" type=\"d\" direction=\"in\"/>")
                .arg(method, argument);
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    }
}

// Without a display that shows a brightness there is nothing to link; before
// the manager is there, the program is still starting.
TEST_F(BusTest, TheLinkedSliderNeedsADisplayAndAStartedProgram) {
    useDisplays({}, false);
    startManager();
    // Built by hand because startService would attach the manager at once. This test needs the
    // time in between, when the name is claimed and calls already arrive. The manager itself has
    // to be started before that, as the fixture's call settles its displays.
    service = std::make_unique<bus::BusService>(*server, loop);
    ASSERT_EQ(service->claim(), bus::BusService::Claim::owned);
    for (const char* method : {"SetLinkedBrightness", "AdjustLinkedBrightness"}) {
        // 0.5 is a valid argument for both methods, as a value and as a step in percent. The
        // refusal can therefore only come from the state of the program.
        const QDBusMessage early = callRoot(method, {0.5});
        EXPECT_EQ(errorName(early), bus::Names::errorPrefix + "NotAvailable") << method;
        EXPECT_EQ(early.errorMessage(), "Glowmere is still starting.") << method;
    }
    // The error name stays the same after this; only the message tells a program that is starting
    // from one with nothing to link.
    service->attach(*manager, {});
    settle();
    for (const char* method : {"SetLinkedBrightness", "AdjustLinkedBrightness"}) {
        const QDBusMessage none = callRoot(method, {0.5});
        EXPECT_EQ(errorName(none), bus::Names::errorPrefix + "NotAvailable") << method;
        EXPECT_EQ(none.errorMessage(), "No display shows a brightness to link.") << method;
    }
}

// A scroll of a hundred notches that arrives while a write is on the bus
// lands in one more write, of the final value: the monitor is held at its
// first transfer until every call has been answered.
TEST_F(BusInterfaceTest, AHundredAdjustsBecomeAtMostTwoWrites) {
    std::mutex gateLock;
    std::condition_variable gateOpened;
    bool open = false;
    // Blocks the thread that makes the transfer, so it must not be the test's own, which has to
    // open the gate. Transfers in the other direction pass through.
    lab->monitor(0).setTransferHook([&](sim::Transfer::Direction direction) {
        if (direction != sim::Transfer::Direction::write) {
            return;
        }
        std::unique_lock lock(gateLock);
        // The condition keeps a spurious wake-up from opening the gate, and lets the writes that
        // come after the opening pass without waiting.
        gateOpened.wait(lock, [&open] { return open; });
    });
    const std::size_t before = writeCount();

    std::vector<QDBusPendingCall> calls;
    for (int notch = 0; notch < 100; ++notch) {
        QDBusMessage message = QDBusMessage::createMethodCall(bus::Names::service, displayPath(0),
                                                              displayInterface, "Adjust");
        // Three steps up and two down in every five notches, so each five add 1 and the hundred
        // add 20.
        message << QVariant::fromValue(uchar{0x10}) << (notch % 5 < 3 ? 1 : -1);
        calls.push_back(client->asyncCall(message));
    }
    // Only Qt's events: the loop would wait for the held drain. The calls
    // need nothing of it while the display is loaded.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto allAnswered = [&calls] {
        return std::all_of(calls.begin(), calls.end(),
                           [](const QDBusPendingCall& call) { return call.isFinished(); });
    };
    while (!allAnswered() && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The result is kept and asserted only after the gate is open. An ASSERT that failed here
    // would return with the transfer still held.
    const bool answered = allAnswered();
    {
        // The flag is changed under the lock. Otherwise the waiting thread could test it, miss the
        // notification and then sleep for good.
        const std::lock_guard lock(gateLock);
        open = true;
    }
    gateOpened.notify_all();
    ASSERT_TRUE(answered);
    settle();
    // The hook refers to the locals of this test, so it is taken out before they go.
    lab->monitor(0).setTransferHook({});

    // 60 notches up and 40 down from 50.
    EXPECT_EQ(monitorValue(0x10), 70);
    // The list also holds the writes made before the test, hence the subtraction. At most two
    // remain: the one that was held, and one for everything that gathered behind it.
    const auto writes = lab->monitor(0).appliedWrites();
    // Each write is sent twice on the wire.
    EXPECT_LE((writes.size() - before) / 2, 2u);
    // The last write has to carry the final sum. Fewer writes would be no gain if the newest value
    // were the one dropped.
    EXPECT_EQ(writes.back(), (std::pair<std::uint8_t, std::uint16_t>{0x10, 70}));
}

} // namespace
} // namespace glowmere::testing
