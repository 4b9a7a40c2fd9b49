#pragma once

#include "model/ExternalDisplay.h"
#include "platform/locator/BuiltInDisplay.h"
#include "runtime/Clock.h"
#include "runtime/MainLoop.h"
#include "runtime/Observable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glowmere {

class DisplayManager;

// Gradual changes: a scene, a schedule entry or a change of the room's light
// moves each display to its new values over the setting's time, in steps on
// the main loop's clock, instead of at once. Every step goes through the
// display's model, so a monitor's worker paces and coalesces it like any
// other write. A display's steps come no more often than one VCP set time
// for each monitor value that moves (brightness and contrast together: one
// step per two set times), so a move never asks more of a monitor than its
// worker can write, however long it is; a value that rounds to the one
// written last is not written again. A display the manager no longer shows
// (unplugged, or its model replaced) is not written: its move ends. A
// change of a moving value by anything
// but the move (its slider, a key, `glowmere ctl set`, the bus, linked
// brightness) ends the display's move where it is. Main thread only.
class Transitions {
public:
    // Who asked for a move: the ambient light tells its own steps from those
    // of a scene.
    enum class Cause { scene, ambientLight };

    // The setting lives in the manager's settings; the displays moved are
    // the ones it shows.
    Transitions(DisplayManager& manager, MainLoop& loop);
    ~Transitions();
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    // The setting "Transition time", stored on every assignment; zero (the
    // default) sets every value at once, as a jump. At most 10 seconds.
    Observable<Duration> time;

    // Moves a continuous VCP feature of the monitor to the value.
    void move(const std::shared_ptr<ExternalDisplay>& display,
              const std::shared_ptr<VCPFeature>& feature, std::uint16_t value, Cause cause);
    // Moves the monitor's software brightness or contrast (one of its
    // dimmer's values) to the fraction.
    void move(const std::shared_ptr<ExternalDisplay>& display, Observable<double>& dimmerValue,
              double fraction, Cause cause);
    // Moves the built-in panel's brightness to the fraction.
    void move(const std::shared_ptr<BuiltInDisplay>& panel, double fraction, Cause cause);
    // Moves the display's brightness to the percent, as
    // DisplayBrightness::setPercent sets it; false when it has no brightness
    // to set.
    bool movePercent(const std::shared_ptr<ExternalDisplay>& display, double percent, Cause cause);
    void movePercent(const std::shared_ptr<BuiltInDisplay>& panel, double percent, Cause cause);

    // What moves the display with the key now; absent when nothing does.
    std::optional<Cause> moving(const std::string& key) const;
    // A display's move ended by another change of one of its moving values,
    // with the display's key and what had asked for the move.
    Signal<std::string, Cause> interrupted;

    // Ends every move where it is and starts none, for the end of the run.
    void stop();

private:
    // One value of a display on its way.
    struct Channel {
        // The observable that holds the value, to find the channel again.
        const void* value = nullptr;
        double from = 0;
        double to = 0;
        MonotonicTime start;
        Duration length;
        // A monitor value, written over DDC/CI.
        bool overDDC = false;
        // Writes the value the move has reached (a step that rounds to the
        // value there is left out unless always); false when the display is
        // gone.
        std::function<bool(double, bool always)> write;
        Subscription watch;
    };
    // The channels of one display (a monitor's model or the panel).
    struct Move {
        std::weak_ptr<const void> owner;
        std::string key;
        Cause cause = Cause::scene;
        std::vector<Channel> channels;
        std::uint64_t generation = 0;
        bool stepPending = false;
    };

    // Starts (or takes over) a channel of the display, watched for other
    // changes; a time of zero, or a stopped run, writes the value at once
    // instead.
    void start(const std::shared_ptr<const void>& owner, const std::string& key, Cause cause,
               Channel channel, double current, Subscription watch);
    // Ends the display's move on a change of the value other than a step.
    template <typename T> Subscription watch(Observable<T>& value, const void* display) {
        return value.subscribe([this, display](const T&) {
            if (!stepping_) {
                interrupt(display);
            }
        });
    }
    void step(const void* display);
    // The next step, one interval after from.
    void arm(const void* display, MonotonicTime from);
    void interrupt(const void* display);
    Duration interval(const Move& move) const;
    bool isShown(const ExternalDisplay& display) const;

    DisplayManager& manager_;
    MainLoop& loop_;
    std::map<const void*, Move> moves_;
    std::uint64_t generations_ = 0;
    bool stepping_ = false;
    bool stopped_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace glowmere
