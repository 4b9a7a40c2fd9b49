/*
 * Checks how requests to turn outputs on or off become a plan of CRTC settings and a screen size,
 * without an X server. Each case starts from the same made-up screen, adjusts it, and passes it to
 * planEnabled() with the ordered changes and the remembered placements. The result is compared
 * whole, so an extra step in a plan fails a case just as a missing one does. A last test checks
 * which output names count as built in.
 */
#include "platform/linux/x11/RandrLayout.h"

#include <functional>
#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

namespace Rotation = RandrRotation;

// Modes, CRTCs and outputs use separate number ranges, so an id of the wrong kind cannot match by
// chance. None is 0, which stands for no mode or no CRTC below.
constexpr RandrID fullHD = 10;
constexpr RandrID hd = 11;
constexpr RandrID quadHD = 12;
constexpr RandrID crtcA = 100;
constexpr RandrID crtcB = 101;
constexpr RandrID left = 1;   // DP-1, shown on CRTC A
constexpr RandrID right = 2;  // HDMI-1, connected and off
constexpr RandrID absent = 3; // DP-2, disconnected

// Two CRTCs, one of them showing DP-1 at 1920x1080; HDMI-1 prefers 2560x1440.
RandrScreen twoOutputs() {
    // 1920 pixels on 508 mm and 1080 on 286 mm set the density that the expected millimetre sizes
    // are derived from.
    RandrScreen screen;
    screen.width = 1920;
    screen.height = 1080;
    screen.mmWidth = 508;
    screen.mmHeight = 286;
    screen.minWidth = 320;
    screen.minHeight = 200;
    screen.maxWidth = 8192;
    screen.maxHeight = 8192;
    screen.modes = {{fullHD, 1920, 1080}, {hd, 1280, 720}, {quadHD, 2560, 1440}};
    // CRTC B has only its id and is therefore free. The link between a CRTC and its output is kept
    // on both sides, here and in the outputs, and a case that changes one side has to change the
    // other.
    screen.crtcs = {{crtcA, fullHD, 0, 0, 1920, 1080, Rotation::normal, {left}}, {crtcB}};
    // The first mode in each list is the preferred one. DP-2 is disconnected and has no modes.
    screen.outputs = {{left, "DP-1", true, crtcA, {crtcA, crtcB}, {fullHD, hd}},
                      {right, "HDMI-1", true, 0, {crtcA, crtcB}, {quadHD, fullHD}},
                      {absent, "DP-2", false, 0, {crtcB}, {}}};
    return screen;
}

RandrOutput& output(RandrScreen& screen, RandrID id) {
    // The id has to be one of the screen's outputs, because the search result is dereferenced
    // without a check.
    return *std::find_if(screen.outputs.begin(), screen.outputs.end(),
                         [id](const RandrOutput& output) { return output.id == id; });
}

// One row of the table: `adjust` alters the fresh screen before planning, `changes` are applied in
// order, and `expected` holds either the plan or the reason for refusing.
struct PlanCase {
    const char* name;
    std::function<void(RandrScreen&)> adjust;
    std::vector<std::pair<RandrID, bool>> changes;
    std::map<RandrID, RandrPlacement> remembered;
    std::variant<RandrPlan, RandrFailure> expected;
};

TEST(RandrLayoutTest, PlansEnableChanges) {
    const auto keep = [](RandrScreen&) {};
    // A CRTC turned off has mode 0 and no outputs.
    const RandrCrtcSetting crtcAOff{crtcA, 0, 0, 0, Rotation::normal, {}};
    const RandrPlacement leftPlacement{crtcA, fullHD, 0, 0, Rotation::normal};

    // A plan lists the CRTCs to release or reduce, the new screen size if it changes, the CRTCs to
    // set up, the placements to remember and the outputs turned on. HDMI-1 beside DP-1 needs 1920
    // + 2560 = 4480 by 1440 pixels, and 508 * 4480 / 1920 = 1185 mm by 286 * 1440 / 1080 = 381 mm.
    // Rotated left, 1920x1080 covers 1080x1920, so at y = 1080 it ends at 3000.
    const std::vector<PlanCase> cases{
        {"off remembers the placement and keeps the size when nothing is left",
         keep,
         {{left, false}},
         {},
         RandrPlan{{crtcAOff}, std::nullopt, {}, {{left, leftPlacement}}, {}}},
        {"on without a memory: preferred mode right of the others, screen grown at its density",
         keep,
         {{right, true}},
         {},
         RandrPlan{{},
                   RandrScreenSize{4480, 1440, 1185, 381},
                   {{crtcB, quadHD, 1920, 0, Rotation::normal, {right}}},
                   {},
                   {right}}},
        {"on restores the remembered mode, position and rotation (sideways swaps the size)",
         keep,
         {{right, true}},
         {{right, {crtcB, fullHD, 0, 1080, Rotation::left}}},
         RandrPlan{{},
                   RandrScreenSize{1920, 3000, 508, 794},
                   {{crtcB, fullHD, 0, 1080, Rotation::left, {right}}},
                   {},
                   {right}}},
        {"a remembered mode the output no longer offers falls back to the preferred one",
         keep,
         {{right, true}},
         {{right, {crtcB, hd, 5, 5, Rotation::normal}}},
         RandrPlan{{},
                   RandrScreenSize{4480, 1440, 1185, 381},
                   {{crtcB, quadHD, 1920, 0, Rotation::normal, {right}}},
                   {},
                   {right}}},
        {"off then on within one change comes back on its own CRTC, same size",
         keep,
         {{left, false}, {left, true}},
         {},
         RandrPlan{{crtcAOff},
                   std::nullopt,
                   {{crtcA, fullHD, 0, 0, Rotation::normal, {left}}},
                   {},
                   {left}}},
        {"turning off one of two cloned outputs keeps the CRTC for the other",
         [](RandrScreen& screen) {
             // Both outputs share CRTC A, so the plan sets that CRTC again with DP-1 alone instead
             // of switching it off, and HDMI-1 remembers the shared placement.
             screen.crtcs[0].outputs = {left, right};
             output(screen, right).crtc = crtcA;
         },
         {{right, false}},
         {},
         RandrPlan{{{crtcA, fullHD, 0, 0, Rotation::normal, {left}}},
                   std::nullopt,
                   {},
                   {{right, leftPlacement}},
                   {}}},
        {"off fits the screen to what is still shown",
         [](RandrScreen& screen) {
             // The two outputs stand side by side on 3840 pixels. Without the right one 1920 are
             // left, half the width, so 508 mm become 254 and the height stays.
             screen.width = 3840;
             screen.crtcs[1] = {crtcB, fullHD, 1920, 0, 1920, 1080, Rotation::normal, {right}};
             output(screen, right).crtc = crtcB;
         },
         {{right, false}},
         {},
         RandrPlan{{{crtcB, 0, 0, 0, Rotation::normal, {}}},
                   RandrScreenSize{1920, 1080, 254, 286},
                   {},
                   {{right, {crtcB, fullHD, 1920, 0, Rotation::normal}}},
                   {}}},
        {"on keeps a larger screen and only grows where it must",
         [](RandrScreen& screen) { screen.width = 4000; },
         {{right, true}},
         {{right, {crtcB, fullHD, 0, 1080, Rotation::normal}}},
         RandrPlan{{},
                   RandrScreenSize{4000, 2160, 508, 572},
                   {{crtcB, fullHD, 0, 1080, Rotation::normal, {right}}},
                   {},
                   {right}}},
        {"outputs already as asked change nothing",
         keep,
         {{left, true}, {right, false}},
         {},
         RandrPlan{}},
        {"an unknown output", keep, {{99, true}}, {}, RandrFailure::unknownOutput},
        {"an unknown output, off", keep, {{99, false}}, {}, RandrFailure::unknownOutput},
        {"a disconnected output", keep, {{absent, true}}, {}, RandrFailure::notConnected},
        {"an output without modes",
         [](RandrScreen& screen) { output(screen, right).modes = {}; },
         {{right, true}},
         {},
         RandrFailure::noMode},
        {"no free CRTC the output can use",
         [](RandrScreen& screen) { output(screen, right).crtcs = {crtcA}; },
         {{right, true}},
         {},
         RandrFailure::noFreeCrtc},
        {"a screen the server cannot make that large",
         [](RandrScreen& screen) { screen.maxWidth = 4096; },
         {{right, true}},
         {},
         RandrFailure::screenTooLarge},
    };
    for (const PlanCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Built anew for each case, so one case's adjustments cannot reach the next.
        RandrScreen screen = twoOutputs();
        test.adjust(screen);
        EXPECT_EQ(planEnabled(screen, test.changes, test.remembered), test.expected);
    }
}

TEST(RandrLayoutTest, BuiltinOutputNames) {
    for (const char* name : {"eDP-1", "eDP1", "LVDS-1", "LVDS1", "DSI-1"}) {
        EXPECT_TRUE(isBuiltinOutputName(name)) << name;
    }
    // "DP-eDP" shows that the built-in kinds count only at the start of a name, and the empty name
    // must be handled too.
    for (const char* name : {"DP-1", "HDMI-A-1", "DVI-D-1", "VGA-1", "screen", "DP-eDP", ""}) {
        EXPECT_FALSE(isBuiltinOutputName(name)) << name;
    }
}

} // namespace
} // namespace glowmere::linux_backend
