/*
 * Opens the overlay against real headless compositors and judges it by screenshots. On Sway the
 * test shows a solid red panel on one of two outputs, looks for red at its exact corners, hides
 * it, then repeats the showing at scale 2. The compositor applies changes in its own time, so each
 * step polls until the expected state appears or the attempts run out. On Mutter, opening must
 * yield null. Tests skip themselves when the compositor cannot start.
 */
#include "linux/MutterHeadless.h"
#include "linux/SwayHeadless.h"
#include "platform/linux/wayland/overlay/LayerOverlay.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace glowmere::linux_backend {
namespace {

using glowmere::testing::SwayHeadless;
using Capture = SwayHeadless::Capture;
using Colour = std::array<unsigned char, 3>;

constexpr DisplayID first = 1;
constexpr DisplayID second = 2;
constexpr DisplayID unknown = 3;
constexpr int width = 300;
constexpr int height = 76;
constexpr int margin = 72;
// Opaque red as one 32-bit value with alpha in the top byte; shownRed is the same colour as the
// three bytes read back from a capture.
constexpr std::uint32_t red = 0xFFFF0000;
constexpr Colour shownRed{255, 0, 0};

// Width and height stay unscaled while the pixel count grows with the square of the scale: 300 x
// 76 gives 22800 pixels at scale 1 and 91200 at scale 2.
LevelOverlay::Picture solid(int scale) {
    return {
        width, height, scale,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height * scale * scale, red)};
}

// Waits (up to five seconds) until the output's picture passes the check;
// the last picture taken.
std::optional<Capture> captureUntil(const SwayHeadless& sway, const std::string& output,
                                    const std::function<bool(const Capture&)>& check) {
    // Stays empty if no capture ever succeeds. When time runs out, the last picture comes back
    // even though it failed the check, so callers must test it again.
    std::optional<Capture> picture;
    for (int attempt = 0; attempt < 100; ++attempt) {
        picture = sway.capture(output);
        if (picture && check(*picture)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return picture;
}

// Whether exactly the panel's frame, at the scale, bottom centre above the
// margin, shows red: its corners inside and the pixels just outside them.
bool showsPanel(const Capture& picture, int scale) {
    // For a 1280 x 720 picture at scale 1, left is (1280 - 300) / 2 = 490 and right 789, bottom is
    // 720 - 72 - 1 = 647 and top 572. The -1 and +1 are there because all four are the last pixels
    // inside the panel, not edges beyond it.
    const int left = (picture.width - width * scale) / 2;
    const int bottom = picture.height - margin * scale - 1;
    const int top = bottom - height * scale + 1;
    const int right = left + width * scale - 1;
    return picture.at(left, top) == shownRed && picture.at(right, bottom) == shownRed &&
           picture.at(left - 1, top) != shownRed && picture.at(right + 1, bottom) != shownRed &&
           picture.at(left, top - 1) != shownRed && picture.at(right, bottom + 1) != shownRed;
}

bool showsRedAnywhere(const Capture& picture) {
    // Looking at every fourth pixel is enough, as a panel of 300 x 76 cannot fall between the
    // samples, and it keeps repeated polling cheap.
    for (int y = 0; y < picture.height; y += 4) {
        for (int x = 0; x < picture.width; x += 4) {
            if (picture.at(x, y) == shownRed) {
                return true;
            }
        }
    }
    return false;
}

// One Sway for the checks, with two outputs.
TEST(LayerOverlay, ShowsAtTheBottomCentreOfTheDisplaysOutputAtItsScaleAndGoes) {
    std::string why;
    const auto sway = SwayHeadless::start(why);
    if (!sway) {
        GTEST_SKIP() << "no headless Sway: " << why;
    }
    // A trial capture before any check, so a missing screenshot tool skips the test instead of
    // failing it later.
    if (!sway->capture("HEADLESS-1")) {
        GTEST_SKIP() << "grim cannot take Sway's picture";
    }
    ASSERT_TRUE(sway->message({"create_output"}));
    const auto overlay =
        LayerOverlay::open(sway->socket(), [](DisplayID id) -> std::optional<std::string> {
            if (id == unknown) {
                return std::nullopt;
            }
            return "HEADLESS-" + std::to_string(id);
        });
    ASSERT_NE(overlay, nullptr);
    // The new output reaches the overlay's own connection some time after Sway's reply, so its
    // scale is polled for up to two seconds.
    for (int attempt = 0; attempt < 100 && !overlay->scale(second); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(overlay->scale(second), 1);
    EXPECT_EQ(overlay->scale(unknown), std::nullopt);
    EXPECT_FALSE(overlay->show(unknown, solid(1), margin));
    // A picture whose pixels do not fill its size is refused.
    EXPECT_FALSE(overlay->show(second, {width, height, 1, {red}}, margin));

    ASSERT_TRUE(overlay->show(second, solid(1), margin));
    const auto shown = captureUntil(*sway, "HEADLESS-2",
                                    [](const Capture& picture) { return showsPanel(picture, 1); });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(showsPanel(*shown, 1));
    const auto other = sway->capture("HEADLESS-1");
    ASSERT_TRUE(other);
    // The other output is captured only after the panel was seen on the second, so a clean picture
    // here does not merely mean that nothing has been drawn yet.
    EXPECT_FALSE(showsRedAnywhere(*other));

    overlay->hide(second);
    const auto gone = captureUntil(
        *sway, "HEADLESS-2", [](const Capture& picture) { return !showsRedAnywhere(picture); });
    ASSERT_TRUE(gone);
    EXPECT_FALSE(showsRedAnywhere(*gone));

    // At scale 2 the buffer has twice the pixels each way and the same place.
    ASSERT_TRUE(sway->message({"output", "HEADLESS-2", "scale", "2"}));
    // Waits for the value 2, not just for any value, because the overlay goes on reporting 1 until
    // the change arrives.
    for (int attempt = 0; attempt < 100 && overlay->scale(second) != 2; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(overlay->scale(second), 2);
    ASSERT_TRUE(overlay->show(second, solid(2), margin));
    const auto scaled = captureUntil(*sway, "HEADLESS-2",
                                     [](const Capture& picture) { return showsPanel(picture, 2); });
    ASSERT_TRUE(scaled);
    EXPECT_TRUE(showsPanel(*scaled, 2));
}

// Mutter offers no layer shell: no overlay of the program's own there.
TEST(LayerOverlay, NoneOnMutter) {
    std::string why;
    const auto mutter = glowmere::testing::MutterHeadless::start(why, {"1280x720"});
    if (!mutter) {
        GTEST_SKIP() << "no headless Mutter: " << why;
    }
    // Proves that the socket accepts clients, so the null below cannot come from a failed
    // connection.
    ASSERT_NE(WaylandConnection::connect(mutter->waylandSocket()), nullptr);
    EXPECT_EQ(LayerOverlay::open(mutter->waylandSocket(),
                                 [](DisplayID) { return std::optional<std::string>("Meta-0"); }),
              nullptr);
}

} // namespace
} // namespace glowmere::linux_backend
