/*
 * Checks turning display outputs off and on, both through DisplayToggler and through configuration
 * transactions built by hand. A transaction records changes first and applies them in complete(),
 * so a failure can show up at either step. After each step the tests compare the status, the
 * online list and the delivered callbacks, since a failed change must leave the list alone and
 * announce nothing.
 */
#include "LabEventsFixture.h"
#include "platform/locator/DisplayToggler.h"
#include "platform/locator/PrivateAPI.h"

#include <gmock/gmock.h>

namespace glowmere {
namespace {

using testing::basicMonitor;
using testing::configuration;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Flags = ReconfigurationFlags;

class LabOutputsTest : public testing::LabEventsTest {
protected:
    void SetUp() override {
        sim::LabSpec spec;
        // The built-in panel has to be in the spec, as its id is dereferenced below. It comes
        // first in the online list.
        spec.builtIn = sim::BuiltInSpec{};
        spec.monitors = {basicMonitor(), basicMonitor()};
        useLab(std::move(spec));
        panel = *lab->builtInID();
        first = lab->displayID(0);
        second = lab->displayID(1);
    }

    std::vector<DisplayID> online() const { return lab->displayServices()->onlineDisplays(); }

    DisplayID panel = 0;
    DisplayID first = 0;
    DisplayID second = 0;
};

TEST_F(LabOutputsTest, TurningAnOutputOffAndOnMovesTheDisplayOffAndBackOnTheOnlineList) {
    ASSERT_TRUE(DisplayToggler::setEnabled(*lab->displayServices(), first, false));
    EXPECT_THAT(online(), ElementsAre(panel, second));
    EXPECT_FALSE(lab->isEnabled(first));
    // The window server still knows the display while its output is off.
    EXPECT_EQ(lab->displayServices()->serialNumber(first), 4242U);
    // The gamma capacity drops to 0 although the serial number is still known, so a lookup by id
    // alone does not tell whether the output is on.
    EXPECT_EQ(lab->displayServices()->gammaTableCapacity(first), 0U);
    EXPECT_THAT(delivered(), configuration({{first, Flags::removed | Flags::disabled}}));

    ASSERT_TRUE(DisplayToggler::setEnabled(*lab->displayServices(), first, true));
    EXPECT_THAT(online(), ElementsAre(panel, first, second));
    EXPECT_THAT(delivered(), configuration({{first, Flags::added | Flags::enabled}}));

    // A change to what already is changes nothing and announces nothing.
    EXPECT_TRUE(DisplayToggler::setEnabled(*lab->displayServices(), first, true));
    EXPECT_THAT(delivered(), IsEmpty());

    EXPECT_EQ(recorder->threads().size(), 1U);
    EXPECT_FALSE(recorder->threads().contains(std::this_thread::get_id()));
}

TEST_F(LabOutputsTest, ARefusedChangeFailsTheToggleAndChangesNothing) {
    // turnsBackOn counts only where turnsOff is true; otherwise the loop moves on before reading
    // it.
    struct Case {
        sim::OutputRefusals refusals;
        bool turnsOff;
        bool turnsBackOn;
    };
    const Case cases[] = {
        {{false, false}, true, true},
        {{true, false}, false, false},
        {{false, true}, true, false},
        {{true, true}, false, false},
    };
    for (const auto& [refusals, turnsOff, turnsBackOn] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "refuse off " << refusals.off << ", on " << refusals.on);
        SetUp(); // a fresh lab per case
        lab->setOutputRefusals(first, refusals);

        EXPECT_EQ(DisplayToggler::setEnabled(*lab->displayServices(), first, false), turnsOff);
        EXPECT_EQ(lab->isEnabled(first), !turnsOff);
        // This also empties the recorder, so the check at the end of the case sees only what
        // turning back on announced.
        EXPECT_EQ(delivered().empty(), !turnsOff);
        if (!turnsOff) {
            continue;
        }
        EXPECT_EQ(DisplayToggler::setEnabled(*lab->displayServices(), first, true), turnsBackOn);
        EXPECT_EQ(lab->isEnabled(first), turnsBackOn);
        // Panel, first and second are online after a success; a refused return leaves two.
        EXPECT_EQ(online().size(), turnsBackOn ? 3U : 2U);
        EXPECT_EQ(delivered().empty(), !turnsBackOn);
    }
}

TEST_F(LabOutputsTest, ATransactionAppliesAllOfItsChangesOrNone) {
    const auto slots = PrivateAPI::slots();
    const auto displays = lab->displayServices();
    // Puts both displays in one uncompleted transaction. Recording succeeds even if an output is
    // set to refuse, because the refusal comes with complete().
    const auto pair = [&] {
        auto transaction = displays->beginConfiguration();
        EXPECT_EQ(slots->configureEnabled(*transaction, first, false), 0);
        EXPECT_EQ(slots->configureEnabled(*transaction, second, false), 0);
        return transaction;
    };

    // A display id nobody has is turned down when the change is recorded.
    EXPECT_FALSE(DisplayToggler::setEnabled(*lab->displayServices(), 99, false));
    EXPECT_EQ(slots->configureEnabled(*displays->beginConfiguration(), 99, false),
              sim::Lab::unknownDisplayStatus);

    // Only the second display refuses, yet the first must stay on too. Had the changes been
    // applied one by one, it would be missing from the list below.
    lab->setOutputRefusals(second, {true, false});
    EXPECT_EQ(pair()->complete(DisplayConfiguration::Option::session), sim::Lab::refusedStatus);
    EXPECT_THAT(online(), ElementsAre(panel, first, second));
    EXPECT_THAT(delivered(), IsEmpty());

    lab->setOutputRefusals(second, {});
    EXPECT_EQ(pair()->complete(DisplayConfiguration::Option::session), 0);
    EXPECT_THAT(online(), ElementsAre(panel));
    // One begin call with the first id covers both changes.
    EXPECT_THAT(delivered(), configuration({{first, Flags::removed | Flags::disabled},
                                            {second, Flags::removed | Flags::disabled}}));

    // A display unplugged after its change was recorded fails the completion.
    auto late = displays->beginConfiguration();
    // The id is still known when the change is recorded, so this step succeeds and the unplugging
    // has to be noticed by complete().
    ASSERT_EQ(slots->configureEnabled(*late, first, true), 0);
    lab->unplug(0);
    EXPECT_EQ(late->complete(DisplayConfiguration::Option::session),
              sim::Lab::unknownDisplayStatus);
    EXPECT_FALSE(DisplayToggler::setEnabled(*lab->displayServices(), first, true));
    // Unplugging forgets that its output was off.
    lab->plugIn(0);
    EXPECT_TRUE(lab->isEnabled(first));
    // The second display is still off from the transaction above; only the one that was unplugged
    // and plugged in again is back.
    EXPECT_THAT(online(), ElementsAre(panel, first));
}

} // namespace
} // namespace glowmere
