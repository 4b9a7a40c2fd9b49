// The pause of the schedule and the light-following on the program's
// interface, over the manager's pause (as the tray menu's items).
#include "bus/Refusal.h"
#include "bus/RootObject.h"
#include "manager/DisplayManager.h"
#include "manager/Pause.h"
#include "runtime/Localization.h"

#include <fmt/format.h>

namespace glowmere::bus {

// Maps the exact, case-sensitive word to a pause length; another word is refused before the pause
// is touched. The text returned is read after start, so it describes the pause just set.
QString RootAdaptor::PauseFollowing(const QString& length, const QDBusMessage& message) {
    if (!admit(message)) {
        return {};
    }
    Pause& pause = object_.manager()->pause();
    if (length == QLatin1String("hour")) {
        pause.start(Pause::Length::hour);
    } else if (length == QLatin1String("tomorrow")) {
        pause.start(Pause::Length::untilTomorrow);
    } else if (length == QLatin1String("resumed")) {
        pause.start(Pause::Length::untilResumed);
    } else {
        object_.context().replyWith(
            message, Refusal{Reason::InvalidArgument,
                             Localization::localizedFormat(
                                 "A pause lasts an \"hour\", until \"tomorrow\" or until "
                                 "\"resumed\", not \"%1\".",
                                 length.toStdString())});
        return {};
    }
    return QString::fromStdString(pause.describe());
}

// Needs no error path of its own, since admit has already replied when it turns the call down.
void RootAdaptor::ResumeFollowing(const QDBusMessage& message) {
    if (admit(message)) {
        object_.manager()->pause().resume();
    }
}

// A property getter has no message to refuse, so it can't go through admit and must itself allow
// for a manager that isn't attached yet; that reads as not paused.
QString RootAdaptor::paused() const {
    DisplayManager* manager = object_.manager();
    return manager == nullptr || !manager->pause().holds()
               ? QString()
               : QString::fromStdString(manager->pause().describe());
}

} // namespace glowmere::bus
