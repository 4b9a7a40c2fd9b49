/*
 * Applies the scene that the schedule has in force, and decides when to look again. look() is the
 * centre: it finds the latest turn up to now, applies its scene if the turn is new or the look is
 * forced, and arms the next timer. Starting, waking and the end of a pause force a look, while the
 * timer and an edited schedule do not, so levels changed by hand stay until the next turn. A
 * shared counter retires replaced timers and also tells posted callbacks whether the runner still
 * exists.
 */
#include "manager/ScheduleRunner.h"

#include "manager/LocalTime.h"
#include "manager/Pause.h"
#include "manager/SceneBook.h"
#include "manager/SolarTimes.h"
#include "model/SceneStore.h"
#include "platform/log/Log.h"
#include "platform/zone/ZonePlaces.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <fmt/format.h>

namespace glowmere {

namespace {

// How often the clock is looked at between scheduled times.
constexpr Duration lookInterval = std::chrono::minutes(1);
// A jump of the wall time against the monotonic time beyond this is a change
// of the computer's time (or a sleep).
constexpr Duration timeChangeThreshold = std::chrono::seconds(2);
// After a wake, the displays are listed again 0.6 seconds later; the scene
// waits for that.
constexpr Duration afterWake = std::chrono::seconds(1);
// Turns are worked out for whole days around today, because the turn wanted may lie on another day
// or be moved over midnight by its offset.
constexpr int daysAround = 2;
// A wake that comes just after the scene was applied (the minute's look saw
// the time jump first) does not apply it a second time.
constexpr Duration reapplyGuard = std::chrono::seconds(10);

// Going through sys_days carries over month and year ends: 31 January plus one day is 1 February.
std::chrono::year_month_day shifted(std::chrono::year_month_day date, int days) {
    return std::chrono::sys_days{date} + std::chrono::days{days};
}

// Every turn of every entry on the days from first to last, in time order.
std::vector<ScheduleRunner::Occurrence>
turns(const Schedule& schedule, std::chrono::year_month_day today, int first, int last) {
    std::vector<ScheduleRunner::Occurrence> found;
    for (int offset = first; offset <= last; ++offset) {
        const auto date = shifted(today, offset);
        for (std::size_t index = 0; index < schedule.entries.size(); ++index) {
            if (const auto at =
                    ScheduleRunner::timeOn(schedule.entries[index], schedule.location, date)) {
                found.push_back({index, date, *at});
            }
        }
    }
    // Being stable, the sort leaves turns at the same moment on one date in the order of the
    // entries. Of two entries at 08:00, inForce() therefore ends on the later one in the list.
    std::ranges::stable_sort(found, {}, &ScheduleRunner::Occurrence::at);
    return found;
}

} // namespace

ScheduleRunner::ScheduleRunner(SceneBook& scenes, MainLoop& loop, Clock& clock,
                               SystemEvents& events, UserDefaults& defaults, Pause& pause)
    : schedule(Store::schedule(defaults),
               [&defaults](const Schedule& stored) { Store::setSchedule(defaults, stored); }),
      scenes_(scenes), loop_(loop), clock_(clock), events_(events), pause_(pause) {
    if (const auto zone = ZonePlaces::systemZone()) {
        if (const auto place = ZonePlaces::forZone(*zone)) {
            zonePlace_ = std::pair{place->city, GeoLocation{place->latitude, place->longitude}};
            Log::display().info("Schedule: the place is {} ({}), from the time zone", place->city,
                                place->zone);
        }
    }
    scheduleChanged_ = schedule.subscribe([this](const Schedule&) {
        if (started_) {
            look(false);
        }
    });
    const std::weak_ptr<std::uint64_t> alive = generation_;
    paused_ = pause_.until.subscribe([this, alive](const std::optional<WallTime>& until) {
        if (until) {
            return;
        }
        // Resumed: the scene in force now, once this turn of the loop ends.
        loop_.post([this, alive] {
            if (alive.lock() && started_) {
                look(true);
            }
        });
    });
}

// The place from the time zone is filled into a copy, so it is not stored as if the user had
// chosen it.
Schedule ScheduleRunner::inEffect() const {
    Schedule running = schedule.get();
    if (!running.location && zonePlace_) {
        running.location = zonePlace_->second;
    }
    return running;
}

ScheduleRunner::~ScheduleRunner() {
    ++*generation_;
}

std::optional<WallTime> ScheduleRunner::timeOn(const ScheduleEntry& entry,
                                               const std::optional<GeoLocation>& place,
                                               std::chrono::year_month_day date) {
    if (entry.kind == ScheduleEntry::Kind::time) {
        return LocalTime::at(date, entry.minutes);
    }
    if (!place) {
        return std::nullopt;
    }
    // The local day's sunrise and sunset are those of the solar day whose
    // transit is nearest to local noon: near the date line the local day and
    // the solar day of the same date differ.
    const bool atElevation =
        entry.kind == ScheduleEntry::Kind::rising || entry.kind == ScheduleEntry::Kind::setting;
    const auto day =
        SolarTimes::crossing(SolarTimes::solarDate(LocalTime::at(date, 12 * 60), *place), *place,
                             atElevation ? entry.degrees : SolarTimes::horizon);
    const bool morning =
        entry.kind == ScheduleEntry::Kind::sunrise || entry.kind == ScheduleEntry::Kind::rising;
    const auto event = morning ? day.sunrise : day.sunset;
    if (!event) {
        return std::nullopt;
    }
    // For sun entries the minutes are an offset from the event, not a minute of the day: a sunset
    // at 20:15 with 30 gives 20:45.
    return *event + std::chrono::minutes(entry.minutes);
}

std::string ScheduleRunner::skipReason(const ScheduleEntry& entry,
                                       const std::optional<GeoLocation>& place,
                                       std::chrono::year_month_day date) {
    if (entry.kind == ScheduleEntry::Kind::time || timeOn(entry, place, date)) {
        return {};
    }
    if (!place) {
        return Localization::localized("Skipped: type in a latitude and longitude.");
    }
    switch (entry.kind) {
    case ScheduleEntry::Kind::sunrise:
        return Localization::localized("Skipped today: the sun does not rise at this place.");
    case ScheduleEntry::Kind::sunset:
        return Localization::localized("Skipped today: the sun does not set at this place.");
    default:
        return Localization::localizedFormat("Skipped today: the sun does not pass %1° at this "
                                             "place.",
                                             fmt::format("{:g}", entry.degrees));
    }
}

std::optional<ScheduleRunner::Occurrence> ScheduleRunner::inForce(const Schedule& schedule,
                                                                  WallTime now) {
    // Earlier days matter in the morning: at 06:00, with one entry at 22:00, yesterday's turn is
    // in force. Tomorrow is included because an offset of -60 moves a sunrise at 00:30 back to
    // 23:30 today.
    const auto all = turns(schedule, LocalTime::dateOf(now), -daysAround, 1);
    std::optional<Occurrence> latest;
    for (const Occurrence& turn : all) {
        if (turn.at <= now) {
            latest = turn;
        }
    }
    return latest;
}

std::optional<ScheduleRunner::Occurrence> ScheduleRunner::next(const Schedule& schedule,
                                                               WallTime now) {
    for (const Occurrence& turn : turns(schedule, LocalTime::dateOf(now), -1, daysAround)) {
        if (turn.at > now) {
            return turn;
        }
    }
    return std::nullopt;
}

void ScheduleRunner::start() {
    started_ = true;
    const std::weak_ptr<std::uint64_t> alive = generation_;
    // The loop is captured by itself, so the wake callback can post without going through this;
    // the runner is used only after the posted part has found it alive.
    MainLoop& loop = loop_;
    wake_ = events_.onWake([this, alive, &loop] {
        loop.post([this, alive] {
            if (alive.lock()) {
                woke();
            }
        });
    });
    look(true);
}

void ScheduleRunner::stop() {
    started_ = false;
    wake_.reset();
    // Retires the armed timer. A later start() arms a new one through its look.
    ++*generation_;
}

void ScheduleRunner::woke() {
    const std::weak_ptr<std::uint64_t> alive = generation_;
    loop_.postAfter(afterWake, [this, alive] {
        // Checks that the counter exists and not its value: arm() raises it on each look, and that
        // must not cancel the look after a wake.
        if (alive.lock() && started_) {
            look(true);
        }
    });
}

void ScheduleRunner::look(bool force) {
    const WallTime now = clock_.wallNow();
    // The difference between the two clocks stays steady while time runs normally. If the wall
    // clock goes from 08:00 to 09:00 during one monotonic minute, it grows by 59 minutes, well
    // past the threshold.
    const Duration offset = now.time_since_epoch() - clock_.monotonicNow().time_since_epoch();
    const bool timeChanged = wallOffset_ && (offset - *wallOffset_ > timeChangeThreshold ||
                                             *wallOffset_ - offset > timeChangeThreshold);
    wallOffset_ = offset;
    if (timeChanged) {
        Log::display().notice("Schedule: the time changed, looking at the schedule again");
    }
    // The timer is armed even while paused, so the looks go on. If holds() ends the pause right
    // here, this look continues, and the forced one posted by the pause's observer is held back by
    // the guard when a scene was just applied.
    if (pause_.holds()) {
        arm();
        return;
    }
    const Schedule current = inEffect();
    const auto turn = inForce(current, now);
    const bool appliedJustNow = applied_ && turn && *applied_ == *turn && appliedAt_ &&
                                clock_.monotonicNow() - *appliedAt_ < reapplyGuard;
    const bool isNew = !applied_ || !turn || !(*applied_ == *turn);
    if (turn && (isNew || (force && !appliedJustNow))) {
        applied_ = turn;
        appliedAt_ = clock_.monotonicNow();
        // The turn's index is valid only for the schedule it was computed from, so the entry is
        // read from the same copy and not from the observable.
        const std::string& scene = current.entries[turn->entry].scene;
        Log::display().notice("Schedule: \"{}\" is in force", scene);
        scenes_.apply(scene);
    }
    arm();
}

void ScheduleRunner::arm() {
    const std::uint64_t generation = ++*generation_;
    // An empty schedule needs no timer; editing it triggers a look, which arms again.
    if (schedule.get().entries.empty()) {
        return;
    }
    Duration delay = lookInterval;
    if (const auto upcoming = next(inEffect(), clock_.wallNow())) {
        // A turn in 20 seconds gives 20 seconds, one in three hours gives a minute, and one that
        // passed between the two clock readings gives zero.
        delay =
            std::clamp<Duration>(upcoming->at - clock_.wallNow(), Duration::zero(), lookInterval);
    }
    const std::weak_ptr<std::uint64_t> alive = generation_;
    loop_.postAfter(delay, [this, alive, generation] {
        if (const auto current = alive.lock(); current && *current == generation && started_) {
            look(false);
        }
    });
}

} // namespace glowmere
