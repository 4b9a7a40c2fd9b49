/*
 * Turns log lines into evidence for the soak: write() files each entry under a mutex into a short
 * history and a set of counters, then passes a refresh's closing line to the hook. recent() and
 * counts() take the same mutex and return copies, so a report can be made while other threads log.
 * The counters match exact wording, so a reworded log message would silently stop being counted.
 */
#include "SoakLog.h"

namespace glowmere::soak {

SoakLog::SoakLog(std::function<void(const std::string&)> refreshed)
    : refreshed_(std::move(refreshed)) {}

void SoakLog::write(const Log::Entry& entry) {
    // mainThread_ is the thread that built the sink, so the sink must be built on the main thread.
    // A "Refresh: " line from elsewhere is kept, but neither counted nor passed on.
    const bool refresh = entry.category == Log::Category::display &&
                         entry.text.starts_with("Refresh: ") &&
                         std::this_thread::get_id() == mainThread_;
    {
        const std::lock_guard lock(mutex_);
        recent_.push_back(std::string(Log::levelName(entry.level)) + " " +
                          std::string(Log::categoryName(entry.category)) + ": " + entry.text);
        if (recent_.size() > kept) {
            recent_.pop_front();
        }
        const std::string_view text = entry.text;
        if (entry.level == Log::Level::error) {
            ++counts_.errors;
        }
        if (entry.category == Log::Category::ddc) {
            if (text.find(" failed after ") != std::string_view::npos) {
                ++counts_.failedReads;
            } else if (text.ends_with(" failed")) {
                ++counts_.failedWrites;
            } else if (text.ends_with("reconnected to a fresh AV service handle")) {
                ++counts_.reconnects;
            }
        } else if (text.ends_with("no DDC answer, marking unavailable")) {
            ++counts_.unavailable;
        } else if (text.ends_with(": monitor settled on this computer's input")) {
            ++counts_.settledReturns;
        } else if (text.find(": monitor did not take this computer's input, attempt ") !=
                   std::string_view::npos) {
            ++counts_.failedReturnAttempts;
        } else if (text.ends_with(": return to this computer replaced by another input")) {
            ++counts_.replacedReturns;
        } else if (text.starts_with("The window server refused to turn output")) {
            ++counts_.refusedOutputs;
        }
        if (refresh) {
            ++counts_.refreshes;
        }
    }
    // Runs after the lock is released, so a hook that calls recent() or counts() does not lock the
    // non-recursive mutex_ a second time on the same thread.
    if (refresh && refreshed_) {
        refreshed_(entry.text);
    }
}

std::vector<std::string> SoakLog::recent() const {
    const std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

SoakLog::Counts SoakLog::counts() const {
    const std::lock_guard lock(mutex_);
    return counts_;
}

} // namespace glowmere::soak
