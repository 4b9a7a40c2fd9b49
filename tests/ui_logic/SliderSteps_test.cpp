#include "ui/logic/controls/SliderSteps.h"

#include <gtest/gtest.h>

namespace glowmere::ui::logic {
namespace {

TEST(SliderStepsTest, EveryRangeMovesByTheSameShareAndAtLeastOnePosition) {
    using SliderSteps::Steps;
    EXPECT_EQ(SliderSteps::forPositions(100), (Steps{1, 10, 5}));
    EXPECT_EQ(SliderSteps::forPositions(1000), (Steps{10, 100, 50}));
    EXPECT_EQ(SliderSteps::forPositions(255), (Steps{3, 26, 13}));
    EXPECT_EQ(SliderSteps::forPositions(10), (Steps{1, 1, 1}));
    EXPECT_EQ(SliderSteps::forPositions(1), (Steps{1, 1, 1}));
}

TEST(WheelGestureTest, AScrollStaysWithItsControlUntilItPauses) {
    WheelGesture gesture;
    constexpr std::uintptr_t slider = 1;
    constexpr std::uintptr_t other = 2;
    gesture.listScrolled(1000);
    EXPECT_FALSE(gesture.takes(slider, 1100));
    gesture.listScrolled(1100);
    // A pause: the slider under the pointer takes the next one, and keeps it.
    EXPECT_TRUE(gesture.takes(slider, 1100 + WheelGesture::pauseMilliseconds));
    EXPECT_TRUE(gesture.takes(slider, 1500));
    EXPECT_FALSE(gesture.takes(other, 1600));
    // A clock that went back counts as a pause.
    EXPECT_TRUE(gesture.takes(other, 10));
}

} // namespace
} // namespace glowmere::ui::logic
