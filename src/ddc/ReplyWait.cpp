#include "ddc/ReplyWait.h"

#include <algorithm>

namespace glowmere {

namespace {

Duration shorter(Duration wait) {
    return std::max(wait / 2, ReplyWait::protocolWait);
}

Duration rungAtOrAbove(Duration wait) {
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
    return tryingShorter_ ? shorter(current_) : current_;
}

bool ReplyWait::answered(Duration wait) {
    const Duration before = current_;
    if (tryingShorter_) {
        if (wait < current_) {
            runNeeded_ = runBeforeShorter;
        } else {
            runNeeded_ = std::min(runNeeded_ * 2, longestRunBeforeShorter);
        }
        run_ = 0;
        current_ = wait;
    } else if (wait > current_) {
        run_ = 0;
        current_ = wait;
    } else {
        ++run_;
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
