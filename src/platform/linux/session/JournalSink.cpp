/*
 * Chooses where log entries go and sends them to the systemd journal as structured records. The
 * choice is made once, when the sink is created, from two environment variables and the presence
 * of the journal's socket. A record the journal refuses is passed to a standard error sink built
 * with the same debug setting.
 */
#include "platform/linux/session/JournalSink.h"

#include "platform/seam/AppIdentity.h"

#include <cstring>
#include <sys/uio.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

namespace glowmere::linux_backend {

namespace {

bool wantsDebug(const JournalSink::Environment& environment) {
    const char* level = environment("GLOWMERE_LOG_LEVEL");
    // The match is exact, so "DEBUG" or "1" leaves debug entries off.
    return level != nullptr && std::strcmp(level, "debug") == 0;
}

} // namespace

std::shared_ptr<Log::Sink> JournalSink::systemSink(const Environment& environment) {
    const bool showDebug = wantsDebug(environment);
    if (prefersJournal(environment("GLOWMERE_LOG"), ::access(journalSocket, F_OK) == 0)) {
        return std::make_shared<JournalSink>(showDebug);
    }
    return std::make_shared<Log::StandardErrorSink>(showDebug);
}

bool JournalSink::prefersJournal(const char* logSetting, bool journalRunning) {
    // The null test comes first because strcmp needs a string. Any setting other than "stderr",
    // even an empty one, leaves the journal chosen.
    return journalRunning && (logSetting == nullptr || std::strcmp(logSetting, "stderr") != 0);
}

int JournalSink::priority(Log::Level level) {
    switch (level) {
    case Log::Level::debug:
        return 7;
    case Log::Level::info:
        return 6;
    case Log::Level::notice:
        return 5;
    case Log::Level::error:
        return 3;
    case Log::Level::fault:
        return 2;
    }
    // Reached only for a value outside the enumerators, which is then treated like a notice.
    return 5;
}

std::vector<std::string> JournalSink::fields(const Log::Entry& entry) {
    return {"MESSAGE=" + entry.text, "PRIORITY=" + std::to_string(priority(entry.level)),
            "SYSLOG_IDENTIFIER=glowmere",
            std::string("GLOWMERE_SUBSYSTEM=") + applicationIdentifier,
            "GLOWMERE_CATEGORY=" + std::string(Log::categoryName(entry.category))};
}

JournalSink::JournalSink(bool showDebug) : showDebug_(showDebug), fallback_(showDebug) {}

bool JournalSink::accepts(Log::Level level) const {
    return level != Log::Level::debug || showDebug_;
}

void JournalSink::write(const Log::Entry& entry) {
    std::vector<std::string> record = fields(entry);
    std::vector<iovec> parts;
    parts.reserve(record.size());
    for (std::string& field : record) {
        // The parts point into the strings of the record, so the record must not change or go away
        // before the send returns.
        parts.push_back(iovec{field.data(), field.size()});
    }
    if (sd_journal_sendv(parts.data(), static_cast<int>(parts.size())) < 0) {
        fallback_.write(entry);
    }
}

} // namespace glowmere::linux_backend
