#include "UiFixture.h"
#include "ui/cards/CardControls.h"
#include "ui/controls/InputButton.h"
#include "ui/controls/InputPicker.h"
#include "ui/style/SymbolView.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

// Counts the places a widget is given: each Move or Resize that leaves it
// with a geometry other than the last one seen.
class PlacementCounter final : public QObject {
public:
    explicit PlacementCounter(QWidget& widget) : widget_(widget) {
        widget.installEventFilter(this);
    }
    int placements() const { return placements_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            widget_.geometry() != last_) {
            last_ = widget_.geometry();
            ++placements_;
        }
        return false;
    }

private:
    QWidget& widget_;
    QRect last_;
    int placements_ = 0;
};

class InputPickerTest : public testing::CardTest {
protected:
    InputPicker& picker() {
        useDisplays({testing::fullMonitor()});
        startManager();
        return *card(0).controls().inputs();
    }
    static InputButton& button(InputPicker& grid, std::uint16_t code) {
        for (InputButton* candidate : grid.buttons()) {
            if (candidate->state().code == code) {
                return *candidate;
            }
        }
        throw std::logic_error("no such input");
    }
};

TEST_F(InputPickerTest, HighlightsTheShownInputAndMarksTheComputersOwn) {
    InputPicker& grid = picker();
    ASSERT_EQ(grid.buttons().size(), 3U);
    // "DisplayPort 1" in the selected face with the computer's mark needs
    // more than three columns leave: two columns, wrapping into two rows.
    EXPECT_EQ(grid.columnCount(), 2);
    std::vector<std::uint16_t> codes;
    for (const InputButton* each : grid.buttons()) {
        codes.push_back(each->state().code);
    }
    EXPECT_THAT(codes, ElementsAre(0x0F, 0x11, 0x1B));

    InputButton& shown = button(grid, 0x0F);
    EXPECT_TRUE(shown.state().isCurrent);
    EXPECT_TRUE(shown.macMark().isVisible());
    EXPECT_EQ(shown.macMark().symbolName(), "laptopcomputer");
    EXPECT_EQ(shown.macMark().toolTip(), "This computer is connected to this input");
    EXPECT_EQ(shown.text(), "DisplayPort 1");
    for (const std::uint16_t other : {0x11, 0x1B}) {
        EXPECT_FALSE(button(grid, other).state().isCurrent);
        EXPECT_FALSE(button(grid, other).macMark().isVisible());
    }
    EXPECT_EQ(button(grid, 0x1B).state().symbol, "cable.connector");
}

TEST_F(InputPickerTest, PressingSelectsAnyInputButTheShownOneWhileTheOutputIsOn) {
    InputPicker& grid = picker();
    const auto model = shown(0);

    button(grid, 0x0F).click();
    settle();
    EXPECT_TRUE(writes(0, 0x60).empty());

    // Another input while the computer shows a picture: the output goes off
    // and the monitor switches.
    button(grid, 0x11).click();
    settle();
    EXPECT_THAT(writes(0, 0x60), ElementsAre(0x11));
    EXPECT_FALSE(model->isOutputEnabled.get());
    EXPECT_TRUE(button(grid, 0x11).state().isCurrent);
    EXPECT_FALSE(button(grid, 0x0F).state().isCurrent);

    // With the output off, the shown input is asked for again.
    button(grid, 0x11).click();
    settle();
    EXPECT_THAT(writes(0, 0x60), ElementsAre(0x11, 0x11));
}

TEST_F(InputPickerTest, NamesChangeInPlaceAndTheGridFollowsTheVisibleInputs) {
    InputPicker& grid = picker();
    const auto model = shown(0);
    const QPointer<InputButton> hdmi = &button(grid, 0x11);

    model->inputAliases.set({{0x11, "Game Console"}});
    EXPECT_EQ(&button(grid, 0x11), hdmi.data());
    EXPECT_EQ(hdmi->text(), "Game Console");

    model->hiddenInputs.set({0x1B});
    settle();
    EXPECT_EQ(grid.buttons().size(), 2U);
    EXPECT_TRUE(hdmi.isNull());

    model->addInput(0x12);
    EXPECT_EQ(grid.buttons().size(), 3U);
    EXPECT_EQ(grid.buttons().back()->text(), "HDMI 2");
}

TEST_F(InputPickerTest, AGridOfThousandsOfInputsIsLaidOutOnceWhenWhole) {
    InputPicker& grid = picker();
    settle();
    const auto model = shown(0);
    std::vector<std::uint16_t> many;
    for (std::uint16_t input = 1; input <= 3000; ++input) {
        many.push_back(input);
    }

    model->feature(0x60)->options.set(many);
    ASSERT_EQ(grid.buttons().size(), many.size());
    const PlacementCounter last(*grid.buttons().back());
    settle();

    // The grid's own pass, and at most one more at the height the card then gives it.
    EXPECT_GE(last.placements(), 1);
    EXPECT_LE(last.placements(), 2);
    EXPECT_EQ(grid.buttons().back()->geometry().top(),
              (3000 / grid.columnCount() - 1) * (grid.buttons().front()->height() + 6));
}

} // namespace
} // namespace glowmere::ui
