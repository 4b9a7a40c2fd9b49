#include "ui/tray/MenuBarIcon.h"

#include <QImage>
#include <gtest/gtest.h>

namespace glowmere::ui {
namespace {

// Whether the icon is inked at the logical point.
bool inked(const QImage& image, double x, double y, qreal ratio) {
    return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)).alpha() > 128;
}

TEST(MenuBarIconTest, IsDrawnInTheColourAtEveryPixelRatio) {
    const QColor ink(20, 200, 90);
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        const QPixmap pixmap = MenuBarIcon::pixmap(ink, ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(20, 16));
        EXPECT_EQ(pixmap.size(), QSize(20, 16) * ratio);
        const QImage image = pixmap.toImage();
        // The sparkles' centres, the foot and the screen's edge are inked;
        // the middle of the screen and the space right of the stand are not.
        for (const auto& [x, y] : {std::pair{16.5, 3.5}, {6.0, 7.25}, {8.5, 14.5}, {1.5, 7.0}}) {
            EXPECT_TRUE(inked(image, x, y, ratio)) << x << "," << y << " at " << ratio;
        }
        for (const auto& [x, y] : {std::pair{11.0, 8.0}, {15.0, 14.5}, {19.5, 12.0}}) {
            EXPECT_FALSE(inked(image, x, y, ratio)) << x << "," << y << " at " << ratio;
        }
        EXPECT_EQ(image.pixelColor(static_cast<int>(16.5 * ratio), static_cast<int>(3.5 * ratio)),
                  ink);
    }
}

TEST(MenuBarIconTest, TheTrayIconFitsAnySizeInThePalettesForeground) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::white);
    const QIcon icon = MenuBarIcon::icon(palette);
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    const QImage square = icon.pixmap(QSize(22, 22), 2.0).toImage();
    ASSERT_EQ(square.size(), QSize(44, 44));
    // 20 x 16 scaled by 1.1 and centred: the top sparkle starts 2.2 down.
    EXPECT_EQ(
        square.pixelColor(static_cast<int>(16.5 * 2.2), static_cast<int>(2.2 * 2 + 3.5 * 2.2)),
        QColor(Qt::white));
    EXPECT_EQ(square.pixelColor(2, 2).alpha(), 0);
}

} // namespace
} // namespace glowmere::ui
