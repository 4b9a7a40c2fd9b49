/*
 * Checks what an external monitor's card shows, without building any widget. Most tests fill in a
 * Facts value by hand and compare the layout, subtitle, note or mute button worked out from it.
 * The last two take the Facts from a model of a simulated monitor, which ties the hand-made cases
 * to real loading. Facts are a snapshot, so they have to be taken again after the model changes.
 */
#include "support/ModelFixture.h"
#include "ui/logic/cards/CardState.h"
#include "ui/logic/cards/CardText.h"

#include <gtest/gtest.h>

namespace glowmere::ui::logic {
namespace {

using ExternalCard::Facts;
using ExternalCard::Layout;
using ExternalCard::Section;
using LoadState = ExternalDisplay::LoadState;

// Sets the facts that the layout mostly turns on; the fields not set here keep their defaults, and
// a test changes them on the returned copy.
Facts factsWith(LoadState state, std::set<std::uint8_t> codes, bool software = false,
                bool extras = false) {
    Facts facts;
    facts.loadState = state;
    facts.codes = std::move(codes);
    facts.usesSoftwareControls = software;
    facts.hasExtraGroups = extras;
    return facts;
}

TEST(ExternalCardLayout, ShowsEachControlOnlyWhenItsFeatureIsThere) {
    // Software control is on here, yet there is a reason why it cannot dim the picture. The last
    // row expects that reason to win: a note and no software sliders.
    Facts undimmable = factsWith(LoadState::unavailable, {}, true);
    undimmable.brightnessAbsence = "No gamma";
    // A Layout starts with the software sliders and the section. Then come brightness (0x10),
    // contrast (0x12), volume (0x62) and mute (0x8D), and last the two for input (0x60) and the
    // extra groups. With 0x10 and 0x62 only the first and third of these six are true. 0x8D
    // without 0x62 shows no mute, and software control turns off the monitor's brightness and
    // contrast but leaves the others. While loading, the section depends on whether any codes are
    // known yet.
    const struct {
        const char* name;
        Facts facts;
        Layout layout;
    } cases[] = {
        {"nothing read yet", factsWith(LoadState::loading, {}), {false, Section::loading}},
        {"idle", factsWith(LoadState::idle, {}), {false, Section::loading}},
        {"ready but empty", factsWith(LoadState::ready, {}), {false, Section::controls}},
        {"brightness and volume",
         factsWith(LoadState::ready, {0x10, 0x62}),
         {false, Section::controls, true, false, true, false, false, false}},
        {"mute needs the volume slider",
         factsWith(LoadState::ready, {0x10, 0x8D}),
         {false, Section::controls, true}},
        {"everything",
         factsWith(LoadState::ready, {0x10, 0x12, 0x60, 0x62, 0x8D}, false, true),
         {false, Section::controls, true, true, true, true, true, true}},
        {"software sliders replace the monitor's",
         factsWith(LoadState::ready, {0x10, 0x12, 0x60, 0x62, 0x8D}, true, true),
         {true, Section::controls, false, false, true, true, true, true}},
        {"a reload keeps the controls",
         factsWith(LoadState::loading, {0x10}),
         {false, Section::controls, true}},
        {"unavailable", factsWith(LoadState::unavailable, {}, true), {true, Section::note}},
        {"unavailable in DDC mode", factsWith(LoadState::unavailable, {}), {false, Section::note}},
        {"nothing can dim it", undimmable, {false, Section::note}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExternalCard::layout(c.facts), c.layout) << c.name;
    }
}

TEST(ExternalCardSubtitle, FirstMatchWins) {
    // Each copy drops the fact that won before it, so the next rule in line has to take over. The
    // first has all of them set: returning beats a disabled entry, which beats the current input,
    // which beats the plain "DDC/CI".
    Facts returning = factsWith(LoadState::ready, {0x60});
    returning.isReturningToMac = true;
    returning.isDisabledEntry = true;
    returning.currentInputName = "HDMI 1";
    Facts disabled = returning;
    disabled.isReturningToMac = false;
    Facts withInput = disabled;
    withInput.isDisabledEntry = false;
    Facts noInput = withInput;
    // Without an input name the subtitle falls back to "DDC/CI", even though the monitor has code
    // 0x60.
    noInput.currentInputName.reset();

    const struct {
        Facts facts;
        const char* subtitle;
    } cases[] = {
        {returning, "Returning to this computer…"},
        {disabled, "Computer output off"},
        {withInput, "Current input: HDMI 1"},
        {noInput, "DDC/CI"},
        {factsWith(LoadState::loading, {}), "DDC/CI"},
        {factsWith(LoadState::unavailable, {}, true), "Software control"},
        {factsWith(LoadState::unavailable, {}, false), "No DDC response"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExternalCard::subtitle(c.facts), c.subtitle);
    }
}

TEST(ExternalCardText, ConfirmationAnnouncesTheSwitchOnlyWithAFocusInput) {
    // The two texts differ by one sentence, "First, the monitor switches to HDMI 1.", which must
    // be missing when no input is given.
    EXPECT_EQ(
        ExternalCard::confirmationText("Left Monitor", "HDMI 1"),
        "This computer stops sending a picture to Left Monitor and its windows move to the other "
        "displays. First, the monitor switches to HDMI 1. To bring it back, use Turn On here "
        "in the menu.");
    EXPECT_EQ(
        ExternalCard::confirmationText("Left Monitor", std::nullopt),
        "This computer stops sending a picture to Left Monitor and its windows move to the other "
        "displays. To bring it back, use Turn On here in the menu.");
}

TEST(ExternalCardText, OnlyForcedDDCOffersToTryAgain) {
    for (const ControlMode mode : {ControlMode::automatic, ControlMode::software}) {
        // A given reason becomes the whole note, and the full stop is added here: "Nothing dims
        // it" turns into "Nothing dims it."
        EXPECT_EQ(ExternalCard::noDDCNote(mode, "Nothing dims it"),
                  (ExternalCard::Note{"Nothing dims it.", false}));
    }
    // Forced DDC has no software control to fall back on, so its note offers another try and names
    // Software mode as a way out.
    EXPECT_TRUE(ExternalCard::noDDCNote(ControlMode::ddc, std::nullopt).offersRetry);
    EXPECT_EQ(ExternalCard::noDDCNote(ControlMode::ddc, std::nullopt).text,
              "The monitor did not answer DDC/CI on this connection. Use Software mode or a USB-C "
              "→ DisplayPort cable.");
    // Without a reason both modes give the same note, since in both the computer adjusts the
    // picture itself.
    for (const ControlMode mode : {ControlMode::automatic, ControlMode::software}) {
        EXPECT_EQ(
            ExternalCard::noDDCNote(mode, std::nullopt),
            (ExternalCard::Note{
                "This connection does not pass DDC/CI through, so this computer applies brightness "
                "and contrast to the picture. Switching inputs needs DDC (for example, a "
                "direct USB-C → DisplayPort cable).",
                false}));
    }
}

TEST(ExternalCardMute, OneMutesAndTwoUnmutes) {
    // Only the value 1 counts as muted; 2, 0 and a value not read yet all count as sound on.
    // Pressing sends the opposite state, so 1 leads to 2 and the others lead to 1. Zero is never
    // sent.
    const struct {
        std::optional<std::uint16_t> current;
        bool muted;
        const char* symbol;
        const char* help;
        std::uint16_t press;
    } cases[] = {
        {std::nullopt, false, "speaker.fill", "Mute", 1},
        {1, true, "speaker.slash.fill", "Unmute", 2},
        {2, false, "speaker.fill", "Mute", 1},
        {0, false, "speaker.fill", "Mute", 1},
    };
    for (const auto& c : cases) {
        // The symbol, the help and the value to send all follow from this one flag, so the button
        // cannot show one state and send another.
        const bool muted = ExternalCard::Mute::isMuted(c.current);
        EXPECT_EQ(muted, c.muted);
        EXPECT_EQ(ExternalCard::Mute::symbol(muted), c.symbol);
        EXPECT_EQ(ExternalCard::Mute::help(muted), c.help);
        EXPECT_EQ(ExternalCard::Mute::pressValue(muted), c.press);
    }
}

TEST(ControlModeMenuTest, SymbolFollowsSoftwareControlAndHelpNamesTheMode) {
    // The symbol depends on whether software control is in use, while the help names the chosen
    // mode; the two are separate inputs.
    EXPECT_EQ(ControlModeMenu::labelSymbol(true), "wand.and.rays");
    EXPECT_EQ(ControlModeMenu::labelSymbol(false), "dial.medium");
    EXPECT_EQ(ControlModeMenu::help(ControlMode::ddc), "Control mode: DDC/CI");
    EXPECT_EQ(ControlModeMenu::help(ControlMode::software), "Control mode: Software");
}

class ExternalCardFactsTest : public glowmere::testing::ModelTest {};

TEST_F(ExternalCardFactsTest, AreReadOffTheModelAsItLoads) {
    sim::MonitorSpec monitor = glowmere::testing::basicMonitor();
    // Lists 10, 14, 60 and 62 but neither 12 nor 8D, so contrast and mute must stay off in the
    // layouts below. The current input is 0x11.
    monitor.capabilities = "(prot(monitor)vcp(10 14(01 05) 60(0F 11) 62)mccs_ver(2.2))";
    monitor.vcp[0x14] = {true, 5, 11, 0};
    monitor.vcp[0x60] = {true, 0x11, 3, 0};
    monitor.vcp[0x62] = {true, 30, 100, 0};
    useMonitors({monitor});
    const auto model = display(0);
    model->inputAliases.set({{0x11, "Console"}});
    // Before the load no codes are known, so the card shows its loading section.
    EXPECT_EQ(ExternalCard::layout(ExternalCard::facts(*model, false)).section, Section::loading);

    run(model->load(false));

    const Facts facts = ExternalCard::facts(*model, false);
    // The codes match the capabilities string. 0x14 is the one without a control of its own in the
    // layout, which leaves it for the extra groups.
    EXPECT_EQ(facts.codes, (std::set<std::uint8_t>{0x10, 0x14, 0x60, 0x62}));
    EXPECT_TRUE(facts.hasExtraGroups);
    EXPECT_FALSE(facts.usesSoftwareControls);
    // The nickname set before the load is used for input 0x11 in place of its standard name.
    EXPECT_EQ(ExternalCard::subtitle(facts), "Current input: Console");
    EXPECT_EQ(ExternalCard::layout(facts),
              (Layout{false, Section::controls, true, false, true, false, true, true}));

    // Switching the mode takes effect without another load, but only in facts taken afterwards.
    // Brightness goes from the monitor's slider to the software ones, while volume, inputs and
    // extra groups stay.
    model->controlMode.set(ControlMode::software);
    EXPECT_EQ(ExternalCard::layout(ExternalCard::facts(*model, false)),
              (Layout{true, Section::controls, false, false, true, false, true, true}));
    // The second argument marks a disabled entry, and that subtitle wins over both the current
    // input and software control.
    EXPECT_EQ(ExternalCard::subtitle(ExternalCard::facts(*model, true)), "Computer output off");
}

TEST_F(ExternalCardFactsTest, AMonitorWithoutServiceIsUnavailable) {
    useMonitors({glowmere::testing::basicMonitor()});
    // Nothing is loaded here: without a service the model is unavailable from the start, so the
    // card goes straight to the note with software sliders and not to the loading section.
    const auto model = displayWithoutService(0);
    const Facts facts = ExternalCard::facts(*model, false);
    EXPECT_EQ(ExternalCard::layout(facts), (Layout{true, Section::note}));
    EXPECT_EQ(ExternalCard::subtitle(facts), "Software control");
}

} // namespace
} // namespace glowmere::ui::logic
