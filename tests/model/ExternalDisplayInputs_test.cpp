/*
 * Checks how a monitor model treats VCP code 0x60, from the list of inputs it offers and the
 * meaning it gives a raw reading to the way it learns the computer's own input and stores edits to
 * the list. The tests pass simulated monitors to useMonitors, load a model, then change either the
 * simulated monitor or the model and compare the model, the log and the stored defaults. A task
 * given to run is finished before the next line, while spawn leaves it pending until the loop
 * runs. The tests in which a read and a write overlap depend on that difference and on the order
 * of spawn and set.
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

// A capabilities value of std::nullopt makes a monitor that offers no capabilities string. The
// monitor gets a value for 0x60 even when the string leaves 60 out, so a test can tell what the
// string decides from what the monitor would answer.
sim::MonitorSpec monitorWithInputs(std::optional<std::string> capabilities, std::uint16_t current) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.capabilities = std::move(capabilities);
    monitor.vcp[0x60] = {true, current, 3, 0};
    return monitor;
}

// The vendor and product select an input profile. The string also names 01, 03 and 04, which the
// profile's list leaves out, so a list built from the string would differ from the expected one.
sim::MonitorSpec profiledMonitor(std::uint16_t current) {
    sim::MonitorSpec monitor =
        monitorWithInputs("(vcp(10 60(01 03 04 0F 11 12))model(XV272U))", current);
    monitor.vendor = 0x0472;
    monitor.product = 0x0782;
    // Maps the input that is set to the number the monitor reports for it. With 0x12 set, a read
    // of 0x60 returns 4, and the model has to turn that back into 0x12.
    monitor.inputReadback = {{0x11, 1}, {0x0F, 3}, {0x12, 4}};
    return monitor;
}

class InputsTest : public testing::ModelTest {
protected:
    // The load has finished when this returns, so the features and the first readings are in place
    // for the caller.
    std::shared_ptr<ExternalDisplay> loaded(std::size_t index) {
        auto model = display(index);
        run(model->load(false));
        return model;
    }
};

TEST_F(InputsTest, TheInputListComesFromProfileCapabilitiesOrTheFallback) {
    sim::MonitorSpec withoutCapabilities = monitorWithInputs(std::nullopt, 0x11);
    // Both plain monitors come from the same basic one. The serial sets this one apart, because
    // capabilities are stored by key and it must not pick up those read for the first.
    withoutCapabilities.serial = 2;
    useMonitors({monitorWithInputs("(vcp(10 60(11 0F))model(X))", 0x11), withoutCapabilities,
                 profiledMonitor(0x11)});
    // The string's own order, 11 before 0F, is kept; the list is not sorted.
    EXPECT_THAT(loaded(0)->inputs(), ElementsAre(0x11, 0x0F));
    EXPECT_THAT(loaded(1)->inputs(), ElementsAre(0x0F, 0x10, 0x11, 0x12, 0x1B));
    // The profile wins over the string, which would have added 01, 03 and 04.
    EXPECT_THAT(loaded(2)->inputs(), ElementsAre(0x0F, 0x11, 0x12));
}

TEST_F(InputsTest, ReadingsAreMappedOntoTheInputList) {
    sim::MonitorSpec plainMonitor = monitorWithInputs("(vcp(10 60(0F 11))model(X))", 0x0F);
    plainMonitor.serial = 2;
    useMonitors({profiledMonitor(0x11), plainMonitor});
    // The profiled monitor reads back 1 for HDMI 1.
    auto profiled = loaded(0);
    EXPECT_EQ(profiled->feature(0x60)->current.get(), 0x11);
    // HDMI 2 reads back 4, which the profile maps to its input value.
    lab->monitor(0).setFeature(0x60, {true, 0x12, 3, 0});
    run(profiled->refreshValues());
    EXPECT_EQ(profiled->feature(0x60)->current.get(), 0x12);

    // A reading outside the list keeps the last known input.
    auto plain = loaded(1);
    EXPECT_EQ(plain->feature(0x60)->current.get(), 0x0F);
    // 0x20 is 32, which is neither 0x0F nor 0x11, and this monitor has no profile to translate it.
    lab->monitor(1).setFeature(0x60, {true, 0x20, 3, 0});
    run(plain->refreshValues());
    EXPECT_EQ(plain->feature(0x60)->current.get(), 0x0F);
    EXPECT_TRUE(log->contains("Lab Monitor: input reads raw 32 → unknown, keeping last"));
}

TEST_F(InputsTest, ReadInputReportsTheNormalizedReading) {
    useMonitors({profiledMonitor(0x0F)});
    auto model = loaded(0);
    lab->monitor(0).setFeature(0x60, {true, 0x12, 3, 0});

    std::optional<std::uint16_t> result;
    // The closure is a temporary that lives to the end of this statement. That is long enough
    // because run finishes the coroutine before it returns.
    run([&]() -> Task<> { result = co_await model->readInput(); }());

    EXPECT_EQ(result, 0x12);
    EXPECT_EQ(model->feature(0x60)->current.get(), 0x12);
    EXPECT_TRUE(log->contains(Log::Level::info, Log::Category::display,
                              "Lab Monitor: input reads raw 4 → 0x12"));

    // With the feature gone the read fails. The caller gets no value, but the model keeps the last
    // input it knew, 0x12.
    lab->monitor(0).removeFeature(0x60);
    run([&]() -> Task<> { result = co_await model->readInput(); }());
    EXPECT_EQ(result, std::nullopt);
    EXPECT_EQ(model->feature(0x60)->current.get(), 0x12);

    auto without = displayWithoutService(0);
    run([&]() -> Task<> { result = co_await without->readInput(); }());
    EXPECT_EQ(result, std::nullopt);
}

TEST_F(InputsTest, AnInputChosenWhileItIsReadIsNotUndoneByTheOlderReading) {
    useMonitors({monitorWithInputs("(vcp(10 60(0F 11))model(X))", 0x0F)});
    auto model = loaded(0);

    std::optional<std::uint16_t> result;
    // The coroutine's captures live in the lambda, which must outlive it.
    const auto read = [&]() -> Task<> { result = co_await model->readInput(); };
    spawn(read());
    // Queued behind the read, so the monitor still shows 0x0F when it is read.
    // (Only until idle: the refresh 8 seconds after the choice would hide it.)
    model->set(model->feature(0x60), 0x11);
    loop.runUntilIdle();

    // The caller still gets what the monitor showed at the time of the read. Only the model's own
    // value ignores it, because the choice of 0x11 was made after the read was asked for.
    EXPECT_EQ(result, 0x0F);
    EXPECT_EQ(model->feature(0x60)->current.get(), 0x11);
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x11);
    // The refresh after the choice then reads the new input.
    loop.runAll();
    EXPECT_EQ(model->feature(0x60)->current.get(), 0x11);
}

TEST_F(InputsTest, TheFirstInputReadWithTheOutputOnIsTheMacInput) {
    useMonitors({monitorWithInputs("(vcp(10 60(0F 11))model(X))", 0x0F)});
    auto model = loaded(0);
    // The load's own reading of 0x60 taught this; no further call is needed.
    EXPECT_EQ(model->macInput.get(), 0x0F);
    EXPECT_EQ(Store::macInput(*lab->services().defaults, model->key), 0x0F);
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::display,
                              "Lab Monitor: assuming this computer's input is 0x0F"));

    // Never relearned while known.
    lab->monitor(0).setFeature(0x60, {true, 0x11, 3, 0});
    // This refresh reads 0x11 while 0x0F is already known. Replacing it would turn another
    // computer's input into this one's.
    run(model->refreshValues());
    EXPECT_EQ(model->macInput.get(), 0x0F);

    // With the output turned off nothing is learned.
    model->macInput.set(std::nullopt);
    model->isOutputEnabled.set(false);
    run(model->refreshValues());
    EXPECT_EQ(model->macInput.get(), std::nullopt);
}

TEST_F(InputsTest, AReadingOlderThanTheUsersInputChoiceTeachesTheInputShownBeforeIt) {
    // Code 10 is left out of the string so that 0x60 is the first thing a refresh reads and its
    // request is ahead of the write made below.
    useMonitors({monitorWithInputs("(vcp(60(0F 11))model(X))", 0x0F)});
    auto model = loaded(0);
    // The user cleared the computer's input in the settings.
    model->macInput.set(std::nullopt);
    // The load has already logged the same two messages, so without this the checks below could
    // pass on the old entries.
    log->clear();

    // The refresh's read of 0x60 is queued first; the choice of another
    // computer's input 0x11 reaches the monitor after it.
    spawn(model->refreshValues());
    model->set(model->feature(0x60), 0x11);
    loop.runUntilIdle();

    EXPECT_EQ(model->feature(0x60)->current.get(), 0x11);
    // The reading of 0x0F is too old to replace the chosen 0x11, but it still tells which input
    // was shown before the choice, so it is used for learning.
    EXPECT_EQ(model->macInput.get(), 0x0F);
    EXPECT_TRUE(log->contains(Log::Level::info, Log::Category::display,
                              "Lab Monitor: input reads raw 15 → 0x0F"));
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::display,
                              "Lab Monitor: assuming this computer's input is 0x0F"));
    // The refresh 8 seconds after the choice reads 0x11 and learns nothing more.
    loop.runAll();
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x11);
    EXPECT_EQ(model->macInput.get(), 0x0F);
    EXPECT_EQ(Store::macInput(*lab->services().defaults, model->key), 0x0F);
}

TEST_F(InputsTest, AddingAndRemovingInputsMakesACustomList) {
    useMonitors({monitorWithInputs("(vcp(10 60(0F 11))model(X))", 0x11)});
    auto model = loaded(0);

    // 0x11 is already in the detected list, so no custom list is made and nothing is stored.
    model->addInput(0x11);
    EXPECT_EQ(model->customInputs.get(), std::nullopt);
    EXPECT_EQ(Store::customInputs(*lab->services().defaults, model->key), std::nullopt);

    // The first real addition copies the detected inputs and appends the new one: 0x0F and 0x11
    // become 0x0F, 0x11, 0x1B.
    model->addInput(0x1B);
    EXPECT_THAT(model->inputs(), ElementsAre(0x0F, 0x11, 0x1B));
    EXPECT_EQ(Store::customInputs(*lab->services().defaults, model->key),
              (std::vector<std::uint16_t>{0x0F, 0x11, 0x1B}));

    model->focusInput.set(0x0F);
    ASSERT_EQ(model->macInput.get(), 0x11);
    // Removing an input also clears the settings that refer to it: 0x11 is the learned computer's
    // input and 0x0F the focus input.
    model->removeInput(0x11);
    model->removeInput(0x0F);
    EXPECT_THAT(model->inputs(), ElementsAre(0x1B));
    EXPECT_EQ(model->macInput.get(), std::nullopt);
    EXPECT_EQ(model->focusInput.get(), std::nullopt);
    // A cleared input is stored as 0 instead of the entry being removed.
    EXPECT_EQ(lab->services().defaults->integer("macInput." + model->key), 0);

    model->removeInput(0x1B);
    // An empty custom list is stored as such. It differs from std::nullopt, which means that the
    // detected inputs apply.
    EXPECT_EQ(Store::customInputs(*lab->services().defaults, model->key),
              std::vector<std::uint16_t>{});

    // Restoring the detected inputs removes the stored list and shows them at once.
    model->customInputs.set(std::nullopt);
    EXPECT_THAT(model->inputs(), ElementsAre(0x0F, 0x11));
    EXPECT_EQ(lab->services().defaults->data("customInputs." + model->key), std::nullopt);
}

TEST_F(InputsTest, VisibleInputsAndNames) {
    useMonitors({monitorWithInputs("(vcp(10 60(0F 11 30))model(X))", 0x11)});
    auto model = loaded(0);
    model->hiddenInputs.set({0x0F});
    // An empty alias counts as none, so 0x11 falls back to its MCCS name. 0x31 has neither alias
    // nor standard name and gets one built from its number.
    model->inputAliases.set({{0x11, ""}, {0x30, "Console"}});

    EXPECT_THAT(model->visibleInputs(), ElementsAre(0x11, 0x30));
    EXPECT_EQ(model->inputName(0x11), MCCS::inputNames().at(0x11));
    EXPECT_EQ(model->inputName(0x30), "Console");
    EXPECT_EQ(model->inputName(0x31), "Input 0x31");
    EXPECT_EQ(Store::hiddenInputs(*lab->services().defaults, model->key),
              std::set<std::uint16_t>{0x0F});

    // The stored settings come back with a new model.
    auto again = display(0);
    EXPECT_EQ(again->hiddenInputs.get(), std::set<std::uint16_t>{0x0F});
    EXPECT_EQ(again->inputAliases.get().at(0x30), "Console");
    // This model has not been loaded, so the value comes from the store, where the first model put
    // it after learning it.
    EXPECT_EQ(again->macInput.get(), 0x11);
}

TEST_F(InputsTest, WithoutAnInputFeatureThereAreNoInputs) {
    // The monitor would answer 0x60, but the string doesn't list it, so the model has no input
    // feature.
    useMonitors({monitorWithInputs("(vcp(10)model(X))", 0x11)});
    auto model = loaded(0);
    EXPECT_TRUE(model->inputs().empty());
    // The custom list is stored even though inputs() stays empty while there is no input feature.
    model->customInputs.set(std::vector<std::uint16_t>{0x11});
    EXPECT_TRUE(model->inputs().empty());
    EXPECT_EQ(Store::customInputs(*lab->services().defaults, model->key),
              std::vector<std::uint16_t>{0x11});
}

} // namespace
} // namespace glowmere
