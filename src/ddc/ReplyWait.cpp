#include "ddc/ReplyWait.h"

#include <algorithm>

namespace glowmere {

Duration ReplyWait::after(Duration missed) {
    return std::min(missed + step, longest);
}

void ReplyWait::answered(Duration wait) {
    learned_ = learned_ ? std::min(*learned_, wait) : wait;
}

std::optional<Duration> ReplyWait::extra() const {
    if (learned_ && *learned_ > protocolWait) {
        return learned_;
    }
    return std::nullopt;
}

} // namespace glowmere
