/*
 * Checks the geometry of the menu bar icon as numbers, without drawing it. The first test follows
 * the path of one sparkle with an easy centre and radius. The second takes the icon's real
 * constants and compares the bounds of both sparkles with the screen, the stand and the image
 * size.
 */
#include "ui/logic/tray/MenuBarIconGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace glowmere::ui::logic::MenuBarIcon {
namespace {

// Absorbs floating-point rounding in the computed points, which may miss a round coordinate by a
// tiny amount.
constexpr double residue = 1e-12;

TEST(MenuBarIconTest, SparkleRunsTipToTipThroughTheDiagonals) {
    const SparklePath path = sparkle({10, 20}, 5);
    EXPECT_DOUBLE_EQ(path.start.x, 15);
    EXPECT_NEAR(path.start.y, 20, residue);
    // The last tip equals the start, so the four curves close the outline.
    const Point tips[] = {{10, 25}, {5, 20}, {10, 15}, {15, 20}};
    // k = 0.28 r on the diagonals at 45, 135, 225 and 315 degrees.
    const double k = 1.4 / std::sqrt(2.0);
    const Point controls[] = {
        {10 + k, 20 + k}, {10 - k, 20 + k}, {10 - k, 20 - k}, {10 + k, 20 - k}};
    for (std::size_t i = 0; i < 4; ++i) {
        const CubicCurve& curve = path.curves.at(i);
        EXPECT_NEAR(curve.end.x, tips[i].x, residue) << i;
        EXPECT_NEAR(curve.end.y, tips[i].y, residue) << i;
        EXPECT_NEAR(curve.control1.x, controls[i].x, residue) << i;
        EXPECT_NEAR(curve.control1.y, controls[i].y, residue) << i;
        // Both control points coincide, so each side is pulled towards a single point on its
        // diagonal.
        EXPECT_DOUBLE_EQ(curve.control1.x, curve.control2.x);
        EXPECT_DOUBLE_EQ(curve.control1.y, curve.control2.y);
    }
}

TEST(MenuBarIconTest, TheDrawingFillsTheImageWithoutLeavingIt) {
    const Bounds large = bounds(sparkle(largeSparkleCentre, largeSparkleRadius));
    EXPECT_NEAR(large.right, width, residue);
    EXPECT_NEAR(large.top, 0, residue);
    EXPECT_LE(large.right, width + residue);
    EXPECT_GE(large.top, -residue);

    const Bounds small = bounds(sparkle(smallSparkleCentre, smallSparkleRadius));
    // These bounds mean a centre of (6, 7.25) and a radius of 2, which keeps the small sparkle
    // wholly inside the screen.
    EXPECT_NEAR(small.left, 4, residue);
    EXPECT_NEAR(small.right, 8, residue);
    EXPECT_NEAR(small.top, 5.25, residue);
    EXPECT_NEAR(small.bottom, 9.25, residue);
    EXPECT_GT(small.left, screen.x);
    EXPECT_LT(small.right, screen.x + screen.width);
    EXPECT_GT(small.top, screen.y);
    EXPECT_LT(small.bottom, screen.y + screen.height);

    // y points down: the foot is the lowest element, the large sparkle on top.
    const Segment& foot = stand[0];
    EXPECT_EQ(foot.from.y, foot.to.y);
    EXPECT_GT(foot.from.y, screen.y + screen.height);
    EXPECT_GE(foot.from.y, stand[1].from.y);
    EXPECT_GE(foot.from.y, stand[1].to.y);
    EXPECT_GT(foot.from.y, small.bottom);
    // A stroke reaches half its width beyond its segment, so the foot must leave that much room
    // above the lower edge.
    EXPECT_LE(foot.from.y + lineWidth / 2, height);
    EXPECT_LT(large.top, screen.y);
    EXPECT_GT(large.right, screen.x + screen.width);
    EXPECT_GT(large.left, small.right);
}

} // namespace
} // namespace glowmere::ui::logic::MenuBarIcon
