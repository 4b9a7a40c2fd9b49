/*
 * Derives step sizes from a slider's length, and ties a running wheel scroll to the control or
 * list it began on.
 */
#include "ui/logic/controls/SliderSteps.h"

#include <algorithm>
#include <cmath>

namespace glowmere::ui::logic {

namespace SliderSteps {

namespace {

int share(int positions, double fraction) {
    // At least one position, or a short slider would not move: 1 % of 20 rounds to 0.
    return std::max(1, static_cast<int>(std::lround(positions * fraction)));
}

} // namespace

Steps forPositions(int positions) {
    return {share(positions, 0.01), share(positions, 0.10), share(positions, 0.05)};
}

} // namespace SliderSteps

bool WheelGesture::takes(std::uintptr_t control, std::uint64_t timestamp) {
    // An earlier timestamp starts a new scroll; unsigned subtraction would wrap. A gap of exactly
    // 300 does too.
    const bool goingOn = last_ && timestamp >= *last_ && timestamp - *last_ < pauseMilliseconds;
    last_ = timestamp;
    if (goingOn && owner_ != control) {
        // Another control's scroll: it goes on to the list behind.
        return false;
    }
    owner_ = control;
    return true;
}

void WheelGesture::listScrolled(std::uint64_t timestamp) {
    owner_ = 0;
    last_ = timestamp;
}

} // namespace glowmere::ui::logic
