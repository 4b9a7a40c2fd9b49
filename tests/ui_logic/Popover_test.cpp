/*
 * Checks the arithmetic behind the popover: how often and to what size it is resized, where it is
 * placed, and how tall its list may grow. A PopoverSizer collects reported sizes, and a later
 * applyPending turns the newest one into at most one resize; it also keeps a history, so the order
 * and times of calls matter. The placement and list functions keep no state and are tested with
 * tables. Time is passed in, so no test waits.
 */
#include "platform/log/Log.h"
#include "ui/logic/popover/MenuList.h"
#include "ui/logic/popover/PopoverPlacement.h"
#include "ui/logic/popover/PopoverSizing.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace glowmere::ui::logic {
namespace {

using std::chrono::milliseconds;

// Lies well past the clock's zero, so a test can also step back from it.
const MonotonicTime start{std::chrono::hours(1)};

// Reports one size and applies it, as one burst.
std::optional<Size> reportAndApply(PopoverSizer& sizer, Size size, MonotonicTime now) {
    sizer.report(size);
    // Passing the requested size as the window's size plays a window that has followed every
    // earlier resize.
    const auto resize = sizer.applyPending(now, sizer.requested());
    return resize ? std::optional<Size>(resize->size) : std::nullopt;
}

TEST(PopoverSizer, ABurstOfReportsCostsOneResizeToTheNewestSizeRoundedUp) {
    const Log::ScopedCapture log;
    PopoverSizer sizer({340, 400});
    // True asks the caller to schedule one applyPending; further reports in the burst return false
    // because that call is already due.
    EXPECT_TRUE(sizer.report({340, 401.2}));
    EXPECT_FALSE(sizer.report({340, 402.7}));
    EXPECT_FALSE(sizer.report({340, 500.1}));

    // The newest height, 500.1, is rounded up to 501 so that the content is not cut off. The
    // second argument is the size the window really has, which the log line repeats.
    const auto resize = sizer.applyPending(start, {340, 400});
    ASSERT_TRUE(resize.has_value());
    EXPECT_EQ(resize->size, (Size{340, 501}));
    EXPECT_FALSE(sizer.applyPending(start, {340, 501}).has_value());
    EXPECT_TRUE(log->contains(Log::Level::debug, Log::Category::ui,
                              "Menu popover resized to 340.000000 x 501.000000, the window had "
                              "340.000000 x 400.000000"));
    // The next report schedules again.
    EXPECT_TRUE(sizer.report({340, 300}));
}

// Rounding up comes before the comparison with 500: 495.5 becomes 496, a shrink of 4, and is
// ignored, while 495 shrinks by 5 and is applied. Any growth counts (500.2 becomes 501), and so
// does any change of width.
TEST(PopoverSizer, SmallShrinksAtTheSameWidthAreIgnored) {
    const struct {
        Size reported;
        bool applied;
    } cases[] = {
        {{340, 500}, false},  {{340, 496}, false}, {{340, 495.5}, false},
        {{340, 495}, true},   {{340, 510}, true},  {{339, 500}, true},
        {{340, 500.2}, true}, {{341, 499}, true},  {{340, 499.9}, false},
    };
    for (const auto& c : cases) {
        PopoverSizer sizer({340, 500});
        const auto applied = reportAndApply(sizer, c.reported, start);
        EXPECT_EQ(applied.has_value(), c.applied) << c.reported.width << " x " << c.reported.height;
        EXPECT_EQ(sizer.requested().height, applied ? applied->height : 500);
    }
}

// Alternates between two heights, one report per `spacing`, and says after
// how many applied resizes the guard held (0: it never did).
std::size_t resizesBeforeHolding(milliseconds spacing, int reports) {
    PopoverSizer sizer({340, 400});
    std::size_t applied = 0;
    for (int i = 0; i < reports; ++i) {
        // Starts with 600 because the sizer begins at 400; each report is then a real change, far
        // above the ignored shrink.
        const Size size{340, i % 2 == 0 ? 600.0 : 400.0};
        if (reportAndApply(sizer, size, start + spacing * i)) {
            ++applied;
        } else if (sizer.isHolding()) {
            return applied;
        }
    }
    return 0;
}

TEST(PopoverSizer, TheThirtyFirstResizeWithinASecondHoldsTheSize) {
    const Log::ScopedCapture log;
    // The 31st resize comes 30 spacings after the first: 30 x 33 = 990 ms is still within the
    // second, 30 x 34 = 1020 ms is not.
    const struct {
        milliseconds spacing;
        std::size_t heldAfter;
    } cases[] = {
        {milliseconds(0), 30},
        {milliseconds(33), 30},
        // 30 of them fit in any second, never 31.
        {milliseconds(34), 0},
        {milliseconds(1000), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resizesBeforeHolding(c.spacing, 200), c.heldAfter) << c.spacing.count() << " ms";
    }
}

TEST(PopoverSizer, AHeldSizeStaysUntilThePopoverCloses) {
    const Log::ScopedCapture log;
    PopoverSizer sizer({340, 400});
    for (int i = 0; i < 30; ++i) {
        // Heights grow from 401 to 691 in steps of 10, so none is dropped as a small shrink and
        // exactly 30 resizes are used up.
        ASSERT_TRUE(reportAndApply(sizer, {340, 401.0 + i * 10}, start));
        // Equal sizes are not resizes: they do not count.
        EXPECT_FALSE(reportAndApply(sizer, sizer.requested(), start));
    }
    // The 31st change is refused and starts the hold. The log names the refused size, while the
    // requested size stays at the last applied one.
    EXPECT_FALSE(reportAndApply(sizer, {340, 900}, start));
    EXPECT_TRUE(sizer.isHolding());
    EXPECT_TRUE(log->contains(Log::Level::fault, Log::Category::ui,
                              "Menu popover kept resizing (last 340.000000 x 900.000000), "
                              "holding its size"));
    EXPECT_EQ(sizer.requested(), (Size{340, 691}));
    // Five seconds later the burst is long over, yet the hold remains: time alone does not lift
    // it.
    EXPECT_FALSE(reportAndApply(sizer, {300, 200}, start + std::chrono::seconds(5)));

    // Closing lifts the hold, so the same report at the same time now goes through.
    sizer.closed();
    EXPECT_EQ(reportAndApply(sizer, {300, 200}, start + std::chrono::seconds(5)), (Size{300, 200}));
}

TEST(PopoverPlacement, HangsUnderOrOverTheAnchorInsideTheScreen) {
    using PopoverPlacement::Point;
    using PopoverPlacement::Rect;
    const Rect screen{0, 32, 1920, 1048};
    // The popover is centred on the anchor with a gap of 4: x = 1000 + 12 - 170 = 842, and y = 4 +
    // 24 + 4 = 32. Where it would not fit below, it goes above: 1056 - 4 - 400 = 652. Sideways it
    // is pushed back inside, at most to 1920 - 340 = 1580.
    const struct {
        const char* name;
        Rect anchor;
        Point origin;
    } cases[] = {
        {"tray icon in a top panel", {1000, 4, 24, 24}, {842, 32}},
        {"tray icon at the right end", {1890, 4, 24, 24}, {1580, 32}},
        {"tray icon in a bottom panel", {1000, 1056, 24, 24}, {842, 652}},
        {"pointer at the left edge", {3, 500, 1, 1}, {0, 505}},
        {"pointer low on the screen", {700, 900, 1, 1}, {530, 496}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PopoverPlacement::origin(c.anchor, 340, 400, screen), c.origin) << c.name;
    }
    // Taller than the screen: from its top.
    EXPECT_EQ(PopoverPlacement::origin({1000, 1056, 24, 24}, 340, 2000, screen), (Point{842, 32}));
}

TEST(PopoverPlacement, AWindowIsKeptWhollyOnItsScreen) {
    using PopoverPlacement::Point;
    using PopoverPlacement::Rect;
    // A window moves only as far as needed: 720 - 602 = 118 for the first. The second screen
    // starts at x 1920, so its limit is 1920 + 1280 - 340 = 2860. A window taller than its area
    // starts at the top, so its upper part stays visible.
    const struct {
        const char* name;
        Rect frame;
        Rect available;
        Point origin;
    } cases[] = {
        {"grown below a 720-pixel screen", {470, 341, 340, 602}, {0, 0, 1280, 720}, {470, 118}},
        {"off the top of 1024x600", {282, -23, 460, 560}, {0, 0, 1024, 600}, {282, 0}},
        {"beyond the right of a second screen",
         {2900, 100, 340, 400},
         {1920, 0, 1280, 720},
         {2860, 100}},
        {"already inside", {10, 40, 340, 400}, {0, 32, 1280, 688}, {10, 40}},
        {"taller than the area", {10, 300, 340, 900}, {0, 32, 1280, 688}, {10, 32}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PopoverPlacement::keptInside(c.frame, c.available), c.origin) << c.name;
    }
    // Unlike keptInside, this also cuts the size: 720 becomes 600 to fit the area, and the
    // centring uses the reduced height.
    EXPECT_EQ(PopoverPlacement::centred(460, 720, {0, 0, 1024, 600}), (Rect{282, 0, 460, 600}));
    EXPECT_EQ(PopoverPlacement::centred(400, 300, {100, 0, 1000, 700}), (Rect{400, 200, 400, 300}));
}

TEST(PopoverPlacement, APanelsClickInScreenPixelsIsFoundOnItsScreen) {
    using PopoverPlacement::Point;
    using PopoverPlacement::ScreenArea;
    // A 2x 3840x2160 screen (1920x1080 points), a 1x one to its right.
    const std::vector<ScreenArea> screens{{{0, 0, 1920, 1080}, 2}, {{3840, 0, 1920, 1080}, 1}};
    // Within a screen the distance from its origin is divided by its scale: 2440 / 2 = 1220, and
    // 3839 / 2 drops its half to 1919. The second screen's origin is 3840, not 1920, because it
    // follows the first one's pixels. A pixel on no screen is returned unchanged.
    const struct {
        const char* name;
        Point pixel;
        Point point;
    } cases[] = {
        {"Plasma's tray at 2x", {2440, 1710}, {1220, 855}},
        {"the 2x screen's corner", {3839, 2159}, {1919, 1079}},
        {"the 1x screen", {4000, 20}, {4000, 20}},
        {"on no screen", {9000, 9000}, {9000, 9000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PopoverPlacement::fromScreenPixels(c.pixel, screens), c.point) << c.name;
    }
    // Without scaling, the point is the pixel.
    EXPECT_EQ(PopoverPlacement::fromScreenPixels({1527, 15}, {{{0, 0, 1920, 1080}, 1}}),
              (Point{1527, 15}));
}

TEST(PopoverPlacement, OnWaylandThePopoverHangsFromThePanelsCorner) {
    using PopoverPlacement::Rect;
    const Rect available{0, 32, 1920, 1048};
    // The anchor is a single point in the right-hand corner, at the top or bottom depending on the
    // desktop. The last usable column is 1920 - 1 = 1919, and the last row 32 + 1048 - 1 = 1079.
    EXPECT_EQ(PopoverPlacement::waylandAnchor(available, "GNOME"), (Rect{1919, 32, 1, 1}));
    EXPECT_EQ(PopoverPlacement::waylandAnchor(available, "KDE"), (Rect{1919, 1079, 1, 1}));
    // Below a top anchor, the popover's right edge at the screen's.
    EXPECT_EQ(PopoverPlacement::origin(PopoverPlacement::waylandAnchor(available, "sway"), 340, 400,
                                       available),
              (PopoverPlacement::Point{1580, 37}));
}

TEST(PopoverPlacement, AnActivationRightAfterClosingIsTheClosingClick) {
    // Nothing has closed yet, so the click must open the popover.
    EXPECT_FALSE(PopoverPlacement::isEchoOfClosingClick(std::nullopt, start));
    EXPECT_TRUE(PopoverPlacement::isEchoOfClosingClick(start, start + milliseconds(120)));
    EXPECT_FALSE(PopoverPlacement::isEchoOfClosingClick(start, start + milliseconds(300)));
    // An activation before the closing cannot be its echo, so a negative interval does not count
    // as a short one.
    EXPECT_FALSE(PopoverPlacement::isEchoOfClosingClick(start, start - milliseconds(1)));
}

TEST(MenuList, TheListIsCappedByTheScreen) {
    // The cap is the screen's height less 220, but at least 240: 461 gives 241, while 400 would
    // give 180 and is raised.
    const std::pair<double, double> caps[] = {
        {700, 480}, {400, 240}, {460, 240}, {461, 241}, {1080, 860}};
    for (const auto& [screen, cap] : caps) {
        EXPECT_EQ(MenuList::heightCap(screen), cap) << screen;
    }
    // The first known height wins, and 800 stands in when neither is known.
    EXPECT_EQ(MenuList::screenHeight(1000, 700), 1000);
    EXPECT_EQ(MenuList::screenHeight(std::nullopt, 700), 700);
    EXPECT_EQ(MenuList::screenHeight(std::nullopt, std::nullopt), 800);
}

} // namespace
} // namespace glowmere::ui::logic
