/*
 * Checks the input picker, from its small rules up to the finished buttons. Symbols, presses and
 * column counts are plain functions tested with tables. The button test needs a simulated monitor:
 * it is registered first, then its display model is taken and given the user's settings, and
 * loading it makes the inputs available.
 */
#include "support/ModelFixture.h"
#include "ui/logic/controls/InputGrid.h"

#include <gtest/gtest.h>

namespace glowmere::ui::logic {
namespace {

using InputPicker::Button;

TEST(InputPickerSymbol, FollowsTheConnector) {
    // The whole 16-bit value is compared: 0x111 gets the general arrow although its low byte is
    // 0x11.
    const struct {
        std::uint16_t input;
        const char* symbol;
    } cases[] = {
        {0x0F, "rectangle.connected.to.line.below"},
        {0x10, "rectangle.connected.to.line.below"},
        {0x11, "cable.connector.horizontal"},
        {0x14, "cable.connector.horizontal"},
        {0x19, "cable.connector"},
        {0x1B, "cable.connector"},
        {0x0E, "arrow.right.circle"},
        {0x15, "arrow.right.circle"},
        {0x1A, "arrow.right.circle"},
        {0x1C, "arrow.right.circle"},
        {0x111, "arrow.right.circle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputPicker::symbol(c.input), c.symbol) << c.input;
    }
}

TEST(InputPickerPress, OnlyTheShownInputWithTheOutputOnIsIgnored) {
    EXPECT_FALSE(InputPicker::pressSelects(true, true));
    EXPECT_TRUE(InputPicker::pressSelects(true, false));
    EXPECT_TRUE(InputPicker::pressSelects(false, true));
    EXPECT_TRUE(InputPicker::pressSelects(false, false));
}

TEST(InputPickerColumns, FitAsManyMinimumWidthsAsTheSpaceAllows) {
    // With a minimum width of 92 and a gap of 6, n columns need 92n + 6(n - 1): 190 for two, 386
    // for four. At 189 one column remains, and zero or negative widths still give one.
    const InputPicker::Columns columns{92, 6};
    const struct {
        int width;
        int count;
    } cases[] = {{0, 1}, {91, 1}, {92, 1}, {189, 1}, {190, 2}, {292, 3}, {386, 4}, {-5, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(InputPicker::columnCount(c.width, columns), c.count) << c.width;
    }
}

class InputButtonsTest : public glowmere::testing::ModelTest {};

TEST_F(InputButtonsTest, MarkTheShownAndTheComputersInputAmongTheVisibleOnes) {
    sim::MonitorSpec monitor = glowmere::testing::basicMonitor();
    monitor.capabilities = "(prot(monitor)vcp(10 60(0F 11 1B 1A))mccs_ver(2.2))";
    monitor.vcp[0x60] = {true, 0x11, 0x1B, 0};
    useMonitors({monitor});
    const auto model = display(0);
    model->macInput.set(0x0F);
    model->hiddenInputs.set({0x1B});
    model->inputAliases.set({{0x1A, "Windows PC"}});
    // Settings alone produce no buttons; the list of inputs comes with the load.
    EXPECT_TRUE(InputPicker::buttons(*model).empty());

    run(model->load(false));

    EXPECT_EQ(InputPicker::currentInput(*model), 0x11);
    // 0x1B is missing because it is hidden, and the alias replaces the name of 0x1A. The two flags
    // mark the shown input and the computer's own, which differ here.
    EXPECT_EQ(InputPicker::buttons(*model),
              (std::vector<Button>{
                  {0x0F, "DisplayPort 1", "rectangle.connected.to.line.below", false, true},
                  {0x11, "HDMI 1", "cable.connector.horizontal", true, false},
                  {0x1A, "Windows PC", "arrow.right.circle", false, false},
              }));
}

} // namespace
} // namespace glowmere::ui::logic
