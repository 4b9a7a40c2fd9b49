/*
 * Checks that the interface's symbols can be shown with or without an icon theme. The tests draw
 * them into pixmaps at several scales and inspect the pixels: enough ink, one colour, no doubled
 * transparency. A temporary theme then proves that a themed icon wins over the built-in drawing,
 * and that a symbol the theme lacks is still drawn. Search paths and theme name are shared by the
 * whole process, so that test has to put them back.
 */
#include "ui/logic/cards/CardState.h"
#include "ui/logic/cards/CardText.h"
#include "ui/logic/controls/FeatureControls.h"
#include "ui/logic/controls/InputGrid.h"
#include "ui/style/Symbols.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace glowmere::ui {
namespace {

// The inked pixels of the image, and whether an opaque one shows another
// colour than the ink (beyond rounding where antialiased edges meet).
struct Ink {
    int pixels = 0;
    bool otherColour = false;
};

// Counts each pixel that is not fully transparent, but compares the colour only where the pixel is
// opaque, since blended edges may be rounded away from the ink. A difference of up to 2 in each
// channel is accepted.
Ink inkOf(const QImage& image, const QColor& colour) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0) {
                continue;
            }
            ++ink.pixels;
            const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
            if (pixel.alpha() == 255 &&
                !(near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) &&
                  near(pixel.blue(), colour.blue()))) {
                ink.otherColour = true;
            }
        }
    }
    return ink;
}

TEST(SymbolsTest, EverySymbolTheInterfaceUsesHasAThemeNameAndADrawing) {
    // Names that the logic layer has as constants or functions are taken from there, so a change
    // there is checked here too; the rest are spelled out.
    std::vector<std::string_view> used{"display",
                                       "display.trianglebadge.exclamationmark",
                                       "exclamationmark.triangle.fill",
                                       "minus.circle",
                                       "laptopcomputer",
                                       logic::FeatureRow::sliderSymbol,
                                       logic::ExternalCard::Symbols::card,
                                       logic::ExternalCard::Symbols::brightness,
                                       logic::ExternalCard::Symbols::contrast,
                                       logic::ExternalCard::Symbols::volume,
                                       logic::ExternalCard::Mute::symbol(true),
                                       logic::ExternalCard::Mute::symbol(false),
                                       logic::ControlModeMenu::labelSymbol(true),
                                       logic::ControlModeMenu::labelSymbol(false),
                                       logic::InputPicker::macSymbol};
    // The picker chooses a symbol from the input's code, so its results are tested and not a
    // copied list of names.
    for (const std::uint16_t input : {0x0F, 0x11, 0x1B, 0x1A}) {
        used.push_back(logic::InputPicker::symbol(input));
    }
    for (const std::string_view name : used) {
        EXPECT_TRUE(symbolThemeName(name).has_value()) << name;
    }

    // A colour unlike black, white or grey, so that a stroke left in a default colour is noticed.
    const QColor ink(200, 30, 40);
    // Walks the whole table, so symbols that are missing from the list above are drawn as well.
    for (const SymbolName& entry : symbolNames()) {
        EXPECT_FALSE(entry.themeName.empty()) << entry.symbol;
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
            const QPixmap pixmap = drawnSymbol(entry.symbol, ink).pixmap(QSize(24, 24), ratio);
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(24, 24)) << entry.symbol;
            // The logical size stays 24 while the real one grows with the ratio: 24, 48 and 72
            // pixels.
            EXPECT_EQ(pixmap.width(), static_cast<int>(24 * ratio)) << entry.symbol;
            const Ink drawn = inkOf(pixmap.toImage(), ink);
            // Ink grows with the area, so the minimum does too: 20 pixels at ratio 1, 80 at 2 and
            // 180 at 3.
            EXPECT_GT(drawn.pixels, 20 * ratio * ratio) << entry.symbol;
            EXPECT_FALSE(drawn.otherColour) << entry.symbol;
        }
    }
}

TEST(SymbolsTest, AFaintColourIsLaidDownOnceWhereStrokesOverlap) {
    // The speaker's body and its outline overlap: with a half-transparent
    // colour every inked pixel still stays at most half.
    const QImage image =
        drawnSymbol("speaker.fill", QColor(0, 0, 0, 128)).pixmap(QSize(48, 48)).toImage();
    int maximum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            maximum = std::max(maximum, image.pixelColor(x, y).alpha());
        }
    }
    // Proves that something was drawn; an empty image would pass the upper limit too.
    EXPECT_GT(maximum, 100);
    // Painting 128 over 128 would give about 192. One layer stays at 128, with one more allowed
    // for rounding.
    EXPECT_LE(maximum, 129);
}

TEST(SymbolsTest, TheThemesIconIsPreferredWhenItHasOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath("glowmere-test/16x16/devices"));
    QFile index(root.filePath("glowmere-test/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The smallest index that makes the folder a theme: its name, and one directory of fixed
    // 16-pixel icons.
    index.write("[Icon Theme]\nName=glowmere-test\nDirectories=16x16/devices\n\n"
                "[16x16/devices]\nSize=16\nType=Fixed\n");
    // Closed before the lookup, so that the text is on disk when Qt reads it.
    index.close();
    QPixmap themed(16, 16);
    themed.fill(Qt::green);
    ASSERT_TRUE(themed.save(root.filePath("glowmere-test/16x16/devices/video-display.png")));

    // Saved for restoring below. No ASSERT stands between the change and the restoring, as it
    // would leave the test early with the wrong theme in force.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName("glowmere-test");
    // Theme icons are looked up when drawn, so look before putting the
    // theme back.
    const QIcon display = symbol("display", QPalette());
    // The temporary theme has no dial, so this one has to come from the built-in drawing.
    const QIcon dial = symbol("dial.medium", QPalette());
    const QString displayName = display.name();
    const QColor displayPixel = display.pixmap(16, 16).toImage().pixelColor(8, 8);
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);

    EXPECT_EQ(displayName, "video-display");
    EXPECT_EQ(displayPixel, QColor(Qt::green));
    // A drawn icon carries the symbol's own name, a themed one the theme's, so the name tells
    // which way was taken.
    EXPECT_EQ(dial.name(), "dial.medium");
}

TEST(SymbolsTest, TheDrawingTakesThePalettesForeground) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(10, 120, 230));
    const QImage image = symbol("sun.max.fill", palette).pixmap(QSize(24, 24)).toImage();
    // The centre lies inside the sun's filled disc, so it has the exact colour. The transparent
    // corner shows that no background is painted.
    EXPECT_EQ(image.pixelColor(12, 12), QColor(10, 120, 230));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

} // namespace
} // namespace glowmere::ui
