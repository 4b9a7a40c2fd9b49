#include "LightAndDarkPopoverTest.h"
#include "ui/settings/SettingsView.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QScrollArea>

namespace glowmere::ui {
namespace {

// The pictures of the README, from the default lab, on a light and on a
// dark desktop ("-dark" in the name). scripts/screenshots renders them into
// docs/images; the test run keeps them with the other screenshots.
class DocumentationImages : public testing::LightAndDarkPopoverTest {
protected:
    static QString named(const char* name) {
        return QString::fromLatin1(name) + (GetParam() ? QStringLiteral("-dark") : QString());
    }
    void save(QWidget& widget, const QString& name,
              testing::ScreenshotSize size = testing::ScreenshotSize::preferred) {
        const QString path =
            testing::saveScreenshot(widget, named(name.toLatin1().constData()), size);
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    }
};

TEST_P(DocumentationImages, Popover) {
    // The HP was turned off in an earlier run and has been unplugged since:
    // turning it on fails, and the popover says so.
    run(manager->disableOutput(shown(1), std::nullopt));
    manager.reset();
    lab->unplug(1);
    startManager();
    open();
    listedView<DisabledCard>(0).turnOnButton().click();
    settle();
    ASSERT_NE(controller->content().errorText(), nullptr);
    ASSERT_EQ(listed().size(), 5U);

    // The whole list, as on a screen tall enough for it, at the size the
    // content asks for.
    MenuContent content(*manager, {{}, [] { return 1600.0; }, {}, {}});
    content.show();
    settle();
    content.resize(content.idealSize());
    save(content, "popover", testing::ScreenshotSize::asIs);
    EXPECT_EQ(content.listArea().height(), content.listArea().widget()->height());
}

TEST_P(DocumentationImages, BuiltInCard) {
    open();
    save(listedView<BuiltInCard>(4), "built-in-card");
}

TEST_P(DocumentationImages, SettingsWindow) {
    open();
    controller->content().settingsButton().click();
    settle();
    save(*controller->settingsWindow(), "settings");
}

INSTANTIATE_TEST_SUITE_P(Palettes, DocumentationImages, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace glowmere::ui
