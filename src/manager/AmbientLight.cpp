/*
 * Turns light sensor readings into display brightness. Sensor callbacks post to the main loop,
 * where received() stores a timestamped sample and follow() takes the weighted median, maps it
 * through each display's curve and lets followOne() decide whether to write. follow() also
 * schedules its own next pass while the window holds several samples or the write interval holds a
 * display back. In the other direction, brightnessChanged() compares a display's brightness with
 * the last percent applied and suspends the display after a manual change. The per-display state
 * in followed_ links the two directions.
 */
#include "manager/AmbientLight.h"

#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"
#include "manager/Pause.h"
#include "manager/Transitions.h"
#include "platform/log/Log.h"
#include "runtime/Localization.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glowmere {

namespace {

// A change of a display's brightness of more than this, while the program is
// not writing it, was made by hand (or by a scene); less is the rounding of
// the monitor's own scale.
constexpr double manualChange = 1.5;
// How often the median is taken again while the window holds a change.
constexpr Duration settleStep = std::chrono::seconds(1);

} // namespace

AmbientLight::AmbientLight(DisplayManager& manager, MainLoop& loop, Pause& pause)
    : isOn(Store::followAmbientLight(*manager.context().platform.defaults),
           [defaults = manager.context().platform.defaults](bool on) {
               Store::setFollowAmbientLight(*defaults, on);
           }),
      manager_(manager), loop_(loop), pause_(pause),
      watch_(manager, [this](const std::string& key) { brightnessChanged(key); }) {
    paused_ = pause_.until.subscribe([this](const std::optional<WallTime>& until) {
        if (until) {
            return;
        }
        // The posted task may run after this object is gone, so it carries a weak reference to
        // alive_ and tests it before touching any member.
        const std::weak_ptr<bool> alive = alive_;
        loop_.post([this, alive] {
            if (const auto living = alive.lock(); living && *living && claim_.active()) {
                follow();
            }
        });
    });
    if (const auto sensor = manager.context().platform.lightSensor) {
        sensorStatus = sensor->status();
        const std::weak_ptr<bool> alive = alive_;
        MainLoop& posting = loop_;
        // The loop is captured on its own so that the sensor's callback can post without reading a
        // member through this; only the posted task does that, after its check of alive_.
        sensorWatch_ = sensor->watch([this, alive, &posting] {
            posting.post([this, alive] {
                if (const auto living = alive.lock(); living && *living) {
                    sensorChanged();
                }
            });
        });
    }
    interrupted_ = manager_.transitions().interrupted.subscribe(
        [this](const std::string& key, Transitions::Cause cause) {
            if (cause == Transitions::Cause::ambientLight && claim_.active()) {
                suspend(key);
            }
        });
    setting_ = isOn.subscribe([this](bool on) {
        if (on) {
            // Forgets the applied percents and write times along with the suspensions, so the
            // first level can move each display without waiting out an interval.
            followed_.clear();
            claim();
        } else {
            release();
        }
    });
}

// Clearing the flag makes tasks still queued in the loop return early, even one that runs while
// the members are being destroyed and the shared flag still exists.
AmbientLight::~AmbientLight() {
    *alive_ = false;
}

bool AmbientLight::sensorAvailable() const {
    return manager_.context().platform.lightSensor != nullptr &&
           sensorStatus.get() != LightSensor::Status::absent;
}

std::string AmbientLight::sensorNote() const {
    const auto sensor = manager_.context().platform.lightSensor;
    if (!sensor || sensorStatus.get() != LightSensor::Status::otherUnit) {
        return {};
    }
    return Localization::localizedFormat(
        "Not followed: the light sensor reports in %1, not in lux.", sensor->unit());
}

void AmbientLight::sensorChanged() {
    const auto sensor = manager_.context().platform.lightSensor;
    if (!sensor) {
        return;
    }
    sensorStatus = sensor->status();
    if (sensorStatus.get() != LightSensor::Status::lux) {
        // Levels of a sensor that went away say nothing about the room now.
        samples_.clear();
        lux = std::nullopt;
    }
}

void AmbientLight::stop() {
    // Nothing clears this flag again, so claim() returns early from here on, even if the setting
    // is turned on later.
    stopped_ = true;
    release();
}

void AmbientLight::start() {
    if (isOn.get()) {
        claim();
    }
}

Store::LightCurve AmbientLight::curve(const std::string& key) const {
    return Store::lightCurve(*manager_.context().platform.defaults, key);
}

void AmbientLight::setCurve(const std::string& key, const Store::LightCurve& curve) {
    Store::setLightCurve(*manager_.context().platform.defaults, curve, key);
    if (auto found = followed_.find(key); found != followed_.end()) {
        // Without an applied percent, followOne() skips the minimum step test, so even a small
        // edit of the curve takes effect. A suspension and the write interval still hold.
        found->second.applied.reset();
    }
    follow();
}

Store::LightCurve AmbientLight::withPoint(Store::LightCurve curve, Store::LightPoint point) {
    // Rounding comes before the search so that equal whole lux values meet: 120.4 lux at 35.6
    // percent becomes 120 at 36 and replaces a point already at 120. The search relies on the
    // curve being in ascending lux.
    point.lux = std::round(point.lux);
    point.percent = std::clamp(std::round(point.percent), 0.0, 100.0);
    const auto at = std::ranges::lower_bound(curve, point.lux, {}, &Store::LightPoint::lux);
    if (at != curve.end() && at->lux == point.lux) {
        *at = point;
    } else {
        curve.insert(at, point);
    }
    return curve;
}

bool AmbientLight::useCurrentLight(const std::string& key) {
    const auto level = lux.get();
    if (!level) {
        return false;
    }
    std::optional<double> percent;
    for (const auto& display : manager_.externals.get()) {
        if (display->key == key) {
            percent = DisplayBrightness::percent(*display);
        }
    }
    if (const auto& panel = manager_.builtIn.get();
        panel && Store::displayKey(*manager_.context().platform.displays, panel->id) == key) {
        percent = DisplayBrightness::percent(*panel);
    }
    if (!percent) {
        return false;
    }
    Log::ui().notice("Ambient light: {:.0f} percent at {:.0f} lux for {}", *percent, *level, key);
    Store::setLightCurve(*manager_.context().platform.defaults,
                         withPoint(curve(key), {*level, *percent}), key);
    Followed& state = followed_[key];
    state.suspended = false;
    // The brightness the display already has counts as applied, so the next pass sees almost no
    // difference and does not move it, and later manual changes are measured from here.
    state.applied = std::round(*percent);
    return true;
}

bool AmbientLight::isSuspended(const std::string& key) const {
    const auto found = followed_.find(key);
    return found != followed_.end() && found->second.suspended;
}

double AmbientLight::percentFor(double lux, const Store::LightCurve& curve) {
    if (curve.empty()) {
        return 100;
    }
    if (lux <= curve.front().lux) {
        return curve.front().percent;
    }
    // Earlier points were all below lux when a segment is reached, so high.lux is greater than
    // low.lux and the division is never by zero. Between 10 lux at 20 percent and 110 lux at 60
    // percent, 60 lux gives t = 0.5 and 40 percent.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const auto& low = curve[i - 1];
        const auto& high = curve[i];
        if (lux <= high.lux) {
            const double t = (lux - low.lux) / (high.lux - low.lux);
            return low.percent + t * (high.percent - low.percent);
        }
    }
    return curve.back().percent;
}

void AmbientLight::claim() {
    const auto sensor = manager_.context().platform.lightSensor;
    if (!sensor || claim_.active() || stopped_) {
        return;
    }
    Log::display().notice("Ambient light: following the light sensor");
    const std::weak_ptr<bool> alive = alive_;
    MainLoop& loop = loop_;
    claim_ = sensor->claim([this, alive, &loop](double level) {
        loop.post([this, alive, level] {
            if (const auto living = alive.lock(); living && *living) {
                received(level);
            }
        });
    });
}

void AmbientLight::release() {
    if (claim_.active()) {
        Log::display().notice("Ambient light: released the light sensor");
    }
    claim_.reset();
    // Old samples must go, or the first median after a new claim would weigh levels from before
    // the release.
    samples_.clear();
    lux = std::nullopt;
}

void AmbientLight::received(double level) {
    // A level posted before a release can still arrive after it; the claim test drops it.
    if (!claim_.active() || !std::isfinite(level) || level < 0) {
        return;
    }
    samples_.emplace_back(loop_.now(), level);
    follow();
}

std::optional<double> AmbientLight::smoothed() {
    if (samples_.empty()) {
        return std::nullopt;
    }
    const MonotonicTime now = loop_.now();
    const MonotonicTime windowStart = now - smoothingWindow;
    // The level holds until the sensor reports a change: the sample in force
    // when the window begins stays, however old it is.
    while (samples_.size() > 1 && samples_[1].first <= windowStart) {
        samples_.pop_front();
    }
    // Each level weighs as long as it held within the window.
    std::vector<std::pair<double, Duration>> levels;
    Duration total = Duration::zero();
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const MonotonicTime start = std::max(samples_[i].first, windowStart);
        // The newest sample holds until now, the others until the next one begins.
        const MonotonicTime end = i + 1 < samples_.size() ? samples_[i + 1].first : now;
        const Duration held = std::max(end - start, Duration::zero());
        levels.emplace_back(samples_[i].second, held);
        total += held;
    }
    // A first sample that has only just arrived has held for no time; its level is used as it is.
    if (total == Duration::zero()) {
        return samples_.back().second;
    }
    std::ranges::sort(levels);
    Duration reached = Duration::zero();
    for (const auto& [level, held] : levels) {
        reached += held;
        // The weighted median is the first level, in ascending order, at which half the total time
        // is reached. With 100 lux held for 7 s and 900 lux for 3 s, 100 is returned, since 7 * 2
        // >= 10.
        if (reached * 2 >= total) {
            return level;
        }
    }
    return levels.back().first;
}

void AmbientLight::follow() {
    const auto level = smoothed();
    lux = level;
    if (!level) {
        return;
    }
    std::optional<MonotonicTime> again;
    // Keeps the earliest of the requested times, so one timer serves all displays.
    const auto later = [&again](std::optional<MonotonicTime> when) {
        if (when && (!again || *when < *again)) {
            again = when;
        }
    };
    // Paused, the level is still smoothed and shown; no display is written.
    if (!pause_.holds()) {
        for (const auto& display : manager_.externals.get()) {
            const double target = percentFor(*level, curve(display->key));
            later(followOne(display->key, target, [this, &display](double percent) {
                return manager_.transitions().movePercent(display, percent,
                                                          Transitions::Cause::ambientLight);
            }));
        }
        if (const auto& panel = manager_.builtIn.get()) {
            const std::string key =
                Store::displayKey(*manager_.context().platform.displays, panel->id);
            later(followOne(key, percentFor(*level, curve(key)), [this, &panel](double percent) {
                manager_.transitions().movePercent(panel, percent,
                                                   Transitions::Cause::ambientLight);
                // The panel counts as written on each call, so its percent and write time are
                // recorded.
                return true;
            }));
        }
    }
    // While the window still holds a change, the median moves with the time.
    const bool settling = samples_.size() > 1;
    if (settling) {
        later(loop_.now() + settleStep);
    }
    if (again) {
        followAgainAt(*again);
    }
}

std::optional<MonotonicTime> AmbientLight::followOne(const std::string& key, double target,
                                                     const std::function<bool(double)>& write) {
    Followed& state = followed_[key];
    if (state.suspended) {
        return std::nullopt;
    }
    // The unrounded target is compared with the rounded percent last applied: after 40, a target
    // of 44.9 is left alone and 45 is written.
    if (state.applied && std::abs(target - *state.applied) < minimumStep) {
        return std::nullopt;
    }
    const MonotonicTime now = loop_.now();
    if (state.lastWrite && now - *state.lastWrite < writeInterval) {
        // Tells follow() when to come back: a write at 100 s makes a pass at 112 s return 130 s.
        // The target is worked out afresh then, from the level of that time.
        return *state.lastWrite + writeInterval;
    }
    const double rounded = std::round(target);
    // Change notices raised during the write reach brightnessChanged(), which would otherwise take
    // them for changes by other means.
    writing_ = true;
    const bool written = write(rounded);
    writing_ = false;
    if (!written) {
        // A monitor still loading has no brightness yet: it follows once it has.
        return std::nullopt;
    }
    // Recorded only after a successful write. A display never written keeps applied empty, which
    // is what lets brightnessChanged() start another pass for it.
    state.applied = rounded;
    state.lastWrite = now;
    return std::nullopt;
}

void AmbientLight::followAgainAt(MonotonicTime when) {
    // A pass already due by then will do the work. An earlier time replaces the pending one, whose
    // timer still fires but finds that pendingFollow_ no longer equals its own time and returns.
    if (pendingFollow_ && *pendingFollow_ <= when) {
        return;
    }
    pendingFollow_ = when;
    const std::weak_ptr<bool> alive = alive_;
    loop_.postAfter(when - loop_.now(), [this, alive, when] {
        const auto living = alive.lock();
        if (!living || !*living || pendingFollow_ != when) {
            return;
        }
        // Must be cleared before follow(), or the time just reached would count as pending and
        // block the next pass from being scheduled.
        pendingFollow_.reset();
        if (claim_.active()) {
            follow();
        }
    });
}

void AmbientLight::brightnessChanged(const std::string& key) {
    // The steps of a gradual change this asked for are its own writes; a
    // change by other means ends that change, and interrupted tells of it.
    if (writing_ || !claim_.active() ||
        (!key.empty() && manager_.transitions().moving(key) == Transitions::Cause::ambientLight)) {
        return;
    }
    // An empty key names no single display, so it is handled like an unknown one and leads to a
    // pass over all of them.
    const auto found = key.empty() ? followed_.end() : followed_.find(key);
    if (found == followed_.end() || !found->second.applied) {
        // A display that came or finished loading: bring it in line, after
        // the change that told of it.
        const std::weak_ptr<bool> alive = alive_;
        loop_.post([this, alive] {
            if (const auto living = alive.lock(); living && *living && claim_.active()) {
                follow();
            }
        });
        return;
    }
    if (found->second.suspended) {
        return;
    }
    std::optional<double> now;
    for (const auto& display : manager_.externals.get()) {
        if (display->key == key) {
            now = DisplayBrightness::percent(*display);
        }
    }
    if (const auto& panel = manager_.builtIn.get();
        panel && Store::displayKey(*manager_.context().platform.displays, panel->id) == key) {
        now = DisplayBrightness::percent(*panel);
    }
    // With 40 applied, a reading of 41 passes as rounding and 42 suspends the display.
    if (now && std::abs(*now - *found->second.applied) > manualChange) {
        suspend(key);
    }
}

void AmbientLight::suspend(const std::string& key) {
    // Creates the entry if the display has none yet, so the suspension holds even before a first
    // write. followOne() tests the flag ahead of its other rules.
    Followed& state = followed_[key];
    if (state.suspended) {
        return;
    }
    state.suspended = true;
    Log::display().notice("Ambient light: {} was changed by hand; not following it until "
                          "the setting is turned on again",
                          key);
}

} // namespace glowmere
