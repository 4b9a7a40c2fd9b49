#pragma once

#include <chrono>
#include <optional>

namespace glowmere::linux_backend {

// Something the event thread waits for: a file descriptor to poll and, for
// some sources, a time by which to look again.
class EventSource {
public:
    struct Wait {
        int fd = -1;
        short events = 0;
        std::optional<std::chrono::steady_clock::time_point> deadline;
    };

    virtual ~EventSource() = default;
    // What to wait for next; asked before every wait.
    virtual Wait wait() = 0;
    // Handles what is ready, given the poll result for the descriptor (0 when
    // the deadline passed, and before the first wait). False when the source
    // is finished and must not be waited for again.
    virtual bool dispatch(short revents) = 0;
};

} // namespace glowmere::linux_backend
