/*
 * Checks turning a display's computer output off and on, and how that ties in with switching the
 * monitor's input. Turning off may first send the monitor to another input, then disables the
 * output, keeps a stored record and moves the model from the shown displays to the offline ones.
 * Turning on starts from that record and, if the computer's own input is known, switches the
 * monitor back to it. Refusals by the window server and missing features are simulated, and the
 * tests look at the bus traffic, the log, the store and the manager's state.
 */
#include "manager/DisplayManager.h"
#include "model/Store.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

// A monitor that reports the given input as its current one and lists 0x0F, 0x11 and 0x12 as
// inputs it can take. The manager learns this computer's input from the current value when it
// loads the monitor.
sim::MonitorSpec monitorOnInput(std::uint16_t input) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.capabilities = "(prot(monitor)vcp(10 12 60(0F 11 12))mccs_ver(2.2))";
    monitor.vcp[0x60] = {true, input, 3, 0};
    return monitor;
}

class OutputsTest : public testing::ManagerTest {
protected:
    // The input switches written to the monitor, in order.
    std::vector<std::uint16_t> inputWrites(std::size_t index) {
        std::vector<std::uint16_t> values;
        const auto writes = lab->monitor(index).appliedWrites();
        // A set goes over the bus twice, so every second write stands for one switch. This holds
        // only while all writes come in such pairs; a single one would shift the rest.
        for (std::size_t i = 0; i < writes.size(); i += 2) {
            if (writes[i].first == 0x60) {
                values.push_back(writes[i].second);
            }
        }
        return values;
    }
};

TEST_F(OutputsTest, TheOnlyActiveDisplayIsNeverTurnedOff) {
    // Without the built-in panel this monitor is the only active display.
    useDisplays({monitorOnInput(0x0F)}, false);
    startManager();
    // Start-up reads the monitor, so its traffic is dropped here; an empty list afterwards proves
    // that the refusal comes before the input switch too.
    lab->monitor(0).clearTraffic();

    run(manager->disableOutput(shown(0), 0x11));

    EXPECT_EQ(manager->lastError.get(), "This computer's only active display can't be turned off.");
    EXPECT_TRUE(lab->isEnabled(lab->displayID(0)));
    EXPECT_TRUE(lab->monitor(0).traffic().empty());
}

TEST_F(OutputsTest, TurningOffWithoutTargetSendsNoSwitch) {
    useDisplays({monitorOnInput(0x0F)});
    startManager();
    const auto model = shown(0);
    // An older error is planted to show that a successful turn-off clears it.
    manager->lastError.set("stale");

    run(manager->disableOutput(model, std::nullopt));

    EXPECT_FALSE(lab->isEnabled(model->id));
    EXPECT_TRUE(inputWrites(0).empty());
    EXPECT_TRUE(
        log->contains(Log::Level::notice, Log::Category::display,
                      "Turning computer output off for Lab Monitor (id 2), switching to nothing"));
    EXPECT_THAT(manager->disabled.get(),
                ElementsAre(DisabledDisplay{model->id, model->key, "Lab Monitor"}));
    EXPECT_EQ(Store::disabledDisplays(*lab->services().defaults), manager->disabled.get());
    EXPECT_EQ(manager->lastError.get(), std::nullopt);
    EXPECT_TRUE(manager->externals.get().empty());
    // The very same model moves over to the offline map, so what it has learned, such as its
    // input, is still there when the output comes back.
    EXPECT_EQ(manager->offline.get().at(model->id), model);
    EXPECT_FALSE(model->isOutputEnabled.get());
}

TEST_F(OutputsTest, TurningOffSwitchesToTheTargetFirstAndLearnsTheMacInput) {
    useDisplays({monitorOnInput(0x0F)});
    startManager();
    const auto model = shown(0);
    // Forgetting the input forces the turn-off to read it again. That must happen before the
    // switch, since afterwards the monitor would report 0x11.
    model->macInput.set(std::nullopt);

    MonotonicTime switched{};
    MonotonicTime turnedOff{};
    // Takes the virtual time of the first transfer that finds a switch already applied; later
    // transfers leave it alone.
    lab->monitor(0).setTransferHook([&](sim::Transfer::Direction) {
        if (switched == MonotonicTime{} && !inputWrites(0).empty()) {
            switched = clock.monotonicNow();
        }
    });
    const auto subscription =
        manager->disabled.subscribe([&](const auto&) { turnedOff = clock.monotonicNow(); });
    run(manager->disableOutput(model, 0x11));

    EXPECT_EQ(model->macInput.get(), 0x0F);
    EXPECT_TRUE(log->contains("Lab Monitor: learned this computer's input 0x0F"));
    EXPECT_THAT(inputWrites(0), ElementsAre(0x11));
    EXPECT_TRUE(
        log->contains("Turning computer output off for Lab Monitor (id 2), switching to 0x11"));
    // The monitor gets time to act on the switch before the signal goes away; the bound leaves a
    // little slack for the transfers themselves.
    EXPECT_GE(turnedOff - switched, 290ms);
    EXPECT_FALSE(lab->isEnabled(model->id));
}

TEST_F(OutputsTest, TheFocusInputIsTheDefaultTarget) {
    useDisplays({monitorOnInput(0x0F)});
    startManager();
    // Used only when the caller names no target; an explicit one, as in the test before, needs no
    // focus input.
    shown(0)->focusInput.set(0x12);
    run(manager->disableOutput(shown(0), std::nullopt));
    EXPECT_THAT(inputWrites(0), ElementsAre(0x12));
}

TEST_F(OutputsTest, TurningOnGoesThroughTheReturnWhenTheMacInputIsKnown) {
    useDisplays({monitorOnInput(0x0F)});
    startManager();
    const auto model = shown(0);
    run(manager->disableOutput(model, 0x11));
    // The monitor must really be elsewhere first, or the return to 0x0F below would prove nothing.
    ASSERT_EQ(lab->monitor(0).feature(0x60)->current, 0x11);

    manager->enableOutput(manager->disabled.get().front());
    loop.runAll();

    EXPECT_TRUE(lab->isEnabled(model->id));
    EXPECT_TRUE(manager->disabled.get().empty());
    EXPECT_TRUE(log->contains("Turning computer output back on for Lab Monitor (id 2)"));
    EXPECT_TRUE(log->contains("Lab Monitor: monitor settled on this computer's input"));
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x0F);
    EXPECT_EQ(manager->externals.get().front(), model);
    EXPECT_TRUE(model->isOutputEnabled.get());
}

TEST_F(OutputsTest, TurningOnWithoutMacInputOnlyEnablesTheOutput) {
    useDisplays({testing::basicMonitor()});
    // Removed before the start, so the first load finds no input to learn and turning on has
    // nothing to switch to.
    lab->monitor(0).removeFeature(0x60);
    startManager();
    const auto model = shown(0);
    ASSERT_EQ(model->macInput.get(), std::nullopt);
    run(manager->disableOutput(model, std::nullopt));
    ASSERT_FALSE(lab->isEnabled(model->id));

    manager->enableOutput(manager->disabled.get().front());
    loop.runAll();

    EXPECT_TRUE(log->contains(
        "Turning computer output back on for Lab Monitor (id 2), no computer input to switch to"));
    EXPECT_TRUE(lab->isEnabled(model->id));
    EXPECT_TRUE(manager->disabled.get().empty());
    EXPECT_TRUE(manager->offline.get().empty());
    EXPECT_EQ(manager->externals.get().front(), model);
}

TEST_F(OutputsTest, RefusalsAreReportedAndChangeNothing) {
    useDisplays({testing::basicMonitor()});
    lab->monitor(0).removeFeature(0x60);
    startManager();
    const auto model = shown(0);
    // The first flag refuses turning off, the second turning on.
    lab->setOutputRefusals(model->id, {true, true});

    run(manager->disableOutput(model, std::nullopt));
    EXPECT_EQ(manager->lastError.get(),
              "The window server refused to turn the output off for Lab Monitor.");
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::display,
                              "The window server refused to turn output off for Lab Monitor"));
    EXPECT_TRUE(manager->disabled.get().empty());

    // Turning off now works, so that a record exists whose turn-on can be refused.
    lab->setOutputRefusals(model->id, {false, true});
    run(manager->disableOutput(model, std::nullopt));
    ASSERT_EQ(manager->disabled.get().size(), 1U);
    manager->enableOutput(manager->disabled.get().front());
    loop.runAll();
    EXPECT_EQ(manager->lastError.get(),
              "Couldn't turn Lab Monitor back on. If it was disconnected, plug the cable back in.");
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::display,
                              "The window server refused to turn output back on for Lab Monitor"));
    // The record survives the failure, so the user can try again.
    EXPECT_EQ(manager->disabled.get().size(), 1U);
    EXPECT_FALSE(lab->isEnabled(model->id));
}

TEST_F(OutputsTest, ForgetDropsTheRecordAtOnce) {
    useDisplays({testing::basicMonitor()});
    // A record for an id that is not connected, stored before the start so that the manager loads
    // it.
    Store::setDisabledDisplays(*lab->services().defaults, {{7, "1-1-1", "Old Monitor"}});
    startManager();

    manager->forget(manager->disabled.get().front());

    EXPECT_TRUE(manager->disabled.get().empty());
    EXPECT_TRUE(Store::disabledDisplays(*lab->services().defaults).empty());
    // Forgetting drops the record and its stored copy at once, but the offline model stays until
    // the next refresh rebuilds the map.
    EXPECT_EQ(manager->offline.get().size(), 1U);
    manager->refresh();
    EXPECT_TRUE(manager->offline.get().empty());
}

TEST_F(OutputsTest, ChoosingAnotherInputOfAShownMonitorTurnsItsOutputOff) {
    useDisplays({monitorOnInput(0x0F)});
    startManager();
    const auto model = shown(0);
    ASSERT_EQ(model->macInput.get(), 0x0F);
    const long before = model->inputRequest.get();

    run(manager->selectInput(0x11, model));

    // Each choice moves the counter on by one, even when it leads to turning the output off.
    EXPECT_EQ(model->inputRequest.get(), before + 1);
    EXPECT_THAT(inputWrites(0), ElementsAre(0x11));
    EXPECT_FALSE(lab->isEnabled(model->id));
    EXPECT_EQ(manager->offline.get().size(), 1U);

    // Choosing the Mac input brings it back and never turns anything off.
    run(manager->selectInput(0x0F, model));
    EXPECT_TRUE(lab->isEnabled(model->id));
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x0F);
}

TEST_F(OutputsTest, WithoutTheInputFeatureAChoiceOnlyMovesTheCounter) {
    useDisplays({testing::basicMonitor()});
    lab->monitor(0).removeFeature(0x60);
    // The monitor is described in the store as having brightness only, under the key of display 2,
    // the first external one after the panel. It must be stored before the start, when the manager
    // loads the monitor.
    MonitorCapabilities capabilities;
    capabilities.raw = "(vcp(10))";
    capabilities.codes = {0x10};
    Store::setCapabilities(*lab->services().defaults, capabilities,
                           Store::displayKey(*lab->displayServices(), 2));
    startManager();
    const auto model = shown(0);
    // Pretends that a return is running, to show that a new choice ends that state even if no
    // switch can be sent.
    model->isReturningToMac.set(true);
    lab->monitor(0).clearTraffic();

    run(manager->selectInput(0x11, model));

    EXPECT_EQ(model->inputRequest.get(), 1);
    EXPECT_FALSE(model->isReturningToMac.get());
    EXPECT_TRUE(lab->monitor(0).traffic().empty());
}

TEST_F(OutputsTest, WithoutTheEnableSwitchAChoiceIsAPlainInputWrite) {
    useDisplays({monitorOnInput(0x0F)});
    startManager();
    PrivateAPI::Slots slots = lab->slots();
    // With this function gone outputs can't be toggled, so the choice must fall back to the bare
    // input write and leave the display enabled.
    slots.configureEnabled = nullptr;
    PrivateAPI::install(slots);

    run(manager->selectInput(0x11, shown(0)));

    EXPECT_THAT(inputWrites(0), ElementsAre(0x11));
    EXPECT_TRUE(lab->isEnabled(lab->displayID(0)));
}

} // namespace
} // namespace glowmere
