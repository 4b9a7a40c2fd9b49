#pragma once

#include "platform/log/Log.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace glowmere::soak {

// The soak's log sink: keeps the latest lines for failure reports, counts
// what the DDC/CI layer gave up on, and tells the soak when the manager has
// finished a refresh (its "Refresh:" line closes the pass, after the lists
// and output flags are in place). Called from any thread; the refresh hook
// only from the main thread.
class SoakLog final : public Log::Sink {
public:
    struct Counts {
        long refreshes = 0;
        long failedReads = 0;
        long failedWrites = 0;
        long reconnects = 0;
        long unavailable = 0;
        long errors = 0;
        long settledReturns = 0;
        long failedReturnAttempts = 0;
        long replacedReturns = 0;
        long refusedOutputs = 0;
    };

    // `refreshed` gets the text of each refresh's closing line.
    explicit SoakLog(std::function<void(const std::string&)> refreshed);

    bool accepts(Log::Level level) const override { return level != Log::Level::debug; }
    void write(const Log::Entry& entry) override;

    std::vector<std::string> recent() const;
    Counts counts() const;

private:
    static constexpr std::size_t kept = 60;

    const std::function<void(const std::string&)> refreshed_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::deque<std::string> recent_;
    Counts counts_;
};

} // namespace glowmere::soak
