/*
 * Saves, applies, renames and deletes scenes through a running manager and checks the outcome on
 * simulated monitors, on the built-in panel and in the stored defaults. The usual path is to set
 * values through the display models, run the loop so that they reach the monitors, save a scene,
 * move the values away, apply the scene and run the loop again. Monitor assertions read the
 * simulated device, not the model, so they need the loop to have run. The last test creates its
 * own manager, because its scene must be in the store beforehand.
 */
#include "manager/DisplayManager.h"
#include "manager/SceneBook.h"
#include "model/SceneEncoding.h"
#include "model/SceneStore.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Name and serial tell two otherwise equal monitors apart. The capabilities list the inputs 0F and
// 11 for code 0x60, the pair the input test switches between.
sim::MonitorSpec namedMonitor(std::string name, std::uint32_t serial) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.name = std::move(name);
    monitor.serial = serial;
    monitor.capabilities = "(prot(monitor)vcp(10 12 60(0F 11) 62)mccs_ver(2.2))";
    monitor.vcp[0x62] = {true, 10, 100, 0};
    return monitor;
}

class ScenesTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        useDisplays({namedMonitor("Left", 1), namedMonitor("Right", 2)});
        startManager();
    }

    SceneBook& scenes() { return manager->scenes(); }

    void setFeature(std::size_t index, std::uint8_t code, std::uint16_t value) {
        const auto model = shown(index);
        model->set(model->feature(code), value);
    }

    std::uint16_t held(std::size_t index, std::uint8_t code) {
        return lab->monitor(index).feature(code).value().current;
    }
};

TEST_F(ScenesTest, ApplyingAScenePutsItsValuesOnTheMonitorsAndThePanel) {
    setFeature(0, 0x10, 20);
    setFeature(0, 0x12, 40);
    setFeature(0, 0x62, 5);
    setFeature(1, 0x10, 90);
    shown(1)->dimmer.contrast = 0.3;
    manager->builtIn.get()->setPanelBrightness(0.25F);
    loop.runAll();
    // Saved with blanks around the name and found as "Evening" below: save() trims it.
    ASSERT_EQ(scenes().save("  Evening ", scenes().everything()), SceneBook::SaveResult::saved);

    // Moves the values off the saved ones, so one that apply() left out would still read 70
    // instead of 20, 40, 5 or 90.
    setFeature(0, 0x10, 70);
    setFeature(0, 0x12, 70);
    setFeature(0, 0x62, 70);
    setFeature(1, 0x10, 70);
    shown(1)->dimmer.contrast = 0.5;
    manager->builtIn.get()->setPanelBrightness(0.9F);
    loop.runAll();

    const auto result = scenes().apply("Evening");
    loop.runAll();

    EXPECT_TRUE(result.found);
    EXPECT_THAT(result.missing, IsEmpty());
    EXPECT_EQ(held(0, 0x10), 20);
    EXPECT_EQ(held(0, 0x12), 40);
    EXPECT_EQ(held(0, 0x62), 5);
    EXPECT_EQ(held(1, 0x10), 90);
    EXPECT_DOUBLE_EQ(shown(1)->dimmer.contrast.get(), 0.3);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.25F);
    EXPECT_THAT(scenes().list(), ElementsAre("Evening"));
}

TEST_F(ScenesTest, OnlyTheCheckedFeaturesAreRecordedAndApplied) {
    setFeature(0, 0x10, 20);
    setFeature(0, 0x12, 40);
    loop.runAll();
    SceneBook::Selection selection;
    // The second display is not in the selection and contrast is not among the first one's
    // features, so neither is stored, and contrast stays at 60 when the scene is applied.
    selection[shown(0)->key] = {SceneFeature::brightness};
    ASSERT_EQ(scenes().save("Dim", selection), SceneBook::SaveResult::saved);
    setFeature(0, 0x10, 60);
    setFeature(0, 0x12, 60);
    loop.runAll();

    scenes().apply("Dim");
    loop.runAll();

    EXPECT_EQ(held(0, 0x10), 20);
    EXPECT_EQ(held(0, 0x12), 60);
    const auto stored = Store::scenes(*lab->services().defaults);
    ASSERT_EQ(stored.size(), 1U);
    ASSERT_EQ(stored[0].displays.size(), 1U);
    EXPECT_EQ(stored[0].displays[0].brightness, 20);
    EXPECT_EQ(stored[0].displays[0].contrast, std::nullopt);
    EXPECT_EQ(scenes().save("Nothing", {}), SceneBook::SaveResult::nothingSelected);
    EXPECT_EQ(scenes().save("   ", scenes().everything()), SceneBook::SaveResult::invalidName);
}

// 50 is the brightness at the time of saving. The connected display gets it back although the
// other one is gone: a display that cannot be found is reported, in the result and in lastError,
// and does not stop the rest.
TEST_F(ScenesTest, ADisplayThatIsNotConnectedIsSkippedAndNamed) {
    ASSERT_EQ(scenes().save("Both", scenes().everything()), SceneBook::SaveResult::saved);
    setFeature(0, 0x10, 80);
    loop.runAll();
    lab->unplug(1);
    manager->refresh();
    loop.runAll();

    const auto result = scenes().apply("Both");
    loop.runAll();

    EXPECT_THAT(result.missing, ElementsAre("Right"));
    EXPECT_EQ(held(0, 0x10), 50);
    EXPECT_EQ(manager->lastError.get(), "Some displays of the scene are not connected: Right.");
    EXPECT_FALSE(scenes().apply("No such scene").found);
}

// Saved on input 0x0F and applied from 0x11. The input changes twice, first by set() on the model
// and then by the scene, yet inputRequest reads 1.
TEST_F(ScenesTest, TheInputIsChosenThroughTheManager) {
    SceneBook::Selection selection;
    selection[shown(0)->key] = {SceneFeature::input};
    ASSERT_EQ(scenes().save("Laptop", selection), SceneBook::SaveResult::saved);
    setFeature(0, 0x60, 0x11);
    loop.runAll();
    ASSERT_EQ(held(0, 0x60), 0x11);

    scenes().apply("Laptop");
    loop.runAll();

    EXPECT_EQ(held(0, 0x60), 0x0F);
    EXPECT_EQ(shown(0)->inputRequest.get(), 1);
}

TEST_F(ScenesTest, RenamingAndDeletingAreStoredAtOnce) {
    ASSERT_EQ(scenes().save("Day", scenes().everything()), SceneBook::SaveResult::saved);
    ASSERT_EQ(scenes().save("Night", scenes().everything()), SceneBook::SaveResult::saved);
    EXPECT_EQ(scenes().save("Day", scenes().everything()), SceneBook::SaveResult::replaced);

    EXPECT_EQ(scenes().rename("Day", "Night"), SceneBook::EditResult::nameTaken);
    EXPECT_EQ(scenes().rename("Day", " "), SceneBook::EditResult::invalidName);
    EXPECT_EQ(scenes().rename("Dusk", "Dawn"), SceneBook::EditResult::noSuchScene);
    EXPECT_EQ(scenes().rename("Day", "Morning"), SceneBook::EditResult::done);
    EXPECT_EQ(scenes().remove("Night"), SceneBook::EditResult::done);
    EXPECT_EQ(scenes().remove("Night"), SceneBook::EditResult::noSuchScene);

    EXPECT_THAT(scenes().list(), ElementsAre("Morning"));
    // Read from the store without running the loop, so the edits must have been written before the
    // calls returned.
    const auto stored = Store::scenes(*lab->services().defaults);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].name, "Morning");
}

// Fills the book with copies of one real scene under different names. At the limit a new name is
// refused, while a name already in the book is replaced, which leaves the count at mostScenes.
TEST_F(ScenesTest, AFullBookReplacesButDoesNotGrow) {
    ASSERT_EQ(scenes().save("Scene 0", scenes().everything()), SceneBook::SaveResult::saved);
    std::vector<Scene> full(Store::mostScenes, scenes().scenes.get()[0]);
    for (std::size_t index = 0; index < full.size(); ++index) {
        full[index].name = "Scene " + std::to_string(index);
    }
    scenes().scenes = full;
    EXPECT_EQ(scenes().save("One more", scenes().everything()), SceneBook::SaveResult::full);
    EXPECT_EQ(scenes().save("Scene 7", scenes().everything()), SceneBook::SaveResult::replaced);
    EXPECT_EQ(Store::scenes(*lab->services().defaults).size(), Store::mostScenes);
}

// A scene applied while the monitors are still loading (at the start) takes
// effect once their features are known.
class ScenesAtStartTest : public testing::ManagerTest {};

TEST_F(ScenesAtStartTest, AppliedBeforeTheLoadTheValuesFollowIt) {
    useDisplays({namedMonitor("Left", 1)}, false);
    SceneDisplay left{Store::displayKey(*lab->displayServices(), lab->displayID(0)), "Left"};
    left.brightness = 33;
    Store::setScenes(*lab->services().defaults, {{"Early", {left}}});

    manager = DisplayManager::create(context());
    // Guards the case itself: were the monitor loaded by now, the test would pass without covering
    // an early apply().
    ASSERT_EQ(manager->externals.get().at(0)->loadState.get(), ExternalDisplay::LoadState::loading);
    manager->scenes().apply("Early");
    loop.runAll();

    EXPECT_EQ(lab->monitor(0).feature(0x10).value().current, 33);
}

} // namespace
} // namespace glowmere
