// The program's item on a real xfce4-panel (StatusNotifierItem) under Xvfb,
// as a user sees it: the icon readable on the panel in its light and its
// dark style, and the popover opened next to the icon by an Activate at the
// icon's place, at 1× and at 2×. One panel serves every case.
#include "app/RunningProgram.h"
#include "app/XDesktop.h"
#include "linux/RandrXvfb.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glowmere::testing {
namespace {

using ui::logic::TrayIconStyles::contrastRatio;

// A panel along the top of the screen holding nothing but the tray, so
// that whatever differs from its background there is the program's icon.
constexpr int screenWidth = 1280;
constexpr int panelHeight = 26;
const std::string trayOnlyLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="dark-mode" type="bool" value="false"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="icon-size" type="uint" value="16"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
)";

struct Rect {
    int left;
    int top;
    int right; // exclusive
    int bottom;
};

// The panel's strip as the screen shows it: its background (the far end,
// where the tray never reaches) and the box of the pixels that differ.
struct PanelShot {
    std::uint32_t background = 0;
    std::vector<std::uint32_t> icon; // the pixels inside the box
    std::optional<Rect> iconBox;
};

PanelShot shootPanel(XClient& x) {
    const std::vector<Window> windows = x.windows();
    PanelShot shot;
    if (windows.empty()) {
        return shot;
    }
    const Window strip{windows.front().parent, 0, {}, true, screenWidth, panelHeight};
    const std::vector<std::uint32_t> pixels = x.pixels(strip);
    if (pixels.empty()) {
        return shot;
    }
    shot.background = pixels[(panelHeight / 2) * screenWidth + screenWidth - 2];
    Rect box{screenWidth, panelHeight, 0, 0};
    for (int row = 0; row < panelHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            if (pixels[row * screenWidth + column] != shot.background) {
                box = {std::min(box.left, column), std::min(box.top, row),
                       std::max(box.right, column + 1), std::max(box.bottom, row + 1)};
            }
        }
    }
    if (box.right <= box.left) {
        return shot;
    }
    shot.iconBox = box;
    for (int row = box.top; row < box.bottom; ++row) {
        for (int column = box.left; column < box.right; ++column) {
            shot.icon.push_back(pixels[row * screenWidth + column]);
        }
    }
    return shot;
}

bool lightBackground(std::uint32_t colour) {
    return contrastRatio(colour, 0x000000) > contrastRatio(colour, 0xFFFFFF);
}

bool iconSized(const PanelShot& shot) {
    return shot.iconBox && shot.iconBox->right - shot.iconBox->left <= panelHeight &&
           shot.iconBox->bottom - shot.iconBox->top <= panelHeight;
}

// The icon's most contrasting pixel against the panel, 1 to 21.
double bestContrast(const PanelShot& shot) {
    double best = 1.0;
    for (const std::uint32_t pixel : shot.icon) {
        best = std::max(best, contrastRatio(pixel, shot.background));
    }
    return best;
}

// How far apart two boxes are: 0 when they touch or overlap.
int gapBetween(const Rect& one, const Rect& other) {
    const int across = std::max({0, other.left - one.right, one.left - other.right});
    const int down = std::max({0, other.top - one.bottom, one.top - other.bottom});
    return std::max(across, down);
}

class PanelIcon : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        if (const std::string missing = xfcePanelMissing(); !missing.empty()) {
            why_ = missing;
            return;
        }
        if (!installed("xfwm4")) {
            why_ = "xfwm4 is not installed (scripts/setup --tests installs it)";
            return;
        }
        server_ = XvfbServer::start(why_, std::to_string(screenWidth) + "x720");
        if (!server_) {
            return;
        }
        session_ = std::make_unique<XfceSession>(trayOnlyLayout);
        if (session_->busAddress().empty() || !session_->startWindowManager(server_->name()) ||
            !session_->startPanel(server_->name())) {
            why_ = "the panel's session did not start";
            session_.reset();
        }
    }
    static void TearDownTestSuite() {
        session_.reset();
        server_.reset();
    }

    static std::string why_;
    static std::unique_ptr<XvfbServer> server_;
    static std::unique_ptr<XfceSession> session_;
};

std::string PanelIcon::why_;
std::unique_ptr<XvfbServer> PanelIcon::server_;
std::unique_ptr<XfceSession> PanelIcon::session_;

TEST_P(PanelIcon, ReadsOnTheLightAndTheDarkPanelAndOpensThePopoverNextToIt) {
    if (!session_) {
        GTEST_SKIP() << why_;
    }
    const int scale = GetParam();
    XClient x(server_->name());
    ASSERT_TRUE(x.connected());
    // The window manager has seen the panel and keeps windows off it, as
    // on a desktop the user logged into.
    ASSERT_TRUE(eventually([&] { return x.workAreaTop().value_or(0) >= panelHeight; }))
        << "xfwm4 never left the panel out of the screen's work area";
    RunningProgram program({"DISPLAY=" + server_->name(), "QT_QPA_PLATFORM=xcb",
                            "QT_SCALE_FACTOR=" + std::to_string(scale), "XDG_CURRENT_DESKTOP=XFCE",
                            "DBUS_SESSION_BUS_ADDRESS=" + session_->busAddress(),
                            "GLOWMERE_PLATFORM=simulated", "GLOWMERE_LAB=", "WAYLAND_DISPLAY="},
                           {});
    ASSERT_TRUE(eventually([&] { return session_->lists(program); }))
        << "the panel's watcher never listed the item\n"
        << program.output;

    // Xfce's panel is light or dark by its own dark-mode, which the
    // program follows as the user switches it.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark panel" : "light panel");
        ASSERT_TRUE(session_->set("/panels/dark-mode", "bool", dark ? "true" : "false"));
        // Measured on a settled screen: the same picture twice running, the
        // panel in the style asked for and what differs from it no larger
        // than an icon (not a part the panel has yet to repaint).
        PanelShot shot;
        const bool readable = eventually([&] {
            const PanelShot before = shootPanel(x);
            shot = shootPanel(x);
            return shot.icon == before.icon && shot.background == before.background &&
                   lightBackground(shot.background) != dark && iconSized(shot) &&
                   readablePixels(shot.icon, shot.background) >= 40;
        });
        EXPECT_TRUE(readable) << "background " << std::hex << shot.background << std::dec << ", "
                              << readablePixels(shot.icon, shot.background)
                              << " pixels of the icon at 4.5:1, the best at " << bestContrast(shot)
                              << ":1";
        RecordProperty(dark ? "darkPanelContrast" : "lightPanelContrast",
                       std::to_string(bestContrast(shot)));
    }

    // Activated where the panel shows the icon, in the screen's pixels as
    // the panel sends them.
    const PanelShot shot = shootPanel(x);
    ASSERT_TRUE(iconSized(shot));
    const Rect icon = *shot.iconBox;
    const std::string activate =
        "busctl --address='" + session_->busAddress() + "' call org.kde.StatusNotifierItem-" +
        std::to_string(program.pid()) + "-1 /StatusNotifierItem org.kde.StatusNotifierItem " +
        "Activate ii " + std::to_string((icon.left + icon.right) / 2) + " " +
        std::to_string((icon.top + icon.bottom) / 2);
    ASSERT_EQ(std::system(activate.c_str()), 0);
    Seen seen;
    ASSERT_TRUE(eventually([&] {
        seen = look(x);
        return seen.windowShown;
    })) << "no popover";
    const Rect popover{seen.window.x, seen.window.y, seen.window.x + seen.window.width,
                       seen.window.y + seen.window.height};
    RecordProperty("popoverGap", gapBetween(icon, popover));
    // Below the panel, beside the icon: a few tens of pixels at most.
    EXPECT_LE(gapBetween(icon, popover), 40)
        << "popover at " << popover.left << "," << popover.top << " to " << popover.right << ","
        << popover.bottom << "; icon at " << icon.left << "," << icon.top << " to " << icon.right
        << "," << icon.bottom;
    EXPECT_GE(popover.top, panelHeight - 1) << "the popover covers the panel";
}

INSTANTIATE_TEST_SUITE_P(Scales, PanelIcon, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param) + "x";
                         });

} // namespace
} // namespace glowmere::testing
