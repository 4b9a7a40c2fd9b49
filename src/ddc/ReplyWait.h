#pragma once

#include "runtime/Clock.h"

#include <optional>

namespace glowmere {

// How long to wait between a request and reading its reply, for one
// monitor. The first try waits the protocol's 50 ms. A monitor that put up
// no reply in time (the null message) or an invalid one gets 50 ms more on
// each further try, up to 200 ms; the shortest wait after which it answered
// is remembered, and later requests start from it. A monitor that answers in
// time therefore keeps the protocol's pacing exactly.
class ReplyWait {
public:
    static constexpr Duration protocolWait = std::chrono::milliseconds(50);
    static constexpr Duration step = std::chrono::milliseconds(50);
    static constexpr Duration longest = std::chrono::milliseconds(200);

    // The wait of a request's first try.
    Duration first() const { return learned_.value_or(protocolWait); }
    // The wait of the try after one whose reply was missing or invalid.
    static Duration after(Duration missed);
    // A try that waited this long got a valid reply.
    void answered(Duration wait);
    // The shortest wait that worked, when it is longer than the protocol's.
    std::optional<Duration> extra() const;

private:
    std::optional<Duration> learned_;
};

} // namespace glowmere
