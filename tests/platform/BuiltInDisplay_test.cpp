/*
 * Checks that BuiltInDisplay exists only where the panel's brightness can be read, and that its
 * observers hear of changes alone. Both tests start from a lab panel at 0.4.
 */
#include "platform/locator/BuiltInDisplay.h"
#include "platform/locator/PrivateAPI.h"
#include "support/LabFixture.h"

#include <gtest/gtest.h>

namespace glowmere {
namespace {

class BuiltInDisplayTest : public testing::LabTest {
protected:
    void SetUp() override {
        sim::LabSpec spec;
        spec.builtIn = sim::BuiltInSpec{0.4F, std::nullopt, std::nullopt};
        useLab(spec);
    }
};

TEST_F(BuiltInDisplayTest, ExistsOnlyWhenThePanelCanBeRead) {
    const auto panel = BuiltInDisplay::create(*lab->builtInID());
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->brightness.get(), 0.4F);
    // The service answers with an error for another display.
    EXPECT_FALSE(BuiltInDisplay::create(*lab->builtInID() + 1));

    // Without the getBrightness slot even the right display cannot be read, so create() gives
    // nothing.
    PrivateAPI::Slots slots = lab->slots();
    slots.getBrightness = nullptr;
    PrivateAPI::install(slots);
    EXPECT_FALSE(BuiltInDisplay::create(*lab->builtInID()));
}

TEST_F(BuiltInDisplayTest, ObserversHearOnlyOfChanges) {
    const auto panel = BuiltInDisplay::create(*lab->builtInID());
    int notifications = 0;
    const auto subscription = panel->brightness.subscribe([&](const float&) { ++notifications; });

    // The panel already stands at 0.4, so this is no change.
    panel->brightness.set(0.4F);
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(panel->setPanelBrightness(0.5F));
    EXPECT_EQ(notifications, 1);
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.5F);

    // Goes past the panel object straight to the slot; the object learns of 0.8 only through
    // reread(), which then notifies.
    PrivateAPI::slots()->setBrightness(*lab->builtInID(), 0.8F);
    EXPECT_TRUE(panel->reread());
    EXPECT_FLOAT_EQ(panel->brightness.get(), 0.8F);
    EXPECT_EQ(notifications, 2);
}

} // namespace
} // namespace glowmere
