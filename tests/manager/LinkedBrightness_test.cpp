/*
 * Checks how one shared brightness between 0 and 1 is spread over several displays. The mapping is
 * tested first as plain arithmetic, in both directions; the fixture then runs it through a manager
 * with two DDC monitors, one software-dimmed display and the built-in panel. Setting the shared
 * value pushes a percentage to each display, and the average is worked out back from the displays'
 * levels.
 */
#include "manager/DisplayManager.h"
#include "manager/LinkedBrightness.h"
#include "support/ManagerFixture.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

TEST(LinkedBrightnessMapping, EachRangeMapsTheSharedValueAndBack) {
    struct Case {
        LinkedBrightness::Range range;
        double shared;
        double percent;
    };
    // The percentage is minimum + shared * (maximum - minimum), so 0.5 in 20-60 gives 20 + 0.5 *
    // 40 = 40. A shared value outside 0 to 1 stops at the nearer end: 1.4 gives 100, -0.5 in 10-90
    // gives 10.
    const Case cases[] = {
        {{0, 100}, 0.5, 50}, {{20, 60}, 0.5, 40},  {{20, 60}, 0, 20},    {{20, 60}, 1, 60},
        {{30, 30}, 0.7, 30}, {{0, 100}, 1.4, 100}, {{10, 90}, -0.5, 10},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LinkedBrightness::percentFor(c.shared, c.range), c.percent)
            << c.range.minimum << "-" << c.range.maximum << " at " << c.shared;
    }
    // The way back is (40 - 20) / 40 = 0.5, and percentages outside the range are clamped to 0 or
    // 1.
    EXPECT_DOUBLE_EQ(LinkedBrightness::sharedFor(40, {20, 60}).value(), 0.5);
    EXPECT_DOUBLE_EQ(LinkedBrightness::sharedFor(10, {20, 60}).value(), 0);
    EXPECT_DOUBLE_EQ(LinkedBrightness::sharedFor(75, {20, 60}).value(), 1);
    // A range without width has no inverse, as the division would be by zero, so there is no
    // value.
    EXPECT_EQ(LinkedBrightness::sharedFor(30, {30, 30}), std::nullopt);
}

class LinkedBrightnessTest : public testing::ManagerTest {
protected:
    void SetUp() override {
        sim::MonitorSpec dim = testing::basicMonitor();
        dim.name = "Old";
        sim::MonitorSpec bright = testing::basicMonitor();
        bright.name = "New";
        sim::MonitorSpec noDDC = testing::basicMonitor();
        noDDC.name = "Projector";
        noDDC.ddc = false;
        useDisplays({dim, bright, noDDC});
        startManager();
    }
    LinkedBrightness& linked() { return manager->linkedBrightness(); }
};

TEST_F(LinkedBrightnessTest, OneValueSetsEveryDisplayThroughItsRange) {
    EXPECT_FALSE(linked().isOn.get());
    linked().isOn = true;
    // The ends are given in reverse; they are stored in ascending order.
    linked().setRange(shown(1)->key, {60, 20});
    EXPECT_EQ(linked().range(shown(1)->key), (LinkedBrightness::Range{20, 60}));

    linked().setAll(0.25);
    loop.runAll();

    EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 25);
    // 20 + 0.25 * 40 = 30, while the displays without a range of their own take 25 percent.
    EXPECT_EQ(lab->monitor(1).feature(0x10)->current, 30);
    EXPECT_DOUBLE_EQ(shown(2)->dimmer.brightness.get(), 0.25);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.25F);
    // The average is taken over shared values, not percentages: the second monitor's 30 counts as
    // 0.25 again.
    EXPECT_NEAR(linked().average.get().value(), 0.25, 1e-9);
    EXPECT_TRUE(Store::linkBrightness(*lab->services().defaults));
}

TEST_F(LinkedBrightnessTest, MovingOneDisplayAloneShowsTheAverage) {
    linked().setAll(0.5);
    loop.runAll();
    const auto model = shown(0);

    model->set(model->feature(0x10), 90);

    // (0.9 + 0.5 + 0.5 + 0.5) / 4
    EXPECT_NEAR(linked().average.get().value(), 0.6, 1e-9);
    EXPECT_EQ(lab->monitor(1).feature(0x10)->current, 50);
}

} // namespace
} // namespace glowmere
