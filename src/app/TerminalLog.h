#pragma once

#include "platform/log/Log.h"

#include <memory>

namespace glowmere {

// While it lives, the log's errors and faults also go to standard error,
// for the modes that run in a terminal (the probe, recording a lab): a user
// sees why a monitor failed without looking in the journal. A log that
// writes to standard error already is left as it is.
class TerminalLog {
public:
    TerminalLog();
    ~TerminalLog();
    TerminalLog(const TerminalLog&) = delete;
    TerminalLog& operator=(const TerminalLog&) = delete;

private:
    std::shared_ptr<Log::Sink> previous_;
    bool mirrored_ = false;
};

} // namespace glowmere
