/*
 * Covers two parts of the brightness key feature: the text that explains the keys in the settings,
 * and the panel that shows a level. The text depends on the chosen setting, the state of the keys,
 * the desktop, and whether something can tell where the pointer or focus is. The panel tests need
 * no window, since its frame and opacity are computed from the display's frame and the time
 * passed.
 */
#include "ui/logic/osd/LevelPanelLayout.h"
#include "ui/logic/settings/KeyTexts.h"

#include <gmock/gmock.h>

namespace glowmere::ui::logic {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using State = BrightnessKeys::State;
using Setting = Store::BrightnessKeys;

TEST(KeyTexts, WhereNoProgramMayTakeTheKeysTheRowGivesTheDesktopsOwnLines) {
    struct Case {
        const char* currentDesktop;
        Setting setting;
        const char* line;
    };
    // Desktop names match whatever their case, as "SWAY" shows, and are found inside a
    // colon-separated list such as "ubuntu:GNOME".
    const Case cases[] = {
        {"sway", Setting::pointer, "bindsym XF86MonBrightnessUp exec glowmere ctl step up\n"},
        {"SWAY", Setting::all, "bindsym XF86MonBrightnessDown exec glowmere ctl step down --all"},
        {"Hyprland", Setting::pointer,
         "bind = , XF86MonBrightnessUp, exec, glowmere ctl step up\n"},
        {"ubuntu:GNOME", Setting::all, "glowmere ctl step down --all"},
    };
    for (const Case& c : cases) {
        const auto text = KeyTexts::explanation(c.setting, State::unavailable,
                                                KeyTexts::desktopFrom(c.currentDesktop));
        EXPECT_THAT(text, HasSubstr(c.line)) << c.currentDesktop;
        // Without the pointer's place, a step for it changes every display.
        EXPECT_EQ(text.find("changes every display") != std::string::npos,
                  c.setting == Setting::pointer)
            << c.currentDesktop;
    }
    // Once the keys are taken, lines to bind them in the desktop's configuration would be out of
    // place.
    EXPECT_THAT(KeyTexts::explanation(Setting::pointer, State::taken, KeyTexts::Desktop::sway),
                Not(HasSubstr("bindsym")));
    // Where the compositor tells the focused output, that is the pointer's display.
    const auto focused = KeyTexts::explanation(Setting::pointer, State::unavailable,
                                               KeyTexts::Desktop::sway, false, "Sway");
    EXPECT_THAT(focused, HasSubstr("Sway tells which output has the focus, so a step changes "
                                   "the display on it."));
    EXPECT_THAT(focused, Not(HasSubstr("every display")));
    EXPECT_THAT(KeyTexts::explanation(Setting::pointer, State::taken, KeyTexts::Desktop::other,
                                      true, "Hyprland"),
                HasSubstr("Hyprland tells which output"));
    // A portal's shortcuts are bound in the desktop's own settings.
    EXPECT_THAT(
        KeyTexts::explanation(Setting::pointer, State::taken, KeyTexts::Desktop::other, true),
        HasSubstr("Bind “Brighter”, “Dimmer”"));
}

TEST(LevelPanelLayout, ThePanelSitsAtTheBottomCentreAndStaysOnASmallDisplay) {
    namespace Layout = LevelPanelLayout;
    struct Case {
        Layout::Frame display;
        Layout::Frame panel;
    };
    // Frames are x, y, width, height. The panel is centred and leaves 72 below it: x = (1920 -
    // 300) / 2 = 810 and y = 1080 - 76 - 72 = 932. The second display shows that its own origin is
    // added, even a negative one: -200 + 1024 - 76 - 72 = 676.
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {810, 932, 300, 76}},
        {{1920, -200, 1280, 1024}, {2410, 676, 300, 76}},
        // Too small for the margin: as far down as fits; too narrow: as wide.
        {{0, 0, 320, 100}, {10, 24, 300, 76}},
        {{0, 0, 200, 60}, {0, 0, 200, 60}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Layout::panelFrame(c.display), c.panel) << c.display.width;
    }
}

TEST(LevelPanelLayout, TheOpacityHoldsThenFadesOut) {
    namespace Layout = LevelPanelLayout;
    using std::chrono::milliseconds;
    EXPECT_DOUBLE_EQ(Layout::opacityAfter(milliseconds(0)), 1.0);
    EXPECT_DOUBLE_EQ(Layout::opacityAfter(Layout::shownFor), 1.0);
    // The fade is half done at half its time; the tolerance allows for the floating-point
    // division.
    EXPECT_NEAR(Layout::opacityAfter(Layout::shownFor + Layout::fadeFor / 2), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(Layout::opacityAfter(Layout::shownFor + Layout::fadeFor), 0.0);
    // Long after the fade the opacity stays at zero and does not turn negative.
    EXPECT_DOUBLE_EQ(Layout::opacityAfter(std::chrono::seconds(10)), 0.0);
}

} // namespace
} // namespace glowmere::ui::logic
