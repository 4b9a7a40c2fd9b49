/*
 * Pins down what the feature controls show and write, without any window or monitor. The slider
 * and row tests build a VCPFeature from its code and MCCS info, set its current value, maximum or
 * options by hand, and compare what the static functions derive from it. The last test instead
 * drives one ActionConfirmation, whose state carries over from press to press, so the order of its
 * lines matters.
 */
#include "ddc/MCCS.h"
#include "ui/logic/cards/ActionConfirmation.h"
#include "ui/logic/controls/FeatureControls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace glowmere::ui::logic {
namespace {

using Items = std::vector<FeatureRow::ChoiceItem>;
using Button = ActionConfirmation::Button;

TEST(FeatureSliderTest, WritesTheNearestValueWithinSixteenBits) {
    // Halves round up (12.5 gives 13, 12.49 gives 12), and a value outside 16 bits is held at the
    // nearer end instead of wrapping: -3 gives 0, 70000 gives 65535.
    const struct {
        double slider;
        std::uint16_t written;
    } cases[] = {
        {12.5, 13}, {12.49, 12}, {0.5, 1},         {0.49, 0},
        {0, 0},     {-3, 0},     {65534.5, 65535}, {70000, 65535},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FeatureSlider::writtenValue(c.slider), c.written) << c.slider;
    }
}

TEST(FeatureSliderTest, AFeatureWithoutValueSitsAtZero) {
    // Neither current nor maximum is set yet, so the value falls back to 0 and the format to
    // percent.
    VCPFeature brightness(0x10, MCCS::info(0x10));
    EXPECT_EQ(FeatureSlider::value(brightness), 0);
    EXPECT_EQ(
        ValueSlider::label(FeatureSlider::value(brightness), FeatureSlider::format(brightness)),
        "0%");

    brightness.maximum.set(255);
    brightness.current.set(212);
    EXPECT_EQ(FeatureSlider::value(brightness), 212);
    EXPECT_EQ(FeatureSlider::maximum(brightness), 255);
    EXPECT_EQ(FeatureSlider::format(brightness), ValueSlider::Format::raw(255));
}

TEST(FeatureRowTest, ChoiceListsThePlaceholderOnlyWhileTheValueIsUnknown) {
    VCPFeature power(0xD6, MCCS::info(0xD6));
    power.options.set({0x01, 0x04, 0x77});

    // The fallback selection equals the value of the "—" item below, so the selected entry exists
    // in the list.
    EXPECT_EQ(FeatureRow::choiceSelection(power), 0xFFFF);
    EXPECT_EQ(
        FeatureRow::choiceItems(power),
        (Items{
            {"—", 0xFFFF}, {power.label(0x01), 0x01}, {power.label(0x04), 0x04}, {"0x77", 0x77}}));

    power.current.set(0x04);
    EXPECT_EQ(FeatureRow::choiceSelection(power), 0x04);
    EXPECT_EQ(FeatureRow::choiceItems(power),
              (Items{{power.label(0x01), 0x01}, {power.label(0x04), 0x04}, {"0x77", 0x77}}));
}

TEST(FeatureRowTest, ReadOnlyShowsTheValueNameOrTheNumber) {
    VCPInfo info = MCCS::info(0xC0);
    // Replacing the names leaves 5 as the one named value, so 3 and 6000 must fall back to their
    // digits.
    info.valueNames = {{5, "Five"}};
    VCPFeature feature(0xC0, info);
    EXPECT_EQ(FeatureRow::readOnlyText(feature), "—");
    feature.current.set(3);
    EXPECT_EQ(FeatureRow::readOnlyText(feature), "3");
    feature.current.set(5);
    EXPECT_EQ(FeatureRow::readOnlyText(feature), "Five");
    feature.current.set(6000);
    EXPECT_EQ(FeatureRow::readOnlyText(feature), "6000");
}

TEST(FeatureRowTest, ReadOnlyValuesWithAUnitShowIt) {
    // For 0xAE the number is divided by 100: 14395 reads 143.95. For 0xC9 the high and low bytes
    // are printed in decimal around a dot, so 0x0011 reads 0.17.
    const struct {
        std::uint8_t code;
        std::uint16_t value;
        const char* shown;
    } cases[] = {
        {0xAE, 6000, "60.00 Hz"}, {0xAE, 14395, "143.95 Hz"}, {0xAE, 5, "0.05 Hz"},
        {0xC9, 0x0102, "1.2"},    {0xC9, 0x0A00, "10.0"},     {0xC9, 0x0011, "0.17"},
    };
    for (const auto& c : cases) {
        VCPFeature feature(c.code, MCCS::info(c.code));
        feature.current.set(c.value);
        EXPECT_EQ(FeatureRow::readOnlyText(feature), c.shown) << c.value;
    }
}

TEST(ActionConfirmationTest, RunsOnlyAfterRunThenConfirm) {
    ActionConfirmation action;
    using Face = ActionConfirmation::Face;
    EXPECT_THAT(action.buttons(), ::testing::ElementsAre(Face{Button::run, "Run", false}));
    // A confirm that is not offered does nothing.
    EXPECT_FALSE(action.press(Button::confirm));
    EXPECT_FALSE(action.confirming());

    // Run returns false because it merely opens the question; a true result tells the caller to
    // act.
    EXPECT_FALSE(action.press(Button::run));
    EXPECT_THAT(action.buttons(), ::testing::ElementsAre(Face{Button::cancel, "Cancel", false},
                                                         Face{Button::confirm, "Confirm", true}));
    EXPECT_FALSE(action.press(Button::cancel));
    EXPECT_FALSE(action.confirming());

    EXPECT_FALSE(action.press(Button::run));
    EXPECT_TRUE(action.press(Button::confirm));
    EXPECT_FALSE(action.confirming());
    // Confirming went back to the first face, so a second confirm cannot run the action twice.
    EXPECT_FALSE(action.press(Button::confirm));
}

} // namespace
} // namespace glowmere::ui::logic
