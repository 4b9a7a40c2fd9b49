// The sun's times and the schedule's on the program's interface, for
// `glowmere ctl sun`.
#include "bus/Refusal.h"
#include "bus/RootObject.h"
#include "manager/DisplayManager.h"
#include "manager/LocalTime.h"
#include "manager/ScheduleRunner.h"
#include "manager/SunReport.h"

#include <fmt/format.h>

namespace glowmere::bus {

// An empty date stands for today and an empty place for the schedule's own. Text that is given but
// cannot be parsed is refused rather than replaced by those defaults.
QStringList RootAdaptor::SunTimes(const QString& date, const QString& at,
                                  const QDBusMessage& message) {
    if (!admit(message)) {
        return {};
    }
    DisplayManager& manager = *object_.manager();
    auto day = SunReport::parseDate(date.toStdString());
    // Emptiness is tested before the parse result, so an empty date is never reported as
    // malformed. Past this block the day is set on each path that goes on.
    if (date.isEmpty()) {
        day = LocalTime::dateOf(manager.context().clock.wallNow());
    } else if (!day) {
        object_.context().replyWith(
            message,
            Refusal{Reason::InvalidArgument,
                    fmt::format("\"{}\" is not a date: use YYYY-MM-DD.", date.toStdString())});
        return {};
    }
    // Held once, so that the default place and the lines below come from the same schedule.
    const Schedule schedule = manager.schedules().inEffect();
    auto place = SunReport::parsePlace(at.toStdString());
    if (at.isEmpty()) {
        place = schedule.location;
    } else if (!place) {
        object_.context().replyWith(
            message,
            Refusal{
                Reason::InvalidArgument,
                fmt::format("\"{}\" is not a place: use LAT,LON in degrees, such as 52.52,13.4.",
                            at.toStdString())});
        return {};
    }
    // Reached without a place just when none was given and the schedule has none, since malformed
    // text has already returned.
    if (!place) {
        object_.context().replyWith(message,
                                    Refusal{Reason::NotAvailable,
                                            "The schedule has no place yet: type in a "
                                            "latitude and longitude, or give --at LAT,LON."});
        return {};
    }
    QStringList lines;
    for (const std::string& line : SunReport::lines(schedule, *day, *place)) {
        lines.push_back(QString::fromStdString(line));
    }
    return lines;
}

} // namespace glowmere::bus
