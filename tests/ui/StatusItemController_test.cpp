/*
 * Drives the tray controller from the outside, by clicks, wheel turns, menu entries and repeated
 * starts, and checks what the user would see. Each test describes its displays first, then starts
 * the manager, and only then creates the controller, which finds the displays already there. After
 * an action, settle() lets queued work finish before sizes, writes or visibility are read; a check
 * without it expects the effect at once. The simulated lab records brightness writes and listings,
 * so tests compare whole histories and not just end states. The same content is tried in both its
 * forms, the tray's popover and a plain window.
 */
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
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace glowmere::ui {
namespace {

using ::testing::ElementsAre;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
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

    // Emitting the signal by hand takes the place of a real click, so no panel has to draw the
    // icon.
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    settle();
    ASSERT_TRUE(status.isPopoverShown());
    EXPECT_TRUE(status.popover().windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(status.popover().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(status.popover().width(), 340);
    EXPECT_EQ(status.popover().size(), status.content().idealSize());

    // Checked without settle(): the second click has to hide the popover before the signal
    // returns.
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(status.isPopoverShown());

    // A click on the icon that closed the popover as a click outside it
    // does not open it again; a later one does.
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(status.isPopoverShown());
    status.popover().close();
    // The fixture's clock is moved by hand, so nothing sleeps. The click 100 ms after the close is
    // swallowed; the one a further second on, at 1100 ms, opens the popover. The controller's
    // limit has to lie between the two.
    clock.advance(std::chrono::milliseconds(100));
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(status.isPopoverShown());
    clock.advance(std::chrono::seconds(1));
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, ThePopoverFollowsTheSizeOfItsContent) {
    sim::MonitorSpec later = testing::fullMonitor();
    // The second monitor is declared from the start but disconnected, so that plugIn(1) can later
    // refer to it by its index.
    later.connected = false;
    useDisplays({testing::fullMonitor(), later});
    startManager();
    open();
    // Kept as a copy, because the popover is resized below and has to return to exactly this size.
    const QSize before = controller->popover().size();

    lab->plugIn(1);
    lab->waitForEvents();
    settle();
    // Three cards are the two monitors and the built-in display. This stops the test if the new
    // monitor was not listed, as the size checks would then mean nothing.
    ASSERT_EQ(listed().size(), 3U);
    EXPECT_EQ(controller->popover().width(), 340);
    EXPECT_GT(controller->popover().height(), before.height());
    EXPECT_EQ(controller->popover().size(), controller->content().idealSize());
    // The height asked for and the height obtained agree, so the popover was not cut short on its
    // way from the sizer to the widget.
    EXPECT_EQ(controller->sizer().requested().height, controller->popover().height());

    lab->unplug(1);
    lab->waitForEvents();
    settle();
    // Exact equality, so growing and shrinking leave no leftover height behind.
    EXPECT_EQ(controller->popover().size(), before);
}

TEST_F(StatusItemControllerTest, TheSettingsWindowIsBuiltOnceAndShownAgain) {
    useDisplays({testing::fullMonitor()});
    startManager();
    open();
    controller->content().settingsButton().click();
    settle();
    // In the tray form, opening the settings puts the popover away. The plain window behaves
    // differently and stays open, as a later test checks.
    EXPECT_FALSE(controller->isPopoverShown());
    QWidget* window = controller->settingsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Glowmere Settings");
    // Resizable, as wide as the form, and wholly on a screen smaller than
    // the form is tall.
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    // The width is fixed by the form, while the height may lie anywhere from 360 to 720, depending
    // on the screen the test runs on.
    EXPECT_EQ(window->width(), 460);
    EXPECT_GE(window->height(), 360);
    EXPECT_LE(window->height(), 720);
    // The available geometry leaves out panels and docks, and the frame geometry counts the title
    // bar, so the whole decorated window has to fit.
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << window->frameGeometry().y() << "+" << window->frameGeometry().height() << " on "
        << available.height();
    ASSERT_NE(controller->settingsView(), nullptr);
    EXPECT_EQ(controller->settingsView()->sections().size(), 1U);

    // Closing may only hide the window. If it deleted the widget, the pointer kept here would
    // dangle on the next line.
    window->close();
    EXPECT_FALSE(window->isVisible());
    open();
    controller->content().settingsButton().click();
    settle();
    // The same address as before shows that the second click reused the window and did not build
    // another.
    EXPECT_EQ(controller->settingsWindow(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StatusItemControllerTest, WithoutATrayTheContentIsShownInAWindow) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    StatusItemController& status = build(Presence::window);
    // There is no icon that could open anything in this form, so build() itself has to show the
    // content; no toggle is needed before the next check.
    EXPECT_EQ(status.trayIcon(), nullptr);
    ASSERT_TRUE(status.isPopoverShown());
    EXPECT_FALSE(status.popover().windowFlags().testFlag(Qt::Popup));
    EXPECT_EQ(status.popover().windowTitle(), "Glowmere");
    EXPECT_EQ(listed().size(), 5U);
    EXPECT_EQ(status.popover().size(), status.content().idealSize());

    status.content().settingsButton().click();
    settle();
    // The window is the program's only presence here, so opening the settings must not take it
    // away.
    EXPECT_TRUE(status.isPopoverShown());
    EXPECT_TRUE(status.settingsWindow()->isVisible());
}

TEST_F(StatusItemControllerTest, TheWindowStaysOnItsScreenComesBackAndClosingOnlyHidesIt) {
    // Six monitors: the window grows well past its first size as they load.
    std::vector<sim::MonitorSpec> monitors;
    // Serials 6000 to 6005 tell the six otherwise equal monitors apart.
    for (std::uint32_t index = 0; index < 6; ++index) {
        sim::MonitorSpec monitor = testing::fullMonitor();
        monitor.serial = 6000 + index;
        monitors.push_back(monitor);
    }
    useDisplays(monitors);
    startManager();
    bool quitAsked = false;
    // The quit action only raises a flag, so the test process goes on and can tell a hidden window
    // from a program asked to end. The flag is captured by reference and has to outlive the clicks
    // below.
    quit = [&quitAsked] { quitAsked = true; };
    StatusItemController& status = build(Presence::window);
    settle();
    QWidget& window = status.popover();
    ASSERT_TRUE(window.isVisible());
    // Copied before the window is hidden; the same rectangle is used again once it has come back.
    const QRect available = window.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().y() << "+" << window.frameGeometry().height() << " on "
        << available.height();
    EXPECT_EQ(window.size(), status.content().idealSize());
    // It says once what closing does.
    EXPECT_TRUE(status.content().closingNote().isVisible());

    window.close();
    settle();
    EXPECT_FALSE(status.isPopoverShown());
    EXPECT_FALSE(quitAsked);
    // isVisible() would be false for any child of a hidden window. isVisibleTo() asks whether the
    // note would show if the content did, which is what tells that it has been put away for good.
    EXPECT_FALSE(status.content().closingNote().isVisibleTo(&status.content()));

    // Asked again (a second start, ShowPopover), it comes back on its
    // screen, also from minimised.
    status.present();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
    // Starts from a window that is shown but minimised: present() has to clear that state, as
    // showing alone would leave it in the taskbar.
    window.setWindowState(Qt::WindowMinimized);
    status.present();
    settle();
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(available.contains(window.frameGeometry()));

    // "Quit" is what ends it; the note stays away on the next start.
    status.content().quitButton().click();
    EXPECT_TRUE(quitAsked);
    // This destroys the first controller, so the references status and window are dead from here
    // on. The new controller still knows that the note was shown, which means the memory of it
    // lies outside the controller.
    controller.reset();
    StatusItemController& again = build(Presence::window);
    EXPECT_FALSE(again.content().closingNote().isVisibleTo(&again.content()));
}

TEST_F(StatusItemControllerTest, TheWindowRefreshesAndReloadsEachTimeItIsActivated) {
    useLab(sim::LabFile::defaultLab());
    startManager();
    // Read after the manager has started, so that listings made by the start itself do not count
    // as the window's.
    const int beforeTheWindow = lab->onlineListings();
    StatusItemController& status = build(Presence::window);
    // Shown at start and activated: one refresh.
    QCoreApplication::processEvents();
    settle();
    const int atStart = lab->onlineListings();
    // Showing and activating happen together at the start, yet they have to add up to one listing,
    // not two.
    EXPECT_EQ(atStart, beforeTheWindow + 1);
    // The window system's activation arrives as the event loop runs.
    const auto activate = [&] {
        status.popover().activateWindow();
        QCoreApplication::processEvents();
        settle();
    };
    // Another window takes the focus; the user comes back to the displays.
    QWidget other;
    // The focus has to go elsewhere first: activating a window that is already active produces no
    // activation, and so no refresh to count.
    const auto leave = [&] {
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        settle();
    };
    leave();
    activate();
    // Exactly one more for the round trip, so losing the focus does not cause a listing and coming
    // back causes only one.
    EXPECT_EQ(lab->onlineListings(), atStart + 1);
    leave();
    activate();
    EXPECT_EQ(lab->onlineListings(), atStart + 2);

    // A second start of the program raises the window: the same work.
    leave();
    status.present();
    QCoreApplication::processEvents();
    settle();
    // present() both raises and activates the window, and the pair still has to cost a single
    // listing.
    EXPECT_EQ(lab->onlineListings(), atStart + 3);
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, ASecondStartOpensThePopoverOnce) {
    useDisplays({testing::fullMonitor()});
    startManager();
    StatusItemController& status = build();
    // Unlike togglePopover(), present() has a fixed outcome: called on an open popover, it must
    // not close it.
    status.present();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
    // Asked again while it is open, it stays open.
    status.present();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
}

TEST_F(StatusItemControllerTest, TheTrayMenuHasALinePerDisplayThenSettingsAndQuit) {
    // The second monitor's brightness runs from 0 to 255: 128 is half.
    sim::MonitorSpec wide = testing::fullMonitor();
    wide.name = "Wide Range";
    wide.serial = 4343;
    // 128 of 255 is 50.2 %, which the menu shows as 50 %. A menu that printed the raw value would
    // show 128 here.
    wide.vcp[0x10] = {true, 128, 255, 0};
    useDisplays({testing::fullMonitor(), wide});
    startManager();
    StatusItemController& status = build();
    settle();
    TrayMenu* menu = status.trayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(status.trayIcon()->contextMenu(), menu);
    // Called directly, so the lines can be read without popping the menu up on screen.
    menu->rebuild();
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        // Separators are written as "---", so one list comparison checks both the entries and
        // where the groups divide.
        items.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    }
    EXPECT_THAT(items,
                ElementsAre("Open Glowmere", "---", "Studio Display   50%", "Wide Range   50%",
                            "Built-in Display   50%", "---", "Settings…", "Quit"));

    // "Brighter" on the first monitor's line writes 10 % more to it alone.
    QMenu* first = menu->actions().at(2)->menu();
    ASSERT_NE(first, nullptr);
    first->findChild<QAction*>("brighter")->trigger();
    settle();
    // From 50, one step of 10 gives a single write of 60; the empty list for the second monitor
    // shows that the step stayed on its own line.
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60));
    EXPECT_TRUE(writes(1, 0x10).empty());
    // The action is fetched anew and not kept from above, so the check holds even if the menu
    // replaced its actions. The test itself does not call rebuild() again.
    EXPECT_EQ(menu->actions().at(2)->text(), "Studio Display   60%");

    // "Open Glowmere" opens the popover, for panels that open the menu on a
    // click.
    menu->findChild<QAction*>("open")->trigger();
    settle();
    EXPECT_TRUE(status.isPopoverShown());
    // Closes the popover again, so the settings entry is tried from the state the tray normally
    // rests in.
    status.togglePopover();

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
    // A notch is worth 5 points, so two take the monitors from 50 to 60 and the built-in display
    // from 0.5 to 0.6.
    status.wheelOverIcon(2);
    settle();
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60));
    EXPECT_THAT(writes(1, 0x10), ElementsAre(60));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.6F);
    status.wheelOverIcon(-1);
    settle();
    // The record keeps earlier writes, so one notch back shows as 55 after the 60.
    EXPECT_THAT(writes(0, 0x10), ElementsAre(60, 55));
    EXPECT_FLOAT_EQ(lab->builtInBrightness(), 0.55F);
}

TEST_F(StatusItemControllerTest, TheCloseKeysClosePopoverAndWindow) {
    useDisplays({testing::basicMonitor()});
    startManager();
    for (const auto presence : {Presence::tray, Presence::window}) {
        // Drops the controller of the previous round before the next is built, so the two forms do
        // not exist side by side.
        controller.reset();
        StatusItemController& status = build(presence);
        // The window shows itself when built and the tray's popover does not. Toggling in both
        // cases would hide the window.
        if (!status.isPopoverShown()) {
            status.togglePopover();
        }
        settle();
        ASSERT_TRUE(status.isPopoverShown());
        status.popover().activateWindow();
        // Shortcuts go to the active window, so the keys are sent only once the window system has
        // confirmed the activation, within two seconds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&status.popover(), 2000));
        QTest::keySequence(&status.popover(), QKeySequence(QKeySequence::Close));
        settle();
        EXPECT_FALSE(status.isPopoverShown()) << (presence == Presence::tray ? "popup" : "window");
    }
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
    // The left click comes last, to prove that the icon does respond and that the closed popover
    // above was due to the kind of click.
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
    // Returns the lightness range of the icon as now drawn, the darkest value first. It asks the
    // tray icon anew on each call, so it sees the style chosen just before.
    const auto drawn = [&] {
        const QImage image = status.trayIcon()->icon().pixmap(QSize(40, 32)).toImage();
        // The darkest and lightest opaque pixels.
        int darkest = 255;
        int lightest = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Faint edge pixels are left out, as they say little about the icon's colour.
                if (pixel.alpha() > 200) {
                    darkest = std::min(darkest, pixel.lightness());
                    lightest = std::max(lightest, pixel.lightness());
                }
            }
        }
        return std::pair{darkest, lightest};
    };
    style.setCurrentIndex(style.findText("Light"));
    // Setting the index from code does not emit activated(), which Qt keeps for a user's choice,
    // so the test emits it itself.
    Q_EMIT style.activated(style.currentIndex());
    EXPECT_EQ(lab->services().defaults->text("trayIcon"), "light");
    // If even the darkest pixel is above 200, the whole icon is light. The dark style is checked
    // the other way round, by its lightest pixel.
    EXPECT_GT(drawn().first, 200);
    style.setCurrentIndex(style.findText("Dark"));
    Q_EMIT style.activated(style.currentIndex());
    EXPECT_EQ(lab->services().defaults->text("trayIcon"), "dark");
    EXPECT_LT(drawn().second, 60);
    style.setCurrentIndex(style.findText("Automatic"));
    Q_EMIT style.activated(style.currentIndex());
    // "Automatic" is stored as no entry at all, not as a third word, so a reader of the setting
    // has to take a missing value as automatic.
    EXPECT_FALSE(lab->services().defaults->text("trayIcon").has_value());
}

TEST_F(StatusItemControllerTest, QuitEndsTheEventLoop) {
    useDisplays({testing::basicMonitor()});
    startManager();
    quit = [] { QCoreApplication::quit(); };
    open();
    // Queued now and run once exec() is spinning: a quit() before the loop has started would have
    // no effect, and exec() would then not return. With the content as context, the click is
    // dropped if the content is gone.
    QTimer::singleShot(0, &controller->content(),
                       [this] { controller->content().quitButton().click(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

} // namespace
} // namespace glowmere::ui
