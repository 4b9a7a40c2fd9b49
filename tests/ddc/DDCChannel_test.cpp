/*
 * Tests the DDC channel against simulated monitors by checking three traces: the packets a monitor
 * received, the pauses taken on the test clock, and the log. A test describes its monitors, builds
 * the lab from them, makes a channel from a located service entry and sends requests through it. A
 * channel learns from earlier reads how long to wait for a reply, so the order of reads on one
 * channel matters. Tests that measure pacing after a first read therefore clear the recorded
 * sleeps in between.
 */
#include "ddc/DDCChannel.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/locator/PrivateAPI.h"
#include "support/LabFixture.h"

#include <gmock/gmock.h>
#include <set>

namespace glowmere {
namespace {

using testing::basicMonitor;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Kind = DDCChannel::ReadResult::Kind;
using Direction = sim::Transfer::Direction;

// Channels have to be made after useMonitors, because their entries come from the registry of the
// lab that is current at that moment.
class DDCChannelTest : public testing::LabTest {
protected:
    // The index counts external services in the order the locator lists them, and at() throws when
    // there is none at that place. The channel gets the fixture's clock, so its pauses show up in
    // clock.sleeps().
    DDCChannel channelFor(std::size_t index, std::string label = "Lab Monitor") {
        const auto entries = AVServiceLocator::externalServices(lab->registry());
        return DDCChannel(entries.at(index), lab->registry(), std::move(label), clock);
    }

    // Keeps the order and the repeats of the packets and leaves the reads out. Writes the monitor
    // does not accept are in its traffic too, which the tests of failing writes count on.
    std::vector<std::vector<std::uint8_t>> writesTo(std::size_t index) {
        std::vector<std::vector<std::uint8_t>> writes;
        for (const auto& transfer : lab->monitor(index).traffic()) {
            if (transfer.direction == Direction::write) {
                writes.push_back(transfer.bytes);
            }
        }
        return writes;
    }
};

std::vector<Duration> ms(std::initializer_list<int> values) {
    std::vector<Duration> durations;
    for (const int value : values) {
        durations.push_back(std::chrono::milliseconds(value));
    }
    return durations;
}

TEST_F(DDCChannelTest, ReadsAValueWithItsPacketAndPacing) {
    useMonitors({basicMonitor()});
    DDCChannel channel = channelFor(0);

    const auto result = channel.read(0x10, 4);

    EXPECT_EQ(result, DDCChannel::ReadResult::value({50, 100}));
    // The checksum covers the two address bytes 0x6E and 0x51, which the recorded packet does not
    // hold, and then the packet itself: 0x82 for two bytes of payload, 0x01 for a read, and the
    // code. The XOR of all five is 0xAC.
    const std::uint8_t checksum = 0x6E ^ 0x51 ^ 0x82 ^ 0x01 ^ 0x10;
    const std::vector<std::uint8_t> request{0x82, 0x01, 0x10, checksum};
    // One attempt sends the request twice. The 10 ms belong to this pair of writes, and the 50 ms
    // are the wait before the reply is read.
    EXPECT_THAT(writesTo(0), ElementsAre(request, request));
    EXPECT_THAT(clock.sleeps(), ElementsAreArray(ms({10, 50})));
    EXPECT_TRUE(log->contains(Log::Level::debug, Log::Category::ddc,
                              "Lab Monitor read 0x10 = 50 (max 100), attempt 1"));
}

TEST_F(DDCChannelTest, ReadWithoutAttemptsSendsNothing) {
    useMonitors({basicMonitor()});
    DDCChannel channel = channelFor(0);

    // With zero attempts the loop has no error of its own to report, so the result is still a
    // failure and the log says "no attempt" in place of a cause.
    EXPECT_EQ(channel.read(0x10, 0).kind, Kind::failed);
    EXPECT_TRUE(lab->monitor(0).traffic().empty());
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "Lab Monitor read 0x10 failed after 0 attempts: no attempt"));
}

TEST_F(DDCChannelTest, FourUnansweredAttemptsCostTheirPacing) {
    useMonitors({basicMonitor()});
    DDCChannel channel = channelFor(0);

    // 0x62 is not answered: the monitor sends its null message, which a
    // slow monitor sends as well, so each further attempt waits twice as long.
    EXPECT_EQ(channel.read(0x62, 4).kind, Kind::failed);

    // Each attempt spends 10 ms on its pair of writes and then its reply wait, which goes 50, 100,
    // 200, 400. A pause of 30 ms separates two attempts, and four attempts with two writes each
    // make the 8 writes below.
    EXPECT_THAT(clock.sleeps(),
                ElementsAreArray(ms({10, 50, 30, 10, 100, 30, 10, 200, 30, 10, 400})));
    EXPECT_EQ(writesTo(0).size(), 8U);
    EXPECT_TRUE(log->contains("Lab Monitor read 0x62 failed after 4 attempts: the monitor sent "
                              "no reply (null message) 6E 80 BE 00 00 00 00 00 00 00 00"));

    // Once the monitor has answered at 50 ms, a null message means a code it
    // lacks rather than a slow monitor: the tries go one rung higher only.
    ASSERT_TRUE(channel.read(0x10, 4).isValue());
    // Drops the sleeps of the first failing read and of the good one, so the list below holds the
    // second failing read alone: 50 once, then 100 for the three remaining tries.
    clock.clearSleeps();
    EXPECT_EQ(channel.read(0x62, 4).kind, Kind::failed);
    EXPECT_THAT(clock.sleeps(),
                ElementsAreArray(ms({10, 50, 30, 10, 100, 30, 10, 100, 30, 10, 100})));
}

TEST_F(DDCChannelTest, InvalidRepliesAreRetriedAndNamedInTheError) {
    struct Case {
        const char* name;
        void (*configure)(sim::FaultSpec&);
        const char* lastError;
    };
    // The faults set to 1 hit all three attempts. The wrong code case shows a reply naming 0x11
    // where 0x10 was asked, with maximum 0x64 (100) and value 0x32 (50) otherwise intact. A delay
    // of 250 ms outlasts the waits of 50, 100 and 200 ms that three attempts reach; a fourth, at
    // 400 ms, would have met it.
    const Case cases[] = {
        {"lost", [](sim::FaultSpec& f) { f.lost = 1; }, "reply read failed"},
        {"wrong code", [](sim::FaultSpec& f) { f.wrongCode = 1; },
         "invalid reply 6E 88 02 00 11 00 00 64 00 32 "},
        {"bad checksum", [](sim::FaultSpec& f) { f.badChecksum = 1; },
         "invalid reply 6E 88 02 00 10"},
        {"null reply", [](sim::FaultSpec& f) { f.nullReply = 1; },
         "the monitor sent no reply (null message) 6E 80 BE 00"},
        {"too slow a reply", [](sim::FaultSpec& f) { f.replyDelay = 250ms; },
         "the monitor sent no reply (null message) 6E 80 BE 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::MonitorSpec monitor = basicMonitor();
        c.configure(monitor.faults);
        useMonitors({monitor});
        log->clear();
        DDCChannel channel = channelFor(0);

        EXPECT_EQ(channel.read(0x10, 3).kind, Kind::failed);

        EXPECT_EQ(writesTo(0).size(), 6U);
        const auto texts = log->texts();
        ASSERT_FALSE(texts.empty());
        // The failure must be the last line logged, and it carries the error of the last attempt.
        // Comparing the start alone leaves the remaining reply bytes open.
        EXPECT_THAT(texts.back(),
                    ::testing::StartsWith(std::string("Lab Monitor read 0x10 failed after 3 "
                                                      "attempts: ") +
                                          c.lastError));
    }
}

// The monitor's replies have the faults in the reads numbered (from 1) in
// the set, and none in the others.
void faultReads(sim::SimMonitor& monitor, const sim::FaultSpec& faults, std::set<int> faulty) {
    monitor.setFaults(faulty.contains(1) ? faults : sim::FaultSpec{});
    // The monitor calls a copy of the hook: the count lives outside it.
    auto reads = std::make_shared<int>(0);
    // The count is raised first, so it is the number of the read now under way, and the faults set
    // here apply to that read. With {1, 3} the first read fails, the second is clean and the third
    // fails again. Writes do not count, since an attempt has two of them. The set and the faults
    // are captured by value because the hook outlives this function.
    monitor.setTransferHook([&monitor, reads, faults, faulty](Direction direction) {
        if (direction == Direction::read) {
            monitor.setFaults(faulty.contains(++*reads) ? faults : sim::FaultSpec{});
        }
    });
}

TEST_F(DDCChannelTest, OnlyARepliesNotUpYetLengthenTheWait) {
    const auto late = [](int delay) { return sim::FaultSpec{.replyDelay = ms({delay})[0]}; };
    const std::vector<Duration> climbTo400 = ms({10, 50, 30, 10, 100, 30, 10, 200, 30, 10, 400});
    // Damaged replies (bad checksum, wrong code) prove the monitor was ready, so the retry waits
    // 50 ms again. A null message or no reply doubles the wait. After a null message the longer
    // wait that worked is kept for the next read; after a lost reply it is kept only when a second
    // request in a row needs it. Late by 150 ms, for example, means misses at 50 and 100, an
    // answer at 200, and later reads that start at 200.
    const struct {
        const char* name;
        sim::FaultSpec faults;
        std::set<int> faultyReads; // empty: every read
        // The sleeps of three reads in a row.
        std::vector<std::vector<Duration>> reads;
    } cases[] = {
        {"answers in time", {}, {}, {ms({10, 50}), ms({10, 50}), ms({10, 50})}},
        {"bad checksum once",
         {.badChecksum = 1},
         {1},
         {ms({10, 50, 30, 10, 50}), ms({10, 50}), ms({10, 50})}},
        {"wrong code once",
         {.wrongCode = 1},
         {1},
         {ms({10, 50, 30, 10, 50}), ms({10, 50}), ms({10, 50})}},
        {"null message once",
         {.nullReply = 1},
         {1},
         {ms({10, 50, 30, 10, 100}), ms({10, 100}), ms({10, 100})}},
        {"no reply once",
         {.lost = 1},
         {1},
         {ms({10, 50, 30, 10, 100}), ms({10, 50}), ms({10, 50})}},
        {"no reply at the first try of two requests in a row",
         {.lost = 1},
         {1, 3},
         {ms({10, 50, 30, 10, 100}), ms({10, 50, 30, 10, 100}), ms({10, 100})}},
        {"late by 60 ms", late(60), {}, {ms({10, 50, 30, 10, 100}), ms({10, 100}), ms({10, 100})}},
        {"late by 150 ms",
         late(150),
         {},
         {ms({10, 50, 30, 10, 100, 30, 10, 200}), ms({10, 200}), ms({10, 200})}},
        {"late by 250 ms", late(250), {}, {climbTo400, ms({10, 400}), ms({10, 400})}},
        {"late by 400 ms", late(400), {}, {climbTo400, ms({10, 400}), ms({10, 400})}},
        {"late by 450 ms, out of reach", late(450), {}, {climbTo400, climbTo400, climbTo400}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        useMonitors({basicMonitor()});
        if (!each.faultyReads.empty()) {
            faultReads(lab->monitor(0), each.faults, each.faultyReads);
        } else {
            lab->monitor(0).setFaults(each.faults);
        }
        DDCChannel channel = channelFor(0);
        // The longest wait is 400 ms, so a delay of exactly 400 is still met and 450 is not. The
        // cases with numbered faulty reads leave a clean read for the retry and so are answered as
        // well.
        const bool answers = each.faults.replyDelay <= 400ms;

        // All three reads use one channel, so the second and third lists show what it remembered
        // from the reads before.
        for (const auto& sleeps : each.reads) {
            clock.clearSleeps();
            EXPECT_EQ(channel.read(0x10, 4).isValue(), answers);
            EXPECT_THAT(clock.sleeps(), ElementsAreArray(sleeps));
        }
        // What the lab recorder writes as the monitor's reply delay.
        const Duration needed = each.reads.back()[1];
        // Entry 1 of a read's sleeps is its first reply wait, after the 10 ms of the writes. A
        // learned 200 is reported as 200, while the ordinary 50 ms and a monitor that did not
        // answer give no value.
        EXPECT_EQ(channel.extraReplyWait(),
                  answers && needed > 50ms ? std::optional(needed) : std::nullopt);
    }
}

TEST_F(DDCChannelTest, TheWaitComesDownAfterARunOfAnswersAndBacksOffWhileStillNeeded) {
    // The first try's wait of each read, once a 150 ms monitor has been met.
    const auto firstWaits = [&](DDCChannel& channel, int reads) {
        std::vector<Duration> waits;
        for (int read = 0; read < reads; ++read) {
            clock.clearSleeps();
            EXPECT_TRUE(channel.read(0x10, 4).isValue());
            // Entry 0 is the 10 ms of the writes and entry 1 the first try's wait. Entries from a
            // retry within the same read come later and are left out on purpose.
            waits.push_back(clock.sleeps().at(1));
        }
        return waits;
    };
    const auto repeated = [](int count, int wait) {
        return std::vector<Duration>(count, std::chrono::milliseconds(wait));
    };
    const auto joined = [](std::initializer_list<std::vector<Duration>> parts) {
        std::vector<Duration> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    };
    sim::MonitorSpec monitor = basicMonitor();
    monitor.faults.replyDelay = 150ms;

    // Late, then timely: 200 ms for a run of eight, then 100, then 50.
    useMonitors({monitor});
    DDCChannel timely = channelFor(0);
    // This read climbs through 50 and 100 to 200 ms, which is the wait the reads counted below
    // start from.
    ASSERT_TRUE(timely.read(0x10, 4).isValue());
    lab->monitor(0).setFaults({});
    // Counting the climbing read, the channel makes nine reads at 200 ms and then nine at 100
    // before it is back at 50. The 18 reads here are 8 + 9 + 1.
    EXPECT_THAT(firstWaits(timely, 18),
                ElementsAreArray(joined({repeated(8, 200), repeated(9, 100), repeated(1, 50)})));
    EXPECT_EQ(timely.extraReplyWait(), std::nullopt);

    // Late for good: each try of 100 ms costs a retry, and the next comes
    // after a run twice as long.
    useMonitors({monitor});
    DDCChannel late = channelFor(0);
    ASSERT_TRUE(late.read(0x10, 4).isValue());
    // The trial at 100 ms misses the 150 ms reply, yet the read still succeeds through its retry
    // at 200. The run before the next trial then grows from 8 to 16, which gives 8 + 1 + 16 + 1 =
    // 26 reads.
    EXPECT_THAT(firstWaits(late, 26),
                ElementsAreArray(joined(
                    {repeated(8, 200), repeated(1, 100), repeated(16, 200), repeated(1, 100)})));
    // The last read above was a failed trial at 100 ms, and the wait reported is still the 200
    // that works.
    EXPECT_EQ(late.extraReplyWait(), 200ms);
}

TEST_F(DDCChannelTest, ARememberedWaitIsWhereTheFirstReadStarts) {
    // A remembered wait is fitted to the steps 50, 100, 200, 400: 300 ms goes up to 400, and 10 s
    // comes down to 400, the longest. The monitor needs 250 ms, so without a remembered wait the
    // first read has to climb through all four.
    const struct {
        std::optional<Duration> remembered;
        std::vector<Duration> firstRead;
    } cases[] = {
        {std::nullopt, ms({10, 50, 30, 10, 100, 30, 10, 200, 30, 10, 400})},
        {400ms, ms({10, 400})},
        {300ms, ms({10, 400})},
        {10s, ms({10, 400})},
    };
    sim::MonitorSpec monitor = basicMonitor();
    monitor.faults.replyDelay = 250ms;
    for (const auto& each : cases) {
        useMonitors({monitor});
        clock.clearSleeps();
        const auto entries = AVServiceLocator::externalServices(lab->registry());
        DDCChannel channel(entries.at(0), lab->registry(), "Lab Monitor", clock, each.remembered);
        std::vector<Duration> changes;
        channel.onReplyWaitChange([&](Duration wait) { changes.push_back(wait); });

        EXPECT_TRUE(channel.read(0x10, 4).isValue());
        EXPECT_THAT(clock.sleeps(), ElementsAreArray(each.firstRead));
        // The callback reports a newly learned wait. Starting from a remembered one that suffices
        // is no change, even when 300 ms was raised to 400, so a caller that stores the wait is
        // not told what it supplied.
        EXPECT_EQ(changes.size(), each.remembered ? 0U : 1U);
    }
}

TEST_F(DDCChannelTest, CapabilitiesOfASlowMonitorStartFromTheWaitItNeeded) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.faults.replyDelay = 120ms;
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);
    // A delay of 120 ms is missed at 50 and 100 and met at 200, so this read teaches the channel
    // the wait that the fragments below must use without climbing again.
    ASSERT_TRUE(channel.read(0x10, 4).isValue());
    clock.clearSleeps();

    EXPECT_EQ(channel.capabilities(), monitor.capabilities);
    // Two fragments and the empty one, each at once with the 200 ms learned.
    EXPECT_THAT(clock.sleeps(), ElementsAreArray(ms({200, 200, 200})));
    EXPECT_EQ(channel.extraReplyWait(), 200ms);
}

TEST_F(DDCChannelTest, ARetryAfterALostReplySucceeds) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.faults.lost = 0.5;
    // A fixed seed makes the same replies get lost on each run, so the counts and the log line
    // below are repeatable.
    monitor.faults.seed = 3;
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);

    int values = 0;
    for (int i = 0; i < 20; ++i) {
        values += channel.read(0x12, 4).isValue() ? 1 : 0;
    }
    // With half the replies lost, four attempts all fail about once in 16 reads, so roughly one of
    // the 20 is expected to fail; the limit tolerates four.
    EXPECT_GT(values, 15);
    // A success logged as attempt 2 proves that a retry really took place and was answered.
    EXPECT_TRUE(log->contains(Log::Level::debug, Log::Category::ddc,
                              "Lab Monitor read 0x12 = 75 (max 100), attempt 2"));
}

TEST_F(DDCChannelTest, UnsupportedIsAnsweredOnceAndNotRetried) {
    sim::MonitorSpec monitor = basicMonitor();
    // The code is present but marked unsupported, so the monitor answers and says so. A code
    // missing from the table, like 0x62 in the basic monitor, gets a null message instead, which
    // is retried.
    monitor.vcp[0x62] = {false, 0, 0, 0};
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);

    EXPECT_EQ(channel.read(0x62, 4).kind, Kind::unsupported);
    // Two writes are a single attempt, although four were allowed: a clear answer ends the read.
    EXPECT_EQ(writesTo(0).size(), 2U);
    EXPECT_TRUE(
        log->contains(Log::Level::debug, Log::Category::ddc, "Lab Monitor read 0x62: unsupported"));
}

TEST_F(DDCChannelTest, WriteSendsTheSetPacketTwiceAndLogsTheValueInHex) {
    useMonitors({basicMonitor()});
    DDCChannel channel = channelFor(0);

    EXPECT_TRUE(channel.write(0x10, 500));

    // The checksum again starts with the two unrecorded address bytes. 0x84 stands for four bytes
    // of payload and 0x03 for a set, and 500 is sent high byte first as 0x01 0xF4 (256 + 244). The
    // XOR comes to 0x5D.
    const std::uint8_t checksum = 0x6E ^ 0x51 ^ 0x84 ^ 0x03 ^ 0x10 ^ 0x01 ^ 0xF4;
    const std::vector<std::uint8_t> packet{0x84, 0x03, 0x10, 0x01, 0xF4, checksum};
    EXPECT_THAT(writesTo(0), ElementsAre(packet, packet));
    // The feature's maximum is 100, yet 500 arrives unchanged: the channel does not clamp, so
    // limits are up to its callers.
    EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 500);
    EXPECT_THAT(clock.sleeps(), ElementsAreArray(ms({10, 50})));
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ddc,
                              "Lab Monitor write 0x10 = 500 (0x1F4)"));
}

TEST_F(DDCChannelTest, AWriteNobodyTakesFailsAfterOneReconnect) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.ddc = false;
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);

    EXPECT_FALSE(channel.write(0x10, 20));

    // Two writes, a reconnect to the same connection, two more writes, then the pause.
    EXPECT_EQ(writesTo(0).size(), 4U);
    // Each pair of writes costs 10 ms, while the closing 50 ms are spent once for the whole call,
    // and also when it fails.
    EXPECT_THAT(clock.sleeps(), ElementsAreArray(ms({10, 10, 50})));
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ddc,
                              "Lab Monitor: reconnected to a fresh AV service handle"));
    EXPECT_TRUE(
        log->contains(Log::Level::error, Log::Category::ddc, "Lab Monitor write 0x10 = 20 failed"));
    // The 6 bytes are the whole set packet: length, operation, code, two value bytes and checksum.
    EXPECT_TRUE(log->contains(Log::Level::debug, Log::Category::ddc,
                              "I2C write of 6 bytes failed: 0xE00002ED"));
}

TEST_F(DDCChannelTest, AStaleHandleIsReplacedAndTheRequestRepeated) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.faults.staleHandles = 1;
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);
    const auto staleService = channel.service();

    // With just one attempt allowed, success shows that the reconnect and the repeated request
    // happen inside the attempt and do not use up a retry.
    EXPECT_EQ(channel.read(0x10, 1), DDCChannel::ReadResult::value({50, 100}));
    EXPECT_NE(channel.service(), staleService);
    // The first handle came from the lookup in channelFor, the second from the reconnect.
    EXPECT_EQ(lab->monitor(0).handlesCreated(), 2);
}

TEST_F(DDCChannelTest, ReconnectIsRateLimitedToOncePerTwoSeconds) {
    useMonitors({basicMonitor()});
    DDCChannel channel = channelFor(0);
    ASSERT_EQ(lab->monitor(0).handlesCreated(), 1);

    // The first reconnect of a channel is not held back by the limit, however young the channel
    // is.
    EXPECT_TRUE(channel.reconnect());
    EXPECT_EQ(lab->monitor(0).handlesCreated(), 2);
    // The limit has to be exceeded: exactly 2 s after the last reconnect is still refused, and 1
    // ms more is enough. The refused call does not restart the period, or the one at 2.001 s would
    // fail too.
    clock.advance(2s);
    EXPECT_FALSE(channel.reconnect());
    EXPECT_EQ(lab->monitor(0).handlesCreated(), 2);
    clock.advance(1ms);
    EXPECT_TRUE(channel.reconnect());
    EXPECT_EQ(lab->monitor(0).handlesCreated(), 3);
}

TEST_F(DDCChannelTest, ReconnectPrefersTheSameMonitorAndFallsBackToASingleService) {
    sim::MonitorSpec first = basicMonitor();
    sim::MonitorSpec second = basicMonitor();
    // Both monitors are the same model, so the serial is what sets them apart.
    second.serial = 7;
    useMonitors({first, second});
    {
        DDCChannel channel = channelFor(1);
        EXPECT_TRUE(channel.reconnect());
        // The write shows where the channel ended up after reconnecting: the second monitor takes
        // the 1, and the first keeps its 50.
        channel.write(0x10, 1);
        EXPECT_EQ(lab->monitor(1).feature(0x10)->current, 1);
        EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 50);
    }

    // A channel whose monitor is no longer listed: with two other services it adopts none.
    AVServiceLocator::Entry unknown = AVServiceLocator::externalServices(lab->registry()).front();
    unknown.edidUUID = "FFFF0000-0000-0000-0000-000000000000";
    DDCChannel lost(unknown, lab->registry(), "Lost", clock);
    EXPECT_FALSE(lost.reconnect());
    EXPECT_TRUE(
        log->contains(Log::Level::error, Log::Category::ddc,
                      "Lost: DDC failed and no matching AV service to reconnect to (2 external)"));

    // With one listed service it adopts that one when nothing contradicts
    // the channel's monitor: the same monitor under a new identifier.
    useMonitors({second});
    const AVServiceLocator::Entry listed =
        AVServiceLocator::externalServices(lab->registry()).front();
    AVServiceLocator::Entry renamed = listed;
    // Keeps the first eight characters, which agree for monitors of one model, and changes the
    // rest. The serial still matches the listed one.
    renamed.edidUUID = listed.edidUUID->substr(0, 8) + "-FFFF-0000-0000-000000000000";
    AVServiceLocator::Entry withoutSerial = renamed;
    withoutSerial.serial.reset();
    AVServiceLocator::Entry withoutUUID = listed;
    withoutUUID.edidUUID.reset();
    // The three entries have a changed identifier, then also no serial, then a serial but no
    // identifier. A detail that is absent contradicts nothing, so each is adopted.
    for (const auto& entry : {renamed, withoutSerial, withoutUUID}) {
        DDCChannel adopted(entry, lab->registry(), "Adopted", clock);
        EXPECT_TRUE(adopted.reconnect());
    }
    DDCChannel adopted(renamed, lab->registry(), "Adopted", clock);
    ASSERT_TRUE(adopted.reconnect());
    // A true result alone would not show that the new handle works, so a value is sent through it
    // and read from the monitor.
    adopted.write(0x12, 9);
    EXPECT_EQ(lab->monitor(0).feature(0x12)->current, 9);
}

TEST_F(DDCChannelTest, ReconnectNeverAdoptsTheOnlyServiceWhenItIsAnotherMonitor) {
    sim::MonitorSpec kept = basicMonitor();
    kept.serial = 7;
    sim::MonitorSpec other = basicMonitor();
    other.product = 0x1234;
    useMonitors({kept, other});
    // Taken while both monitors are plugged in, since the second is no longer listed after the
    // unplug.
    const auto entries = AVServiceLocator::externalServices(lab->registry());
    const AVServiceLocator::Entry otherProduct = entries.at(1);
    AVServiceLocator::Entry otherSerial = entries.at(1);
    // Serial 8 differs from the kept monitor's 7, while the identifier below borrows its first
    // eight characters. The model therefore agrees and the serial alone has to prevent the
    // adoption.
    otherSerial.serial = 8;
    otherSerial.edidUUID = entries.at(0).edidUUID->substr(0, 8) + "-EEEE-0000-0000-000000000000";
    // The second monitor is unplugged; its channel, and one of a monitor of
    // the same model with another serial, find only the first listed.
    lab->unplug(1);
    for (const auto& entry : {otherProduct, otherSerial}) {
        DDCChannel channel(entry, lab->registry(), "Unplugged", clock);
        EXPECT_FALSE(channel.reconnect());
        // The write may fail, but it must not land on the monitor that is left, whose value is
        // checked after the loop.
        channel.write(0x10, 1);
    }
    EXPECT_EQ(lab->monitor(0).feature(0x10)->current, 50);
    EXPECT_TRUE(log->contains(
        Log::Level::error, Log::Category::ddc,
        "Unplugged: DDC failed and no matching AV service to reconnect to (1 external)"));
}

TEST_F(DDCChannelTest, CapabilitiesDropZeroFillerButAdvanceByWholeFragments) {
    sim::MonitorSpec monitor = basicMonitor();
    // The lengths are given because a plain literal would stop at its first zero byte. They take
    // in each literal's final zero as well, so the monitor holds 14 + 11 = 25 bytes, five of them
    // zeros, and 20 characters remain in the result.
    monitor.capabilities = std::string("(vcp(10\0\0 12)", 14) + std::string("model(X)\0)", 11);
    monitor.fragmentSize = 5;
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);

    EXPECT_EQ(channel.capabilities(), std::optional<std::string>("(vcp(10 12)model(X))"));

    std::vector<unsigned> offsets;
    for (const auto& packet : writesTo(0)) {
        // Bytes 2 and 3 of a request hold the offset, high byte first: 0x00 0x19 is 25.
        offsets.push_back(static_cast<unsigned>(packet[2] << 8 | packet[3]));
    }
    // Offsets advance by the 5 bytes received, not by the characters kept. Counting after the
    // zeros were dropped would ask for some bytes twice. The request at 25 gets the empty fragment
    // that ends the string.
    EXPECT_THAT(offsets, ElementsAre(0, 5, 10, 15, 20, 25));
    EXPECT_TRUE(log->contains(Log::Level::notice, Log::Category::ddc,
                              "Lab Monitor capabilities: (vcp(10 12)model(X))"));
}

TEST_F(DDCChannelTest, CapabilitiesStopAtTheEndOfTheAddressSpace) {
    sim::MonitorSpec monitor = basicMonitor();
    monitor.capabilities = std::string(9000, 'x');
    useMonitors({monitor});
    DDCChannel channel = channelFor(0);

    const auto text = channel.capabilities();

    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 8192U);
    // 8192 bytes in fragments of 32 are 256 requests, the last at offset 8160. No further request
    // is sent to look for an end, and the text read so far is returned.
    EXPECT_EQ(writesTo(0).size(), 8192U / 32);
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "Lab Monitor capabilities cut at the end of their address space, "
                              "8192 bytes"));
}

TEST_F(DDCChannelTest, MissingCapabilitiesAndBrokenTextAreHandled) {
    sim::MonitorSpec silent = basicMonitor();
    silent.capabilities.reset();
    sim::MonitorSpec broken = basicMonitor();
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain parenthesis and cannot continue
    // it. The result has U+FFFD (EF BF BD) for the first byte and keeps the second. That leaves
    // three opening and two closing parentheses, which is accepted because the string ended with
    // its empty fragment.
    broken.capabilities = "(model(\xC3\x28))";
    useMonitors({silent, broken});

    DDCChannel none = channelFor(0);
    EXPECT_EQ(none.capabilities(), std::nullopt);
    // Five attempts at the first fragment, 40 ms apart.
    EXPECT_EQ(writesTo(0).size(), 5U);
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "Lab Monitor capabilities unavailable"));

    DDCChannel replaced = channelFor(1);
    EXPECT_EQ(replaced.capabilities(), std::optional<std::string>("(model(\xEF\xBF\xBD())"));
}

TEST_F(DDCChannelTest, AStringEndedByAFailedFragmentCountsOnlyWhenItsParenthesesBalance) {
    // 49 bytes: fragments at 0 (32 bytes) and 32 (17), then the empty one at
    // 49. Each attempt is a write and a read; the monitor stops answering at
    // the given transfer, for good.
    const struct {
        // Transfers 1 and 2 fetch the first fragment. Failing at 3 leaves 32 bytes, up to "60(0F
        // 11", with three parentheses open, so the text is thrown away. Failing at 5 loses just
        // the empty fragment: the text is complete and balanced, so it is kept.
        int failingTransfer;
        std::optional<std::string> expected;
        const char* logged;
    } cases[] = {
        {3, std::nullopt,
         "Lab Monitor capabilities cut short after 32 bytes: the next fragment failed"},
        {5, "(prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))",
         "Lab Monitor capabilities: (prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failingTransfer);
        useMonitors({basicMonitor()});
        sim::SimMonitor& monitor = lab->monitor(0);
        int transfers = 0;
        // The hook refers to the counter and the case of this pass of the loop, so it may run only
        // while they exist; the next pass builds new monitors.
        monitor.setTransferHook([&](Direction) {
            if (++transfers == c.failingTransfer) {
                monitor.setConnected(false);
            }
        });
        DDCChannel channel = channelFor(0);
        EXPECT_EQ(channel.capabilities(), c.expected);
        EXPECT_TRUE(log->contains(c.logged)) << c.logged;
    }
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc,
                              "Lab Monitor capabilities unavailable"));
}

TEST_F(DDCChannelTest, WithoutTheTransferFunctionsEveryRequestFailsQuietlyWithItsPauses) {
    useMonitors({basicMonitor()});
    DDCChannel channel = channelFor(0);
    // Starts from the lab's working functions and removes the two transfers alone, so finding
    // services, and with it the reconnect, still works.
    PrivateAPI::Slots slots = lab->slots();
    slots.avWrite = nullptr;
    slots.avRead = nullptr;
    PrivateAPI::install(slots);
    log->clear();

    EXPECT_EQ(channel.read(0x10, 2).kind, Kind::failed);
    EXPECT_FALSE(channel.write(0x10, 1));
    EXPECT_TRUE(lab->monitor(0).traffic().empty());
    // With no function to call there is no error code, so a failure with code 0x0 would mislead.
    EXPECT_FALSE(
        log->contains(Log::Level::debug, Log::Category::ddc, "I2C write of 4 bytes failed: 0x0"));
    // read: 10, a reconnect, 10; then 30, 10 with the reconnect rate-limited.
    // write: 10 (reconnect still limited), then its 50.
    EXPECT_THAT(clock.sleeps(), ElementsAreArray(ms({10, 10, 30, 10, 10, 50})));
}

} // namespace
} // namespace glowmere
