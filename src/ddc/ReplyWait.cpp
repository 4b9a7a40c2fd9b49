/*
 * Adapts the wait before reading a monitor's reply. A request runs as begin(), then tooEarly() for
 * each try that came too early, then answered(), the one step after construction that changes
 * current_. The flags set along the way tell answered() whether to lengthen, shorten or keep the
 * wait.
 */
#include "ddc/ReplyWait.h"

#include <algorithm>

namespace glowmere {

namespace {

Duration shorter(Duration wait) {
    return std::max(wait / 2, ReplyWait::protocolWait);
}

Duration rungAtOrAbove(Duration wait) {
    // Climbs by doubling, so 120 ms becomes 200 ms and anything above 400 ms ends at 400.
    Duration rung = ReplyWait::protocolWait;
    while (rung < wait && rung < ReplyWait::longest) {
        rung = ReplyWait::longer(rung);
    }
    return rung;
}

} // namespace

ReplyWait::ReplyWait(std::optional<Duration> remembered)
    : current_(remembered ? rungAtOrAbove(*remembered) : protocolWait) {}

std::optional<Duration> ReplyWait::rung(Duration wait) {
    if (wait >= protocolWait && wait <= longest && rungAtOrAbove(wait) == wait) {
        return wait;
    }
    return std::nullopt;
}

Duration ReplyWait::longer(Duration wait) {
    return std::min(wait * 2, longest);
}

Duration ReplyWait::begin() {
    tryingShorter_ = current_ > protocolWait && run_ >= runNeeded_;
    saidNotReady_ = false;
    return tryingShorter_ ? shorter(current_) : current_;
}

Duration ReplyWait::tooEarly(Duration wait, Miss miss) {
    saidNotReady_ = saidNotReady_ || miss == Miss::nullMessage;
    // With current_ at 100 ms, a miss at 200 ms is retried at 200; before any answer it would go
    // on to 400.
    return everAnswered_ ? std::min(longer(wait), longer(current_)) : longer(wait);
}

bool ReplyWait::answered(Duration wait) {
    const Duration before = current_;
    everAnswered_ = true;
    if (tryingShorter_ && wait < current_) {
        current_ = wait;
        run_ = 0;
        runNeeded_ = runBeforeShorter;
    } else if (tryingShorter_) {
        run_ = 0;
        runNeeded_ = std::min(runNeeded_ * 2, longestRunBeforeShorter);
    }
    if (wait > current_) {
        // Asked too early at the monitor's own wait.
        if (saidNotReady_ || ++unexplainedLateRequests_ >= 2) {
            current_ = wait;
            run_ = 0;
            unexplainedLateRequests_ = 0;
        }
    } else if (!tryingShorter_) {
        // An answer at the usual wait also breaks a row of unexplained late ones.
        ++run_;
        unexplainedLateRequests_ = 0;
    }
    tryingShorter_ = false;
    return current_ != before;
}

std::optional<Duration> ReplyWait::extra() const {
    if (current_ > protocolWait) {
        return current_;
    }
    return std::nullopt;
}

} // namespace glowmere
