/*
 * Puts a mirroring sink in front of the current log sink and restores the saved one at the end, so
 * nested instances must end in reverse order.
 */
#include "app/TerminalLog.h"

namespace glowmere {

TerminalLog::TerminalLog() : previous_(Log::sink()) {
    if (dynamic_cast<Log::StandardErrorSink*>(previous_.get()) != nullptr) {
        return;
    }
    Log::setSink(std::make_shared<Log::MirrorSink>(
        previous_, std::make_shared<Log::StandardErrorSink>(false), Log::Level::error));
    mirrored_ = true;
}

TerminalLog::~TerminalLog() {
    if (mirrored_) {
        Log::setSink(previous_);
    }
}

} // namespace glowmere
