/*
 * Checks the dimmer that darkens a display by writing gamma tables, on simulated monitors. Each
 * test builds a dimmer, sets its isActive, brightness and contrast, and then looks at the tables
 * that reached the display and at the values that were stored. Dimmed tables are computed from a
 * base captured from the display, and the dimmers of one test share these captures, so that a
 * later dimmer does not take dimmed tables for the base.
 */
#include "model/SoftwareDimmer.h"
#include "model/Store.h"
#include "platform/store/FileDefaults.h"
#include "support/LabFixture.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

class SoftwareDimmerTest : public testing::LabTest {
protected:
    void SetUp() override {
        sim::MonitorSpec monitor = testing::basicMonitor();
        monitor.gammaCapacity = 256;
        sim::MonitorSpec fixed = testing::basicMonitor();
        // A capacity of 0 stands for a display that takes no gamma tables; the tests expect no
        // writes to it.
        fixed.gammaCapacity = 0;
        useMonitors({monitor, fixed});
        id = lab->displayID(0);
    }

    // Dimmers made here share baseTables and, unless a test passes a key, also the stored values
    // under "k", so a second dimmer starts with what the first one stored. The defaults are looked
    // up on each call, so a test that swaps them must do so first.
    std::unique_ptr<SoftwareDimmer> dimmer(DisplayID display, const std::string& key = "k") {
        return std::make_unique<SoftwareDimmer>(display, key, baseTables, lab->displayServices(),
                                                lab->services().defaults);
    }

    std::vector<GammaTables> writes() const { return lab->gammaWrites(id); }

    DisplayID id = 0;
    std::shared_ptr<GammaBaseTables> baseTables = std::make_shared<GammaBaseTables>();
};

TEST_F(SoftwareDimmerTest, AStoredEntryThatIsNotANumberFallsBackOnItsOwn) {
    const testing::ScratchFolder folder{"glowmere-dimmer"};
    // Brightness is text and falls back to 1.0, while the valid contrast beside it is still read.
    const auto file = folder.write(
        "defaults.json", R"({"software.k": {"dictionary": {"brightness": "x", "contrast": 0.3}}})");
    lab->useDefaults(std::make_shared<FileDefaults>(file, clock));
    lab->install();

    auto subject = dimmer(id);

    EXPECT_DOUBLE_EQ(subject->brightness.get(), 1.0);
    EXPECT_DOUBLE_EQ(subject->contrast.get(), 0.3);
}

TEST_F(SoftwareDimmerTest, ANewDimmerIsNeutralAndWritesTheBaseWhenActivated) {
    auto subject = dimmer(id);
    EXPECT_DOUBLE_EQ(subject->brightness.get(), 1.0);
    EXPECT_DOUBLE_EQ(subject->contrast.get(), 0.5);
    EXPECT_FALSE(subject->isActive.get());
    EXPECT_TRUE(writes().empty());

    // Activation writes even though the values are neutral, and what it writes equals the tables
    // the display already had.
    subject->isActive.set(true);

    ASSERT_EQ(writes().size(), 1U);
    EXPECT_EQ(writes()[0], *lab->gamma(id));
    EXPECT_EQ(writes()[0].red.size(), 256U);
    EXPECT_FLOAT_EQ(writes()[0].red.back(), 1.0F);
}

TEST_F(SoftwareDimmerTest, DimmedTablesFollowTheFormulaOnIdentityRamps) {
    const GammaTables identity = *lab->gamma(id);
    const std::size_t n = identity.red.size();

    // At contrast 0.5 only the brightness acts, as the factor 0.1 + 0.9 * brightness: 0.5 gives
    // 0.55.
    const GammaTables half = SoftwareDimmer::dimmed(identity, 0.5, 0.5);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(half.red[i], 0.55 * identity.red[i], 1e-6);
    }

    // Contrast 1.0 stretches levels by 1.5 around 0.5. At 1/6 that gives (1/6 - 0.5) * 1.5 + 0.5 =
    // 0 and at 5/6 it gives 1, so levels beyond these two points are clipped.
    const GammaTables steep = SoftwareDimmer::dimmed(identity, 1.0, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = identity.green[i];
        if (v <= 1.0 / 6) {
            EXPECT_EQ(steep.green[i], 0.0F) << v;
        } else if (v >= 5.0 / 6) {
            EXPECT_EQ(steep.green[i], 1.0F) << v;
        } else {
            EXPECT_NEAR(steep.green[i], (v - 0.5) * 1.5 + 0.5, 1e-6);
        }
    }
    // The middle level 0.5 is the fixed point of the stretch. One-entry tables show that the
    // formula works on values, not on table positions.
    const GammaTables mid = SoftwareDimmer::dimmed({{0.5F}, {0.5F}, {0.5F}}, 1.0, 1.0);
    EXPECT_FLOAT_EQ(mid.blue[0], 0.5F);
    // Brightness 0 keeps a tenth of the level.
    EXPECT_FLOAT_EQ(SoftwareDimmer::dimmed(identity, 0.0, 0.5).red.back(), 0.1F);
}

TEST_F(SoftwareDimmerTest, NearlyNeutralValuesWriteTheBase) {
    EXPECT_TRUE(SoftwareDimmer::isNeutral(0.9995, 0.5005));
    EXPECT_FALSE(SoftwareDimmer::isNeutral(0.998, 0.5));
    EXPECT_FALSE(SoftwareDimmer::isNeutral(1.0, 0.502));

    auto subject = dimmer(id);
    subject->isActive.set(true);
    // The formula would give a top level of 0.99955 here; the exact match shows that nearly
    // neutral values bypass it and write the base itself.
    subject->brightness.set(0.9995);
    EXPECT_EQ(writes().back(), *lab->gamma(id));
    subject->brightness.set(0.998);
    EXPECT_LT(writes().back().red.back(), 1.0F);
}

TEST_F(SoftwareDimmerTest, EveryAssignmentStoresAndRewrites) {
    auto subject = dimmer(id, "16-2-0");
    subject->isActive.set(true);
    subject->brightness.set(0.4);
    subject->brightness.set(0.4);
    subject->contrast.set(0.7);

    // One write for the activation, two for the brightness and one for the contrast: assigning an
    // equal value is not skipped.
    EXPECT_EQ(writes().size(), 4U);
    const auto stored = Store::software(*lab->services().defaults, "16-2-0");
    EXPECT_EQ(stored.brightness, 0.4);
    EXPECT_EQ(stored.contrast, 0.7);

    auto reread = dimmer(id, "16-2-0");
    EXPECT_DOUBLE_EQ(reread->brightness.get(), 0.4);
    EXPECT_DOUBLE_EQ(reread->contrast.get(), 0.7);

    // Inactive but captured: the base goes back on every change.
    subject->isActive.set(false);
    subject->brightness.set(0.2);
    // The first write came from the activation at neutral values, so it is the base, and dimming
    // it neutrally gives the base again.
    EXPECT_EQ(writes().back(), SoftwareDimmer::dimmed(writes().front(), 1.0, 0.5));
}

TEST_F(SoftwareDimmerTest, ADisplayNeverDimmedIsNeverTouched) {
    auto subject = dimmer(id);
    subject->brightness.set(0.3);
    subject->isActive.set(false);
    EXPECT_TRUE(writes().empty());

    auto fixed = dimmer(lab->displayID(1));
    fixed->isActive.set(true);
    fixed->brightness.set(0.3);
    EXPECT_TRUE(lab->gammaWrites(lab->displayID(1)).empty());
    // The dimmer stays active although the display cannot take its tables.
    EXPECT_TRUE(fixed->isActive.get());
}

TEST_F(SoftwareDimmerTest, TheFirstCaptureIsSharedByLaterDimmersOfTheDisplay) {
    auto first = dimmer(id);
    first->isActive.set(true);
    first->brightness.set(0.5);
    // The display now holds dimmed tables; a new model's dimmer must not capture them.
    auto second = dimmer(id);
    second->isActive.set(true);
    // The second dimmer reads the stored brightness 0.5 and applies it to the shared base, giving
    // 0.55. Had it captured the dimmed tables, the top level would be 0.55 * 0.55 = 0.3025.
    EXPECT_FLOAT_EQ(lab->gamma(id)->red.back(), 0.55F);
    second->brightness.set(1.0);
    EXPECT_FLOAT_EQ(lab->gamma(id)->red.back(), 1.0F);
}

TEST_F(SoftwareDimmerTest, ADisplayNowShowingAnotherMonitorIsLeftAlone) {
    sim::MonitorSpec first = testing::basicMonitor();
    first.gammaCapacity = 256;
    sim::MonitorSpec second = first;
    // The serial is the only difference between the two monitors, so it alone can tell the dimmer
    // that the display has changed.
    second.serial = 9999;
    useMonitors({first, second});
    id = lab->displayID(0);
    auto subject = dimmer(id);
    subject->isActive.set(true);
    subject->brightness.set(0.5);
    ASSERT_FLOAT_EQ(lab->gamma(id)->red.back(), 0.55F);

    // The second monitor takes the display id and shows its own colours;
    // whatever the first one's dimmer does now must not reach it.
    lab->plugIn(1, id);
    lab->waitForEvents();
    // Counted after the swap has been handled, so that only writes caused by the three calls below
    // could raise the number.
    const std::size_t before = writes().size();
    subject->brightness.set(0.3);
    subject->isActive.set(false);
    subject->apply();

    EXPECT_EQ(writes().size(), before);
    EXPECT_FLOAT_EQ(lab->gamma(id)->red.back(), 1.0F);
}

} // namespace
} // namespace glowmere
