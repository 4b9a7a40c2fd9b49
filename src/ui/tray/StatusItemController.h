#pragma once

#include "runtime/Clock.h"
#include "ui/logic/popover/PopoverPlacement.h"
#include "ui/logic/popover/PopoverSizing.h"
#include "ui/logic/tray/TrayIconStyle.h"
#include "ui/popover/Popover.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDBusServiceWatcher;
class QIcon;
class QSystemTrayIcon;

namespace glowmere {
class DisplayManager;
}

namespace glowmere::ui {

class DesktopColourScheme;
class XfcePanelMode;
class MenuContent;
class SettingsView;
class StatusNotifierItem;
class TrayMenu;
class X11TrayManager;

// The program's presence on the desktop: the tray icon, the popover it
// opens with the displays' cards, and the settings window.
//
// Opening the popover refreshes the manager's displays and reloads every
// external and turned-off monitor. The popover takes the size its content
// reports, a burst of reports at a time, and holds its size if the two keep
// resizing each other. The popover with its content, and the settings
// window, are built on their first use and kept, hidden and shown again:
// a program idle in the tray holds no card.
//
// On a panel that hosts StatusNotifierItems the icon is an item of the
// program's own on the session bus (its menu offered over dbusmenu, the
// wheel over it taken); elsewhere it is Qt's tray icon, embedded in the
// tray.
//
// Without a tray the popover's content lives in an ordinary window instead,
// shown at start and kept wholly on its screen; each time that window is
// activated (shown or raised) it refreshes and reloads the displays, as
// opening the popover does. Closing it hides it: the program goes on serving
// the bus and `glowmere ctl` until "Quit"; the window says so until it has
// been closed once.
class StatusItemController : public QObject {
    Q_OBJECT

public:
    // Automatic follows the desktop: the tray icon while there is a tray
    // (a StatusNotifierItem host on the bus, else an XEmbed tray), the
    // window while there is none, moving between them as trays come and go.
    enum class Presence { tray, window, automatic };
    struct Options {
        Presence presence = Presence::tray;
        std::function<void()> quit;
        // The name of the bus connection (the session bus) on which a panel
        // hosts StatusNotifierItems; empty for Qt's tray icon. Automatic
        // looks there for a panel's StatusNotifierWatcher.
        QString notifierBus;
    };

    // Where the displays are shown now.
    enum class Shown { notifierItem, embeddedIcon, window };
    Shown shown() const;
    // How long a tray that went away may take to come back (a panel
    // restarting) before the window takes its place.
    static constexpr Duration trayGrace = std::chrono::seconds(3);

    StatusItemController(DisplayManager& manager, Options options);
    ~StatusItemController() override;

    // Opens the popover when it is closed, closes it when it is open.
    void togglePopover();
    // Brings the displays forward, as a second start of the program asks:
    // opens the popover, or shows and raises the window.
    void present();
    // Closes the popover and brings the settings window forward.
    void openSettings();

    bool isPopoverShown() const;
    // Built when first asked for: the popover's first opening, or the
    // window shown without a tray.
    Popover& popover();
    MenuContent& content();
    // Null until the settings are first opened.
    QWidget* settingsWindow() const { return settingsWindow_.get(); }
    SettingsView* settingsView() const { return settingsView_; }
    // Null without a tray, and where the icon is a StatusNotifierItem.
    QSystemTrayIcon* trayIcon() const { return tray_.get(); }
    // Null unless the icon is a StatusNotifierItem.
    StatusNotifierItem* statusNotifier() const { return notifier_.get(); }
    // The tray icon's context menu; null without a tray.
    TrayMenu* trayMenu() const { return trayMenu_.get(); }
    // The wheel turned over the tray icon, in notches (up is positive):
    // every display's brightness moves by 5 % a notch.
    void wheelOverIcon(int notches);
    // Draws the tray icon again in the style the settings hold.
    void restyleTrayIcon();
    const logic::PopoverSizer& sizer() const { return sizer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    // A panel's StatusNotifierWatcher or one of its hosts, or an XEmbed
    // tray, came or went: a better place is taken at once, a lost one
    // after the grace a restarting panel needs.
    void traysChanged();

private:
    void resizePopover(QSizeF size);
    void applyPendingSize();
    void popoverClosed();
    // What opening the popover (or activating the window) does first:
    // rediscover the displays and reload every external and turned-off one.
    void refreshDisplays();
    double screenHeight() const;
    // Puts the popover next to its anchor, inside the anchor's screen.
    void place();
    // The window without a tray: first centred on the screen under the
    // pointer, then kept wholly on its screen whenever its size changes.
    void centreWindow();
    static void keepWindowOnScreen(QWidget& window);
    // Shrinks a resizable window to its screen's available area (frame
    // included), then keeps it on that screen.
    static void fitWindowOnScreen(QWidget& window);
    // Where the tray is an XEmbed one, Qt shows the icon in a window of its
    // own: the wheel over it arrives there.
    void watchEmbeddedIcon();
    // The tray icon on a StatusNotifierItem host (with notifier) or in an
    // XEmbed tray.
    void buildTrayIcon(bool notifier);
    // The popover's content, with the cards of the displays, and its sizer.
    void buildContent();
    // Builds the content if need be, and the popover (a popup) or the
    // window around it for where the displays are shown.
    void ensurePopover();
    // Builds the popover (a popup) or the window anew around the content.
    void buildPopover(Popover::Kind kind);
    // Moves the displays to the tray icon or to the window.
    void showIn(Shown where);
    // Automatic: follows the panel's StatusNotifierWatcher and its hosts,
    // and the X11 screen's tray manager.
    void followTrays();
    bool notifierHostAvailable() const;
    bool embeddedTrayAvailable() const;
    // Where the displays go now: a panel's item, else the XEmbed tray, else
    // the window.
    Shown availableTray() const;
    // The shade of the panel, as the desktop describes it.
    logic::TrayIconStyles::PanelShade panelShade() const;
    void clickedIcon(const QRect& where);
    bool hasIcon() const;

    DisplayManager& manager_;
    const Options options_;
    std::unique_ptr<DesktopColourScheme> colourScheme_;
    std::unique_ptr<XfcePanelMode> xfcePanelMode_;
    std::unique_ptr<TrayMenu> trayMenu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<StatusNotifierItem> notifier_;
    // Where the icon was last clicked: the tray icon's geometry, or the
    // point a panel names (empty where it names none).
    QRect iconClick_;
    // The XEmbed tray's window of the icon, when the tray is one.
    QPointer<QWidget> embeddedIcon_;
    int pendingWheelAngle_ = 0;
    std::unique_ptr<Popover> popover_;
    MenuContent* content_ = nullptr;
    std::unique_ptr<QWidget> settingsWindow_;
    SettingsView* settingsView_ = nullptr;
    logic::PopoverSizer sizer_;
    // What the open popover hangs from, in desktop coordinates.
    QRect anchor_;
    std::optional<MonotonicTime> closedAt_;
    std::unique_ptr<QDBusServiceWatcher> trayWatch_;
    std::unique_ptr<X11TrayManager> trayManager_;
    // Ends with the controller: a delayed job that outlives it does nothing.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    int trayChecks_ = 0;
    // Set once showIn has placed the displays.
    bool placed_ = false;
};

} // namespace glowmere::ui
