/*
 * Dims the displays when the session goes idle and undoes it on the next input. watch subscribes
 * to the platform's idle monitor, whose news is posted to the main loop and reaches idleChanged,
 * which calls dim or restore. dim tries the stored scene first and falls back to the share. What
 * it did is kept either in sceneApplied_ or in dimmed_, and restore uses whichever applies,
 * comparing current values with those recorded so that later changes survive.
 */
#include "manager/IdleDimming.h"

#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"
#include "manager/SceneBook.h"
#include "model/IdleSettings.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <type_traits>

namespace glowmere {

namespace {

// A display still at the dimmed level (the monitor's own scale rounds it).
constexpr double untouched = 0.75;

} // namespace

// Settings are read from the store and written back through the callbacks. stopped_ is true until
// start, so a change of minutes before then begins no watch.
IdleDimming::IdleDimming(DisplayManager& manager, MainLoop& loop)
    : minutes(Store::idleDimMinutes(*manager.context().platform.defaults),
              [defaults = manager.context().platform.defaults](int value) {
                  Store::setIdleDimMinutes(*defaults, value);
              }),
      share(Store::idleDimShare(*manager.context().platform.defaults),
            [defaults = manager.context().platform.defaults](int value) {
                Store::setIdleDimShare(*defaults, value);
            }),
      scene(Store::idleScene(*manager.context().platform.defaults),
            [&defaults = *manager.context().platform.defaults](
                const std::optional<std::string>& name) { Store::setIdleScene(defaults, name); }),
      isDimmed(false), manager_(manager), loop_(loop) {
    settings_.push_back(minutes.subscribe([this](int) {
        if (!stopped_) {
            watch();
        }
    }));
}

// News still queued in the loop finds the flag false or gone, and so doesn't call into the
// destroyed object.
IdleDimming::~IdleDimming() {
    *alive_ = false;
}

bool IdleDimming::available() const {
    return manager_.context().platform.idleMonitor != nullptr;
}

void IdleDimming::start() {
    stopped_ = false;
    watch();
}

// Besides dropping the subscription, the flag makes idleChanged ignore news that was already
// posted.
void IdleDimming::stop() {
    stopped_ = true;
    idle_ = {};
}

// Starts over with the current minutes, and also runs when that setting changes. Dimmed displays
// are restored first, so setting 0 while dimmed brings the levels back and then leaves without a
// new watch.
void IdleDimming::watch() {
    idle_ = {};
    if (isDimmed.get()) {
        restore();
    }
    const auto monitor = manager_.context().platform.idleMonitor;
    if (!monitor || minutes.get() <= 0) {
        return;
    }
    // The callback may run on another thread, so it just posts; the weak pointer is checked later,
    // on the loop, right before this object is used.
    idle_ = monitor->watch(std::chrono::minutes(minutes.get()),
                           [&loop = loop_, alive = std::weak_ptr<bool>(alive_), this](bool idle) {
                               loop.post([alive, this, idle] {
                                   if (const auto live = alive.lock(); live && *live) {
                                       idleChanged(idle);
                                   }
                               });
                           });
}

void IdleDimming::idleChanged(bool idle) {
    // Repeated news must not dim twice. With a share of 50, a level of 80 goes to 40; a second
    // pass would record 40 as the level to bring back.
    if (stopped_ || idle == isDimmed.get()) {
        return;
    }
    if (idle) {
        dim();
    } else {
        restore();
    }
}

void IdleDimming::dim() {
    if (applyScene()) {
        isDimmed = true;
        return;
    }
    const double factor = share.get() / 100.0;
    for (const auto& display : manager_.externals.get()) {
        // A display without a brightness to read is passed over and gets no record, so restore
        // leaves it alone.
        if (const auto level = DisplayBrightness::percent(*display)) {
            const double target = *level * factor;
            // With a share of 30, a level of 80 is written as 24. The value is read back because
            // the monitor may round it, and restore compares against what it really shows; the
            // target stands in if that reading is absent.
            if (DisplayBrightness::setPercent(*display, target)) {
                dimmed_[display->id] = {*level,
                                        DisplayBrightness::percent(*display).value_or(target)};
            }
        }
    }
    if (const auto& panel = manager_.builtIn.get()) {
        const double level = *DisplayBrightness::percent(*panel);
        DisplayBrightness::setPercent(*panel, level * factor);
        dimmed_[panel->id] = {level, *DisplayBrightness::percent(*panel)};
    }
    Log::ui().info("Idle for {} minutes: {} displays dimmed to {} % of their level", minutes.get(),
                   dimmed_.size(), share.get());
    isDimmed = true;
}

// True means the scene took the place of the share. With no scene set, or one no longer stored,
// nothing has been changed and dim goes on with the share.
bool IdleDimming::applyScene() {
    const auto& name = scene.get();
    if (!name) {
        return false;
    }
    SceneBook& book = manager_.scenes();
    const auto stored = book.find(*name);
    if (!stored) {
        Log::ui().notice("Idle for {} minutes: the scene \"{}\" is no longer stored; dimming to "
                         "{} % of each level instead",
                         minutes.get(), *name, share.get());
        return false;
    }
    // The order matters: one snapshot before the scene is applied and one after, since
    // restoreScene needs both to tell the scene's values from later changes.
    Scene before = book.valuesNow(*stored);
    book.apply(*stored);
    sceneApplied_ = SceneApplied{std::move(before), book.valuesNow(*stored)};
    Log::ui().info("Idle for {} minutes: the scene \"{}\" applied", minutes.get(), *name);
    return true;
}

void IdleDimming::restoreScene() {
    SceneBook& book = manager_.scenes();
    // Moved out and reset at once, so that the next restore doesn't take the scene path again.
    const SceneApplied applied = std::move(*sceneApplied_);
    sceneApplied_.reset();
    const Scene now = book.valuesNow(applied.after);
    Scene back{applied.before.name, {}};
    for (const SceneDisplay& before : applied.before.displays) {
        const auto after =
            std::ranges::find(applied.after.displays, before.key, &SceneDisplay::key);
        const auto current = std::ranges::find(now.displays, before.key, &SceneDisplay::key);
        // A display missing from either snapshot can't be compared, so nothing is brought back for
        // it.
        if (after == applied.after.displays.end() || current == now.displays.end()) {
            continue;
        }
        SceneDisplay values{before.key, before.name};
        // A value still what the scene set is brought back; one changed
        // since is kept.
        const auto stillSet = [](const auto& value, const auto& set) {
            // These doubles are compared in hundredths: 0.300 against 0.306 differs by 0.6 and
            // counts as still set, 0.300 against 0.310 differs by 1.0 and is kept. Other types
            // must be equal.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::optional<double>>) {
                return value && set && std::abs(*value - *set) * 100 <= untouched;
            } else {
                return value && value == set;
            }
        };
        // Works on one field at a time, so a changed volume is kept while an untouched brightness
        // returns. Fields not brought back stay absent in values.
        const auto bringBack = [&](auto member) {
            if (before.*member && stillSet((*current).*member, (*after).*member)) {
                values.*member = before.*member;
            }
        };
        bringBack(&SceneDisplay::brightness);
        bringBack(&SceneDisplay::contrast);
        bringBack(&SceneDisplay::volume);
        bringBack(&SceneDisplay::input);
        bringBack(&SceneDisplay::softwareBrightness);
        bringBack(&SceneDisplay::softwareContrast);
        bringBack(&SceneDisplay::panelBrightness);
        back.displays.push_back(std::move(values));
    }
    book.apply(back);
}

void IdleDimming::restore() {
    if (sceneApplied_) {
        restoreScene();
        isDimmed = false;
        return;
    }
    // A display dimmed to 24 that now reads 24.5 is restored; at 26 it was changed meanwhile and
    // is kept. Without a reading nothing can be compared, so it isn't written either.
    const auto kept = [](const std::optional<double>& now, const Dimmed& dimmed) {
        return !now || std::abs(*now - dimmed.dimmedTo) > untouched;
    };
    for (const auto& display : manager_.externals.get()) {
        const auto found = dimmed_.find(display->id);
        if (found != dimmed_.end() && !kept(DisplayBrightness::percent(*display), found->second)) {
            DisplayBrightness::setPercent(*display, found->second.level);
        }
    }
    if (const auto& panel = manager_.builtIn.get()) {
        const auto found = dimmed_.find(panel->id);
        if (found != dimmed_.end() && !kept(DisplayBrightness::percent(*panel), found->second)) {
            DisplayBrightness::setPercent(*panel, found->second.level);
        }
    }
    // Records last for one idle period; the next dim takes fresh levels.
    dimmed_.clear();
    isDimmed = false;
}

} // namespace glowmere
