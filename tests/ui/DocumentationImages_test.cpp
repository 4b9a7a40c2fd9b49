#include "PopoverFixture.h"
#include "platform/sim/LabFile.h"
#include "ui/settings/SettingsView.h"

#include <QFileInfo>
#include <QScrollArea>

namespace glowmere::ui {
namespace {

// The pictures of the README, from the default lab. scripts/screenshots
// renders them into docs/images; the test run keeps them with the other
// screenshots.
class DocumentationImages : public testing::PopoverTest {
protected:
    void SetUp() override {
        useLab(sim::LabFile::defaultLab());
        startManager();
    }
    void save(QWidget& widget, const QString& name,
              testing::ScreenshotSize size = testing::ScreenshotSize::preferred) {
        const QString path = testing::saveScreenshot(widget, name, size);
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
    }
};

TEST_F(DocumentationImages, Popover) {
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

TEST_F(DocumentationImages, BuiltInCard) {
    open();
    save(listedView<BuiltInCard>(4), "built-in-card");
}

TEST_F(DocumentationImages, SettingsWindow) {
    open();
    controller->content().settingsButton().click();
    settle();
    save(*controller->settingsWindow(), "settings");
}

} // namespace
} // namespace glowmere::ui
