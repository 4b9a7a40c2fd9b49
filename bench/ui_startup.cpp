// The interface's start and its popover, timed in the process, on the
// default lab; then it stays idle until SIGINT or SIGTERM, for
// bench/ui_startup.sh to watch from outside.
//
// It starts the interface as the program does, but always with the tray
// icon (Qt's offscreen platform has no tray, where the program would show a
// window instead), so the popover can be opened, timed and closed again.
//   QT_QPA_PLATFORM=offscreen build-release/bench/ui_startup
#include "app/PlatformSelection.h"
#include "manager/DisplayManager.h"
#include "ui/Application.h"
#include "ui/QtSanitizerSuppressions.h"
#include "ui/cards/ExternalCard.h"
#include "ui/popover/MenuContent.h"
#include "ui/popover/Popover.h"
#include "ui/tray/StatusItemController.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Notes the popover's first paint after it opens.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool everyLoadSettled(const glowmere::DisplayManager& manager) {
    for (const auto& display : manager.externals.get()) {
        const auto state = display->loadState.get();
        if (state == glowmere::ExternalDisplay::LoadState::idle ||
            state == glowmere::ExternalDisplay::LoadState::loading) {
            return false;
        }
    }
    return true;
}

void runUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

} // namespace

int main() {
    const auto started = std::chrono::steady_clock::now();
    const auto since = [&started] {
        return Milliseconds(std::chrono::steady_clock::now() - started).count();
    };
    glowmere::SystemClock clock;
    setenv("GLOWMERE_PLATFORM", "simulated", 1);
    const auto platform = glowmere::PlatformSelection::install(
        [](const char* name) { return std::getenv(name); }, clock);
    const auto& active = std::get<glowmere::PlatformSelection::ActivePlatform>(platform);

    int argumentCount = 1;
    char name[] = "ui_startup";
    char* arguments[] = {name, nullptr};
    const QApplication application(argumentCount, arguments);
    glowmere::ui::Application interface(
        clock, active.services,
        {[&active](glowmere::MainLoop& loop) { active.runTimedWorkOn(loop); },
         [&active] { active.flushSettings(); },
         {},
         {}},
        glowmere::ui::Application::Presence::tray);
    const double statusItem = since();
    std::printf("status item shown: %.1f ms after main\n", statusItem);
    std::fflush(stdout);

    auto& manager = glowmere::DisplayManager::shared();
    runUntil([&manager] { return everyLoadSettled(manager); });
    std::printf("first loads settled: %.1f ms after main\n", since());

    auto& controller = *interface.controller();
    PaintWatch watch;
    controller.popover().installEventFilter(&watch);
    const auto opening = std::chrono::steady_clock::now();
    controller.togglePopover();
    runUntil([&watch] { return watch.painted; });
    const double painted = Milliseconds(std::chrono::steady_clock::now() - opening).count();
    int cards = 0;
    for (QWidget* view : controller.content().listedViews()) {
        cards += qobject_cast<glowmere::ui::ExternalCard*>(view) != nullptr ? 1 : 0;
    }
    std::printf("popover painted: %.1f ms after opening, %d external cards\n", painted, cards);
    controller.togglePopover();
    std::printf("idle\n");
    std::fflush(stdout);

    const int status = interface.exec();
    std::fflush(nullptr);
    // As the program does: the monitors' queues may still post to the loop.
    std::_Exit(status);
}
