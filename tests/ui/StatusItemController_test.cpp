#include "PopoverFixture.h"
#include "platform/seam/Platform.h"
#include "platform/sim/LabFile.h"
#include "ui/popover/Popover.h"
#include "ui/settings/SettingsView.h"
#include "ui/tray/TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

class StatusItemControllerTest : public testing::PopoverTest {};

TEST_F(StatusItemControllerTest, TheTrayIconTogglesAFramelessPopupNextToIt) {
    useDisplays({testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    QSystemTrayIcon* tray = status.trayIcon();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->toolTip(), "Glowmere");
    EXPECT_FALSE(tray->icon().isNull());
    EXPECT_FALSE(status.isPopoverShown());

    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    settle();
    ASSERT_TRUE(status.isPopoverShown());
    EXPECT_TRUE(status.popover().windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(status.popover().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(status.popover().width(), 340);
    EXPECT_EQ(status.popover().size(), status.content().idealSize());

    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(status.isPopoverShown());

    // A click on the icon that closed the popover as a click outside it
    // does not open it again; a later one does.
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(status.isPopoverShown());
    status.popover().close();
    clock.advance(std::chrono::milliseconds(100));
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(status.isPopoverShown());
    clock.advance(std::chrono::seconds(1));
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, ThePopoverFollowsTheSizeOfItsContent) {
    sim::MonitorSpec later = testing::fullMonitor();
    later.connected = false;
    useDisplays({testing::fullMonitor(), later});
    startManager();
    open();
    const QSize before = controller->popover().size();

    lab->plugIn(1);
    lab->waitForEvents();
    settle();
    ASSERT_EQ(listed().size(), 3U);
    EXPECT_EQ(controller->popover().width(), 340);
    EXPECT_GT(controller->popover().height(), before.height());
    EXPECT_EQ(controller->popover().size(), controller->content().idealSize());
    EXPECT_EQ(controller->sizer().requested().height, controller->popover().height());

    lab->unplug(1);
    lab->waitForEvents();
    settle();
    EXPECT_EQ(controller->popover().size(), before);
}

TEST_F(StatusItemControllerTest, TheSettingsWindowIsBuiltOnceAndShownAgain) {
    useDisplays({testing::fullMonitor()});
    startManager();
    open();
    controller->content().settingsButton().click();
    settle();
    EXPECT_FALSE(controller->isPopoverShown());
    QWidget* window = controller->settingsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Glowmere Settings");
    // Not resizable: its smallest and largest sizes are its size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->width(), 460);
    EXPECT_GE(window->height(), 360);
    EXPECT_LE(window->height(), 720);
    ASSERT_NE(controller->settingsView(), nullptr);
    EXPECT_EQ(controller->settingsView()->sections().size(), 1U);

    window->close();
    EXPECT_FALSE(window->isVisible());
    open();
    controller->content().settingsButton().click();
    settle();
    EXPECT_EQ(controller->settingsWindow(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StatusItemControllerTest, WithoutATrayTheContentIsShownInAWindow) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    StatusItemController& status = build(Presence::window);
    EXPECT_EQ(status.trayIcon(), nullptr);
    ASSERT_TRUE(status.isPopoverShown());
    EXPECT_FALSE(status.popover().windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(status.popover().windowTitle(), "Glowmere");
    EXPECT_EQ(listed().size(), 5U);
    EXPECT_EQ(status.popover().size(), status.content().idealSize());

    status.content().settingsButton().click();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
    EXPECT_TRUE(status.settingsWindow()->isVisible());
}

TEST_F(StatusItemControllerTest, TheWindowRefreshesAndReloadsEachTimeItIsActivated) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    const int beforeTheWindow = lab->onlineListings();
    StatusItemController& status = build(Presence::window);
    // Shown at start and activated: one refresh.
    QCoreApplication::processEvents();
    settle();
    const int atStart = lab->onlineListings();
    EXPECT_EQ(atStart, beforeTheWindow + 1);
    // The window system's activation arrives as the event loop runs.
    const auto activate = [&] {
        status.popover().activateWindow();
        QCoreApplication::processEvents();
        settle();
    };
    // Another window takes the focus; the user comes back to the displays.
    QWidget other;
    const auto leave = [&] {
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        settle();
    };
    leave();
    activate();
    EXPECT_EQ(lab->onlineListings(), atStart + 1);
    leave();
    activate();
    EXPECT_EQ(lab->onlineListings(), atStart + 2);

    // A second start of the program raises the window: the same work.
    leave();
    status.present();
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(lab->onlineListings(), atStart + 3);
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, ASecondStartOpensThePopoverOnce) {
    useDisplays({testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    status.present();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
    // Asked again while it is open, it stays open.
    status.present();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, TheTrayMenuHasALinePerDisplayThenSettingsAndQuit) {
    useDisplays({testing::fullMonitor(), testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    settle();
    TrayMenu* menu = status.trayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(status.trayIcon()->contextMenu(), menu);
    menu->rebuild();
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        items.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    }
    EXPECT_THAT(items, ElementsAre("Studio Display   50%", "Studio Display   50%",
                                   "Built-in Display   50%", "---", "Settings…", "Quit"));

    // "Brighter" on the first monitor's line writes 10 % more to it alone.
    QMenu* first = menu->actions().at(0)->menu();
    ASSERT_NE(first, nullptr);
    first->findChild<QAction*>("brighter")->trigger();
    settle();
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60));
    EXPECT_TRUE(writes(1, 0x10).empty());
    EXPECT_EQ(menu->actions().at(0)->text(), "Studio Display   60%");

    menu->findChild<QAction*>("settings")->trigger();
    settle();
    ASSERT_NE(status.settingsWindow(), nullptr);
    EXPECT_TRUE(status.settingsWindow()->isVisible());
}

TEST_F(StatusItemControllerTest, TheWheelOverTheIconMovesEveryDisplay) {
    useDisplays({testing::fullMonitor(), testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    settle();
    status.wheelOverIcon(2);
    settle();
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60));
    EXPECT_THAT(writes(1, 0x10), ElementsAre(60));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.6F);
    status.wheelOverIcon(-1);
    settle();
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60, 55));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.55F);
}

TEST_F(StatusItemControllerTest, OnlyALeftClickOnTheIconTogglesThePopover) {
    useDisplays({testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    for (const auto reason :
         {QSystemTrayIcon::MiddleClick, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Context}) {
        Q_EMIT status.trayIcon()->activated(reason);
        settle();
        EXPECT_FALSE(status.isPopoverShown()) << reason;
    }
    Q_EMIT status.trayIcon()->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, TheTrayIconFollowsTheChosenStyle) {
    useDisplays({testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    status.openSettings();
    settle();
    QComboBox& style = status.settingsView()->trayIconStyle();
    EXPECT_EQ(style.currentText(), "Automatic");
    const auto drawn = [&] {
        const QImage image = status.trayIcon()->icon().pixmap(QSize(40, 32)).toImage();
        // The darkest and lightest opaque pixels.
        int darkest = 255;
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() > 200) {
                    darkest = std::min(darkest, pixel.lightness());
                    lightest = std::max(lightest, pixel.lightness());
                }
            }
        }
        return std::pair{darkest, lightest};
    };
    style.setCurrentIndex(style.findText("Light"));
    Q_EMIT style.activated(style.currentIndex());
    EXPECT_EQ(Platform::defaults()->text("trayIcon"), "light");
    EXPECT_GT(drawn().first, 200);
    style.setCurrentIndex(style.findText("Dark"));
    Q_EMIT style.activated(style.currentIndex());
    EXPECT_EQ(Platform::defaults()->text("trayIcon"), "dark");
    EXPECT_LT(drawn().second, 60);
    style.setCurrentIndex(style.findText("Automatic"));
    Q_EMIT style.activated(style.currentIndex());
    EXPECT_FALSE(Platform::defaults()->text("trayIcon").has_value());
}

TEST_F(StatusItemControllerTest, QuitEndsTheEventLoop) {
    useDisplays({testing::basicMonitor()});
    startManager();
    quit = [] { QCoreApplication::quit(); };
    open();
    QTimer::singleShot(0, &controller->content(),
                       [this] { controller->content().quitButton().click(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

} // namespace
} // namespace glowmere::ui
