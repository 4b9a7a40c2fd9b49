/*
 * Checks how the manager rebuilds its picture of the connected displays. A refresh lists what is
 * online, reuses or replaces models, matches DDC transports, prunes remembered records and puts
 * active dimming back. Refreshes are called directly or arrive late, through scheduling,
 * reconfiguration callbacks and wake, where a burst is folded into one. Many tests read the
 * refresh log line, since it names the displays and the number of new transport matches.
 */
#include "manager/DisplayManager.h"
#include "model/Store.h"
#include "platform/locator/DisplayToggler.h"
#include "platform/seam/Platform.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using ::testing::ElementsAre;

class RefreshTest : public testing::ManagerTest {};

TEST_F(RefreshTest, StartUpRestoresColoursAndListsEveryDisplay) {
    sim::MonitorSpec second = testing::basicMonitor();
    second.name = "Second";
    useDisplays({testing::basicMonitor(), second});
    startManager();

    EXPECT_EQ(lab->colorRestores(), 1);
    ASSERT_TRUE(manager->builtIn.get());
    // The panel has id 1 and the external monitors follow from 2, which the ids and keys in the
    // tests below rely on.
    EXPECT_EQ(manager->builtIn.get()->id, 1U);
    ASSERT_EQ(manager->externals.get().size(), 2U);
    EXPECT_EQ(manager->externals.get()[0]->id, 2U);
    EXPECT_EQ(manager->externals.get()[1]->name, "Second");
    EXPECT_TRUE(manager->offline.get().empty());
    EXPECT_EQ(manager->known.get().size(), 2U);
    EXPECT_TRUE(log->contains(
        Log::Level::notice, Log::Category::display,
        "Refresh: online 1,2,3, externals Lab Monitor,Second, output off , new DDC matches 2"));
    // The first loads ran on their own.
    EXPECT_EQ(shown(0)->loadState.get(), ExternalDisplay::LoadState::ready);
    EXPECT_EQ(shown(1)->loadState.get(), ExternalDisplay::LoadState::ready);
    for (const auto& model : manager->externals.get()) {
        EXPECT_TRUE(model->isOutputEnabled.get());
    }
}

TEST_F(RefreshTest, RememberedMonitorsAreLoadedOncePerIdAndPrunedWhenBack) {
    useDisplays({testing::basicMonitor(), testing::basicMonitor()});
    // The key of the second external monitor, computed before the start so that a stored record
    // can point at a monitor that is online.
    const std::string onlineKey = Store::displayKey(*lab->displayServices(), 3);
    Store::setDisabledDisplays(*lab->services().defaults,
                               {
                                   {9, "1-2-3", "Gone"},
                                   {9, "1-2-3", "Duplicate"},
                                   {2, "elsewhere", "Back under its id"},
                                   {12, onlineKey, "Back under another id"},
                                   {13, "1-2-0", "No serial"},
                               });
    startManager();

    // Of the five records, the second repeats id 9, the third has the id of an online display and
    // the fourth the key of one. The first and last remain, in their stored order.
    EXPECT_THAT(manager->disabled.get(), ElementsAre(DisabledDisplay{9, "1-2-3", "Gone"},
                                                     DisabledDisplay{13, "1-2-0", "No serial"}));
    EXPECT_EQ(Store::disabledDisplays(*lab->services().defaults), manager->disabled.get());
    ASSERT_EQ(manager->offline.get().size(), 2U);
    EXPECT_EQ(manager->offline.get().at(9)->name, "Gone");
    EXPECT_FALSE(manager->offline.get().at(9)->isOutputEnabled.get());
    // An offline model built from a record has no transport, so code that uses one must allow for
    // a null worker.
    EXPECT_EQ(manager->offline.get().at(13)->worker, nullptr);
}

TEST_F(RefreshTest, AKeyEndingInZeroIsPrunedOnlyByItsId) {
    sim::MonitorSpec noSerial = testing::basicMonitor();
    noSerial.serial = 0;
    useDisplays({noSerial});
    // The record has the online monitor's key but another id. Without a serial number the key ends
    // in zero and twins would share it, so a match by key proves nothing and the record stays.
    Store::setDisabledDisplays(*lab->services().defaults,
                               {{40, Store::displayKey(*lab->displayServices(), 2), "Twin"}});
    startManager();
    EXPECT_EQ(manager->disabled.get().size(), 1U);
}

TEST_F(RefreshTest, ModelsAreReusedAndTransportsOnlyLookedForWhenNeeded) {
    useDisplays({testing::basicMonitor()});
    startManager();
    const auto model = shown(0);
    // Every new transport opens a handle, so an unchanged count shows that the refresh looked for
    // none.
    const int handles = lab->monitor(0).handlesCreated();

    manager->refresh();

    EXPECT_EQ(shown(0), model);
    EXPECT_EQ(lab->monitor(0).handlesCreated(), handles);
    EXPECT_TRUE(log->contains(
        "Refresh: online 1,2, externals Lab Monitor, output off , new DDC matches 0"));
}

TEST_F(RefreshTest, AModelWithoutTransportIsRebuiltOnceAServiceIsMatched) {
    useDisplays({testing::basicMonitor()});
    // Without the registry no service can be matched, and the model falls back to software
    // dimming.
    lab->setRegistryAvailable(false);
    startManager();
    const auto bare = shown(0);
    ASSERT_EQ(bare->worker, nullptr);
    EXPECT_TRUE(bare->dimmer.isActive.get());

    manager->refresh();
    // The transport is still missing, but with no match to offer the refresh keeps the model
    // rather than building another bare one.
    EXPECT_EQ(shown(0), bare);

    lab->setRegistryAvailable(true);
    manager->refresh();
    const auto rebuilt = shown(0);
    // Gaining a transport means a new model, so a pointer held from before the refresh no longer
    // refers to the one shown.
    EXPECT_NE(rebuilt, bare);
    EXPECT_NE(rebuilt->worker, nullptr);
    EXPECT_EQ(manager->known.get().at(rebuilt->id), rebuilt);
    loop.runAll();
    EXPECT_EQ(rebuilt->loadState.get(), ExternalDisplay::LoadState::ready);

    // A model with a transport stays even when a new match would exist.
    manager->refresh();
    EXPECT_EQ(shown(0), rebuilt);
}

TEST_F(RefreshTest, AMonitorThatLeavesWhileShownGetsAHotPlugTime) {
    useDisplays({testing::basicMonitor(), testing::basicMonitor()});
    startManager();
    // Moves the clock away from the start, so the recorded time can only come from the refresh
    // below.
    clock.advance(5s);

    // Switched off behind the manager's back: there is no record of a turn-off, so the refresh
    // takes the display for unplugged.
    ASSERT_TRUE(DisplayToggler::setEnabled(*lab->displayServices(), lab->displayID(1), false));
    manager->refresh();

    EXPECT_EQ(manager->hotPlugPulses.get().size(), 1U);
    EXPECT_EQ(manager->hotPlugPulses.get().at(lab->displayID(1)), clock.wallNow());
    EXPECT_EQ(manager->externals.get().size(), 1U);
    // The model stays known although it is no longer shown, so it can be found again if the
    // display returns.
    EXPECT_TRUE(manager->known.get().contains(lab->displayID(1)));
}

TEST_F(RefreshTest, WithoutExternalDisplaysNothingIsEnumerated) {
    useDisplays({});
    startManager();
    EXPECT_TRUE(manager->externals.get().empty());
    EXPECT_TRUE(log->contains("Refresh: online 1, externals , output off , new DDC matches 0"));
}

TEST_F(RefreshTest, ActiveDimmingIsReappliedUnlessNeutral) {
    sim::MonitorSpec silent = testing::basicMonitor();
    silent.ddc = false;
    useDisplays({silent});
    startManager();
    const auto model = shown(0);
    ASSERT_TRUE(model->dimmer.isActive.get());
    const std::size_t writes = lab->gammaWrites(model->id).size();

    manager->refresh();
    // At full brightness there is nothing to put back, so the ramps are left untouched.
    EXPECT_EQ(lab->gammaWrites(model->id).size(), writes);

    model->dimmer.brightness.set(0.5);
    // Counted after the change, as setting the brightness writes ramps too; the refresh must then
    // add exactly one write.
    const std::size_t dimmed = lab->gammaWrites(model->id).size();
    // Something else rewrote the ramps; the refresh puts the dimming back.
    lab->displayServices()->restoreColorSettings();
    manager->refresh();
    EXPECT_EQ(lab->gammaWrites(model->id).size(), dimmed + 1);
    EXPECT_FLOAT_EQ(lab->gamma(model->id)->red.back(), 0.55F);
}

TEST_F(RefreshTest, ScheduledRefreshesAreFoldedIntoOne) {
    useDisplays({testing::basicMonitor()});
    startManager();
    log->clear();

    manager->scheduleRefresh();
    loop.runFor(300ms);
    manager->scheduleRefresh();
    loop.runFor(300ms);
    manager->scheduleRefresh();
    // Each call restarts the 600 ms delay. The calls come at 0, 300 and 600 ms, so the refresh is
    // due at 1200 ms; at 1199 ms it must not have run.
    loop.runFor(599ms);
    EXPECT_FALSE(log->contains(
        "Refresh: online 1,2, externals Lab Monitor, output off , new DDC matches 0"));
    loop.runFor(1ms);
    loop.runAll();
    int refreshes = 0;
    for (const auto& text : log->texts()) {
        refreshes += text.starts_with("Refresh:") ? 1 : 0;
    }
    EXPECT_EQ(refreshes, 1);
}

int refreshCount(const Log::CaptureSink& capture) {
    int refreshes = 0;
    for (const auto& text : capture.texts()) {
        refreshes += text.starts_with("Refresh:") ? 1 : 0;
    }
    return refreshes;
}

TEST_F(RefreshTest, ReconfigurationCallbacksAreDebouncedIntoOneRefresh) {
    useDisplays({testing::basicMonitor()});
    startManager();
    log->clear();
    const DisplayID id = lab->displayID(0);

    // Callbacks at 0, 0.2 and 0.4 seconds: one refresh, at 1.0.
    for (int i = 0; i < 3; ++i) {
        lab->scriptReconfiguration({id});
        // The callbacks arrive on a thread of their own; without this wait the virtual clock could
        // run on before the manager has seen them.
        lab->waitForEvents();
        // The last round runs for no time at all, handling what is already due while the clock
        // stays at 0.4 seconds.
        loop.runFor(i < 2 ? 200ms : 0ms);
    }
    EXPECT_EQ(refreshCount(*log), 0);
    loop.runFor(599ms);
    EXPECT_EQ(refreshCount(*log), 0);
    loop.runFor(1ms);
    EXPECT_EQ(refreshCount(*log), 1);
    loop.runAll();
    EXPECT_EQ(refreshCount(*log), 1);

    // Only the end calls are logged; the begin-configuration calls are not.
    int reconfigurations = 0;
    for (const auto& entry : log->entries()) {
        if (entry.text.starts_with("Reconfiguration:")) {
            ++reconfigurations;
            EXPECT_EQ(entry.level, Log::Level::info);
            EXPECT_EQ(entry.text, "Reconfiguration: display 2, flags 0x8");
        }
    }
    EXPECT_EQ(reconfigurations, 3);
}

TEST_F(RefreshTest, WakeSchedulesARefresh) {
    useDisplays({testing::basicMonitor()});
    startManager();
    log->clear();
    lab->wake();
    lab->waitForEvents();
    loop.runAll();
    EXPECT_EQ(refreshCount(*log), 1);
}

TEST_F(RefreshTest, AnIdHandedToAnotherMonitorGetsANewModel) {
    sim::MonitorSpec other = testing::basicMonitor();
    other.name = "Other";
    other.connected = false;
    useDisplays({testing::basicMonitor(), other});
    startManager();
    const auto first = shown(0);
    const DisplayID id = first->id;

    // The second monitor appears under the id the first one had. An id alone therefore doesn't
    // identify a monitor, and the old model with its name and state must not be reused.
    lab->plugIn(1, id);
    lab->waitForEvents();
    loop.runAll();

    ASSERT_EQ(manager->externals.get().size(), 1U);
    const auto replacement = manager->externals.get().front();
    EXPECT_EQ(replacement->id, id);
    EXPECT_NE(replacement, first);
    EXPECT_EQ(replacement->name, "Other");
    EXPECT_EQ(manager->known.get().at(id), replacement);
}

} // namespace
} // namespace glowmere
