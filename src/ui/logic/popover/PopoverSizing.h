#pragma once

#include "runtime/Clock.h"

#include <deque>
#include <optional>

namespace glowmere::ui::logic {

// A size in points.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

// Makes the popover follow the size its content reports, without letting the
// two resize each other for ever.
//
// Reports only record the newest size, rounded up to whole points; the owner
// applies it once per burst, from the event loop. Applying skips a size equal
// to the one last given, drops shrinks of 4 points or less at the same width,
// and counts the resizes of the last second: the 31st within a second holds
// the popover at its size until it closes.
class PopoverSizer {
public:
    static constexpr double ignoredShrink = 4;
    static constexpr std::size_t resizesPerWindow = 30;
    static constexpr Duration window = std::chrono::seconds(1);

    explicit PopoverSizer(Size initial = {}) : requested_(initial) {}

    // Records a size the content reports. True when no size was waiting, so
    // the owner schedules one apply; later reports ride on that one.
    bool report(Size size);

    struct Resize {
        Size size;
    };
    // Takes the waiting size, if any, and decides at `now` whether the
    // popover (now `current` in size) takes it: the size to give it, or
    // nothing. Logs each resize, and the guard when it trips.
    std::optional<Resize> applyPending(MonotonicTime now, Size current);

    // The popover closed: the guard lets sizes through again.
    void closed();

    // The size last given to the popover.
    Size requested() const { return requested_; }
    bool isHolding() const { return holding_; }
    bool hasPending() const { return pending_.has_value(); }

private:
    std::optional<Size> pending_;
    Size requested_;
    std::deque<MonotonicTime> recent_;
    bool holding_ = false;
};

} // namespace glowmere::ui::logic
