/*
 * Exercises the monitor model from construction through loading, refreshing and writing to the
 * switch between DDC and software dimming. A load takes the capabilities from the store or from
 * the monitor, picks the codes to read and turns the answers into features; a refresh reads the
 * main values again, and set and trigger send writes. The tests check the model against the
 * simulated monitor's traffic, the log and the stored defaults. Settings that a model should start
 * with have to be stored before display() creates it, and writes or delayed refreshes take effect
 * only when the loop runs.
 */
#include "ddc/MCCS.h"
#include "model/ExternalDisplay.h"
#include "model/Store.h"
#include "platform/seam/Platform.h"
#include "support/ModelFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using ::testing::ElementsAre;
using LoadState = ExternalDisplay::LoadState;

sim::MonitorSpec monitorWith(std::optional<std::string> capabilities) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.capabilities = std::move(capabilities);
    return monitor;
}

// Gives the codes in the order of the feature container. The order in which they were read from
// the monitor is checked separately with requestedCodes.
std::vector<std::uint8_t> codesOf(const ExternalDisplay& display) {
    std::vector<std::uint8_t> codes;
    for (const auto& [code, feature] : display.features.get()) {
        codes.push_back(code);
    }
    return codes;
}

class ExternalDisplayTest : public testing::ModelTest {};

TEST_F(ExternalDisplayTest, WithoutAServiceTheModelIsUnavailableAndOnlyShowsWrites) {
    useMonitors({testing::basicMonitor()});
    const auto display = displayWithoutService(0);

    EXPECT_EQ(display->loadState.get(), LoadState::unavailable);
    EXPECT_EQ(display->name, "Lab Monitor");
    EXPECT_TRUE(log->contains(
        Log::Level::notice, Log::Category::display,
        "Model for Lab Monitor (id 2, key 4268-41050-4242): DDC service missing, input "
        "profile none"));
    // Even a forced load returns without features, because there is no channel to read from.
    run(display->load(true));
    EXPECT_TRUE(display->features.get().empty());

    // The model has no features of its own here, so one is built by hand to have something to set.
    const auto brightness = std::make_shared<VCPFeature>(0x10, MCCS::info(0x10));
    // The new value is shown at once even though the write is dropped, so a shown value is no
    // proof that the monitor received it.
    display->set(brightness, 30);
    EXPECT_EQ(brightness->current.get(), 30);
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ui,
                              "Lab Monitor: no DDC service, write of 0x10 dropped"));
    EXPECT_TRUE(lab->monitor(0).traffic().empty());
}

TEST_F(ExternalDisplayTest, TheNameComesFromTheArgumentTheHostOrTheFallback) {
    sim::MonitorSpec unnamed = testing::basicMonitor();
    unnamed.name.reset();
    useMonitors({testing::basicMonitor(), unnamed});
    // A name passed in wins over the one the host reports; the fixed text is used when there is
    // neither.
    EXPECT_EQ(display(0, "Given")->name, "Given");
    EXPECT_EQ(display(0)->name, "Lab Monitor");
    EXPECT_EQ(display(1)->name, "External Monitor");
}

TEST_F(ExternalDisplayTest, CapabilitiesAreReadOnceAndStoredThenReadFromTheStore) {
    useMonitors({monitorWith("(prot(monitor)vcp(12 10 60(0F 11) 62)model(LAB))")});
    auto first = display(0);
    run(first->load(false));

    EXPECT_EQ(first->loadState.get(), LoadState::ready);
    EXPECT_THAT(codesOf(*first), ElementsAre(0x10, 0x12, 0x60));
    // The string lists 12 before 10, but brightness is read first. 0x62 is listed yet gets no
    // answer, so it is asked for four times and then left out of the features.
    EXPECT_THAT(requestedCodes(0), ElementsAre(0x10, 0x12, 0x60, 0x62, 0x62, 0x62, 0x62));
    ASSERT_TRUE(Store::capabilities(*lab->services().defaults, first->key));
    EXPECT_EQ(Store::capabilities(*lab->services().defaults, first->key)->model, "LAB");
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::display,
                              "Lab Monitor: loading features (force capabilities: false)"));
    EXPECT_TRUE(
        log->contains(Log::Level::notice, Log::Category::display,
                      "Lab Monitor: loaded 3 features, inputs 0x0F,0x11, current input 0x0F"));

    lab->monitor(0).clearTraffic();
    auto second = display(0);
    run(second->load(false));
    // No capabilities request went out the second time.
    for (const auto& transfer : lab->monitor(0).traffic()) {
        // Byte 1 of a request is the DDC/CI opcode, and 0xF3 asks for the capabilities. A transfer
        // too short to have that byte counts as 0, which keeps the index in range.
        EXPECT_NE(transfer.bytes.size() > 1 ? transfer.bytes[1] : 0, 0xF3);
    }
    EXPECT_EQ(second->capabilities.get(), first->capabilities.get());
}

TEST_F(ExternalDisplayTest, TheReplyWaitASlowMonitorNeededIsWhereTheNextStartBegins) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    // 250 ms is longer than the 200 ms wait but shorter than the next one, 400 ms, so 400 is the
    // first wait that is long enough and the one expected in the store.
    monitor.faults.replyDelay = 250ms;
    useMonitors({monitor});
    // Whether every reply the monitor put up was there when it was read.
    const auto everyReplyWasUp = [&] {
        for (const auto& transfer : lab->monitor(0).traffic()) {
            // A reply whose length byte is 0x80 carries no data. It is the DDC/CI null message,
            // which here means that the monitor was read before its answer was ready.
            if (transfer.direction == sim::Transfer::Direction::read && transfer.bytes[1] == 0x80) {
                return false;
            }
        }
        return true;
    };
    auto first = display(0);
    run(first->load(false));
    ASSERT_EQ(first->loadState.get(), LoadState::ready);
    // The first load has to find the right wait, so some of its reads come too early.
    EXPECT_FALSE(everyReplyWasUp());
    EXPECT_EQ(lab->services().defaults->integer("replyWait." + first->key), 400);

    // The next start: a new model of the monitor over a new channel.
    lab->monitor(0).clearTraffic();
    auto second = display(0);
    // A forced load reads everything again, so a start at too short a wait would show up as a null
    // reply in the cleared traffic.
    run(second->load(true));
    EXPECT_EQ(second->loadState.get(), LoadState::ready);
    EXPECT_TRUE(everyReplyWasUp());
    EXPECT_TRUE(log->contains(Log::Level::debug, Log::Category::ddc,
                              "Lab Monitor read 0x10 = 50 (max 100), attempt 1"));

    // A monitor that has become quick again brings the stored wait down.
    lab->monitor(0).setFaults({});
    for (int load = 0; load < 4; ++load) {
        run(second->load(true));
    }
    // Back at the shortest wait the entry is removed, not stored as a number, so a missing entry
    // means the normal start.
    EXPECT_EQ(lab->services().defaults->integer("replyWait." + second->key), std::nullopt);
}

TEST_F(ExternalDisplayTest, StoredReplyWaitsOtherThanTheLongerRungsReadAsAbsent) {
    // 50 is the shortest wait, which is expressed by having no entry, and 300 lies between two
    // valid waits. The largest 64-bit value checks that a stored number is compared without
    // overflowing on its way to a Duration.
    const struct {
        std::int64_t stored;
        std::optional<Duration> read;
    } cases[] = {
        {100, 100ms},         {200, 200ms},
        {400, 400ms},         {50, std::nullopt},
        {300, std::nullopt},  {0, std::nullopt},
        {-400, std::nullopt}, {std::numeric_limits<std::int64_t>::max(), std::nullopt},
    };
    // No monitor is needed, since the store functions work on the defaults and a key alone.
    useMonitors({});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        lab->services().defaults->setInteger("replyWait.1-2-3", each.stored);
        EXPECT_EQ(Store::replyWait(*lab->services().defaults, "1-2-3"), each.read);
    }
    // The loop leaves its last, invalid number under this key, so the missing entry afterwards
    // shows that setting 50 ms removes what was there.
    Store::setReplyWait(*lab->services().defaults, 50ms, "1-2-3");
    EXPECT_EQ(lab->services().defaults->integer("replyWait.1-2-3"), std::nullopt);
}

TEST_F(ExternalDisplayTest, ACapabilitiesStringCutShortIsNeitherUsedNorStoredAndIsReadAgain) {
    // The second fragment fails for good, leaving the first 32 bytes,
    // "(prot(monitor)vcp(12 10 60(0F 11", which would parse as three codes.
    useMonitors({monitorWith("(prot(monitor)vcp(12 10 60(0F 11) 62 14 16)model(LAB))")});
    sim::SimMonitor& monitor = lab->monitor(0);
    int transfers = 0;
    // The first fragment takes two transfers, a request and its reply. The third is the request
    // for the second fragment, and from there on the monitor is gone, so retries fail as well.
    monitor.setTransferHook([&](sim::Transfer::Direction) {
        if (++transfers == 3) {
            monitor.setConnected(false);
        }
    });
    auto first = display(0);
    run(first->load(false));
    EXPECT_EQ(first->capabilities.get(), std::nullopt);
    EXPECT_EQ(Store::capabilities(*lab->services().defaults, first->key), std::nullopt);

    monitor.setTransferHook({});
    monitor.setConnected(true);
    // Nothing was stored under the key, so this model has to ask the monitor again and gets the
    // whole string.
    auto second = display(0);
    run(second->load(false));
    ASSERT_TRUE(Store::capabilities(*lab->services().defaults, second->key));
    EXPECT_EQ(Store::capabilities(*lab->services().defaults, second->key)->raw,
              "(prot(monitor)vcp(12 10 60(0F 11) 62 14 16)model(LAB))");
}

TEST_F(ExternalDisplayTest, StoredCapabilitiesDecideTheCodesWithoutHiddenOnesAndPriorityFirst) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.vcp[0xE0] = {true, 1, 2, 0};
    useMonitors({monitor});
    MonitorCapabilities stored;
    stored.raw = "stored";
    // 0x02 is a hidden code and has to disappear. The rest is out of order on purpose: 0x10, 0x12
    // and 0x60 are read first, ahead of the vendor code 0xE0.
    stored.codes = {0x10, 0x02, 0x60, 0xE0, 0x12};
    Store::setCapabilities(*lab->services().defaults, stored,
                           Store::displayKey(*lab->displayServices(), lab->displayID(0)));
    auto model = display(0);

    run(model->load(false));

    EXPECT_THAT(requestedCodes(0), ElementsAre(0x10, 0x12, 0x60, 0xE0));
    EXPECT_THAT(codesOf(*model), ElementsAre(0x10, 0x12, 0x60, 0xE0));
}

TEST_F(ExternalDisplayTest, CapabilitiesWithOnlyHiddenCodesGiveNoFeatureAndNoFallback) {
    useMonitors({testing::basicMonitor()});
    MonitorCapabilities stored;
    stored.raw = "stored";
    // Both codes are hidden, so nothing is left to read. The capabilities are known all the same,
    // so the fallback codes, meant for a monitor without them, must not be tried.
    stored.codes = {0x02, 0xDF};
    Store::setCapabilities(*lab->services().defaults, stored,
                           Store::displayKey(*lab->displayServices(), lab->displayID(0)));
    auto model = display(0);

    run(model->load(false));

    EXPECT_EQ(model->loadState.get(), LoadState::unavailable);
    EXPECT_TRUE(requestedCodes(0).empty());
    EXPECT_TRUE(log->contains("Lab Monitor: loaded 0 features, inputs , current input unknown"));
}

TEST_F(ExternalDisplayTest, WithoutCapabilitiesTheBrightnessProbeDecides) {
    sim::MonitorSpec answers = monitorWith(std::nullopt);
    // An answer of unsupported is still an answer. It proves that the monitor speaks DDC, so the
    // load goes on although brightness itself can't be used.
    answers.vcp[0x10] = {false, 0, 0, 0};
    answers.vcp[0xD6] = {true, 1, 5, 0};
    sim::MonitorSpec silent = monitorWith(std::nullopt);
    // This monitor answers no code at all, not even with unsupported, which is what makes the
    // probe fail.
    silent.vcp.clear();
    useMonitors({answers, silent});

    auto answering = display(0);
    // 0x10 is requested twice, once as the probe and once as a fallback code, and neither request
    // is repeated because unsupported is a definite answer. Codes that get no answer, such as
    // 0x62, are requested four times.
    run(answering->load(false));
    // The probe answered unsupported: all thirteen fallback codes are read after it.
    EXPECT_THAT(requestedCodes(0),
                ElementsAre(0x10, 0x10, 0x12, 0x60, 0x62, 0x62, 0x62, 0x62, 0x8D, 0x8D, 0x8D, 0x8D,
                            0x14, 0x14, 0x14, 0x14, 0xDC, 0xDC, 0xDC, 0xDC, 0x87, 0x87, 0x87, 0x87,
                            0x16, 0x16, 0x16, 0x16, 0x18, 0x18, 0x18, 0x18, 0x1A, 0x1A, 0x1A, 0x1A,
                            0xD6, 0xCA, 0xCA, 0xCA, 0xCA));
    // Without capabilities a failed choice is dropped; the input source stays.
    EXPECT_THAT(codesOf(*answering), ElementsAre(0x12, 0x60, 0xD6));
    EXPECT_EQ(answering->capabilities.get(), std::nullopt);

    auto quiet = display(1);
    run(quiet->load(false));
    EXPECT_EQ(quiet->loadState.get(), LoadState::unavailable);
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::display,
                              "Lab Monitor: no DDC answer, marking unavailable"));
    // The failed probe ends the load early, before the summary line. With hidden codes only, as in
    // the test above, that line is still logged.
    EXPECT_FALSE(log->contains("Lab Monitor: loaded 0 features, inputs , current input unknown"));
}

TEST_F(ExternalDisplayTest, FeaturesFollowTheRulesOfTheirKind) {
    // The string covers the different kinds of code: continuous ones, choices with and without
    // listed values, an action, a hidden code and a vendor code.
    sim::MonitorSpec monitor =
        monitorWith("(vcp(10 12 14 DC(01 02 03) CC(01 02) 04 52 E0(00 01 02))model(X))");
    monitor.vcp[0x12] = {true, 0, 0, 0};
    // The current value 5 is missing from the listed 01 02 03, so the options become 1, 2, 3, 5
    // and the value in use can be shown.
    monitor.vcp[0xDC] = {true, 5, 10, 0};
    monitor.vcp[0x14] = {true, 4, 11, 0};
    monitor.vcp[0xE0] = {true, 1, 0, 0};
    useMonitors({monitor});
    auto model = display(0);

    run(model->load(false));

    // A continuous code reporting maximum 0 keeps 1.
    EXPECT_EQ(model->feature(0x12)->maximum.get(), 1);
    // A choice keeps its listed values and adds an unlisted current one.
    EXPECT_THAT(model->feature(0xDC)->options.get(), ElementsAre(1, 2, 3, 5));
    // A choice without listed values offers its named values in order.
    const auto presets = model->feature(0x14);
    EXPECT_EQ(presets->options.get().front(), 1);
    EXPECT_TRUE(std::is_sorted(presets->options.get().begin(), presets->options.get().end()));
    // A failed read of a choice with capabilities still gives the feature, without a value.
    ASSERT_TRUE(model->feature(0xCC));
    EXPECT_THAT(model->feature(0xCC)->options.get(), ElementsAre(1, 2));
    EXPECT_EQ(model->feature(0xCC)->current.get(), std::nullopt);
    // An action is never read; 0x52 is hidden.
    EXPECT_TRUE(model->feature(0x04));
    EXPECT_FALSE(model->feature(0x52));
    // The feature for 0x04 comes from the capabilities alone, since reading an action gives no
    // useful value.
    EXPECT_THAT(requestedCodes(0), ::testing::Not(::testing::Contains(0x04)));
    // A vendor code with listed values is a choice with them.
    EXPECT_THAT(model->feature(0xE0)->options.get(), ElementsAre(0, 1, 2));
}

TEST_F(ExternalDisplayTest, ALoadOfAReadyModelOnlyRefreshesTheMainValues) {
    useMonitors({monitorWith("(vcp(10 12 60(0F 11) 14 DC(01 05))model(X))")});
    lab->monitor(0).setFeature(0x14, {true, 5, 11, 0});
    lab->monitor(0).setFeature(0xDC, {true, 1, 5, 0});
    auto model = display(0);
    run(model->load(false));
    lab->monitor(0).clearTraffic();
    lab->monitor(0).setFeature(0x10, {true, 20, 100, 0});
    // The monitor now differs from the model in a code outside the main values. The model still
    // shows 1 afterwards, which proves that 0xDC was not read again.
    lab->monitor(0).setFeature(0xDC, {true, 5, 9, 0});

    run(model->load(false));

    // These three are the main values. The string also lists 14 and DC, which were read by the
    // first load and are left alone by this one.
    EXPECT_THAT(requestedCodes(0), ElementsAre(0x10, 0x12, 0x60));
    EXPECT_EQ(model->feature(0x10)->current.get(), 20);
    EXPECT_EQ(model->feature(0xDC)->current.get(), 1);
    EXPECT_EQ(model->loadState.get(), LoadState::ready);
}

TEST_F(ExternalDisplayTest, RefreshKeepsTheMaximumOfNonContinuousFeatures) {
    useMonitors({monitorWith("(vcp(10 60(0F 11))model(X))")});
    auto model = display(0);
    run(model->load(false));
    lab->monitor(0).setFeature(0x60, {true, 0x11, 99, 0});
    lab->monitor(0).setFeature(0x10, {true, 10, 50, 0});

    run(model->refreshValues());

    // The monitor now reports 99 as the maximum of 0x60, but the model keeps 100 because the
    // number has no meaning as a range for a choice. The continuous 0x10 does follow its new
    // maximum, 50.
    EXPECT_EQ(model->feature(0x60)->maximum.get(), 100);
    EXPECT_EQ(model->feature(0x60)->current.get(), 0x11);
    EXPECT_EQ(model->feature(0x10)->maximum.get(), 50);
    EXPECT_TRUE(log->contains(Log::Level::info, Log::Category::display,
                              "Lab Monitor: input reads raw 17 → 0x11"));
}

TEST_F(ExternalDisplayTest, AValueSetWhileItIsReadAgainIsNotUndoneByTheOlderReading) {
    useMonitors({monitorWith("(vcp(10 12 60(0F 11))model(X))")});
    auto model = display(0);
    run(model->load(false));
    const auto brightness = model->feature(0x10);
    ASSERT_EQ(brightness->current.get(), 50);

    // The popover reloads the values and the user drags the slider before the
    // reading of 0x10, asked for first, has come back.
    spawn(model->refreshValues());
    // Shows 70 at once and queues the write behind the pending read, which will return the old 50.
    // That reading has to be dropped, or the slider would jump back while the monitor is at 70.
    model->set(brightness, 70);
    loop.runAll();

    EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 70);
    EXPECT_EQ(brightness->current.get(), 70);
    // The codes read after the write still take their readings.
    lab->monitor(0).setFeature(0x12, {true, 33, 100, 0});
    run(model->refreshValues());
    EXPECT_EQ(model->feature(0x12)->current.get(), 33);
    // Later readings are accepted again. This one agrees because the monitor itself now holds 70.
    EXPECT_EQ(brightness->current.get(), 70);
}

TEST_F(ExternalDisplayTest, AnInputWriteIsFollowedByARefreshEightSecondsLater) {
    useMonitors({monitorWith("(vcp(10 60(0F 11))model(X))")});
    auto model = display(0);
    run(model->load(false));
    // Drops the reads made by the load, so that requests found below can only come from the
    // delayed refresh.
    lab->monitor(0).clearTraffic();
    const auto input = model->feature(0x60);

    model->set(input, 0x11);
    loop.runFor(7900ms);
    // The write itself has gone out by now, but requestedCodes lists reads only. The two steps,
    // 7900 ms and then 200 ms, enclose the 8 second mark.
    EXPECT_TRUE(requestedCodes(0).empty());
    loop.runFor(200ms);
    EXPECT_THAT(requestedCodes(0), ElementsAre(0x10, 0x60));
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ui,
                              "Lab Monitor: set Input (0x60) to HDMI 1, output on"));

    // Not while the monitor is being brought back to the computer's input.
    lab->monitor(0).clearTraffic();
    model->isReturningToMac.set(true);
    model->set(input, 0x0F);
    // Runs delayed work too, so the empty list means that no refresh was scheduled, not that it
    // isn't due yet.
    loop.runAll();
    EXPECT_TRUE(requestedCodes(0).empty());
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x0F);
}

TEST_F(ExternalDisplayTest, TriggerWritesTheActionValue) {
    useMonitors({monitorWith("(vcp(10 04)model(X))")});
    // The monitor needs an entry for the action code so that the written value can be read back
    // from it below.
    lab->monitor(0).setFeature(0x04, {true, 0, 1, 1});
    auto model = display(0);
    run(model->load(false));

    model->trigger(model->feature(0x04));
    // The trigger's write is carried out by the loop. The value comes from the code's MCCS entry,
    // not from the caller.
    loop.runAll();

    EXPECT_EQ(lab->monitor(0).feature(0x04)->current, MCCS::info(0x04).actionValue);
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ui,
                              "Lab Monitor: trigger " + MCCS::info(0x04).name));
}

TEST_F(ExternalDisplayTest, ExtraGroupsLeaveOutTheCardsOwnControls) {
    sim::MonitorSpec monitor = monitorWith("(vcp(10 14 8D DC 87)model(X))");
    // All four answer with a value, so a code missing from the groups was left out by extraGroups
    // and not because its read failed.
    for (const std::uint8_t code : {0x14, 0x8D, 0xDC, 0x87}) {
        monitor.vcp[code] = {true, 1, 10, 0};
    }
    useMonitors({monitor});
    auto model = display(0);
    run(model->load(false));

    const auto groups = model->extraGroups();

    // Reduces the groups to plain codes, which makes their order easy to compare.
    std::vector<std::pair<VCPInfo::Group, std::vector<std::uint8_t>>> shape;
    for (const auto& [group, features] : groups) {
        std::vector<std::uint8_t> codes;
        for (const auto& feature : features) {
            codes.push_back(feature->code);
            EXPECT_EQ(feature->info.group, group);
        }
        shape.emplace_back(group, codes);
    }
    ASSERT_FALSE(shape.empty());
    std::vector<std::uint8_t> all;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (i > 0) {
            // A strict comparison, so the groups are in ascending order and none appears twice.
            EXPECT_LT(VCPInfo::rawValue(shape[i - 1].first), VCPInfo::rawValue(shape[i].first));
        }
        EXPECT_TRUE(std::is_sorted(shape[i].second.begin(), shape[i].second.end()));
        all.insert(all.end(), shape[i].second.begin(), shape[i].second.end());
    }
    // The codes ascend within a group but not necessarily across groups, so they are sorted before
    // the comparison. Of the five loaded codes, 0x10 and 0x8D are gone because the card has its
    // own controls for them.
    std::sort(all.begin(), all.end());
    EXPECT_THAT(all, ElementsAre(0x14, 0x87, 0xDC));
}

TEST_F(ExternalDisplayTest, ControlModesAreStoredAndReadBack) {
    useMonitors({testing::basicMonitor()});
    const std::string key = Store::displayKey(*lab->displayServices(), lab->displayID(0));
    // The stored text is matched with its case: "DDC" is not "ddc", so it is ignored and the mode
    // falls back to automatic.
    Store::setControlModeText(*lab->services().defaults, "DDC", key);
    EXPECT_EQ(display(0)->controlMode.get(), ControlMode::automatic);
    Store::setControlModeText(*lab->services().defaults, "software", key);
    // A new model is needed because the stored mode is picked up when a model is created.
    auto model = display(0);
    EXPECT_EQ(model->controlMode.get(), ControlMode::software);

    // Setting the mode stores it right away, without a separate save.
    model->controlMode.set(ControlMode::ddc);
    EXPECT_EQ(Store::controlModeText(*lab->services().defaults, key), "ddc");
    EXPECT_EQ(ControlModes::fromText("Software"), std::nullopt);
    EXPECT_EQ(ControlModes::title(ControlMode::ddc), "DDC/CI");
    EXPECT_EQ(ControlModes::detail(ControlMode::automatic),
              "DDC/CI when the monitor answers, software when it doesn't");
}

TEST_F(ExternalDisplayTest, TheDimmerIsActiveExactlyWhenTheSoftwareControlsAreUsed) {
    useMonitors({testing::basicMonitor()});
    auto model = displayWithoutService(0);
    // Compares the dimmer's state with the rule it should follow. It is called after each change,
    // so a change that fails to update the dimmer is noticed.
    const auto check = [&] {
        EXPECT_EQ(model->dimmer.isActive.get(), model->usesSoftwareControls());
    };

    // Automatic and unavailable: dimmed.
    EXPECT_TRUE(model->usesSoftwareControls());
    check();
    // A mode of ddc rules out dimming even though this monitor has no service to write to.
    model->controlMode.set(ControlMode::ddc);
    EXPECT_FALSE(model->dimmer.isActive.get());
    check();
    model->controlMode.set(ControlMode::software);
    // With the output off the dimmer stops even in software mode, and usesSoftwareControls() has
    // to agree.
    model->isOutputEnabled.set(false);
    EXPECT_FALSE(model->dimmer.isActive.get());
    check();
    model->isOutputEnabled.set(true);
    EXPECT_TRUE(model->dimmer.isActive.get());
    check();
}

TEST_F(ExternalDisplayTest, AnAutomaticMonitorFoundLaterLeavesSoftwareDimming) {
    sim::MonitorSpec monitor = monitorWith(std::nullopt);
    // Without any code the brightness probe gets no answer, so the load ends as unavailable and
    // the automatic mode turns to software dimming.
    monitor.vcp.clear();
    useMonitors({monitor});
    const std::string key = Store::displayKey(*lab->displayServices(), lab->displayID(0));
    // Stored before the model exists, so that the dimmer starts from these levels and its effect
    // on the gamma table can be seen.
    Store::setSoftware(*lab->services().defaults, 0.5, 0.5, key);
    auto model = display(0);
    run(model->load(false));
    ASSERT_EQ(model->loadState.get(), LoadState::unavailable);
    ASSERT_TRUE(model->dimmer.isActive.get());
    const auto dimmed = lab->gamma(model->id);
    ASSERT_TRUE(dimmed);
    // The last entry of the ramp is its brightest. The stored levels lower it from 1.0 to 0.55.
    EXPECT_FLOAT_EQ(dimmed->red.back(), 0.55F);

    // The monitor now answers the brightness probe, so the next load finds it and makes the model
    // ready.
    lab->monitor(0).setFeature(0x10, {true, 40, 100, 0});
    run(model->load(true));

    EXPECT_EQ(model->loadState.get(), LoadState::ready);
    EXPECT_FALSE(model->dimmer.isActive.get());
    // Turning the dimmer off must also restore the full ramp; otherwise the picture would stay
    // dark under DDC control.
    EXPECT_FLOAT_EQ(lab->gamma(model->id)->red.back(), 1.0F);
}

} // namespace
} // namespace glowmere
