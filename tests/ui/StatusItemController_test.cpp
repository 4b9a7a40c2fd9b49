#include "PopoverFixture.h"
#include "platform/sim/LabFile.h"
#include "ui/popover/Popover.h"
#include "ui/settings/SettingsView.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

namespace glowmere::ui {
namespace {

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
