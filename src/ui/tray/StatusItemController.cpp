#include "ui/tray/StatusItemController.h"

#include "manager/DisplayManager.h"
#include "ui/Translation.h"
#include "ui/logic/popover/MenuList.h"
#include "ui/logic/tray/TrayBrightness.h"
#include "ui/logic/tray/TrayIconStyle.h"
#include "ui/popover/MenuContent.h"
#include "ui/popover/Popover.h"
#include "ui/popover/ScenesMenu.h"
#include "ui/settings/SettingsView.h"
#include "ui/tray/MenuBarIcon.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/TrayMenu.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace glowmere::ui {

namespace Placement = logic::PopoverPlacement;

namespace {

Placement::Rect rectOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::optional<double> visibleHeight(const QScreen* screen) {
    if (screen == nullptr) {
        return std::nullopt;
    }
    return screen->availableGeometry().height();
}

QSize wholePoints(logic::Size size) {
    return {static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))};
}

} // namespace

StatusItemController::StatusItemController(DisplayManager& manager, Options options)
    : QObject(nullptr), manager_(manager), options_(std::move(options)),
      popover_(std::make_unique<Popover>(
          options_.presence == Presence::tray ? Popover::Kind::popup : Popover::Kind::window)),
      content_(nullptr) {
    if (options_.presence == Presence::tray) {
        buildTrayIcon();
    }

    MenuContent::Callbacks callbacks;
    callbacks.openSettings = [this] { openSettings(); };
    callbacks.screenHeight = [this] { return screenHeight(); };
    callbacks.sizeChanged = [this](QSizeF size) { resizePopover(size); };
    callbacks.quit = options_.quit;
    content_ = new MenuContent(manager_, std::move(callbacks));
    popover_->setContent(content_);
    popover_->setOnClosed([this] { popoverClosed(); });
    popover_->installEventFilter(this);

    const QSize fitting = content_->idealSize();
    sizer_ = logic::PopoverSizer(
        {static_cast<double>(fitting.width()), static_cast<double>(fitting.height())});
    if (popover_->kind() == Popover::Kind::window) {
        popover_->setFixedSize(fitting);
    } else {
        popover_->resize(fitting);
    }

    if (tray_) {
        tray_->show();
        watchEmbeddedIcon();
    } else if (!notifier_) {
        togglePopover();
    }
}

void StatusItemController::buildTrayIcon() {
    trayMenu_ = std::make_unique<TrayMenu>(
        manager_, TrayMenu::Actions{[this] { openSettings(); }, options_.quit});
    // The scenes, between the displays and the program's items.
    trayMenu_->addSection([this](QMenu& menu) { addSceneItems(menu, manager_.scenes()); }, 1);
    if (!options_.notifierBus.isEmpty()) {
        // The panel draws the menu itself and passes on the clicks and the
        // wheel; the middle button does nothing.
        notifier_ = std::make_unique<StatusNotifierItem>(
            QDBusConnection(options_.notifierBus), *trayMenu_,
            StatusNotifierItem::Actions{
                [this](QPoint at) { clickedIcon(at.isNull() ? QRect() : QRect(at, QSize(1, 1))); },
                [this](int notches) { wheelOverIcon(notches); }});
        notifier_->setToolTip(translated("Glowmere"));
        restyleTrayIcon();
        return;
    }
    tray_ = std::make_unique<QSystemTrayIcon>(
        MenuBarIcon::trayIcon(logic::TrayIconStyles::load(*manager_.context().platform.defaults),
                              QApplication::palette()));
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
    const QIcon icon =
        MenuBarIcon::trayIcon(logic::TrayIconStyles::load(*manager_.context().platform.defaults),
                              QApplication::palette());
    if (tray_) {
        tray_->setIcon(icon);
    }
    if (notifier_) {
        // A theme's icon goes by its name, which the panel colours itself.
        notifier_->setIcon(icon, icon.name());
    }
}

bool StatusItemController::eventFilter(QObject* watched, QEvent* event) {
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
    if (hasIcon() && watched == popover_.get() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        restyleTrayIcon();
    }
    return QObject::eventFilter(watched, event);
}

bool StatusItemController::isPopoverShown() const {
    return popover_->isVisible();
}

void StatusItemController::togglePopover() {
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
        place();
    }
    popover_->show();
    popover_->raise();
    popover_->activateWindow();
    content_->focusFirstControl();
}

void StatusItemController::present() {
    if (popover_->kind() == Popover::Kind::popup) {
        if (!isPopoverShown()) {
            togglePopover();
        }
        return;
    }
    // Activating the window refreshes its displays.
    popover_->showNormal();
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
    if (popover_->kind() == Popover::Kind::window) {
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
        popover_->setFixedSize(size);
        return;
    }
    popover_->resize(size);
    if (isPopoverShown()) {
        place();
    }
}

void StatusItemController::popoverClosed() {
    sizer_.closed();
    closedAt_ = manager_.context().clock.monotonicNow();
}

void StatusItemController::openSettings() {
    // Without a tray the content's window is the program's main window: it
    // stays.
    if (popover_->kind() == Popover::Kind::popup) {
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
        // The window is as large as the form asks, and the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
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
        window->adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        settingsWindow_ = std::move(window);
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

} // namespace glowmere::ui
