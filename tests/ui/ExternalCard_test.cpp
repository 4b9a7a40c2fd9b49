/*
 * Checks the card that stands for one external monitor, driving real widgets over simulated
 * monitors and then looking at both ends: what the card shows and what reached the monitor. A
 * typical test describes its monitors with useDisplays(), starts the manager, builds a card with
 * card(0), acts on the widgets or on the display model, and calls settle() before reading results
 * that arrive later. Child widgets are found by object name, so those names are part of what the
 * card must keep. Where a test changes the model and looks without settle(), it also demands that
 * the card follows at once.
 */
#include "UiFixture.h"
#include "platform/locator/PrivateAPI.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/CardHeader.h"
#include "ui/cards/ControlModeMenu.h"
#include "ui/cards/SoftwareControls.h"
#include "ui/controls/FeatureSlider.h"
#include "ui/controls/SymbolButton.h"
#include "ui/controls/ToggleSwitch.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;
using testing::fullMonitor;

class ExternalCardTest : public testing::CardTest {
protected:
    QWidget* part(ExternalCard& card, const char* name) { return card.findChild<QWidget*>(name); }
    // A part counts as shown when it exists and it and its ancestors are visible. Expecting false
    // therefore accepts both a part that was never built and one that is merely hidden, and a
    // misspelt name would pass as well.
    bool showsPart(ExternalCard& card, const char* name) {
        QWidget* widget = part(card, name);
        return widget != nullptr && widget->isVisible();
    }
    QPushButton* button(ExternalCard& card, const char* name) {
        return card.findChild<QPushButton*>(name);
    }
};

TEST_F(ExternalCardTest, ShowsTheLoadingRowUntilTheMonitorIsRead) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    // The capabilities string names codes 10 and 62 in hexadecimal. That is why the finished card
    // has brightness and volume but neither contrast, mute nor inputs; the next line gives 0x62 a
    // reading of 30 out of 100.
    monitor.capabilities = "(prot(monitor)vcp(10 62)mccs_ver(2.2))";
    monitor.vcp[0x62] = {true, 30, 100, 0};
    useDisplays({monitor});
    // Created directly instead of through startManager(), because the tests that use the latter
    // find the monitor already read, and the loading row would be missed.
    manager = DisplayManager::create(context());
    // The manager's load is under way; the card shows what is known so far.
    auto created = std::make_unique<ExternalCard>(*manager, shown(0));
    // Taken before the pointer is moved into showCard() below. The move hands over ownership but
    // leaves the card at its address, so the reference serves for both halves of the test.
    ExternalCard& view = *created;
    created->setFixedWidth(cardWidth);
    created->show();
    // Delivers the events posted so far, such as layout requests, and returns. The expectations
    // that follow need the load to be still unfinished here, so settle() would be the wrong call.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(showsPart(view, "loadingRow"));
    EXPECT_FALSE(showsPart(view, "controls"));
    EXPECT_EQ(view.header().title(), "Lab Monitor");
    EXPECT_EQ(view.header().subtitle(), "DDC/CI");

    showCard(std::move(created));

    EXPECT_FALSE(showsPart(view, "loadingRow"));
    EXPECT_TRUE(showsPart(view, "controls"));
    EXPECT_TRUE(showsPart(view, "brightness"));
    EXPECT_TRUE(showsPart(view, "volume"));
    for (const char* absent : {"contrast", "mute", "inputs", "moreSettings", "noDDCNote",
                               "softwareControls", "confirmation"}) {
        EXPECT_FALSE(showsPart(view, absent)) << absent;
    }
    EXPECT_EQ(view.controls().brightness()->labelText(), "50%");
    EXPECT_EQ(view.controls().brightness()->toolTip(), "Brightness");
}

TEST_F(ExternalCardTest, AFullMonitorShowsEveryControl) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);

    for (const char* present : {"brightness", "contrast", "volume", "mute", "inputs",
                                "moreSettings", "controlMode", "outputSwitch"}) {
        EXPECT_TRUE(showsPart(view, present)) << present;
    }
    EXPECT_EQ(view.header().subtitle(), "Current input: DisplayPort 1");
    // The "moreSettings" part is there, but its groups start folded away.
    EXPECT_FALSE(showsPart(view, "moreSettingsGroups"));
    EXPECT_EQ(view.controlModeMenu()->symbolName(), "dial.medium");
    EXPECT_EQ(view.controlModeMenu()->toolTip(), "Control mode: Automatic");
}

TEST_F(ExternalCardTest, ThePercentagesStandInOneColumnWithTheMuteButtonBeforeTheVolumes) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);

    // Each slider's value label, where the card shows it.
    const auto valueAt = [&](const char* slider) {
        // A label's position is relative to its own parent, so it is mapped to the card before
        // labels from different rows are compared. A missing row or label gives a null rectangle
        // instead of a crash.
        QWidget* row = part(view, slider);
        auto* value = row == nullptr ? nullptr : row->findChild<QLabel*>("value");
        return value == nullptr ? QRect() : QRect(value->mapTo(&view, QPoint(0, 0)), value->size());
    };
    const QRect brightness = valueAt("brightness");
    // Stops here if the reference label is missing. A missing contrast or volume label would yield
    // left 0 and right -1, a pair that no valid rectangle matches, so the loop below catches it.
    ASSERT_TRUE(brightness.isValid());
    for (const char* other : {"contrast", "volume"}) {
        const QRect value = valueAt(other);
        EXPECT_EQ(value.left(), brightness.left()) << other;
        EXPECT_EQ(value.right(), brightness.right()) << other;
    }
    QWidget* mute = part(view, "mute");
    ASSERT_NE(mute, nullptr);
    const QRect muteAt(mute->mapTo(&view, QPoint(0, 0)), mute->size());
    const QRect volume = valueAt("volume");
    // QRect::right() is the last pixel inside, left plus width minus 1. A button 20 wide at x =
    // 200 ends at 219, so a percentage starting at 220 passes and one starting at 219 fails.
    EXPECT_LT(muteAt.right(), volume.left()) << "the mute button runs into the percentage";
    // center() rounds to whole pixels, so parts of odd and even height can differ by one although
    // they share a line.
    EXPECT_LE(std::abs(muteAt.center().y() - volume.center().y()), 1)
        << "the mute button sits out of line with its percentage";
}

TEST_F(ExternalCardTest, SoftwareModeReplacesOnlyTheMonitorsBrightnessAndContrast) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    const auto model = view.display();

    // trigger() runs the menu item as if it had been picked, so the path from the menu to the
    // model is tested as well.
    view.controlModeMenu()->item(ControlMode::software).trigger();
    settle();

    EXPECT_EQ(model->controlMode.get(), ControlMode::software);
    EXPECT_TRUE(showsPart(view, "softwareControls"));
    EXPECT_FALSE(showsPart(view, "brightness"));
    EXPECT_FALSE(showsPart(view, "contrast"));
    for (const char* kept : {"volume", "mute", "inputs", "moreSettings"}) {
        EXPECT_TRUE(showsPart(view, kept)) << kept;
    }
    EXPECT_TRUE(view.controlModeMenu()->item(ControlMode::software).isChecked());
    EXPECT_EQ(view.controlModeMenu()->symbolName(), "wand.and.rays");
    EXPECT_EQ(view.controlModeMenu()->toolTip(), "Control mode: Software");

    auto* software = view.findChild<SoftwareControls*>("softwareControls");
    EXPECT_EQ(software->brightness().labelText(), "100%");
    EXPECT_EQ(software->brightness().toolTip(), "Brightness (software)");
    // Uses the slider's own maximum, so the test does not depend on its resolution. The halving is
    // an integer division: the exact 0.5 expected below needs an even maximum, as 100 gives 50 /
    // 100.
    software->brightness().slider().setValue(software->brightness().slider().maximum() / 2);
    EXPECT_DOUBLE_EQ(model->dimmer.brightness.get(), 0.5);
    EXPECT_EQ(software->brightness().labelText(), "50%");
    EXPECT_FALSE(lab->gammaWrites(model->id).empty());
}

TEST_F(ExternalCardTest, MuteWritesOneToMuteAndTwoToUnmute) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    SymbolButton* mute = view.controls().mute();
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(mute->symbolName(), "speaker.fill");
    EXPECT_EQ(mute->toolTip(), "Mute");

    mute->click();
    settle();
    EXPECT_EQ(mute->symbolName(), "speaker.slash.fill");
    EXPECT_EQ(mute->toolTip(), "Unmute");
    mute->click();
    settle();

    // The list covers the whole test, so it fixes the count and the order: one write of 1 for the
    // first click, one of 2 for the second. Unmuting sends 2, not 0.
    EXPECT_THAT(writes(0, 0x8D), ElementsAre(1, 2));
    EXPECT_EQ(mute->symbolName(), "speaker.fill");
}

TEST_F(ExternalCardTest, TurningTheOutputOffAsksFirst) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    // Input 0x11 is where the monitor goes once the output is off. It puts "HDMI 1" into the
    // confirmation text and is the value expected in the write to 0x60 at the end.
    view.display()->focusInput.set(0x11);
    ToggleSwitch* output = view.outputSwitch();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->toolTip(), "This computer's video output to this monitor");

    output->click();
    // The switch shows the state of the output, not the click: until the question is answered the
    // output is still on, so the switch stays checked.
    EXPECT_TRUE(output->isChecked());
    EXPECT_TRUE(showsPart(view, "confirmation"));
    EXPECT_EQ(view.findChild<QLabel*>("confirmationText")->text(),
              "This computer stops sending a picture to Studio Display and its windows move to the "
              "other displays. First, the monitor switches to HDMI 1. To bring it back, use Turn "
              "On here in the menu.");
    // Flipping it again changes nothing; only Cancel closes the box.
    output->click();
    EXPECT_TRUE(output->isChecked());
    EXPECT_TRUE(showsPart(view, "confirmation"));
    button(view, "cancelDisable")->click();
    EXPECT_FALSE(showsPart(view, "confirmation"));
    // Gives a disable started by mistake the time to take effect, so that the next check would
    // notice it.
    settle();
    EXPECT_TRUE(lab->isEnabled(view.display()->id));

    output->click();
    button(view, "turnOutputOff")->click();
    EXPECT_FALSE(showsPart(view, "confirmation"));
    settle();
    EXPECT_FALSE(lab->isEnabled(view.display()->id));
    // A single write for the whole test: asking, clicking again and cancelling sent nothing to the
    // monitor.
    EXPECT_THAT(writes(0, 0x60), ElementsAre(0x11));
    EXPECT_EQ(manager->disabled.get().size(), 1U);
}

TEST_F(ExternalCardTest, ACardOfATurnedOffMonitorOffersTurnOn) {
    useDisplays({fullMonitor()});
    startManager();
    // Without an input to switch to, the output is just turned off. run() has to finish first,
    // because the entry read on the next line comes from the manager's list of disabled displays.
    run(manager->disableOutput(shown(0), std::nullopt));
    // A copy, not a reference: turning the monitor on empties the list, and the entry's id is
    // still needed after that.
    const DisabledDisplay entry = manager->disabled.get().at(0);
    ExternalCard& view = card(0, entry);

    EXPECT_EQ(view.header().subtitle(), "Computer output off");
    EXPECT_EQ(view.controlModeMenu(), nullptr);
    EXPECT_EQ(view.outputSwitch(), nullptr);
    ASSERT_NE(view.turnOnButton(), nullptr);
    EXPECT_EQ(view.turnOnButton()->text(), "Turn On");

    view.turnOnButton()->click();
    settle();
    EXPECT_TRUE(lab->isEnabled(entry.id));
    EXPECT_TRUE(manager->disabled.get().empty());
}

TEST_F(ExternalCardTest, WithoutTheEnableFunctionThereIsNoOutputSwitch) {
    useDisplays({fullMonitor()});
    startManager();
    // Takes the lab's function table, clears one entry and installs the result. This happens
    // before the card is built, and the other functions stay, so the control mode menu is still
    // expected.
    PrivateAPI::Slots slots = lab->slots();
    slots.configureEnabled = nullptr;
    PrivateAPI::install(slots);
    ExternalCard& view = card(0);
    EXPECT_EQ(view.outputSwitch(), nullptr);
    EXPECT_TRUE(showsPart(view, "controlMode"));
}

TEST_F(ExternalCardTest, AMonitorWithoutDDCExplainsWhyAndRetriesOnlyInDDCMode) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.ddc = false;
    useDisplays({monitor});
    startManager();
    ExternalCard& view = card(0);
    const auto model = view.display();
    ASSERT_EQ(model->loadState.get(), ExternalDisplay::LoadState::unavailable);

    EXPECT_TRUE(showsPart(view, "noDDCNote"));
    EXPECT_TRUE(showsPart(view, "softwareControls"));
    // In the mode the card starts with, software control has taken over, so there is nothing to
    // retry. The button appears further down, once the mode asks for DDC.
    EXPECT_FALSE(showsPart(view, "tryAgain"));
    EXPECT_EQ(view.header().subtitle(), "Software control");
    EXPECT_THAT(view.findChild<QLabel*>("noteText")->text().toStdString(),
                ::testing::StartsWith("This connection does not pass DDC/CI through"));

    model->controlMode.set(ControlMode::ddc);
    EXPECT_FALSE(showsPart(view, "softwareControls"));
    EXPECT_EQ(view.header().subtitle(), "No DDC response");
    EXPECT_THAT(view.findChild<QLabel*>("noteText")->text().toStdString(),
                ::testing::StartsWith("The monitor did not answer DDC/CI"));
    QPushButton* retry = button(view, "tryAgain");
    ASSERT_TRUE(retry->isVisible());
    ASSERT_TRUE(retry->isEnabled());

    // The note makes way for the loading row while the monitor is read
    // afresh, and comes back when it still does not answer.
    retry->click();
    // Read straight after the click, as loading has to begin within it. A settle() in between
    // would let the attempt end and the loading row be gone.
    EXPECT_EQ(model->loadState.get(), ExternalDisplay::LoadState::loading);
    EXPECT_TRUE(showsPart(view, "loadingRow"));
    EXPECT_FALSE(showsPart(view, "noDDCNote"));
    settle();
    EXPECT_TRUE(showsPart(view, "noDDCNote"));
    // The retry asks for the capabilities by force, which the log line records as true.
    EXPECT_TRUE(log->contains("Lab Monitor: loading features (force capabilities: true)"));
}

// Without DDC/CI and without gamma nothing could dim the picture: the card
// offers no slider and says why.
TEST_F(ExternalCardTest, AMonitorNothingCanDimShowsTheReasonInsteadOfSliders) {
    sim::MonitorSpec monitor = testing::basicMonitor();
    monitor.ddc = false;
    // The test above uses a monitor without DDC too, but leaves its gamma capacity alone and gets
    // software controls. The zero is what removes them here.
    monitor.gammaCapacity = 0;
    useDisplays({monitor});
    startManager();
    ExternalCard& view = card(0);
    ASSERT_EQ(view.display()->loadState.get(), ExternalDisplay::LoadState::unavailable);

    EXPECT_TRUE(showsPart(view, "noDDCNote"));
    EXPECT_FALSE(showsPart(view, "softwareControls"));
    EXPECT_EQ(view.findChild<QLabel*>("noteText")->text().toStdString(),
              "No DDC/CI and the compositor offers no gamma control.");
}

TEST_F(ExternalCardTest, TryAgainIsDisabledWithoutADDCWorker) {
    useDisplays({testing::basicMonitor()});
    startManager();
    const auto model = displayWithoutService(0);
    // The retry button belongs to DDC mode, so the mode is set first; otherwise it would be hidden
    // and its disabled state would say nothing.
    model->controlMode.set(ControlMode::ddc);
    ExternalCard& view = showCard(std::make_unique<ExternalCard>(*manager, model));
    QPushButton* retry = button(view, "tryAgain");
    EXPECT_TRUE(retry->isVisible());
    EXPECT_FALSE(retry->isEnabled());
}

TEST_F(ExternalCardTest, ADraggedSliderStaysUnderThePointer) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    FeatureSlider* brightness = view.controls().brightness();
    QSlider& slider = brightness->slider();

    // Marks the knob as held, as a mouse press does. Values set from now on count as dragging
    // until setSliderDown(false).
    slider.setSliderDown(true);
    slider.setValue(80);
    EXPECT_EQ(brightness->feature()->current.get(), 80);
    // A reading arrives while the knob is held: it waits.
    brightness->feature()->current.set(30);
    EXPECT_EQ(slider.value(), 80);
    EXPECT_EQ(brightness->labelText(), "80%");
    // Letting go brings in the reading that waited, so slider and label jump from 80 to 30.
    slider.setSliderDown(false);
    EXPECT_EQ(slider.value(), 30);
    EXPECT_EQ(brightness->labelText(), "30%");

    settle();
    // Only the dragged value is sent. Adopting 30 on release must not be written back to the
    // monitor as if the user had chosen it.
    EXPECT_THAT(writes(0, 0x10), ElementsAre(80));
}

TEST_F(ExternalCardTest, ValueUpdatesKeepTheViewsAndAStructuralChangeReplacesOnlyWhatChanged) {
    useDisplays({fullMonitor()});
    startManager();
    ExternalCard& view = card(0);
    const auto model = view.display();
    // A QPointer turns null when its widget is destroyed, which tells a kept slider from a rebuilt
    // one even if the new one lands at the same address.
    const QPointer<FeatureSlider> brightness = view.controls().brightness();
    const QPointer<FeatureSlider> volume = view.controls().volume();

    // Changes the simulated monitor itself, so the new value reaches the card through a real
    // refresh: 65 of 100 reads as 65%.
    lab->monitor(0).setFeature(0x10, {true, 65, 100, 0});
    run(model->refreshValues());
    settle();
    EXPECT_EQ(view.controls().brightness(), brightness.data());
    EXPECT_EQ(brightness->labelText(), "65%");

    // Works on a copy and sets it as a whole, so the card sees one change in which just 0x62 is
    // missing. Volume must go while the brightness slider survives.
    ExternalDisplay::Features fewer = model->features.get();
    fewer.erase(0x62);
    model->features.set(fewer);
    settle();
    EXPECT_EQ(view.controls().brightness(), brightness.data());
    EXPECT_TRUE(volume.isNull());
    EXPECT_EQ(view.controls().volume(), nullptr);

    // A full load replaces the brightness slider too, unlike the refresh above. Volume returns
    // because the monitor itself never lost 0x62.
    run(model->load(true));
    settle();
    EXPECT_TRUE(brightness.isNull());
    EXPECT_NE(view.controls().brightness(), nullptr);
    EXPECT_NE(view.controls().volume(), nullptr);
}

} // namespace
} // namespace glowmere::ui
