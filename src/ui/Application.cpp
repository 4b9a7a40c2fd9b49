#include "ui/Application.h"

#include "manager/DisplayManager.h"
#include "model/GammaBaseTables.h"
#include "platform/AppIdentity.h"
#include "platform/Log.h"
#include "ui/QtMainLoop.h"
#include "ui/QuitSignals.h"
#include "ui/SingleInstance.h"
#include "ui/Translation.h"
#include "ui/osd/LevelOSD.h"
#include "ui/tray/StatusItemController.h"
#include "ui/tray/StatusNotifierItem.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QSystemTrayIcon>
#include <cstdlib>

namespace glowmere::ui {

namespace {

std::optional<std::filesystem::path> sessionRuntimeFolder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (folder == nullptr || *folder == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(folder);
}

// Whether the session has a bus to find: named in the environment, or the
// socket a systemd user session keeps in the runtime folder.
bool hasSessionBus(const std::optional<std::filesystem::path>& runtimeFolder) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return true;
    }
    std::error_code error;
    return runtimeFolder && std::filesystem::is_socket(*runtimeFolder / "bus", error);
}

StatusItemController::Presence chosen(Application::Presence presence, bool notifierHost) {
    switch (presence) {
    case Application::Presence::tray:
        return StatusItemController::Presence::tray;
    case Application::Presence::window:
        return StatusItemController::Presence::window;
    case Application::Presence::automatic:
    case Application::Presence::background:
        break;
    }
    if (notifierHost || QSystemTrayIcon::isSystemTrayAvailable()) {
        return StatusItemController::Presence::tray;
    }
    Log::ui().notice("The desktop has no system tray; the displays are shown in a window instead");
    return StatusItemController::Presence::window;
}

} // namespace

struct Application::Parts {
    explicit Parts(Clock& clock) : loop(clock) {}

    QtMainLoop loop;
    QuitSignals quitSignals{[](int) { QCoreApplication::quit(); }};
    std::unique_ptr<StatusItemController> controller;
    std::unique_ptr<LevelOSD> osd;
};

Application::Application(Clock& clock, Hooks hooks, Presence presence)
    : parts_(std::make_unique<Parts>(clock)), hooks_(std::move(hooks)) {
    installTranslator();
    if (hooks_.loopReady) {
        hooks_.loopReady(parts_->loop);
    }
    if (hooks_.claim && !hooks_.claim(parts_->loop)) {
        handedOver_ = true;
        return;
    }
    DisplayManager::makeShared({parts_->loop, clock, std::make_shared<GammaBaseTables>()});
    parts_->osd = std::make_unique<LevelOSD>(DisplayManager::shared());
    if (presence == Presence::background) {
        // Panels and scripts drive it; closing a popover opened later does
        // not end it.
        QApplication::setQuitOnLastWindowClosed(false);
    } else {
        buildController(presence);
    }
    if (hooks_.started) {
        hooks_.started(*this);
    }
}

void Application::buildController(Presence presence) {
    // A panel that hosts StatusNotifierItems gets an item of the program's
    // own, which takes the wheel over it.
    QString notifierBus;
    if (presence != Presence::window && hasSessionBus(sessionRuntimeFolder())) {
        QDBusConnection session = QDBusConnection::sessionBus();
        if (StatusNotifierItem::hostAvailable(session)) {
            notifierBus = session.name();
        }
    }
    const auto where = chosen(presence, !notifierBus.isEmpty());
    // The popover closing is not the end of the program; without a tray,
    // closing its window is (unless it runs in the background).
    if (presence != Presence::background) {
        QApplication::setQuitOnLastWindowClosed(where == StatusItemController::Presence::window);
    }
    parts_->controller = std::make_unique<StatusItemController>(
        DisplayManager::shared(),
        StatusItemController::Options{where, [] { QCoreApplication::quit(); }, notifierBus});
}

void Application::showPopover() {
    if (!parts_->controller) {
        // Built shown: the window shows itself; the tray item is opened below.
        buildController(Presence::background);
    }
    if (!parts_->controller->isPopoverShown()) {
        parts_->controller->togglePopover();
    }
}

Application::~Application() {
    end();
}

MainLoop& Application::loop() const {
    return parts_->loop;
}

StatusItemController* Application::controller() const {
    return parts_->controller.get();
}

int Application::exec() {
    if (handedOver_) {
        return 0;
    }
    const int status = QApplication::exec();
    end();
    return status;
}

void Application::end() {
    if (ended_ || handedOver_) {
        return;
    }
    ended_ = true;
    DisplayManager::shared().stop();
    parts_->loop.end();
    if (hooks_.ended) {
        hooks_.ended();
    }
    parts_->controller.reset();
    parts_->osd.reset();
    DisplayManager::endShared();
}

int Application::run(Clock& clock, Hooks hooks, Presence presence) {
    // One instance per session: a second start shows the running one's
    // displays and ends. Where the session has a bus, its name decides (the
    // claim hook); without one, a lock in the session's runtime folder does.
    const auto runtimeFolder = sessionRuntimeFolder();
    SingleInstance::Claim instance;
    if (!hasSessionBus(runtimeFolder)) {
        instance = SingleInstance::claim(runtimeFolder);
        if (instance.handedOver) {
            return instance.answered ? 0 : 1;
        }
    }
    int argumentCount = 1;
    char name[] = "glowmere";
    char* arguments[] = {name, nullptr};
    const QApplication application(argumentCount, arguments);
    QApplication::setApplicationName(QStringLiteral("Glowmere"));
    QApplication::setDesktopFileName(QString::fromLatin1(applicationIdentifier));
    const QString icon = QString::fromLatin1(applicationIdentifier);
    if (QIcon::hasThemeIcon(icon)) {
        QApplication::setWindowIcon(QIcon::fromTheme(icon));
    }
    Application interface(clock, std::move(hooks), presence);
    if (instance.primary) {
        instance.primary->onActivation([&interface] { interface.showPopover(); });
    }
    return interface.exec();
}

} // namespace glowmere::ui
