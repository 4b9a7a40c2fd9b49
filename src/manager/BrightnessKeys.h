#pragma once

#include "manager/BrightnessSteps.h"
#include "model/KeySettings.h"
#include "platform/seam/BrightnessKeySource.h"
#include "platform/seam/DisplayServices.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <memory>

namespace glowmere {

class DisplayManager;

// The brightness keys: while the setting "Brightness keys" is `pointer` or
// `all` they are taken from the session (once per change of the setting;
// when another client holds them that is said once and not tried again) and
// each press steps the display under the pointer or every display, 1 % with
// Shift, showing the level on screen. Main thread only; presses arrive on
// the session's thread and are posted to the main loop.
class BrightnessKeys {
public:
    enum class State {
        // The setting is off.
        off,
        taken,
        // Another client holds the keys (the desktop handles them).
        heldElsewhere,
        // The session lets no program take them.
        unavailable,
    };

    BrightnessKeys(DisplayManager& manager, MainLoop& loop);
    ~BrightnessKeys();
    BrightnessKeys(const BrightnessKeys&) = delete;
    BrightnessKeys& operator=(const BrightnessKeys&) = delete;

    // The setting, stored on every assignment. Until the user chooses:
    // `off` where the computer has a built-in panel (whose keys the desktop
    // already handles), else `pointer`.
    Observable<Store::BrightnessKeys> setting;
    Observable<State> state;

    // Takes the keys when the setting asks for them.
    void start();
    // Gives the keys back for good, at the end of the run.
    void stop();

    // What a press of the key does.
    void pressed(BrightnessKeySource::Key key);

    static Store::BrightnessKeys defaultSetting(const DisplayServices& displays);
    // The target of the keys' steps for the setting (`pointer` when off).
    static BrightnessSteps::Target targetFor(Store::BrightnessKeys setting);

private:
    void follow(Store::BrightnessKeys chosen);

    DisplayManager& manager_;
    MainLoop& loop_;
    bool stopped_ = true;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Subscription grab_;
    Subscription settingWatch_;
};

} // namespace glowmere
