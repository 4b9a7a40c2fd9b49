/*
 * Keeps a pause as an end time that others can observe, and ends it by timer or on being asked.
 * Starting sets the end and arms a timer; the timer and outside callers both go through holds(),
 * which resumes once the wall clock has reached the end. A shared counter ties each timer to the
 * start or resume it belongs to, so raising it retires the timers posted before.
 */
#include "manager/Pause.h"

#include "manager/LocalTime.h"
#include "platform/log/Log.h"
#include "runtime/Localization.h"

namespace glowmere {

namespace {

constexpr Duration hour = std::chrono::hours(1);
// A timer is armed for at most this long; the pause's end is looked at again
// then (the wall clock may have moved meanwhile).
constexpr Duration longestTimer = std::chrono::minutes(10);

} // namespace

Pause::Pause(MainLoop& loop, Clock& clock) : loop_(loop), clock_(clock) {}

Pause::~Pause() {
    ++*generation_;
}

void Pause::start(Length length) {
    const WallTime now = clock_.wallNow();
    WallTime end = WallTime::max();
    if (length == Length::hour) {
        end = now + hour;
    } else if (length == Length::untilTomorrow) {
        const auto tomorrow = std::chrono::sys_days{LocalTime::dateOf(now)} + std::chrono::days{1};
        end = LocalTime::at(std::chrono::year_month_day{tomorrow}, 0);
    }
    // Set before the end is published, since describe() reads it and an observer of the end may
    // ask for the text.
    length_ = length;
    until = end;
    Log::display().notice("Schedule and ambient light: paused, {}", describe());
    endAt(end);
}

void Pause::resume() {
    ++*generation_;
    if (!until.get()) {
        return;
    }
    Log::display().notice("Schedule and ambient light: following again");
    until = std::nullopt;
}

bool Pause::holds() {
    // The end of a pause until resumed is WallTime::max(), which the clock does not reach.
    if (const auto end = until.get(); end && clock_.wallNow() >= *end) {
        resume();
    }
    return until.get().has_value();
}

std::string Pause::describe() const {
    const auto end = until.get();
    if (!end) {
        return {};
    }
    if (length_ == Length::untilResumed) {
        return Localization::localized("Paused until resumed");
    }
    if (length_ == Length::untilTomorrow) {
        return Localization::localized("Paused until tomorrow");
    }
    return Localization::localizedFormat("Paused until %1", LocalTime::clockText(*end));
}

void Pause::endAt(WallTime end) {
    const std::uint64_t generation = ++*generation_;
    // The counter is already raised here, so a timer of an earlier pause is retired although none
    // replaces it.
    if (end == WallTime::max()) {
        return;
    }
    const Duration left = std::max(Duration::zero(), end - clock_.wallNow());
    const std::weak_ptr<std::uint64_t> alive = generation_;
    // With 25 minutes left the timer runs for 10, 10 and then 5 minutes. The weak pointer is
    // locked before this is touched, because the pause may be gone by then.
    loop_.postAfter(std::min(left, longestTimer), [this, alive, generation, end] {
        const auto current = alive.lock();
        if (!current || *current != generation) {
            return;
        }
        if (!holds()) {
            return;
        }
        endAt(end);
    });
}

} // namespace glowmere
