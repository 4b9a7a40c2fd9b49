#include "manager/IdleDimming.h"

#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"
#include "model/IdleSettings.h"
#include "platform/log/Log.h"

#include <chrono>
#include <cmath>

namespace glowmere {

namespace {

// A display still at the dimmed level (the monitor's own scale rounds it).
constexpr double untouched = 0.75;

} // namespace

IdleDimming::IdleDimming(DisplayManager& manager, MainLoop& loop)
    : minutes(Store::idleDimMinutes(*manager.context().platform.defaults),
              [defaults = manager.context().platform.defaults](int value) {
                  Store::setIdleDimMinutes(*defaults, value);
              }),
      share(Store::idleDimShare(*manager.context().platform.defaults),
            [defaults = manager.context().platform.defaults](int value) {
                Store::setIdleDimShare(*defaults, value);
            }),
      isDimmed(false), manager_(manager), loop_(loop) {
    settings_.push_back(minutes.subscribe([this](int) {
        if (!stopped_) {
            watch();
        }
    }));
}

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

void IdleDimming::stop() {
    stopped_ = true;
    idle_ = {};
}

void IdleDimming::watch() {
    idle_ = {};
    if (isDimmed.get()) {
        restore();
    }
    const auto monitor = manager_.context().platform.idleMonitor;
    if (!monitor || minutes.get() <= 0) {
        return;
    }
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
    const double factor = share.get() / 100.0;
    for (const auto& display : manager_.externals.get()) {
        if (const auto level = DisplayBrightness::percent(*display)) {
            const double target = *level * factor;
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

void IdleDimming::restore() {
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
    dimmed_.clear();
    isDimmed = false;
}

} // namespace glowmere
