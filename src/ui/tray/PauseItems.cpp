/*
 * Adds to the menu the entries that fit the pause's state at the time of the call; an existing
 * menu is not updated, so it has to be filled again after a change.
 */
#include "ui/tray/PauseItems.h"

#include "manager/AmbientLight.h"
#include "manager/DisplayManager.h"
#include "manager/Pause.h"
#include "manager/ScheduleRunner.h"
#include "ui/Translation.h"

#include <QMenu>

namespace glowmere::ui {

void addPauseItems(QMenu& menu, DisplayManager& manager) {
    Pause& pause = manager.pause();
    if (pause.holds()) {
        QAction* until = menu.addAction(QString::fromStdString(pause.describe()));
        // Shown as text only, so it cannot be clicked.
        until->setEnabled(false);
        QObject::connect(menu.addAction(translated("Resume Schedule and Ambient Light")),
                         &QAction::triggered, &menu, [&pause] { pause.resume(); });
        return;
    }
    if (manager.schedules().schedule.get().entries.empty() && !manager.ambientLight().isOn.get()) {
        return;
    }
    const auto item = [&](const QString& text, Pause::Length length) {
        // The length is copied, as the click comes after this function has returned; the pause is
        // held by reference and must still exist then.
        QObject::connect(menu.addAction(text), &QAction::triggered, &menu,
                         [&pause, length] { pause.start(length); });
    };
    item(translated("Pause for an Hour"), Pause::Length::hour);
    item(translated("Pause until Tomorrow"), Pause::Length::untilTomorrow);
    item(translated("Pause until Resumed"), Pause::Length::untilResumed);
}

} // namespace glowmere::ui
