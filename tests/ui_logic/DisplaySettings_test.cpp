/*
 * Checks the rules behind the display settings: how inputs are named, nicknamed, picked and added,
 * and when the capabilities can be read again or shown. The first tests call plain functions with
 * tables of cases and need no display. The last one loads two simulated monitors and reads the
 * choices off the resulting models, so there the load has to finish before anything is compared.
 */
#include "ddc/MCCS.h"
#include "support/ModelFixture.h"
#include "ui/logic/settings/DisplaySettings.h"

#include <gtest/gtest.h>

namespace glowmere::ui::logic {
namespace {

using LoadState = ExternalDisplay::LoadState;
namespace Settings = DisplaySettings;

TEST(DisplaySettings, InputsWithoutAStandardNameShowTheirCode) {
    // A code without a name is shown in hexadecimal with its full value: 0x100 stays "0x100" and
    // is not cut down to one byte.
    const std::pair<std::uint16_t, const char*> cases[] = {{0x1A, "0x1A"},
                                                           {0x100, "0x100"},
                                                           {0x11, "HDMI 1"},
                                                           {0x0F, "DisplayPort 1"},
                                                           {0x15, "0x15"}};
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(Settings::standardInputName(code), name) << code;
    }
}

TEST(DisplaySettings, AnEmptyNicknameRemovesItAndAnyOtherIsKeptAsTyped) {
    // Each case edits the entry for 0x11 and starts from this same map, so the entry for 0x0F must
    // come through untouched.
    const std::map<std::uint16_t, std::string> aliases{{0x11, "Work"}, {0x0F, "Home"}};
    const struct {
        std::string typed;
        std::map<std::uint16_t, std::string> after;
    } cases[] = {
        {"", {{0x0F, "Home"}}},
        {" ", {{0x11, " "}, {0x0F, "Home"}}},
        {"Windows PC ", {{0x11, "Windows PC "}, {0x0F, "Home"}}},
    };
    // Only the empty string removes a nickname. A single space is kept, and "Windows PC " keeps
    // its trailing space, so typed text is not trimmed.
    for (const auto& c : cases) {
        EXPECT_EQ(Settings::aliasesAfterEdit(aliases, 0x11, c.typed), c.after) << c.typed;
    }
    // Clearing a nickname that was never set is allowed and leaves the map empty.
    EXPECT_TRUE(Settings::aliasesAfterEdit({}, 0x12, "").empty());
}

TEST(DisplaySettings, TheNoneItemOfAnInputPickerStoresNothing) {
    // Zero stands for "none" in the picker, and the two functions undo each other: no input
    // becomes 0 and 0 becomes no input, while 0x11 passes through both ways.
    EXPECT_EQ(Settings::pickerValue(std::nullopt), 0);
    EXPECT_EQ(Settings::pickerValue(0x11), 0x11);
    EXPECT_EQ(Settings::chosenInput(0), std::nullopt);
    EXPECT_EQ(Settings::chosenInput(0x11), 0x11);
}

TEST(DisplaySettings, RereadAndTheCapabilitiesAreaFollowTheLoad) {
    // Reading again needs a worker and a load that is not running. Stored capabilities are shown
    // whether or not there is a worker; the note that they are missing appears only once a load
    // has ended ready without them.
    const struct {
        LoadState state;
        bool hasWorker;
        bool hasCapabilities;
        bool canReread;
        Settings::CapabilitiesArea area;
    } cases[] = {
        {LoadState::ready, true, true, true, Settings::CapabilitiesArea::rawString},
        {LoadState::ready, true, false, true, Settings::CapabilitiesArea::missingNote},
        {LoadState::loading, true, false, false, Settings::CapabilitiesArea::nothing},
        {LoadState::idle, true, false, true, Settings::CapabilitiesArea::nothing},
        {LoadState::unavailable, true, false, true, Settings::CapabilitiesArea::nothing},
        {LoadState::unavailable, false, false, false, Settings::CapabilitiesArea::nothing},
        // A string stored in an earlier run shows without a channel.
        {LoadState::unavailable, false, true, false, Settings::CapabilitiesArea::rawString},
    };
    for (const auto& c : cases) {
        // The state is traced as its number, since several rows differ only in the flags.
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(Settings::canReread(c.state, c.hasWorker), c.canReread);
        EXPECT_EQ(Settings::capabilitiesArea(c.hasCapabilities, c.hasWorker, c.state), c.area);
    }
}

class DisplaySettingsModelTest : public testing::ModelTest {};

TEST_F(DisplaySettingsModelTest, AddInputOffersTheStandardInputsTheMonitorDoesNotList) {
    // The two monitors differ in the point under test: the first lists inputs 0F, 11 and 1B under
    // code 60, the second does not list code 60 at all. The serial tells apart two specs made from
    // the same base.
    sim::MonitorSpec listing = testing::basicMonitor();
    listing.capabilities = "(prot(monitor)vcp(10 60(0F 11 1B))mccs_ver(2.2))";
    sim::MonitorSpec withoutInputs = testing::basicMonitor();
    withoutInputs.serial = 7;
    withoutInputs.capabilities = "(prot(monitor)vcp(10 12)mccs_ver(2.2))";
    useMonitors({listing, withoutInputs});
    const auto listed = display(0);
    const auto bare = display(1);
    run(listed->load(false));
    run(bare->load(false));
    // These assertions confirm the starting point; if the capabilities were read differently, the
    // lists compared below would mean nothing.
    ASSERT_EQ(listed->inputs(), (std::vector<std::uint16_t>{0x0F, 0x11, 0x1B}));
    ASSERT_EQ(bare->feature(0x60), nullptr);

    // Keeps just the values in their order, so the comparisons below check order as well as
    // content but not titles.
    const auto codes = [](const std::vector<Settings::Choice>& choices) {
        std::vector<std::uint16_t> values;
        for (const auto& choice : choices) {
            values.push_back(choice.value);
        }
        return values;
    };
    // The expected list is taken from the standard table itself, so adding a name there does not
    // break this test. The offered inputs must follow the table's order.
    std::vector<std::uint16_t> everyStandard;
    for (const auto& [code, name] : MCCS::inputNames()) {
        everyStandard.push_back(code);
    }
    std::vector<std::uint16_t> unlisted = everyStandard;
    std::erase_if(unlisted,
                  [](std::uint16_t code) { return code == 0x0F || code == 0x11 || code == 0x1B; });
    EXPECT_EQ(codes(Settings::addableInputs(*listed)), unlisted);
    EXPECT_EQ(codes(Settings::addableInputs(*bare)), everyStandard);
    const auto choices = Settings::addableInputs(*listed);
    const auto hdmi2 = std::find_if(choices.begin(), choices.end(),
                                    [](const Settings::Choice& c) { return c.value == 0x12; });
    // Stops the test before the iterator is dereferenced if 0x12 is not offered.
    ASSERT_NE(hdmi2, choices.end());
    EXPECT_EQ(hdmi2->title, "HDMI 2 (0x12)");

    // Once added, an input is no longer offered; the pickers list it by name.
    listed->addInput(0x12);
    // A nickname replaces the standard name in the picker, so 0x11 is expected below as "Windows
    // PC".
    listed->inputAliases.set({{0x11, "Windows PC"}});
    EXPECT_EQ(codes(Settings::addableInputs(*listed)).size(), unlisted.size() - 1);
    // The "none" item comes first with value 0, then the monitor's own inputs, then the added one.
    // 0x12 stands after 0x1B, so the list is not sorted by code.
    EXPECT_EQ(Settings::inputChoices(*listed, "Not sure"),
              (std::vector<Settings::Choice>{{0, "Not sure"},
                                             {0x0F, "DisplayPort 1"},
                                             {0x11, "Windows PC"},
                                             {0x1B, "USB-C"},
                                             {0x12, "HDMI 2"}}));
}

} // namespace
} // namespace glowmere::ui::logic
