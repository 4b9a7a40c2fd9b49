/*
 * Holds the session's brightness keys for as long as the setting asks for them and turns presses
 * into brightness steps. Both start() and a change of the setting lead to follow(), which grabs or
 * releases the keys and records the result in state. A press arrives on the session's thread, is
 * posted to the main loop and there reaches pressed(), which hands it to the manager's
 * BrightnessSteps. A setting changed before start() or after stop() is stored but takes no keys.
 */
#include "manager/BrightnessKeys.h"

#include "manager/DisplayManager.h"
#include "platform/log/Log.h"

namespace glowmere {

BrightnessKeys::BrightnessKeys(DisplayManager& manager, MainLoop& loop)
    : setting(Store::brightnessKeys(*manager.context().platform.defaults)
                  .value_or(defaultSetting(*manager.context().platform.displays)),
              [defaults = manager.context().platform.defaults](Store::BrightnessKeys chosen) {
                  Store::setBrightnessKeys(*defaults, chosen);
              }),
      state(State::off), manager_(manager), loop_(loop) {
    settingWatch_ = setting.subscribe([this](Store::BrightnessKeys chosen) {
        if (!stopped_) {
            follow(chosen);
        }
    });
}

BrightnessKeys::~BrightnessKeys() {
    *alive_ = false;
}

Store::BrightnessKeys BrightnessKeys::defaultSetting(const DisplayServices& displays) {
    for (const DisplayID id : displays.onlineDisplays()) {
        if (displays.isBuiltin(id)) {
            return Store::BrightnessKeys::off;
        }
    }
    return Store::BrightnessKeys::pointer;
}

BrightnessSteps::Target BrightnessKeys::targetFor(Store::BrightnessKeys chosen) {
    return chosen == Store::BrightnessKeys::all ? BrightnessSteps::Target::all
                                                : BrightnessSteps::Target::pointer;
}

void BrightnessKeys::start() {
    stopped_ = false;
    follow(setting.get());
}

void BrightnessKeys::stop() {
    stopped_ = true;
    grab_ = {};
    state = State::off;
}

void BrightnessKeys::follow(Store::BrightnessKeys chosen) {
    if (chosen == Store::BrightnessKeys::off) {
        grab_ = {};
        state = State::off;
        return;
    }
    // Going from `pointer` to `all` or back keeps the grab, because pressed() reads the setting
    // anew at each press.
    if (state.get() == State::taken) {
        return;
    }
    const auto source = manager_.context().platform.brightnessKeys;
    if (!source) {
        state = State::unavailable;
        return;
    }
    // The handler runs off the main thread, so it reads no member itself; `this` is used only on
    // the loop, once the alive check has passed.
    auto grab = source->grab(
        [&loop = loop_, alive = std::weak_ptr<bool>(alive_), this](BrightnessKeySource::Key key) {
            loop.post([alive, this, key] {
                if (const auto live = alive.lock(); live && *live) {
                    pressed(key);
                }
            });
        });
    switch (grab.outcome) {
    case BrightnessKeySource::Outcome::taken:
        grab_ = std::move(grab.held);
        state = State::taken;
        break;
    case BrightnessKeySource::Outcome::heldElsewhere:
        Log::ui().notice("The brightness keys are held by another program (the desktop handles "
                         "them); Glowmere leaves them to it");
        state = State::heldElsewhere;
        break;
    case BrightnessKeySource::Outcome::unavailable:
        state = State::unavailable;
        break;
    }
}

void BrightnessKeys::pressed(BrightnessKeySource::Key key) {
    using Key = BrightnessKeySource::Key;
    // A press posted before the keys were released can still arrive afterwards, so the state is
    // checked again here.
    if (stopped_ || state.get() != State::taken) {
        return;
    }
    const bool up = key == Key::brighter || key == Key::brighterALittle;
    const bool fine = key == Key::brighterALittle || key == Key::dimmerALittle;
    // For example, dimmerALittle gives down and fine, a share of -0.01; the final true asks for
    // the level on screen.
    const auto outcome = manager_.brightnessSteps().step(up ? BrightnessSteps::Direction::up
                                                            : BrightnessSteps::Direction::down,
                                                         fine, targetFor(setting.get()), true);
    if (outcome.refusal) {
        Log::ui().info("Brightness key: {}", *outcome.refusal);
    }
}

} // namespace glowmere
