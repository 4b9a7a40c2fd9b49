#include "ui/tray/StatusItemController.h"

#include "manager/DisplayManager.h"
#include "platform/log/Log.h"
#include "ui/Translation.h"
#include "ui/logic/popover/MenuList.h"
#include "ui/logic/tray/TrayBrightness.h"
#include "ui/logic/tray/TrayIconStyle.h"
#include "ui/popover/MenuContent.h"
#include "ui/popover/Popover.h"
#include "ui/popover/ScenesMenu.h"
#include "ui/settings/SettingsView.h"
#include "ui/tray/DesktopColourScheme.h"
#include "ui/tray/MenuBarIcon.h"
#include "ui/tray/PauseItems.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/TrayMenu.h"
#include "ui/tray/X11TrayManager.h"
#include "ui/tray/XfcePanelMode.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace glowmere::ui {

namespace Placement = logic::PopoverPlacement;

namespace {

// Whether the popover's size is fixed: the window's always; the popup's on
// Wayland, where a tiling compositor (Sway) tiles a window of free size
// across the screen and floats only one whose size is fixed.
bool keepsFixedSize(Popover::Kind kind) {
    return kind == Popover::Kind::window ||
           QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Set once the window without a tray has been closed: its note on what
// closing does is not shown again.
constexpr std::string_view closingNotedKey = "windowClosingNoted";

Placement::Rect rectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::optional<double> visibleHeight(const QScreen* screen) {
    if (screen == nullptr) {
        return std::nullopt;
    }
    return screen->availableGeometry().height();
}

// A point a panel names in screen pixels, in Qt's coordinates.
QPoint fromScreenPixels(QPoint pixel) {
    std::vector<Placement::ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back({rectOf(screen->geometry()), screen->devicePixelRatio()});
    }
    const auto point = Placement::fromScreenPixels({pixel.x(), pixel.y()}, screens);
    return {point.x, point.y};
}

QSize wholePoints(logic::Size size) {
    return {static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))};
}

} // namespace

StatusItemController::StatusItemController(DisplayManager& manager, Options options)
    : QObject(nullptr), manager_(manager), options_(std::move(options)) {
    // The desktop's colour scheme says what the panel's colours are.
    colourScheme_ = std::make_unique<DesktopColourScheme>(
        options_.notifierBus.isEmpty() ? QDBusConnection(QStringLiteral("none"))
                                       : QDBusConnection(options_.notifierBus));
    connect(colourScheme_.get(), &DesktopColourScheme::changed, this,
            [this] { restyleTrayIcon(); });
    // Xfce's panel is dark or light by a setting of its own.
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"XFCE")) {
        xfcePanelMode_ = std::make_unique<XfcePanelMode>(
            options_.notifierBus.isEmpty() ? QDBusConnection(QStringLiteral("none"))
                                           : QDBusConnection(options_.notifierBus));
        connect(xfcePanelMode_.get(), &XfcePanelMode::changed, this, [this] { restyleTrayIcon(); });
    }

    switch (options_.presence) {
    case Presence::tray:
        showIn(options_.notifierBus.isEmpty() ? Shown::embeddedIcon : Shown::notifierItem);
        break;
    case Presence::window:
        showIn(Shown::window);
        break;
    case Presence::automatic:
        followTrays();
        showIn(availableTray());
        break;
    }
}

void StatusItemController::buildContent() {
    MenuContent::Callbacks callbacks;
    callbacks.openSettings = [this] { openSettings(); };
    callbacks.screenHeight = [this] { return screenHeight(); };
    callbacks.sizeChanged = [this](QSizeF size) { resizePopover(size); };
    callbacks.quit = options_.quit;
    content_ = new MenuContent(manager_, std::move(callbacks));
    const QSize fitting = content_->idealSize();
    sizer_ = logic::PopoverSizer(
        {static_cast<double>(fitting.width()), static_cast<double>(fitting.height())});
}

void StatusItemController::ensurePopover() {
    if (content_ == nullptr) {
        buildContent();
    }
    const auto kind = shown() == Shown::window ? Popover::Kind::window : Popover::Kind::popup;
    if (!popover_ || popover_->kind() != kind) {
        buildPopover(kind);
    }
}

Popover& StatusItemController::popover() {
    ensurePopover();
    return *popover_;
}

MenuContent& StatusItemController::content() {
    ensurePopover();
    return *content_;
}

StatusItemController::Shown StatusItemController::shown() const {
    if (notifier_) {
        return Shown::notifierItem;
    }
    return tray_ ? Shown::embeddedIcon : Shown::window;
}

void StatusItemController::buildPopover(Popover::Kind kind) {
    auto made = std::make_unique<Popover>(kind);
    made->setContent(content_);
    content_->show();
    made->setOnClosed([this] { popoverClosed(); });
    made->installEventFilter(this);
    // The desktop's Close keys (Ctrl+W) close it, as Escape closes the popup.
    auto* closeKeys = new QShortcut(QKeySequence(QKeySequence::Close), made.get());
    connect(closeKeys, &QShortcut::activated, made.get(), &QWidget::close);
    const QSize size = content_->idealSize();
    if (keepsFixedSize(kind)) {
        made->setFixedSize(size);
    } else {
        made->resize(size);
    }
    if (popover_) {
        // Put away without counting as the user's closing.
        popover_->setOnClosed({});
        popover_->hide();
    }
    popover_ = std::move(made);
}

void StatusItemController::showIn(Shown where) {
    if (placed_ && where == shown()) {
        return;
    }
    placed_ = true;
    notifier_.reset();
    tray_.reset();
    trayMenu_.reset();
    if (where != Shown::window) {
        buildTrayIcon(where == Shown::notifierItem);
        if (tray_) {
            tray_->show();
            watchEmbeddedIcon();
        }
        // The popover's content, with its cards, their fonts and glyphs, is
        // two thirds of the idle program and most of its start: it is built
        // when the popover first opens.
        if (popover_) {
            ensurePopover();
        }
        return;
    }
    ensurePopover();
    Log::ui().notice("The desktop has no system tray; the displays are shown in a window instead");
    content_->showClosingNote(
        !manager_.context().platform.defaults->integer(closingNotedKey).has_value());
    centreWindow();
    togglePopover();
}

void StatusItemController::followTrays() {
    // An XEmbed tray announces itself on the X server.
    trayManager_ = X11TrayManager::follow();
    if (trayManager_) {
        connect(trayManager_.get(), &X11TrayManager::changed, this,
                &StatusItemController::traysChanged, Qt::QueuedConnection);
    }
    if (options_.notifierBus.isEmpty()) {
        return;
    }
    QDBusConnection bus(options_.notifierBus);
    trayWatch_ = std::make_unique<QDBusServiceWatcher>(StatusNotifierItem::watcherService, bus,
                                                       QDBusServiceWatcher::WatchForOwnerChange);
    connect(trayWatch_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this] { traysChanged(); });
    // A panel's host may register with a watcher that was there before it.
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus.connect(StatusNotifierItem::watcherService, QStringLiteral("/StatusNotifierWatcher"),
                    StatusNotifierItem::watcherService, QString::fromLatin1(signal), this,
                    SLOT(traysChanged()));
    }
}

bool StatusItemController::notifierHostAvailable() const {
    if (options_.notifierBus.isEmpty()) {
        return false;
    }
    QDBusConnection bus(options_.notifierBus);
    return StatusNotifierItem::hostAvailable(bus);
}

bool StatusItemController::embeddedTrayAvailable() const {
    if (trayManager_) {
        return trayManager_->present();
    }
    return QSystemTrayIcon::isSystemTrayAvailable();
}

StatusItemController::Shown StatusItemController::availableTray() const {
    if (notifierHostAvailable()) {
        return Shown::notifierItem;
    }
    return embeddedTrayAvailable() ? Shown::embeddedIcon : Shown::window;
}

void StatusItemController::traysChanged() {
    // Ranked: a panel's own item, then the XEmbed tray, then the window.
    const auto rank = [](Shown where) {
        return where == Shown::notifierItem ? 2 : where == Shown::embeddedIcon ? 1 : 0;
    };
    const Shown available = availableTray();
    if (available == shown()) {
        return;
    }
    if (rank(available) > rank(shown())) {
        if (available == Shown::notifierItem) {
            Log::ui().notice("A panel hosts the tray icon now");
        } else {
            Log::ui().notice("A system tray holds the tray icon now");
        }
        ++trayChecks_;
        showIn(available);
        return;
    }
    // The tray went away: a panel that restarts comes back soon.
    const int check = ++trayChecks_;
    const std::weak_ptr<int> alive = lifetime_;
    manager_.context().loop.postAfter(trayGrace, [this, alive, check] {
        if (alive.expired() || check != trayChecks_) {
            return;
        }
        if (const Shown now = availableTray(); now != shown()) {
            showIn(now);
        }
    });
}

void StatusItemController::centreWindow() {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QSize frame = popover_->frameGeometry().size();
    const auto area =
        Placement::centred(frame.width(), frame.height(), rectOf(screen->availableGeometry()));
    popover_->move(area.x, area.y);
}

void StatusItemController::fitWindowOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    // The frame the window manager adds (none before it has framed it).
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.size();
    const QSize room = screen->availableGeometry().size() - margins;
    const QSize fitting = window.size().boundedTo(room).expandedTo(window.minimumSize());
    if (fitting != window.size()) {
        window.resize(fitting);
    }
    keepWindowOnScreen(window);
}

void StatusItemController::keepWindowOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const auto origin =
        Placement::keptInside(rectOf(window.frameGeometry()), rectOf(screen->availableGeometry()));
    if (QPoint(origin.x, origin.y) != window.frameGeometry().topLeft()) {
        window.move(origin.x, origin.y);
    }
}

void StatusItemController::buildTrayIcon(bool notifier) {
    trayMenu_ = std::make_unique<TrayMenu>(
        manager_,
        TrayMenu::Actions{[this] { openSettings(); }, options_.quit, [this] { present(); }});
    // The scenes, between the displays and the program's items.
    trayMenu_->addSection([this](QMenu& menu) { addSceneItems(menu, manager_.scenes()); }, 1);
    // The pause of the schedule and the light, after the scenes.
    trayMenu_->addSection([this](QMenu& menu) { addPauseItems(menu, manager_); }, 2);
    // The menu lives as long as the icon: it hears of the desktop's colours.
    trayMenu_->installEventFilter(this);
    if (notifier) {
        // The panel draws the menu itself and passes on the clicks and the
        // wheel; the middle button does nothing.
        notifier_ = std::make_unique<StatusNotifierItem>(
            QDBusConnection(options_.notifierBus), *trayMenu_,
            StatusNotifierItem::Actions{
                [this](QPoint at) {
                    clickedIcon(at.isNull() ? QRect() : QRect(fromScreenPixels(at), QSize(1, 1)));
                },
                [this](int notches) { wheelOverIcon(notches); }});
        notifier_->setToolTip(translated("Glowmere"));
        restyleTrayIcon();
        return;
    }
    tray_ = std::make_unique<QSystemTrayIcon>(MenuBarIcon::trayIcon(
        logic::TrayIconStyles::load(*manager_.context().platform.defaults), panelShade()));
    tray_->setToolTip(translated("Glowmere"));
    tray_->setContextMenu(trayMenu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A left click toggles the popover; the right one opens the
                // context menu (Qt shows it); the middle one and a double
                // click do nothing.
                if (reason == QSystemTrayIcon::Trigger) {
                    clickedIcon(tray_->geometry());
                }
            });
}

bool StatusItemController::hasIcon() const {
    return tray_ || notifier_;
}

void StatusItemController::clickedIcon(const QRect& where) {
    // The click that closed the popover by landing outside it.
    if (!isPopoverShown() &&
        Placement::isEchoOfClosingClick(closedAt_, manager_.context().clock.monotonicNow())) {
        return;
    }
    iconClick_ = where;
    togglePopover();
}

StatusItemController::~StatusItemController() = default;

void StatusItemController::watchEmbeddedIcon() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QSystemTrayIconSys")) {
            embeddedIcon_ = window;
            window->installEventFilter(this);
        }
    }
}

void StatusItemController::wheelOverIcon(int notches) {
    logic::TrayBrightness::changeAll(manager_, notches * logic::TrayBrightness::notchStep);
}

void StatusItemController::restyleTrayIcon() {
    if (!hasIcon()) {
        return;
    }
    const auto style = logic::TrayIconStyles::load(*manager_.context().platform.defaults);
    const QIcon icon = MenuBarIcon::trayIcon(style, panelShade());
    if (tray_) {
        tray_->setIcon(icon);
    }
    if (notifier_) {
        // The theme's symbolic icon goes by its name, which a panel that
        // takes names colours itself; the others take the drawing.
        notifier_->setIcon(icon, MenuBarIcon::themeName(style));
    }
}

logic::TrayIconStyles::PanelShade StatusItemController::panelShade() const {
    logic::TrayIconStyles::DesktopHints hints;
    if (colourScheme_) {
        hints.colorScheme = colourScheme_->value();
    }
    if (xfcePanelMode_) {
        hints.xfcePanelDark = xfcePanelMode_->dark();
    }
    hints.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    hints.paletteWindow = QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFFU;
    return logic::TrayIconStyles::panelShade(hints);
}

bool StatusItemController::eventFilter(QObject* watched, QEvent* event) {
    // Once the window manager has framed the settings window, its frame
    // counts too.
    if (settingsWindow_ && watched == settingsWindow_.get() && event->type() == QEvent::Show) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (settingsWindow_) {
                    fitWindowOnScreen(*settingsWindow_);
                }
            },
            Qt::QueuedConnection);
    }
    if (embeddedIcon_ && watched == embeddedIcon_.data() && event->type() == QEvent::Wheel) {
        constexpr int notchAngle = 120;
        pendingWheelAngle_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = pendingWheelAngle_ / notchAngle;
        pendingWheelAngle_ -= notches * notchAngle;
        if (notches != 0) {
            wheelOverIcon(notches);
        }
        return true;
    }
    // Without a tray, the window's activation is the popover's opening.
    if (watched == popover_.get() && event->type() == QEvent::WindowActivate &&
        popover_->kind() == Popover::Kind::window) {
        refreshDisplays();
    }
    // The tray icon's drawing follows the desktop's colours.
    if (hasIcon() && trayMenu_ && watched == trayMenu_.get() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        restyleTrayIcon();
    }
    return QObject::eventFilter(watched, event);
}

bool StatusItemController::isPopoverShown() const {
    return popover_ && popover_->isVisible();
}

void StatusItemController::togglePopover() {
    ensurePopover();
    if (isPopoverShown()) {
        popover_->close();
        // Closed by the icon itself: the next click on it opens it again.
        closedAt_.reset();
        return;
    }
    if (popover_->kind() == Popover::Kind::popup) {
        refreshDisplays();
        const QRect icon = tray_ ? tray_->geometry() : iconClick_;
        anchor_ = icon.isValid() && !icon.isEmpty() ? icon : QRect(QCursor::pos(), QSize(1, 1));
        // A Wayland client learns neither where its icon is nor where the
        // pointer is: the popover hangs from the panel's corner.
        if (const QScreen* screen = QGuiApplication::primaryScreen();
            screen != nullptr &&
            QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            const auto corner =
                Placement::waylandAnchor(rectOf(screen->availableGeometry()),
                                         qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString());
            anchor_ = QRect(corner.x, corner.y, corner.width, corner.height);
        }
        place();
    }
    popover_->show();
    popover_->raise();
    popover_->activateWindow();
    content_->focusFirstControl();
}

void StatusItemController::present() {
    ensurePopover();
    if (popover_->kind() == Popover::Kind::popup) {
        if (!isPopoverShown()) {
            togglePopover();
        }
        return;
    }
    // A minimised window is brought back as it was; activating it refreshes
    // its displays.
    popover_->setWindowState((popover_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    popover_->show();
    keepWindowOnScreen(*popover_);
    popover_->raise();
    popover_->activateWindow();
}

void StatusItemController::refreshDisplays() {
    manager_.refresh();
    std::vector<std::shared_ptr<ExternalDisplay>> displays = manager_.externals.get();
    for (const auto& [id, display] : manager_.offline.get()) {
        displays.push_back(display);
    }
    for (const auto& display : displays) {
        spawn(display->load(false));
    }
}

void StatusItemController::place() {
    const QScreen* screen = QGuiApplication::screenAt(anchor_.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const auto origin = Placement::origin(rectOf(anchor_), popover_->width(), popover_->height(),
                                          rectOf(screen->availableGeometry()));
    popover_->move(origin.x, origin.y);
}

double StatusItemController::screenHeight() const {
    std::optional<double> statusItemScreen;
    if (popover_ && popover_->kind() == Popover::Kind::window) {
        statusItemScreen = visibleHeight(popover_->screen());
    } else if (const QRect icon = tray_ ? tray_->geometry() : iconClick_; icon.isValid()) {
        statusItemScreen = visibleHeight(QGuiApplication::screenAt(icon.center()));
    }
    return logic::MenuList::screenHeight(statusItemScreen,
                                         visibleHeight(QGuiApplication::primaryScreen()));
}

void StatusItemController::resizePopover(QSizeF size) {
    if (sizer_.report({size.width(), size.height()})) {
        // Applied once control is back in the event loop, with the newest
        // size reported by then.
        QMetaObject::invokeMethod(
            this, [this] { applyPendingSize(); }, Qt::QueuedConnection);
    }
}

void StatusItemController::applyPendingSize() {
    const QSize current = popover_->size();
    const auto resize = sizer_.applyPending(
        manager_.context().clock.monotonicNow(),
        {static_cast<double>(current.width()), static_cast<double>(current.height())});
    if (!resize) {
        return;
    }
    const QSize size = wholePoints(resize->size);
    if (popover_->kind() == Popover::Kind::window) {
        // Placed again at its new size: grown, it stays on its screen.
        popover_->setFixedSize(size);
        keepWindowOnScreen(*popover_);
        return;
    }
    if (keepsFixedSize(Popover::Kind::popup)) {
        popover_->setFixedSize(size);
    } else {
        popover_->resize(size);
    }
    if (isPopoverShown()) {
        place();
    }
}

void StatusItemController::popoverClosed() {
    sizer_.closed();
    closedAt_ = manager_.context().clock.monotonicNow();
    // Closing the window only hides it; having done so once, the user knows.
    if (popover_->kind() == Popover::Kind::window &&
        content_->closingNote().isVisibleTo(content_)) {
        manager_.context().platform.defaults->setInteger(closingNotedKey, 1);
        content_->showClosingNote(false);
    }
}

void StatusItemController::openSettings() {
    // Without a tray the content's window is the program's main window: it
    // stays.
    if (popover_ && popover_->kind() == Popover::Kind::popup) {
        popover_->close();
    }
    if (!settingsWindow_) {
        auto window = std::make_unique<QWidget>(
            nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
        window->setObjectName("settingsWindow");
        window->setWindowTitle(translated("Glowmere Settings"));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        settingsView_ = new SettingsView(manager_);
        connect(settingsView_, &SettingsView::trayIconStyleChanged, this,
                [this] { restyleTrayIcon(); });
        layout->addWidget(settingsView_);
        // Escape and the desktop's Close keys (Ctrl+W) close it.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
            auto* shortcut = new QShortcut(keys, window.get());
            connect(shortcut, &QShortcut::activated, window.get(), &QWidget::close);
        }
        // As large as the form asks where the screen has the room, and
        // resizable; the form scrolls in a smaller window.
        window->adjustSize();
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen != nullptr) {
            const QSize wanted = window->frameGeometry().size();
            const auto area = Placement::centred(wanted.width(), wanted.height(),
                                                 rectOf(screen->availableGeometry()));
            window->move(area.x, area.y);
        }
        window->installEventFilter(this);
        settingsWindow_ = std::move(window);
    }
    fitWindowOnScreen(*settingsWindow_);
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

} // namespace glowmere::ui
