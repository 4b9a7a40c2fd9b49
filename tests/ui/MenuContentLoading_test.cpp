#include "PopoverFixture.h"
#include "ui/cards/CardControls.h"
#include "ui/popover/KeyedStack.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace glowmere::ui {
namespace {

using namespace std::chrono_literals;

// The popover opened on a fresh start, while every monitor is still being
// read, watched between each two jobs of the main loop, as the event loop
// may lay it out and paint it there.
class MenuContentLoadingTest : public testing::PopoverTest {
protected:
    // The values one measure took, each only when it differs from the last.
    struct History {
        std::string name;
        std::vector<int> values;

        void record(int value) {
            if (values.empty() || values.back() != value) {
                values.push_back(value);
            }
        }
        std::string text() const {
            std::string joined = name + ":";
            for (const int value : values) {
                joined += " " + std::to_string(value);
            }
            return joined;
        }
    };

    static std::string nameOf(QWidget* view) {
        if (const auto* card = qobject_cast<ExternalCard*>(view)) {
            return card->display()->name;
        }
        return view->objectName().toStdString();
    }

    // Where each listed view sits in the list, and how tall the content and
    // the popover are.
    void record() {
        MenuContent& content = controller->content();
        for (QWidget* view : content.listedViews()) {
            auto [entry, added] = tops_.try_emplace(view, History{nameOf(view), {}});
            entry->second.record(view->mapTo(&content.list(), QPoint()).y());
            heights_.try_emplace(view, History{nameOf(view), {}})
                .first->second.record(view->height());
        }
        contentHeight_.record(content.idealSize().height());
        popoverHeight_.record(controller->popover().height());
    }

    std::map<QWidget*, History> tops_;
    std::map<QWidget*, History> heights_;
    History contentHeight_{"content", {}};
    History popoverHeight_{"popover", {}};
};

TEST_F(MenuContentLoadingTest, EachCardShowsItsControlsWhenReadAndHoldsTheirPlaceBefore) {
    // Three monitors of different controls, read at different paces.
    sim::MonitorSpec studio = testing::fullMonitor();
    studio.faults.replyDelay = 90ms;
    sim::MonitorSpec office = testing::basicMonitor();
    office.name = "Office Monitor";
    office.capabilities = "(prot(monitor)vcp(10 12)mccs_ver(2.2))";
    office.faults.transferTime = 4ms;
    sim::MonitorSpec speakers = testing::basicMonitor();
    speakers.name = "Speaker Monitor";
    speakers.serial = 4343;
    speakers.capabilities = "(prot(monitor)vcp(10 62 8D(01 02))mccs_ver(2.2))";
    speakers.vcp[0x62] = {true, 30, 100, 0};
    speakers.vcp[0x8D] = {true, 2, 2, 0};
    speakers.faults.replyDelay = 40ms;
    useDisplays({studio, office, speakers});
    // A first run reads the monitors and keeps their capabilities.
    startManager();
    loop.runAll();
    manager.reset();

    // Started again and opened at once: the loads the start spawned have
    // not run.
    manager = DisplayManager::create(context());
    StatusItemController::Options options;
    options.presence = Presence::tray;
    controller = std::make_unique<StatusItemController>(*manager, std::move(options));
    controller->togglePopover();
    testing::settleWidgets();
    ASSERT_TRUE(controller->isPopoverShown());
    ASSERT_EQ(listed().size(), 4U);
    ASSERT_NE(listedView<ExternalCard>(0).findChild<QWidget*>("loadingRow"), nullptr);
    EXPECT_TRUE(listedView<ExternalCard>(0).findChild<QWidget*>("loadingRow")->isVisible());

    record();
    std::size_t steps = 0;
    bool controlsWhileAnotherLoads = false;
    while (loop.runNext() || loop.advanceToNextTimer()) {
        testing::settleWidgets();
        record();
        ++steps;
        bool someoneLoads = false;
        bool someoneShows = false;
        for (std::size_t index = 0; index < 3; ++index) {
            const auto& card = listedView<ExternalCard>(index);
            const auto state = card.display()->loadState.get();
            someoneLoads |= state == ExternalDisplay::LoadState::loading;
            someoneShows |=
                state == ExternalDisplay::LoadState::ready && card.controls().isVisible();
            // Controls come whole, when the monitor's read has ended.
            if (state == ExternalDisplay::LoadState::loading) {
                EXPECT_FALSE(card.controls().isVisible()) << card.display()->name;
            }
        }
        controlsWhileAnotherLoads |= someoneLoads && someoneShows;
    }
    // The loads took many steps: the test watched them settle.
    EXPECT_GT(steps, 10U);
    EXPECT_TRUE(controlsWhileAnotherLoads);
    for (const auto& display : manager->externals.get()) {
        EXPECT_EQ(display->loadState.get(), ExternalDisplay::LoadState::ready) << display->name;
    }

    // The same four views all along, none replaced; each loading card held
    // the place of the controls its kept capabilities promised, so nothing
    // moved and no card changed its height.
    ASSERT_EQ(tops_.size(), 4U);
    for (const auto& [view, history] : tops_) {
        EXPECT_EQ(history.values.size(), 1U) << history.text();
    }
    for (const auto& [view, history] : heights_) {
        EXPECT_EQ(history.values.size(), 1U) << history.text();
    }
    EXPECT_EQ(contentHeight_.values.size(), 1U) << contentHeight_.text();
    EXPECT_EQ(popoverHeight_.values.size(), 1U) << popoverHeight_.text();

    // What the list ended on is the settled layout: every card shows its
    // controls, and opening the popover again moves nothing.
    for (std::size_t index = 0; index < 3; ++index) {
        const auto& card = listedView<ExternalCard>(index);
        EXPECT_TRUE(card.controls().isVisible()) << card.display()->name;
        EXPECT_FALSE(card.findChild<QWidget*>("loadingRow")->isVisible()) << card.display()->name;
    }
    EXPECT_NE(listedView<ExternalCard>(0).controls().inputs(), nullptr);
    EXPECT_NE(listedView<ExternalCard>(2).controls().volume(), nullptr);
    std::map<QWidget*, int> ended;
    for (const auto& [view, history] : tops_) {
        ended[view] = history.values.back();
    }
    const int endedHeight = popoverHeight_.values.back();
    controller->togglePopover();
    settle();
    controller->togglePopover();
    settle();
    for (QWidget* view : controller->content().listedViews()) {
        EXPECT_EQ(view->mapTo(&controller->content().list(), QPoint()).y(), ended.at(view))
            << nameOf(view);
    }
    EXPECT_EQ(controller->popover().height(), endedHeight);
    EXPECT_EQ(controller->popover().size(), controller->content().idealSize());
}

TEST_F(MenuContentLoadingTest, AMonitorNeverSeenHoldsNoPlaceUntilItsCapabilitiesAreRead) {
    sim::MonitorSpec slow = testing::basicMonitor();
    slow.faults.replyDelay = 90ms;
    useDisplays({slow});
    manager = DisplayManager::create(context());
    StatusItemController::Options options;
    options.presence = Presence::tray;
    controller = std::make_unique<StatusItemController>(*manager, std::move(options));
    controller->togglePopover();
    testing::settleWidgets();
    const auto& card = listedView<ExternalCard>(0);
    const QWidget* loadingRow = card.findChild<QWidget*>("loadingRow");
    ASSERT_NE(loadingRow, nullptr);
    ASSERT_TRUE(loadingRow->isVisible());
    EXPECT_EQ(loadingRow->minimumHeight(), 0);
    while (!card.display()->capabilities.get() && (loop.runNext() || loop.advanceToNextTimer())) {
    }
    testing::settleWidgets();
    ASSERT_EQ(card.display()->loadState.get(), ExternalDisplay::LoadState::loading);
    EXPECT_GT(loadingRow->minimumHeight(), loadingRow->sizeHint().height());
    const int held = card.height();
    settle();
    EXPECT_TRUE(card.controls().isVisible());
    EXPECT_EQ(card.height(), held);
}

} // namespace
} // namespace glowmere::ui
