/*
 * Checks how a log entry becomes journal fields, how levels turn into priorities, and how the
 * choice between journal and standard error is made. The first tests call static functions with
 * plain values, so no running journal is needed. The last one also builds a sink through an
 * injected environment lookup and inspects its type.
 */
#include "platform/linux/session/JournalSink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace glowmere::linux_backend {
namespace {

TEST(JournalSink, AnEntryBecomesItsRecordFields) {
    // The text holds a line break on purpose: it must stay inside the single MESSAGE field, not
    // split into two entries. The vectors are compared whole, so the order of the fields counts
    // too.
    const Log::Entry entry{Log::Level::error, Log::Category::ddc, "I2C write failed\non two lines"};
    EXPECT_EQ(JournalSink::fields(entry),
              (std::vector<std::string>{"MESSAGE=I2C write failed\non two lines", "PRIORITY=3",
                                        "SYSLOG_IDENTIFIER=glowmere",
                                        "GLOWMERE_SUBSYSTEM=io.github.glowmere.Glowmere",
                                        "GLOWMERE_CATEGORY=ddc"}));
    EXPECT_EQ(JournalSink::fields({Log::Level::info, Log::Category::ui, ""}).back(),
              "GLOWMERE_CATEGORY=ui");
}

TEST(JournalSink, LevelsMapToSyslogPriorities) {
    // The numbers fall as severity rises, and 4 is skipped: notice is 5 and error is already 3.
    const std::vector<std::pair<Log::Level, int>> cases{{Log::Level::debug, 7},
                                                        {Log::Level::info, 6},
                                                        {Log::Level::notice, 5},
                                                        {Log::Level::error, 3},
                                                        {Log::Level::fault, 2}};
    for (const auto& [level, priority] : cases) {
        SCOPED_TRACE(Log::levelName(level));
        EXPECT_EQ(JournalSink::priority(level), priority);
    }
}

TEST(JournalSink, TheJournalIsUsedWhenItRunsAndStandardErrorIsNotAskedFor) {
    struct Case {
        const char* setting;
        bool running;
        bool journal;
    };
    for (const Case& c : {Case{nullptr, true, true}, Case{"", true, true},
                          Case{"journal", true, true}, Case{"stderr", true, false},
                          Case{nullptr, false, false}, Case{"journal", false, false}}) {
        // An unset variable is a null pointer, which cannot be streamed as text, so it gets a
        // label.
        SCOPED_TRACE(c.setting != nullptr ? c.setting : "(unset)");
        EXPECT_EQ(JournalSink::prefersJournal(c.setting, c.running), c.journal);
    }
    // Asked for standard error, the sink is standard error's whatever runs,
    // and it keeps the debug setting.
    const auto sink = JournalSink::systemSink([](const char* name) -> const char* {
        // Copied into a string so that == compares the characters, not two pointers.
        const std::string variable(name);
        return variable == "GLOWMERE_LOG"         ? "stderr"
               : variable == "GLOWMERE_LOG_LEVEL" ? "debug"
                                                  : nullptr;
    });
    EXPECT_NE(dynamic_cast<Log::StandardErrorSink*>(sink.get()), nullptr);
    EXPECT_TRUE(sink->accepts(Log::Level::debug));
}

} // namespace
} // namespace glowmere::linux_backend
