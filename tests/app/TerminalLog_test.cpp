/*
 * Checks that a TerminalLog copies problem lines to standard error for as long as it lives, while
 * the log's own sink goes on receiving its lines. Standard error is captured around a scope
 * holding the object, then compared with what the log kept. The second test covers a log that
 * writes to standard error already.
 */
#include "app/Probe.h"
#include "app/TerminalLog.h"
#include "support/LabFixture.h"

#include <gmock/gmock.h>
#include <sstream>

namespace glowmere {
namespace {

using testing::basicMonitor;
using ::testing::HasSubstr;
using ::testing::Not;

class TerminalLogTest : public testing::LabTest {};

TEST_F(TerminalLogTest, TheProbeShowsItsProblemsOnStandardErrorWhileTheJournalKeepsEverything) {
    // The capture stands in for the journal.
    sim::MonitorSpec unreachable = basicMonitor();
    unreachable.name = "Dark Monitor";
    unreachable.serial = 7;
    // Without DDC the request itself cannot be written, so the attempts end in "request write
    // failed" and not in a missing reply.
    unreachable.ddc = false;
    useMonitors({basicMonitor(), unreachable});
    std::ostringstream report;

    ::testing::internal::CaptureStderr();
    {
        const TerminalLog terminal;
        Probe::run(report, lab->services(), clock);
    }
    // Logged after the mirror's scope but still under capture, so its absence from the captured
    // text shows that the mirror has ended.
    Log::display().error("after the probe");
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_THAT(errors, HasSubstr("[error] ddc: Dark Monitor read 0x10 failed after 4 attempts: "
                                  "request write failed\n"));
    EXPECT_THAT(errors, HasSubstr("[error] ddc: Dark Monitor capabilities unavailable\n"));
    // Default-level lines stay in the journal only, and the mirror ends with the probe.
    EXPECT_THAT(errors, Not(HasSubstr("capabilities: (prot")));
    EXPECT_THAT(errors, Not(HasSubstr("after the probe")));
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ddc,
                              "Lab Monitor capabilities: " + *basicMonitor().capabilities));
    EXPECT_TRUE(
        log->contains("Dark Monitor read 0x10 failed after 4 attempts: request write failed"));
    EXPECT_TRUE(log->contains("after the probe"));
}

TEST_F(TerminalLogTest, ALogOnStandardErrorAlreadyIsNotDoubled) {
    const auto previous = Log::setSink(std::make_shared<Log::StandardErrorSink>(false));
    ::testing::internal::CaptureStderr();
    {
        const TerminalLog terminal;
        Log::ddc().error("once");
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The earlier sink goes back before the comparison, so the replaced one does not outlast this
    // test.
    Log::setSink(previous);
    EXPECT_EQ(errors, "[error] ddc: once\n");
}

} // namespace
} // namespace glowmere
