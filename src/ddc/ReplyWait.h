#pragma once

#include "runtime/Clock.h"

#include <optional>

namespace glowmere {

// How long to wait between a request and reading its reply, for one
// monitor. Waits are rungs of a ladder: the protocol's 50 ms, then 100, 200
// and 400 ms.
//
// A try whose reply was not up yet (the null message, no reply at all: a
// NAK or a short read) is followed by one at the next longer rung; once the
// monitor has answered, at most one rung above its wait, since a monitor
// known to answer in time that still sends the null message most likely
// lacks the code asked for. A reply
// that came in time but damaged (a wrong checksum, another code) is asked
// for again at the same wait, since waiting longer would not mend it.
//
// The wait after which the monitor answered becomes its wait for later
// requests when the monitor said it was not ready (the null message), or
// when two requests in a row went unanswered at the shorter wait: a single
// lost reply is no sign of a slow monitor. After a run of answers at a wait
// longer than the protocol's, one request tries the next shorter rung; when
// the monitor answers that too, it becomes the wait, else the run needed
// before the next such try doubles (up to 64), so a monitor that does need
// its wait loses little to the tries.
class ReplyWait {
public:
    static constexpr Duration protocolWait = std::chrono::milliseconds(50);
    static constexpr Duration longest = std::chrono::milliseconds(400);
    // Answers at a wait before the next shorter one is tried.
    static constexpr int runBeforeShorter = 8;
    static constexpr int longestRunBeforeShorter = 64;

    // Starts from a wait remembered from an earlier run, taken to the rung
    // at or above it; the protocol's wait without one.
    explicit ReplyWait(std::optional<Duration> remembered = std::nullopt);

    // The rung a stored wait stands for: absent for anything but a rung.
    static std::optional<Duration> rung(Duration wait);
    // The wait of the try after one that came too early.
    static Duration longer(Duration wait);

    // How a try showed that it came too early.
    enum class Miss {
        nullMessage, // the monitor said it had no reply ready
        noReply,     // the reply read failed (a NAK, a short read)
    };

    // The wait of a request's first try: the monitor's wait, or the next
    // shorter one when it is time to try that.
    Duration begin();
    // A try of the request begun last, which waited this long, came too
    // early: the wait of its next try.
    Duration tooEarly(Duration wait, Miss miss);
    // A try of the request begun last, which waited this long, got a valid
    // reply. Whether the monitor's wait changed.
    bool answered(Duration wait);

    // The monitor's wait now.
    Duration current() const { return current_; }
    // The monitor's wait, when it is longer than the protocol's.
    std::optional<Duration> extra() const;

private:
    Duration current_;
    int run_ = 0;
    int runNeeded_ = runBeforeShorter;
    bool tryingShorter_ = false;
    // Whether the monitor sent the null message during the request begun last.
    bool saidNotReady_ = false;
    // Whether the monitor ever answered, which bounds the climb.
    bool everAnswered_ = false;
    // Requests in a row that were answered only after a longer wait than
    // the monitor's, with no null message to say why.
    int unexplainedLateRequests_ = 0;
};

} // namespace glowmere
