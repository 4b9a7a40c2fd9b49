/*
 * Drives the popover's list of monitor cards as a user would and checks what it holds, in which
 * order, and how it follows the displays. A test sets up simulated displays, starts the manager,
 * opens the popover and then acts through a card, the lab or the manager. `settle()` lets the work
 * that follows finish before the list is read again through `listed()` or `listedView`. Some tests
 * reset the manager and start it again on the same lab, so that the second run knows a monitor
 * only by what was stored.
 */
#include "PopoverFixture.h"
#include "model/Store.h"
#include "platform/locator/PrivateAPI.h"
#include "platform/sim/LabFile.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/CardHeader.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/controls/ValueSlider.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

// Adds the steps several tests share: finding a card by its monitor's name and turning an output
// off through it.
class MenuContentTest : public testing::PopoverTest {
protected:
    // Turns the monitor's output off through its card, as the user does.
    void turnOffThroughTheCard(ExternalCard& card) {
        // The switch only opens a confirmation; its `turnOutputOff` button does the work. A failed
        // assertion here leaves this helper, not the test that called it.
        ASSERT_NE(card.outputSwitch(), nullptr);
        card.outputSwitch()->click();
        card.findChild<QPushButton*>("turnOutputOff")->click();
        settle();
    }
    // Finds monitors that are turned off but still connected as well, since they keep an
    // `ExternalCard`. A remembered, unplugged one has a `DisabledCard` and is not found. Throws
    // when no card matches, so the reference is valid on return.
    ExternalCard& externalCard(const std::string& name) {
        for (QWidget* view : controller->content().listedViews()) {
            if (auto* card = qobject_cast<ExternalCard*>(view);
                card && card->display()->name == name) {
                return *card;
            }
        }
        throw std::logic_error("no card for " + name);
    }
};

TEST_F(MenuContentTest, ListsTurnedOffThenExternalMonitorsThenThePanel) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    // Turned off in an earlier run and unplugged since: known only by its
    // remembered entry.
    run(manager->disableOutput(shown(1), std::nullopt));
    // The first manager has to go before the monitor is unplugged: the second one then starts
    // without the HP and can list it only from the stored entry.
    manager.reset();
    lab->unplug(1);
    startManager();
    open();
    EXPECT_THAT(listed(), ElementsAre("remembered HP 24mh", "external DELL U2720Q",
                                      "external LG HDR 4K", "external Acer XV272U", "built-in"));

    // Turned off now: still reachable over DDC/CI, so its full card stays.
    turnOffThroughTheCard(externalCard("DELL U2720Q"));
    EXPECT_THAT(listed(), ElementsAre("remembered HP 24mh", "turned off DELL U2720Q",
                                      "external LG HDR 4K", "external Acer XV272U", "built-in"));
    // The default lab names its computer, as a laptop's firmware does.
    EXPECT_EQ(listedView<BuiltInCard>(4).header().subtitle(), "Lab Laptop 14");
    // The types differ on purpose: the connected DELL is still an `ExternalCard`, the absent HP a
    // `DisabledCard`, though both have the same subtitle.
    auto& turnedOff = listedView<ExternalCard>(1);
    EXPECT_EQ(turnedOff.header().subtitle(), "Computer output off");
    auto& remembered = listedView<DisabledCard>(0);
    EXPECT_EQ(remembered.header().title(), "HP 24mh");
    EXPECT_EQ(remembered.header().subtitle(), "Computer output off");
    EXPECT_EQ(remembered.turnOnButton().text(), "Turn On");
    EXPECT_EQ(controller->content().errorText(), nullptr);
}

TEST_F(MenuContentTest, TheNoMonitorTextShowsOnlyWithoutExternalAndTurnedOffMonitors) {
    useDisplays({testing::basicMonitor()});
    startManager();
    // Turned off, then unplugged between two runs, the only external monitor leaves just its
    // remembered entry. That entry alone is enough to keep the "no monitor" text away.
    run(manager->disableOutput(shown(0), std::nullopt));
    manager.reset();
    lab->unplug(0);
    startManager();
    open();
    EXPECT_THAT(listed(), ElementsAre("remembered Lab Monitor", "built-in"));

    // The first action of the card's menu forgets the monitor. The entry must leave both the
    // manager's list and the store, or the next start would bring it back.
    listedView<DisabledCard>(0).contextMenu().actions().at(0)->trigger();
    settle();
    EXPECT_THAT(listed(), ElementsAre("built-in", "no monitor"));
    EXPECT_TRUE(manager->disabled.get().empty());
    EXPECT_TRUE(Store::disabledDisplays(*lab->services().defaults).empty());
}

TEST_F(MenuContentTest, OpeningReloadsEveryExternalAndTurnedOffMonitor) {
    useDisplays({testing::fullMonitor(), testing::basicMonitor(), testing::basicMonitor()});
    startManager();
    run(manager->disableOutput(shown(2), std::nullopt));
    // The popover is built before the traffic is cleared, so the requests found afterwards come
    // from opening it and not from the start or from turning the third monitor off.
    build();
    for (std::size_t index = 0; index < 3; ++index) {
        lab->monitor(index).clearTraffic();
    }

    open();
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_THAT(requestedCodes(index), ::testing::Contains(0x10)) << index;
    }
    // Three monitors, one of them turned off, and the built-in panel.
    EXPECT_EQ(listed().size(), 4U);
}

TEST_F(MenuContentTest, AMonitorUnpluggedWhileOpenGoesAfterTheDebounce) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    open();
    // Kept as an address, to show at the end that the refresh reused the card instead of making an
    // equal one.
    ExternalCard* dell = &externalCard("DELL U2720Q");

    lab->unplug(2);
    lab->waitForEvents();
    loop.runUntilIdle();
    testing::settleWidgets();
    // Nothing changes before the refresh 0.6 seconds later.
    EXPECT_EQ(listed().size(), 5U);
    // One millisecond short of the 600 ms delay, the unplugged LG must still be listed; `settle()`
    // then lets the refresh happen.
    loop.runFor(std::chrono::milliseconds(599));
    testing::settleWidgets();
    EXPECT_EQ(listed().size(), 5U);

    settle();
    EXPECT_THAT(listed(), ElementsAre("external DELL U2720Q", "external HP 24mh",
                                      "external Acer XV272U", "built-in"));
    // The cards that stay are the same views.
    EXPECT_EQ(&externalCard("DELL U2720Q"), dell);
}

TEST_F(MenuContentTest, TurnOnBringsTheMonitorBackToTheComputersInput) {
    useDisplays({testing::fullMonitor()});
    startManager();
    // Two different inputs, so the monitor's feature 0x60 tells which was chosen: turning the
    // output off moves it to 0x11, the focus input, and turning it on returns it to 0x0F.
    shown(0)->macInput.set(0x0F);
    shown(0)->focusInput.set(0x11);
    open();

    turnOffThroughTheCard(listedView<ExternalCard>(0));
    EXPECT_THAT(listed(), ElementsAre("turned off Studio Display", "built-in"));
    EXPECT_FALSE(lab->isEnabled(lab->displayID(0)));
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x11);

    listedView<ExternalCard>(0).turnOnButton()->click();
    settle();
    EXPECT_THAT(listed(), ElementsAre("external Studio Display", "built-in"));
    EXPECT_TRUE(lab->isEnabled(lab->displayID(0)));
    EXPECT_EQ(lab->monitor(0).feature(0x60)->current, 0x0F);
    EXPECT_EQ(listedView<ExternalCard>(0).header().subtitle(), "Current input: DisplayPort 1");
}

TEST_F(MenuContentTest, TheManagersErrorShowsAboveTheListAndThePopoverGrowsForIt) {
    useDisplays({testing::fullMonitor()});
    startManager();
    open();
    const int before = controller->popover().height();
    // Only turning off is refused. The card therefore stays an ordinary external one, and the same
    // steps can be repeated once the refusal is lifted.
    lab->setOutputRefusals(lab->displayID(0), {true, false});

    turnOffThroughTheCard(listedView<ExternalCard>(0));
    ASSERT_NE(controller->content().errorText(), nullptr);
    EXPECT_EQ(controller->content().errorText()->text(),
              "The window server refused to turn the output off for Studio Display.");
    EXPECT_GT(controller->popover().height(), before);
    EXPECT_EQ(controller->popover().size(), controller->content().idealSize());

    // With the refusal gone the next attempt succeeds, which must also clear the old error and fit
    // the popover to its content again.
    lab->setOutputRefusals(lab->displayID(0), {});
    turnOffThroughTheCard(listedView<ExternalCard>(0));
    EXPECT_EQ(controller->content().errorText(), nullptr);
    EXPECT_THAT(listed(), ElementsAre("turned off Studio Display", "built-in"));
    EXPECT_EQ(controller->popover().size(), controller->content().idealSize());
}

TEST_F(MenuContentTest, TheListScrollsBeyondTheScreensCap) {
    useDisplays({testing::fullMonitor(), testing::fullMonitor(), testing::fullMonitor(),
                 testing::fullMonitor()});
    startManager();
    // The list's expected height for a given screen height: 240 on a screen of 400, 480 on one of
    // 700. On 3000 the four cards fit, and the row's height of 0 is not used.
    const struct {
        double screen;
        bool capped;
        int height;
    } cases[] = {{400, true, 240}, {700, true, 480}, {3000, false, 0}};
    for (const auto& c : cases) {
        // Built directly, without the controller, so that the screen's height can come from the
        // case. The callback refers to `c`, which outlives `content` within the loop.
        MenuContent content(*manager, {{}, [&c] { return c.screen; }, {}, {}});
        content.resize(content.idealSize());
        content.show();
        settle();
        QScrollArea& area = content.listArea();
        // A scroll bar with a maximum above 0 means that part of the list is out of view.
        EXPECT_EQ(area.verticalScrollBar()->maximum() > 0, c.capped) << c.screen;
        if (c.capped) {
            EXPECT_EQ(area.height(), c.height) << c.screen;
        } else {
            // Uncapped, the area is exactly as tall as the list wants to be at a width of 316,
            // with nothing cut off and no space left over.
            EXPECT_EQ(area.height(), area.widget()->heightForWidth(316));
        }
        EXPECT_EQ(content.listedViews().size(), 5U);
    }
}

TEST_F(MenuContentTest, ACardStaysWithItsDisplayWhenARefreshRebuildsTheModel) {
    // The monitor's service is found only on a later refresh: the manager
    // then builds a new model of the same display.
    useDisplays({testing::fullMonitor()});
    // Set before the start, so the first model has no worker. The open confirmation is the state
    // that has to survive the change of models.
    lab->setRegistryAvailable(false);
    startManager();
    open();
    auto& card = listedView<ExternalCard>(0);
    const auto bare = card.display();
    ASSERT_EQ(bare->worker, nullptr);
    card.outputSwitch()->click();
    ASSERT_TRUE(card.isConfirmingDisable());

    lab->setRegistryAvailable(true);
    manager->refresh();
    settle();
    ASSERT_EQ(controller->content().listedViews().size(), 2U);
    // The same view with another model behind it: the card's address is unchanged while its
    // display is now the one the manager lists.
    EXPECT_EQ(&listedView<ExternalCard>(0), &card);
    EXPECT_NE(card.display(), bare);
    EXPECT_EQ(card.display(), shown(0));
    // What the user had open stays; the controls are the new model's.
    EXPECT_TRUE(card.isConfirmingDisable());
    EXPECT_TRUE(card.findChild<QWidget*>("confirmation")->isVisibleTo(&card));
    EXPECT_NE(card.controls().brightness(), nullptr);
    // No click on the switch this time: the confirmation opened before the refresh is still good,
    // and its button acts on the new model.
    card.findChild<QPushButton*>("turnOutputOff")->click();
    settle();
    EXPECT_THAT(listed(), ElementsAre("turned off Studio Display", "built-in"));
}

TEST_F(MenuContentTest, ThePanelsSliderWritesEveryValueAndTheCardRereadsWhenShown) {
    useDisplays({});
    startManager();
    open();
    auto& panel = listedView<BuiltInCard>(0);
    EXPECT_EQ(panel.header().title(), "Built-in Display");
    // The lab names no computer: the card says what it is.
    EXPECT_EQ(panel.header().subtitle(), "Built-in Display");
    EXPECT_EQ(panel.slider().labelText(), "50%");

    QSlider& slider = panel.slider().slider();
    // Held down as in a drag, so the checks in the loop show that values are written while it
    // moves, not on release. Positions are thousandths: 610 must arrive as 0.61, even though it is
    // only 10 away from the value before.
    slider.setSliderDown(true);
    for (const int position : {600, 610, 250}) {
        slider.setValue(position);
        EXPECT_FLOAT_EQ(lab->builtInBrightness(), position / 1000.0F) << position;
        EXPECT_FLOAT_EQ(manager->builtIn.get()->brightness.get(), position / 1000.0F);
    }
    slider.setSliderDown(false);
    EXPECT_EQ(panel.slider().labelText(), "25%");

    // The panel's keys change it while the popover is closed.
    controller->togglePopover();
    // Set past the manager, whose model is not told. The 80% can only show because opening the
    // popover reads the panel again.
    PrivateAPI::slots()->setBrightness(*lab->builtInID(), 0.8F);
    controller->togglePopover();
    settle();
    EXPECT_EQ(listedView<BuiltInCard>(0).slider().labelText(), "80%");
    EXPECT_THAT(listed(), ElementsAre("built-in", "no monitor"));
}

} // namespace
} // namespace glowmere::ui
