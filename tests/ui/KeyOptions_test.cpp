/*
 * Checks the brightness key rows of the settings window: each choice has to reach the manager and
 * the store, and the explanation below has to fit what the session allows. start() installs a
 * simulated key source, or none, before the manager and the view are built. The three cases are
 * keys that can be grabbed, keys held by someone else and no key source at all.
 */
#include "UiFixture.h"
#include "manager/BrightnessKeys.h"
#include "manager/BrightnessSteps.h"
#include "platform/sim/SimBrightnessKeys.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/settings/SettingsView.h"

#include <QComboBox>
#include <QLabel>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::HasSubstr;

// The General section's brightness key rows over the lab's keys.
class KeyOptionsTest : public testing::CardTest {
protected:
    void start(std::shared_ptr<BrightnessKeySource> source) {
        useDisplays({testing::basicMonitor()});
        lab->useBrightnessKeys(std::move(source));
        lab->install();
        startManager();
        view = std::make_unique<SettingsView>(*manager);
        settle();
    }
    void TearDown() override {
        view.reset();
        CardTest::TearDown();
    }

    QComboBox& keysPicker() const { return *view->findChild<QComboBox*>("brightnessKeys"); }
    std::string explanation() const {
        return view->findChild<QLabel*>("brightnessKeysExplanation")->text().toStdString();
    }
    // A missing title ends this helper before anything is chosen, but not the calling test, since
    // ASSERT_GE returns only from the function it stands in.
    void choose(const QString& title) {
        const int index = keysPicker().findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        keysPicker().setCurrentIndex(index);
        // setCurrentIndex() emits no activated(), so the user's choice is announced by hand.
        Q_EMIT keysPicker().activated(index);
        settle();
    }

    std::unique_ptr<SettingsView> view;
};

TEST_F(KeyOptionsTest, TheRowSaysWhatEachChoiceDoesOnThisSession) {
    const auto keys = std::make_shared<sim::SimBrightnessKeys>();
    start(keys);
    // The lab has a built-in panel, whose keys the desktop handles.
    EXPECT_EQ(keysPicker().currentText(), "Off");
    EXPECT_THAT(explanation(), HasSubstr("left to the desktop"));

    choose("Display under the pointer");
    EXPECT_EQ(manager->brightnessKeys().setting.get(), Store::BrightnessKeys::pointer);
    EXPECT_TRUE(keys->isGrabbed());
    EXPECT_THAT(explanation(), HasSubstr("the display under the pointer"));

    choose("Every display");
    EXPECT_THAT(explanation(), HasSubstr("every display, the built-in one included"));
    EXPECT_EQ(Store::brightnessKeys(*lab->services().defaults), Store::BrightnessKeys::all);

    auto* showOSD = view->findChild<ToggleSwitch*>("showOSD");
    ASSERT_NE(showOSD, nullptr);
    EXPECT_TRUE(showOSD->isChecked());
    showOSD->click();
    EXPECT_FALSE(manager->brightnessSteps().showOSD.get());
    EXPECT_FALSE(Store::showOSD(*lab->services().defaults));
}

TEST_F(KeyOptionsTest, KeysTheSessionDoesNotGiveNameWhatToBindInstead) {
    const auto keys = std::make_shared<sim::SimBrightnessKeys>();
    // Set before start(), so the keys are already taken when the manager first meets them.
    keys->holdElsewhere(true);
    start(keys);
    choose("Display under the pointer");
    EXPECT_THAT(explanation(), HasSubstr("The desktop handles these keys; bind "
                                         "“glowmere ctl step up” and “glowmere ctl step down”"));

    // Starts over without a key source. The view refers to the manager and goes first; then the
    // manager is stopped and released, so that start() can build both anew.
    view.reset();
    manager->stop();
    manager = nullptr;
    start(nullptr);
    choose("Every display");
    // The suggested command follows the choice: for every display it carries --all.
    EXPECT_THAT(explanation(), HasSubstr("glowmere ctl step up --all"));
}

} // namespace
} // namespace glowmere::ui
