#include "ui/Application.h"

#include "manager/DisplayManager.h"
#include "model/GammaBaseTables.h"
#include "platform/AppIdentity.h"
#include "platform/Log.h"
#include "ui/QtMainLoop.h"
#include "ui/QuitSignals.h"
#include "ui/SingleInstance.h"
#include "ui/Translation.h"
#include "ui/tray/StatusItemController.h"

#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <cstdlib>

namespace glowmere::ui {

namespace {

StatusItemController::Presence chosen(Application::Presence presence) {
    switch (presence) {
    case Application::Presence::tray:
        return StatusItemController::Presence::tray;
    case Application::Presence::window:
        return StatusItemController::Presence::window;
    case Application::Presence::automatic:
        break;
    }
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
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
};

Application::Application(Clock& clock, Hooks hooks, Presence presence)
    : parts_(std::make_unique<Parts>(clock)), hooks_(std::move(hooks)) {
    installTranslator();
    if (hooks_.loopReady) {
        hooks_.loopReady(parts_->loop);
    }
    DisplayManager::makeShared({parts_->loop, clock, std::make_shared<GammaBaseTables>()});
    const auto where = chosen(presence);
    // The popover closing is not the end of the program; without a tray,
    // closing its window is.
    QApplication::setQuitOnLastWindowClosed(where == StatusItemController::Presence::window);
    parts_->controller = std::make_unique<StatusItemController>(
        DisplayManager::shared(),
        StatusItemController::Options{where, [] { QCoreApplication::quit(); }});
}

Application::~Application() {
    end();
}

MainLoop& Application::loop() const {
    return parts_->loop;
}

StatusItemController& Application::controller() const {
    return *parts_->controller;
}

int Application::exec() {
    const int status = QApplication::exec();
    end();
    return status;
}

void Application::end() {
    if (!parts_->controller) {
        return;
    }
    DisplayManager::shared().stop();
    parts_->loop.end();
    if (hooks_.ended) {
        hooks_.ended();
    }
    parts_->controller.reset();
    DisplayManager::endShared();
}

int Application::run(Clock& clock, Hooks hooks) {
    // A second start shows the running one's displays and ends.
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const auto instance =
        SingleInstance::claim(runtimeFolder != nullptr && *runtimeFolder != '\0'
                                  ? std::optional<std::filesystem::path>(runtimeFolder)
                                  : std::nullopt);
    if (instance.handedOver) {
        return instance.answered ? 0 : 1;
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
    Application interface(clock, std::move(hooks));
    if (instance.primary) {
        instance.primary->onActivation([&interface] { interface.controller().present(); });
    }
    return interface.exec();
}

} // namespace glowmere::ui
