#pragma once

#include "model/KeySettings.h"
#include "platform/seam/DisplayServices.h"
#include "platform/seam/OutputFocus.h"
#include "runtime/Observable.h"

#include <optional>
#include <string>
#include <vector>

namespace glowmere {

class DisplayManager;

// Steps of brightness, as the brightness keys, `glowmere ctl step` and the
// tray's wheel take them: 5 % of each display's range a step, 1 % a fine
// one, by at least one step of the monitor's own scale, within the range.
// A step goes to the display under the pointer (the built-in panel when the
// pointer is on it) or to every display. A held key's repeats each step
// again; the monitor's worker coalesces the writes, so the monitor takes one
// per VCP set time and ends on the last value. Main thread only.
class BrightnessSteps {
public:
    static constexpr double normalShare = 0.05;
    static constexpr double fineShare = 0.01;

    enum class Direction { up, down };
    enum class Target { pointer, all };

    struct Outcome {
        // The displays the step went to (one at an end of its range too).
        std::vector<DisplayID> stepped;
        // Why nothing was stepped, as a sentence; absent when something was.
        std::optional<std::string> refusal;
    };

    explicit BrightnessSteps(DisplayManager& manager);
    BrightnessSteps(const BrightnessSteps&) = delete;
    BrightnessSteps& operator=(const BrightnessSteps&) = delete;

    // The setting "Show the level on screen", stored on every assignment.
    Observable<bool> showOSD;
    // The displays whose level a step asked to show on screen, after it;
    // only while showOSD is on.
    Signal<std::vector<DisplayID>> shown;

    static double share(Direction direction, bool fine);

    Outcome step(Direction direction, bool fine, Target target, bool showLevel);
    // Moves by a share of each range (negative for down).
    Outcome move(double share, Target target, bool showLevel);

    // The displays a step for the target goes to. For the pointer: the one
    // it is on; where the compositor tells which output has the focus
    // instead (Sway, Hyprland), that output; every display where the session
    // tells neither, or not where the displays are. A refusal when the
    // pointer is on none of them or on two at once (a mirrored picture), or
    // the compositor does not answer or names an output no display is on.
    Outcome targets(Target target) const;

private:
    Outcome focusedTarget(const OutputFocus& focus, const std::vector<DisplayID>& every) const;

    DisplayManager& manager_;
};

} // namespace glowmere
