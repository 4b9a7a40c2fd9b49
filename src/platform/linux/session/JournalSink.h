#pragma once

#include "platform/log/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glowmere::linux_backend {

// Log entries as systemd journal records: the text as MESSAGE, the level as
// PRIORITY, the program as SYSLOG_IDENTIFIER and the subsystem and category
// as fields of their own.
class JournalSink final : public Log::Sink {
public:
    using Environment = std::function<const char*(const char*)>;

    static constexpr const char* journalSocket = "/run/systemd/journal/socket";

    // The journal when it runs, unless GLOWMERE_LOG is "stderr"; standard
    // error otherwise. Either keeps debug entries only when
    // GLOWMERE_LOG_LEVEL is "debug".
    static std::shared_ptr<Log::Sink> systemSink(const Environment& environment);
    // Whether systemSink takes the journal.
    static bool prefersJournal(const char* logSetting, bool journalRunning);

    // The syslog priority of a level: debug 7, info 6, default 5, error 3, fault 2.
    static int priority(Log::Level level);
    // The "NAME=value" fields of the entry's record.
    static std::vector<std::string> fields(const Log::Entry& entry);

    explicit JournalSink(bool showDebug);
    bool accepts(Log::Level level) const override;
    // An entry the journal does not take goes to standard error.
    void write(const Log::Entry& entry) override;

private:
    const bool showDebug_;
    Log::StandardErrorSink fallback_;
};

} // namespace glowmere::linux_backend
