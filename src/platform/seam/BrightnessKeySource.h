#pragma once

#include "runtime/Observable.h"

#include <functional>
#include <optional>

namespace glowmere {

// Where the session's brightness keys come from, and where its pointer is:
// on X11 the keys grabbed on the root window. The keys stay taken while the
// grab's subscription lives.
class BrightnessKeySource {
public:
    // XF86MonBrightnessUp and Down, and each with Shift.
    enum class Key { brighter, dimmer, brighterALittle, dimmerALittle };

    enum class Outcome {
        taken,
        // Another client (the desktop's power daemon) holds the keys.
        heldElsewhere,
        // The session offers no way to take them.
        unavailable,
    };

    struct Grab {
        Outcome outcome = Outcome::unavailable;
        // Holds the keys while it lives; empty unless they were taken.
        Subscription held;
    };

    // A point on the desktop, in the display bounds' coordinates.
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };

    virtual ~BrightnessKeySource() = default;

    // Takes the keys: each press (and each repeat of a held key) goes to the
    // handler on any thread. Tried once; a failure is not tried again.
    virtual Grab grab(std::function<void(Key)> handler) = 0;
    // The pointer's place on the desktop; absent where the session does not tell.
    virtual std::optional<Point> pointer() const = 0;
    // Whether the user binds the keys in the desktop's own shortcut settings
    // (a portal's shortcuts) rather than the grab taking them.
    virtual bool boundInDesktopSettings() const { return false; }
};

} // namespace glowmere
