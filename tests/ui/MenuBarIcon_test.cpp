#include "ui/tray/MenuBarIcon.h"

#include <QImage>
#include <QImageReader>
#include <algorithm>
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

namespace glowmere::ui {
namespace {

namespace Styles = logic::TrayIconStyles;

// The icon's ink over the panel's colour, pixel by pixel where it is
// mostly opaque: the least contrast any of those pixels has to the panel.
double leastContrast(const QImage& image, QRgb panel) {
    double least = 21;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 230) {
                continue;
            }
            least = std::min(least, Styles::contrastRatio(pixel.rgb() & 0xFFFFFFU, panel));
        }
    }
    return least;
}

TEST(MenuBarIconTest, AutomaticReadsOnTheLightAndDarkPanelsTheDesktopsDescribe) {
    const struct {
        const char* name;
        Styles::DesktopHints hints;
        QRgb panel;
    } cases[] = {
        {"Xfce, dark panel, dark scheme", {1U, "XFCE", 0xEFEFEF, std::nullopt}, 0x1F1F21},
        {"Xfce, light panel, no portal", {std::nullopt, "XFCE", 0xEFEFEF, std::nullopt}, 0xF6F5F4},
        {"Xfce, dark theme, no portal", {std::nullopt, "XFCE", 0x2B2B2B, std::nullopt}, 0x1F1F21},
        // Xfce 4.18's panel is dark by its own setting, on by default,
        // whatever the scheme and the palette say.
        {"Xfce, dark-mode panel, no preference", {0U, "XFCE", 0xEFEFEF, true}, 0x353535},
        {"Xfce, light panel, dark scheme", {1U, "XFCE", 0x2B2B2B, false}, 0xF6F5F4},
        {"Breeze", {2U, "KDE", 0xEFF0F1, std::nullopt}, 0xEFF0F1},
        {"Breeze Dark", {1U, "KDE", 0x31363B, std::nullopt}, 0x31363B},
        {"GNOME's top bar, default scheme", {0U, "ubuntu:GNOME", 0xF6F5F4, std::nullopt}, 0x000000},
        {"GNOME's top bar, light scheme", {2U, "GNOME", 0xF6F5F4, std::nullopt}, 0x000000},
    };
    for (const auto& c : cases) {
        const QIcon icon =
            MenuBarIcon::trayIcon(logic::TrayIconStyle::automatic, Styles::panelShade(c.hints));
        for (const int side : {16, 22, 32}) {
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            EXPECT_GE(leastContrast(image, c.panel), 4.5) << c.name << " at " << side;
        }
    }
}

// The box around a picture's ink.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 128) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(MenuBarIconTest, TheSymbolicIconIsFilledWhereTheDrawingIsInked) {
    QImageReader reader(QStringLiteral(GLOWMERE_SYMBOLIC_ICON));
    ASSERT_TRUE(reader.canRead()) << "Qt's SVG image format plugin is needed";
    reader.setScaledSize(QSize(160, 160));
    const QImage symbolic = reader.read();
    ASSERT_FALSE(symbolic.isNull());
    // The drawing (whose outline is a stroke) and the filled icon, their
    // ink boxes laid over each other: a point inked in the one is inked in
    // the other, but for the anti-aliased edges.
    const QImage drawn = MenuBarIcon::icon(QColor(Qt::black)).pixmap(QSize(200, 160)).toImage();
    const QRect from = inkBox(drawn);
    const QRect to = inkBox(symbolic);
    ASSERT_FALSE(from.isEmpty());
    ASSERT_FALSE(to.isEmpty());
    int agreeing = 0;
    int samples = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            const auto at = [x, y](const QRect& box) {
                return QPoint(box.left() + (box.width() - 1) * x / 59,
                              box.top() + (box.height() - 1) * y / 59);
            };
            const bool inSymbolic = symbolic.pixelColor(at(to)).alpha() > 128;
            const bool inDrawn = drawn.pixelColor(at(from)).alpha() > 128;
            agreeing += inSymbolic == inDrawn ? 1 : 0;
            ++samples;
        }
    }
    EXPECT_GE(agreeing, samples * 95 / 100);
    // In the grey that panels following the symbolic convention recolour.
    const QPoint foot(to.center().x(), to.bottom() - 1);
    EXPECT_EQ(symbolic.pixelColor(foot).rgb() & 0xFFFFFFU, 0xBEBEBEU);
}

} // namespace
} // namespace glowmere::ui
