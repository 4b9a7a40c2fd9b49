#include "ui/Application.h"

#include "manager/DisplayManager.h"
#include "model/GammaBaseTables.h"
#include "platform/log/Log.h"
#include "platform/seam/AppIdentity.h"
#include "ui/QtMainLoop.h"
#include "ui/QuitSignals.h"
#include "ui/SingleInstance.h"
#include "ui/Translation.h"
#include "ui/WindowAccessibles.h"
#include "ui/controls/ComboBoxAccessible.h"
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

StatusItemController::Presence chosen(Application::Presence presence) {
    switch (presence) {
    case Application::Presence::tray:
        return StatusItemController::Presence::tray;
    case Application::Presence::window:
        return StatusItemController::Presence::window;
    case Application::Presence::automatic:
    case Application::Presence::background:
        break;
    }
    return StatusItemController::Presence::automatic;
}

} // namespace

struct Application::Parts {
    explicit Parts(Clock& clock) : loop(clock) {}

    QtMainLoop loop;
    QuitSignals quitSignals{[](int) { Application::quit(); }};
    std::unique_ptr<StatusItemController> controller;
    std::unique_ptr<LevelOSD> osd;
};

Application::Application(Clock& clock, PlatformServices platform, Hooks hooks, Presence presence)
    : parts_(std::make_unique<Parts>(clock)), hooks_(std::move(hooks)) {
    installTranslations();
    if (hooks_.loopReady) {
        hooks_.loopReady(parts_->loop);
    }
    if (hooks_.claim && !hooks_.claim(parts_->loop)) {
        handedOver_ = true;
        return;
    }
    DisplayManager::makeShared(
        {parts_->loop, clock, std::make_shared<GammaBaseTables>(), std::move(platform)});
    parts_->osd = std::make_unique<LevelOSD>(DisplayManager::shared());
    // Neither the popover nor the window without a tray ends the program by
    // closing: it goes on serving the bus and the command line until "Quit".
    QApplication::setQuitOnLastWindowClosed(false);
    if (presence != Presence::background) {
        buildController(presence);
    }
    if (hooks_.started) {
        hooks_.started(*this);
    }
}

void Application::buildController(Presence presence) {
    // A panel that hosts StatusNotifierItems gets an item of the program's
    // own, which takes the wheel over it; left to itself, the controller
    // follows the panels that come and go on the session bus.
    const auto where = chosen(presence);
    QString notifierBus;
    if (presence != Presence::window && hasSessionBus(sessionRuntimeFolder())) {
        QDBusConnection session = QDBusConnection::sessionBus();
        if (session.isConnected() && (where == StatusItemController::Presence::automatic ||
                                      StatusNotifierItem::hostAvailable(session))) {
            notifierBus = session.name();
        }
    }
    parts_->controller = std::make_unique<StatusItemController>(
        DisplayManager::shared(),
        StatusItemController::Options{where, [] { Application::quit(); }, notifierBus});
}

void Application::showPopover() {
    if (!parts_->controller) {
        // Built shown: the window shows itself; the tray item is opened below.
        buildController(Presence::background);
    }
    // Opens the popover, or brings the window back, un-minimised and raised.
    parts_->controller->present();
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

void Application::quit() {
    QCoreApplication::quit();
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

int Application::run(Clock& clock, PlatformServices platform, Hooks hooks, Presence presence) {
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
    WindowAccessibles::install();
    ComboBoxAccessible::install();
    QApplication::setApplicationName(QStringLiteral("Glowmere"));
    QApplication::setDesktopFileName(QString::fromLatin1(applicationIdentifier));
    const QString icon = QString::fromLatin1(applicationIdentifier);
    if (QIcon::hasThemeIcon(icon)) {
        QApplication::setWindowIcon(QIcon::fromTheme(icon));
    }
    Application interface(clock, std::move(platform), std::move(hooks), presence);
    if (instance.primary) {
        instance.primary->onActivation([&interface] { interface.showPopover(); });
    }
    return interface.exec();
}

} // namespace glowmere::ui
