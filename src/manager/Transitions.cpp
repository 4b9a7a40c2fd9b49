/*
 * Each value on its way is a channel, and the channels of one display share a move, kept in a map
 * under the display's address. The move functions build a channel with a closure that writes its
 * value, and start either writes the target at once or files the channel and arms a timer. Each
 * timer runs one step, which writes the values due by the clock and arms the next until no channel
 * is left. A watch on each value ends the display's move when something other than a step changes
 * it. Timers carry the move's generation, so one left over from an ended move does nothing.
 */
#include "manager/Transitions.h"

#include "ddc/DDCChannel.h"
#include "manager/DisplayBrightness.h"
#include "manager/DisplayManager.h"
#include "model/BrightnessSettings.h"
#include "model/Store.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace glowmere {

namespace {

const char* causeName(Transitions::Cause cause) {
    return cause == Transitions::Cause::scene ? "scene" : "ambient light";
}

} // namespace

// The setting is read from the manager's defaults once, here, and its callback keeps a reference
// to the manager, which must therefore outlive this object.
Transitions::Transitions(DisplayManager& manager, MainLoop& loop)
    : time(Store::transitionTime(*manager.context().platform.defaults),
           [&manager](const Duration& chosen) {
               Store::setTransitionTime(*manager.context().platform.defaults, chosen);
           }),
      manager_(manager), loop_(loop) {}

// Timers already posted to the loop capture this object; they look at the flag before touching it.
Transitions::~Transitions() {
    *alive_ = false;
}

void Transitions::move(const std::shared_ptr<ExternalDisplay>& display,
                       const std::shared_ptr<VCPFeature>& feature, std::uint16_t value,
                       Cause cause) {
    // The closure holds weak pointers so that a move does not keep an unplugged display's model
    // alive.
    const std::weak_ptr<ExternalDisplay> weakDisplay = display;
    const std::weak_ptr<VCPFeature> weakFeature = feature;
    Channel channel;
    // The observable's address is the channel's identity: a later move of the same value finds and
    // replaces the channel by it.
    channel.value = &feature->current;
    channel.to = value;
    channel.overDDC = true;
    channel.write = [this, weakDisplay, weakFeature](double reached, bool always) {
        const auto model = weakDisplay.lock();
        const auto target = weakFeature.lock();
        // A feature the model no longer holds (it loaded again) is not written.
        if (!model || !target || !isShown(*model) || model->feature(target->code) != target) {
            // False ends the whole move of the display, its other channels included.
            return false;
        }
        // Steps are fractional but the monitor takes whole numbers: 64.6 and 65.3 both round to
        // 65, so the second is not written.
        const auto written = static_cast<std::uint16_t>(std::lround(reached));
        if (always || target->current.get() != written) {
            model->set(target, written);
        }
        return true;
    };
    // A value with no steps between (a choice), or with nothing known to
    // move from, is set at once.
    const auto current = feature->current.get();
    // Otherwise the starting value passed on equals the target, which makes start write it without
    // steps.
    const bool gradual = current && feature->info.kind == VCPInfo::Kind::continuous;
    start(display, display->key, cause, std::move(channel),
          gradual ? static_cast<double>(*current) : static_cast<double>(value),
          watch(feature->current, display.get()));
}

void Transitions::move(const std::shared_ptr<ExternalDisplay>& display,
                       Observable<double>& dimmerValue, double fraction, Cause cause) {
    const std::weak_ptr<ExternalDisplay> weakDisplay = display;
    Channel channel;
    channel.value = &dimmerValue;
    channel.to = fraction;
    // The reference to the dimmer's value is used only after the lock succeeds, since the value
    // belongs to the display and goes with it.
    channel.write = [this, weakDisplay, &dimmerValue](double reached, bool always) {
        const auto model = weakDisplay.lock();
        if (!model || !isShown(*model)) {
            return false;
        }
        if (always || dimmerValue.get() != reached) {
            dimmerValue = reached;
        }
        return true;
    };
    // A dimmer that is not in use changes nothing on screen: its value is set
    // at once.
    const double from = display->dimmer.isActive.get() ? dimmerValue.get() : fraction;
    start(display, display->key, cause, std::move(channel), from,
          watch(dimmerValue, display.get()));
}

void Transitions::move(const std::shared_ptr<BuiltInDisplay>& panel, double fraction, Cause cause) {
    const std::weak_ptr<BuiltInDisplay> weakPanel = panel;
    Channel channel;
    channel.value = &panel->brightness;
    channel.to = fraction;
    channel.write = [this, weakPanel](double reached, bool always) {
        const auto target = weakPanel.lock();
        if (!target || manager_.builtIn.get() != target) {
            return false;
        }
        // Narrowed before comparing, because the panel's value is a float and a double would
        // rarely equal it.
        const auto written = static_cast<float>(reached);
        if (always || target->brightness.get() != written) {
            target->setPanelBrightness(written);
        }
        return true;
    };
    start(panel, Store::displayKey(*manager_.context().platform.displays, panel->id), cause,
          std::move(channel), panel->brightness.get(), watch(panel->brightness, panel.get()));
}

bool Transitions::movePercent(const std::shared_ptr<ExternalDisplay>& display, double percent,
                              Cause cause) {
    const auto setting = DisplayBrightness::settingFor(*display, percent);
    if (!setting) {
        return false;
    }
    if (setting->feature) {
        move(display, setting->feature, setting->value, cause);
    } else {
        move(display, display->dimmer.brightness, setting->fraction, cause);
    }
    return true;
}

void Transitions::movePercent(const std::shared_ptr<BuiltInDisplay>& panel, double percent,
                              Cause cause) {
    // The percent is limited first, so 150 becomes the fraction 1.
    move(panel, std::clamp(percent, 0.0, 100.0) / 100, cause);
}

bool Transitions::isShown(const ExternalDisplay& display) const {
    // Compared by address, so a new model of the same monitor does not count as the one being
    // moved.
    return std::ranges::any_of(manager_.externals.get(),
                               [&display](const auto& shown) { return shown.get() == &display; });
}

std::optional<Transitions::Cause> Transitions::moving(const std::string& key) const {
    for (const auto& [display, move] : moves_) {
        // The entry of a display that has gone stays in the map until its next step, so its owner
        // is checked too.
        if (move.key == key && !move.owner.expired()) {
            return move.cause;
        }
    }
    return std::nullopt;
}

void Transitions::stop() {
    // Timers still pending find no move and do nothing. Listeners of interrupted are not told.
    stopped_ = true;
    moves_.clear();
}

void Transitions::start(const std::shared_ptr<const void>& owner, const std::string& key,
                        Cause cause, Channel channel, double current, Subscription watch) {
    // Both ends are limited here, whatever was assigned to the setting.
    const Duration length = std::clamp(time.get(), Duration::zero(), Store::longestTransition);
    const void* display = owner.get();
    const auto found = moves_.find(display);
    if (found != moves_.end() && found->second.owner.expired()) {
        // What moved there has gone; this is another display.
        moves_.erase(found);
    } else if (found != moves_.end()) {
        // A value already on its way starts again from where it is.
        std::erase_if(found->second.channels,
                      [&channel](const Channel& moving) { return moving.value == channel.value; });
        // An emptied move is dropped, so the channel starts a new one with a new generation and
        // the old timer is ignored. With other channels left, the move and its pending timer stay.
        if (found->second.channels.empty()) {
            moves_.erase(found);
        }
    }
    if (length == Duration::zero() || stopped_ || current == channel.to) {
        // Set at once, the value is not watched: its own write ends nothing.
        watch.reset();
        // Forced, so the value is written even when the model already holds it.
        channel.write(channel.to, true);
        return;
    }
    auto [entry, made] = moves_.try_emplace(display);
    Move& move = entry->second;
    if (made) {
        move.generation = ++generations_;
        move.owner = owner;
        Log::display().info("Transition of {} over {} ms, for the {}", key,
                            std::chrono::duration_cast<std::chrono::milliseconds>(length).count(),
                            causeName(cause));
    }
    // The newest request names the cause for the whole display, even if other channels were
    // started by another.
    move.key = key;
    move.cause = cause;
    channel.from = current;
    channel.start = loop_.now();
    channel.length = length;
    channel.watch = std::move(watch);
    move.channels.push_back(std::move(channel));
    arm(display, loop_.now());
}

Duration Transitions::interval(const Move& move) const {
    // At least one set time, so a move with no monitor values, such as a panel's, still has a
    // pace. Two monitor values give two set times.
    const auto overDDC = std::ranges::count_if(
        move.channels, [](const Channel& channel) { return channel.overDDC; });
    return DDCChannel::setTime * std::max<std::ptrdiff_t>(overDDC, 1);
}

void Transitions::arm(const void* display, MonotonicTime from) {
    Move& move = moves_.at(display);
    // One timer serves all channels of a display; a channel added meanwhile joins the step already
    // due.
    if (move.stepPending) {
        return;
    }
    move.stepPending = true;
    // Counted from the step, not from after its writes: a worker may take
    // its time over them on another thread.
    const Duration wait = std::max(from + interval(move) - loop_.now(), Duration::zero());
    const std::weak_ptr<bool> alive = alive_;
    loop_.postAfter(wait, [this, alive, display, generation = move.generation] {
        const auto living = alive.lock();
        if (!living || !*living) {
            return;
        }
        // The address alone is not enough: the move may have ended and another begun under the
        // same key, with a timer of its own.
        if (const auto found = moves_.find(display);
            found != moves_.end() && found->second.generation == generation) {
            found->second.stepPending = false;
            step(display);
        }
    });
}

void Transitions::step(const void* display) {
    const auto found = moves_.find(display);
    if (found == moves_.end()) {
        return;
    }
    const MonotonicTime now = loop_.now();
    struct Write {
        std::function<bool(double, bool)> write;
        double value;
    };
    // The values are worked out and the finished channels taken out first:
    // what a write sets off (a view, a watcher) may start another move.
    std::vector<Write> writes;
    std::erase_if(found->second.channels, [&](const Channel& channel) {
        // Progress follows the clock, not a count of steps, so a late step catches up. From 80 to
        // 20 over 2 s, the step at 0.5 s has a share of 0.25 and writes 65. The length is above
        // zero, as start files no channel without one.
        const double share =
            std::min(1.0, std::chrono::duration<double>(now - channel.start) / channel.length);
        // The closure is copied because its channel may be erased before the write runs.
        writes.push_back({channel.write, channel.from + (channel.to - channel.from) * share});
        return share >= 1.0;
    });
    const std::uint64_t generation = found->second.generation;
    bool gone = false;
    // Tells the watches that the changes are the move's own; without it the first step would
    // interrupt its move.
    stepping_ = true;
    for (const Write& each : writes) {
        // The write stands first in the condition so that it runs even after an earlier one has
        // failed.
        gone = !each.write(each.value, false) || gone;
    }
    stepping_ = false;
    // Looked up again because a write may have changed the map, leaving the earlier iterator
    // invalid. If the move was replaced, the new one has armed its own timer.
    const auto after = moves_.find(display);
    if (after == moves_.end() || after->second.generation != generation) {
        return;
    }
    if (gone || after->second.channels.empty()) {
        moves_.erase(after);
        return;
    }
    arm(display, now);
}

void Transitions::interrupt(const void* display) {
    const auto found = moves_.find(display);
    if (found == moves_.end()) {
        return;
    }
    // Copied before the erase destroys them. The move is removed before listeners are told, so
    // they find the display no longer moving and may start another move.
    const std::string key = found->second.key;
    const Cause cause = found->second.cause;
    moves_.erase(found);
    Log::display().notice("Transition of {} ended by another change of it", key);
    interrupted.notify(key, cause);
}

} // namespace glowmere
