#include "PopoverFixture.h"
#include "ui/cards/CardControls.h"
#include "ui/cards/ControlModeMenu.h"
#include "ui/controls/FeatureSlider.h"
#include "ui/controls/InputButton.h"
#include "ui/controls/InputPicker.h"
#include "ui/controls/SymbolButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/controls/ValueSlider.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

namespace glowmere::ui {
namespace {

class SliderInputTest : public testing::PopoverTest {
protected:
    // Notches of a mouse wheel over the widget's centre, at the time. As
    // for the window system's events, a widget that ignores it passes it on
    // to its parent (an event sent by hand is not passed on by itself).
    static void turnWheel(QWidget& widget, int notches, std::uint64_t timestamp) {
        const QPointF global = widget.mapToGlobal(QRectF(widget.rect()).center());
        for (QWidget* each = &widget; each != nullptr; each = each->parentWidget()) {
            QWheelEvent event(each->mapFromGlobal(global), global, QPoint(),
                              QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            event.setTimestamp(timestamp);
            QCoreApplication::sendEvent(each, &event);
            if (event.isAccepted()) {
                return;
            }
        }
    }
    // The slider's value as a share of its range.
    static double share(const ValueSlider& slider) {
        const QSlider& inner = slider.slider();
        return static_cast<double>(inner.value() - inner.minimum()) /
               (inner.maximum() - inner.minimum());
    }
};

TEST_F(SliderInputTest, EverySliderMovesByTheSameShareForKeysAndWheel) {
    useDisplays({testing::fullMonitor()});
    startManager();
    open();
    auto& card = listedView<ExternalCard>(0);
    const auto steps = [](ValueSlider& each) {
        QSlider& slider = each.slider();
        const double start = share(each);
        QTest::keyClick(&slider, Qt::Key_Right);
        EXPECT_NEAR(share(each) - start, 0.01, 1e-9);
        QTest::keyClick(&slider, Qt::Key_PageUp);
        EXPECT_NEAR(share(each) - start, 0.11, 1e-9);
        turnWheel(slider, 1, 1000);
        EXPECT_NEAR(share(each) - start, 0.16, 1e-9);
        turnWheel(slider, -2, 5000);
        EXPECT_NEAR(share(each) - start, 0.06, 1e-9);
    };
    {
        SCOPED_TRACE("the monitor's own brightness");
        ASSERT_NE(card.controls().brightness(), nullptr);
        steps(*card.controls().brightness());
        EXPECT_EQ(card.display()->feature(0x10)->current.get(), 56);
    }
    card.display()->controlMode.set(ControlMode::software);
    settle();
    auto* software = card.findChild<ValueSlider*>("softwareBrightness");
    ASSERT_NE(software, nullptr);
    ASSERT_TRUE(software->isVisibleTo(&card));
    card.display()->dimmer.brightness.set(0.5);
    {
        SCOPED_TRACE("software brightness");
        steps(*software);
    }
    // Each move reached the model.
    EXPECT_NEAR(card.display()->dimmer.brightness.get(), 0.56, 1e-9);
}

TEST_F(SliderInputTest, AScrollKeepsGoingToTheControlItBeganOn) {
    useDisplays({testing::fullMonitor(), testing::fullMonitor(), testing::fullMonitor()});
    startManager();
    open();
    QScrollArea& list = controller->content().listArea();
    ASSERT_GT(list.verticalScrollBar()->maximum(), 0) << "the list has to scroll";
    auto& card = listedView<ExternalCard>(1);
    ValueSlider* brightness = card.controls().brightness();
    const int before = brightness->slider().value();

    // Begun over the list: a slider passing under the pointer does not take
    // the scroll, the list keeps scrolling.
    turnWheel(*list.viewport(), -1, 10'000);
    const int scrolled = list.verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    turnWheel(brightness->slider(), -1, 10'050);
    EXPECT_EQ(brightness->slider().value(), before);
    EXPECT_GT(list.verticalScrollBar()->value(), scrolled);

    // After a pause, a scroll begun over the slider turns it, and goes on
    // turning it.
    const int listAt = list.verticalScrollBar()->value();
    turnWheel(brightness->slider(), 1, 11'000);
    turnWheel(brightness->slider(), 1, 11'050);
    EXPECT_EQ(brightness->slider().value(), before + 10);
    EXPECT_EQ(list.verticalScrollBar()->value(), listAt);
    EXPECT_EQ(card.display()->feature(0x10)->current.get(), before + 10);
}

} // namespace
} // namespace glowmere::ui

namespace glowmere::ui {
namespace {

class KeyboardTest : public testing::PopoverTest {};

TEST_F(KeyboardTest, ThePopoverOpensOnTheFirstSliderAndTabReadsInOrder) {
    // The second monitor comes while the popover is open: its card is made
    // after the panel's, and shows above it.
    sim::MonitorSpec later = testing::fullMonitor();
    later.connected = false;
    useDisplays({testing::fullMonitor(), later});
    startManager();
    open();
    lab->plugIn(1);
    lab->waitForEvents();
    settle();
    controller->togglePopover();
    open();
    QCoreApplication::processEvents();
    auto& first = listedView<ExternalCard>(0);
    QWidget* focused = controller->popover().focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, &first.controls().brightness()->slider());

    // Tab walks the popover as it reads: each card from its header down,
    // a line from left to right, then the footer; and comes round again.
    std::vector<QWidget*> chain{focused};
    for (int presses = 0; presses < 200; ++presses) {
        QTest::keyClick(controller->popover().focusWidget(), Qt::Key_Tab);
        QWidget* next = controller->popover().focusWidget();
        if (next == focused) {
            break;
        }
        chain.push_back(next);
    }
    const auto at = [&chain](const QWidget* widget) {
        return std::find(chain.begin(), chain.end(), widget) - chain.begin();
    };
    std::vector<const QWidget*> expected;
    for (std::size_t card = 0; card < 2; ++card) {
        auto& each = listedView<ExternalCard>(card);
        expected.push_back(each.controlModeMenu());
        expected.push_back(each.outputSwitch());
        expected.push_back(&each.controls().brightness()->slider());
        expected.push_back(&each.controls().contrast()->slider());
        expected.push_back(&each.controls().volume()->slider());
        expected.push_back(each.controls().mute());
        for (const InputButton* input : each.controls().inputs()->buttons()) {
            expected.push_back(input);
        }
    }
    expected.push_back(&listedView<BuiltInCard>(2).slider().slider());
    expected.push_back(&controller->content().settingsButton());
    expected.push_back(&controller->content().quitButton());
    // The chain starts at the first slider: what comes before it comes last.
    const auto rotate = [&](std::ptrdiff_t index) {
        const auto size = static_cast<std::ptrdiff_t>(chain.size());
        return (index - at(focused) + size) % size;
    };
    std::ptrdiff_t previous = -1;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(at(expected[i]), static_cast<std::ptrdiff_t>(chain.size()))
            << "not reached by Tab: " << i;
    }
    // From the first slider on, the chain goes in reading order, with the
    // header of the first card coming round after the footer.
    std::vector<const QWidget*> fromFocus(expected.begin() + 2, expected.end());
    fromFocus.push_back(expected[0]);
    fromFocus.push_back(expected[1]);
    for (const QWidget* widget : fromFocus) {
        const auto index = rotate(at(widget));
        EXPECT_GT(index, previous)
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        previous = index;
    }
}

TEST_F(KeyboardTest, EscapeAndTheCloseKeysCloseTheSettingsWindow) {
    useDisplays({testing::fullMonitor()});
    startManager();
    open();
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        controller->openSettings();
        QCoreApplication::processEvents();
        settle();
        QWidget* window = controller->settingsWindow();
        ASSERT_TRUE(window->isVisible());
        QTest::keySequence(window, keys);
        settle();
        EXPECT_FALSE(window->isVisible());
    }
}

} // namespace
} // namespace glowmere::ui
