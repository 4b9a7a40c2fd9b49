#pragma once

#include "model/Schedule.h"
#include "platform/seam/SystemEvents.h"
#include "platform/seam/UserDefaults.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace glowmere {

class Pause;
class SceneBook;

// Applies the scenes of the schedule at their times of day, sunrise or
// sunset. After the start, after a wake from sleep and after a change of the
// computer's time, the scene that should be in force now is applied once.
// Looks at the clock once a minute while the schedule has entries (and at
// each scheduled time), which is how it notices a change of the time. Main
// thread only.
class ScheduleRunner {
public:
    // One day's turn of one entry.
    struct Occurrence {
        std::size_t entry = 0;
        std::chrono::year_month_day date;
        WallTime at;

        bool operator==(const Occurrence&) const = default;
    };

    // While the pause holds no scene is applied; when it ends, the scene in
    // force is.
    ScheduleRunner(SceneBook& scenes, MainLoop& loop, Clock& clock, SystemEvents& events,
                   UserDefaults& defaults, Pause& pause);
    ~ScheduleRunner();
    ScheduleRunner(const ScheduleRunner&) = delete;
    ScheduleRunner& operator=(const ScheduleRunner&) = delete;

    // The schedule, stored on every assignment; a new schedule is looked at
    // at once.
    Observable<Schedule> schedule;

    // The schedule as it runs: until the user types in a place, the city of
    // this computer's time zone stands in for it (from the tz database's own
    // table, offline).
    Schedule inEffect() const;
    // That city and its zone, "Berlin" of "Europe/Berlin"; absent without one.
    const std::optional<std::pair<std::string, GeoLocation>>& zonePlace() const {
        return zonePlace_;
    }

    // Applies what is in force now and starts looking at the clock.
    void start();
    // The computer woke: the scene in force is applied again once the
    // displays are back.
    void woke();
    // Stops following wake and the clock, at the end of the run.
    void stop();

    // When the entry comes on the local day; absent when it does not (a
    // sunrise or sunset the day lacks, or one without a place).
    static std::optional<WallTime> timeOn(const ScheduleEntry& entry,
                                          const std::optional<GeoLocation>& place,
                                          std::chrono::year_month_day date);
    // The latest turn at or before the time, looking back two days.
    static std::optional<Occurrence> inForce(const Schedule& schedule, WallTime now);
    // The first turn after the time, looking ahead two days.
    static std::optional<Occurrence> next(const Schedule& schedule, WallTime now);

    // Why an entry is skipped on the day, for the settings; empty when it
    // comes on.
    static std::string skipReason(const ScheduleEntry& entry,
                                  const std::optional<GeoLocation>& place,
                                  std::chrono::year_month_day date);

private:
    void look(bool force);
    void arm();

    SceneBook& scenes_;
    MainLoop& loop_;
    Clock& clock_;
    SystemEvents& events_;
    Pause& pause_;
    bool started_ = false;
    std::optional<std::pair<std::string, GeoLocation>> zonePlace_;
    std::optional<Occurrence> applied_;
    std::optional<MonotonicTime> appliedAt_;
    // The difference of the wall time and the monotonic time at the last
    // look: a jump is a change of the computer's time.
    std::optional<Duration> wallOffset_;
    std::shared_ptr<std::uint64_t> generation_ = std::make_shared<std::uint64_t>(0);
    Subscription scheduleChanged_;
    Subscription paused_;
    Subscription wake_;
};

} // namespace glowmere
