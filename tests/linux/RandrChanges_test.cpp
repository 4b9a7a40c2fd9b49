/*
 * Checks how randrChanges describes the difference between two screens as flags with the outputs
 * they apply to. Each case edits a fresh copy of the same starting screen and gives the complete
 * expected list, so an extra, missing or reordered group fails too.
 */
#include "platform/linux/x11/RandrChanges.h"

#include <functional>
#include <gtest/gtest.h>

namespace glowmere::linux_backend {
namespace {

namespace Flags = ReconfigurationFlags;

constexpr RandrID mode1 = 10;
constexpr RandrID mode2 = 11;

// Outputs 1 and 2 shown side by side on CRTCs 100 and 101, output 3 connected
// and off.
RandrScreen shown() {
    RandrScreen screen;
    screen.width = 3840;
    screen.height = 1080;
    screen.modes = {{mode1, 1920, 1080}, {mode2, 1280, 720}};
    // CRTCs and outputs refer to each other by id, so a case that turns an output on or off edits
    // both sides. CRTC 102 has just its id and is free.
    screen.crtcs = {{100, mode1, 0, 0, 1920, 1080, RandrRotation::normal, {1}},
                    {101, mode1, 1920, 0, 1920, 1080, RandrRotation::normal, {2}},
                    {102}};
    screen.outputs = {{1, "DP-1", true, 100, {100, 101, 102}, {mode1}},
                      {2, "DP-2", true, 101, {100, 101, 102}, {mode1}},
                      {3, "DP-3", true, 0, {100, 101, 102}, {mode1}}};
    return screen;
}

struct ChangeCase {
    const char* name;
    std::function<void(RandrScreen&)> change;
    std::vector<RandrChange> expected;
};

TEST(RandrChangesTest, TellsWhichOutputsChangedAndHow) {
    const std::vector<ChangeCase> cases{
        {"nothing", [](RandrScreen&) {}, {}},
        {"an output turned off",
         [](RandrScreen& screen) {
             // Replaces the whole entry, which clears its mode, size and outputs, not just the
             // link to output 2.
             screen.crtcs[1] = {101};
             screen.outputs[1].crtc = 0;
         },
         {{Flags::disabled, {2}}}},
        {"an output turned on",
         [](RandrScreen& screen) {
             // Lies below the others at y 1080 while the screen's size stays as it was, so no
             // desktopShapeChanged is expected.
             screen.crtcs[2] = {102, mode1, 0, 1080, 1920, 1080, RandrRotation::normal, {3}};
             screen.outputs[2].crtc = 102;
         },
         {{Flags::enabled, {3}}}},
        {"a new output and a lost one",
         [](RandrScreen& screen) {
             screen.outputs.erase(screen.outputs.begin() + 2);
             screen.outputs.push_back({4, "HDMI-1", true, 0, {102}, {mode1}});
         },
         {{Flags::added, {4}}, {Flags::removed, {3}}}},
        {"an output unplugged while shown",
         [](RandrScreen& screen) { screen.outputs[0].connected = false; },
         {{Flags::removed, {1}}}},
        {"another mode, and a move",
         [](RandrScreen& screen) {
             // The change of mode id is enough for setMode; the CRTC's size stays 1920 by 1080
             // here.
             screen.crtcs[0].mode = mode2;
             screen.crtcs[1].x = 1280;
         },
         {{Flags::setMode, {1}}, {Flags::moved, {2}}}},
        {"a rotation",
         [](RandrScreen& screen) { screen.crtcs[0].rotation = RandrRotation::left; },
         {{Flags::setMode, {1}}}},
        {"a resized screen reaches every shown output",
         [](RandrScreen& screen) {
             // Output 1 is itself unchanged and is reported because the width went from 3840 to
             // 1920; output 2, now off, is reported as disabled alone.
             screen.width = 1920;
             screen.crtcs[1] = {101};
             screen.outputs[1].crtc = 0;
         },
         {{Flags::desktopShapeChanged, {1}}, {Flags::disabled, {2}}}},
        {"outputs changed alike come in one group",
         [](RandrScreen& screen) {
             // Both move by 10, from 0 and 1920, and share one entry because their flags are
             // equal.
             screen.crtcs[0].x = 10;
             screen.crtcs[1].x = 1930;
         },
         {{Flags::moved, {1, 2}}}},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        RandrScreen after = shown();
        test.change(after);
        EXPECT_EQ(randrChanges(shown(), after), test.expected);
    }
}

} // namespace
} // namespace glowmere::linux_backend
