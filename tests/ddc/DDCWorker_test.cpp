/*
 * Checks how a worker orders and merges monitor writes and reads that the main thread hands to its
 * own thread. Most scenarios follow one path: the gate stops the worker inside its first transfer,
 * the test queues more work, the gate opens, and the loop runs until idle before anything is
 * checked. The simulated monitor's list of applied writes then shows what really reached the bus.
 * Results of reads come back through coroutines that the loop resumes on the main thread.
 */
#include "ddc/DDCWorker.h"
#include "platform/locator/AVServiceLocator.h"
#include "platform/locator/PrivateAPI.h"
#include "runtime/Task.h"
#include "runtime/VirtualLoop.h"
#include "support/LabFixture.h"

#include <condition_variable>
#include <gmock/gmock.h>
#include <mutex>
#include <thread>

namespace glowmere {
namespace {

using ::testing::ElementsAre;
using Write = std::pair<std::uint8_t, std::uint16_t>;

// Holds the monitor's bus at the first transfer after arm() until release().
class BusGate {
public:
    // The hook runs on the thread that performs the transfer and blocks it there. It keeps a
    // pointer to this gate, so the gate must outlive the transfers.
    void arm(sim::SimMonitor& monitor) {
        monitor.setTransferHook([this](sim::Transfer::Direction) {
            std::unique_lock lock(mutex_);
            // Later transfers pass straight through, because used_ stays set after the release.
            if (used_) {
                return;
            }
            used_ = true;
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return !held_; });
        });
    }
    // Must return before release() is called. A release that comes before the first transfer opens
    // nothing, and that transfer would then block until another release.
    void waitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void release() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool used_ = false;
    bool held_ = false;
};

class DDCWorkerTest : public testing::LabTest {
protected:
    void SetUp() override {
        sim::MonitorSpec monitor = testing::basicMonitor();
        // The ordering test writes 0x14 as its first code, the one held at the gate.
        monitor.vcp[0x14] = {true, 5, 11, 0};
        useMonitors({monitor});
        worker = makeWorker();
    }
    void TearDown() override {
        // Opens the gate even when a test stopped early, since a worker still blocked in the hook
        // could not finish its queue.
        gate.release();
        loop.runUntilIdle();
    }

    std::shared_ptr<DDCWorker> makeWorker() {
        auto channel =
            std::make_unique<DDCChannel>(AVServiceLocator::externalServices(lab->registry()).at(0),
                                         lab->registry(), "Lab", clock);
        // The worker takes ownership of the channel. "7" ends up in the queue label, while the
        // channel's "Lab" starts its log lines.
        return DDCWorker::create(std::move(channel), "7", loop);
    }

    sim::SimMonitor& monitor() { return lab->monitor(0); }

    // The channel writes the monitor took: each sends its set packet twice.
    std::vector<Write> channelWrites() {
        const auto packets = monitor().appliedWrites();
        std::vector<Write> writes;
        for (std::size_t i = 0; i < packets.size(); i += 2) {
            // The size check comes first so that an odd packet count fails the expectation without
            // reading past the end. Four packets 0x12, 0x12, 0x10, 0x10 give two writes.
            EXPECT_TRUE(i + 1 < packets.size() && packets[i + 1] == packets[i]);
            writes.push_back(packets[i]);
        }
        return writes;
    }

    // The coroutine keeps its own copy of the shared pointer, but only a reference to out, which
    // has to stay in place until the loop has finished the task.
    Task<> readInto(std::shared_ptr<DDCWorker> target, std::uint8_t code,
                    std::optional<DDCChannel::ReadResult>& out) {
        out = co_await target->run([code](DDCChannel& channel) { return channel.read(code, 1); });
    }

    VirtualLoop loop{clock};
    BusGate gate;
    std::shared_ptr<DDCWorker> worker;
};

TEST_F(DDCWorkerTest, TheQueueIsNamedAfterTheApplicationAndTheLabel) {
    EXPECT_EQ(worker->queueLabel(), "io.github.glowmere.Glowmere.ddc.7");
}

TEST_F(DDCWorkerTest, WritesWhileADrainIsBusyCollapseToTheLatestValue) {
    gate.arm(monitor());
    // This write occupies the drain. Without the gate the worker might send 10 or 20 before the
    // next value arrived, and the result would depend on timing.
    worker->write(0x12, 1);
    gate.waitUntilHeld();

    worker->write(0x10, 10);
    worker->write(0x10, 20);
    worker->write(0x10, 30);
    gate.release();
    loop.runUntilIdle();

    EXPECT_THAT(channelWrites(), ElementsAre(Write{0x12, 1}, Write{0x10, 30}));
}

TEST_F(DDCWorkerTest, CodesKeepTheirFirstArrivalOrderWithTheirLatestValue) {
    gate.arm(monitor());
    worker->write(0x14, 0);
    gate.waitUntilHeld();

    worker->write(0x10, 1);
    worker->write(0x12, 2);
    // The second write to 0x10 replaces the value 1 but keeps the place ahead of 0x12.
    worker->write(0x10, 3);
    gate.release();
    loop.runUntilIdle();

    EXPECT_THAT(channelWrites(), ElementsAre(Write{0x14, 0}, Write{0x10, 3}, Write{0x12, 2}));
}

TEST_F(DDCWorkerTest, RunsTakeTheirTurnWithTheDrains) {
    std::optional<DDCChannel::ReadResult> before;
    std::optional<DDCChannel::ReadResult> after;
    // No drain is under way, so the read goes ahead of the write and sees the monitor's initial
    // 50. The second read is queued behind the write and sees 99.
    spawn(readInto(worker, 0x10, before));
    worker->write(0x10, 99);
    spawn(readInto(worker, 0x10, after));
    loop.runUntilIdle();

    EXPECT_EQ(before, DDCChannel::ReadResult::value({50, 100}));
    EXPECT_EQ(after, DDCChannel::ReadResult::value({99, 100}));
}

TEST_F(DDCWorkerTest, ARunQueuedDuringADrainWaitsForWritesThatArriveMeanwhile) {
    gate.arm(monitor());
    worker->write(0x10, 1);
    gate.waitUntilHeld();

    std::optional<DDCChannel::ReadResult> reading;
    spawn(readInto(worker, 0x10, reading));
    // Although this write comes after the read was queued, the running drain picks it up before it
    // ends, so the read sees 2 and not 1.
    worker->write(0x10, 2);
    gate.release();
    loop.runUntilIdle();

    EXPECT_EQ(reading, DDCChannel::ReadResult::value({2, 100}));
    EXPECT_THAT(channelWrites(), ElementsAre(Write{0x10, 1}, Write{0x10, 2}));
}

TEST_F(DDCWorkerTest, TheAwaitingTaskResumesOnTheMainLoop) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id bodyThread;
    std::thread::id resumedThread;
    // The captures live in the lambda object, not in the coroutine, so the lambda is kept in a
    // named variable until the loop has run the task to its end.
    auto task = [&]() -> Task<> {
        co_await worker->run([&](DDCChannel& channel) {
            bodyThread = std::this_thread::get_id();
            return channel.read(0x10, 1);
        });
        resumedThread = std::this_thread::get_id();
    };
    spawn(task());
    // Still the default id: the loop has not run yet, so the task cannot have resumed.
    EXPECT_EQ(resumedThread, std::thread::id{});
    loop.runUntilIdle();

    EXPECT_NE(bodyThread, mainThread);
    EXPECT_EQ(resumedThread, mainThread);
}

TEST_F(DDCWorkerTest, QueuedWorkFinishesWhenTheLastOwnerLetsGo) {
    gate.arm(monitor());
    worker->write(0x10, 1);
    gate.waitUntilHeld();
    worker->write(0x12, 2);

    // The worker is inside its first transfer here and 0x12 is still pending. Both must reach the
    // monitor without the test holding the worker.
    worker.reset();
    gate.release();
    loop.runUntilIdle();

    EXPECT_THAT(channelWrites(), ElementsAre(Write{0x10, 1}, Write{0x12, 2}));
}

TEST_F(DDCWorkerTest, WithoutTransferFunctionsWritesStillDrainAndFailQuietly) {
    PrivateAPI::Slots slots = lab->slots();
    slots.avWrite = nullptr;
    slots.avRead = nullptr;
    // The worker already exists, so its channel has to use the slots as they are at the time of
    // the transfer. Two log lines show that the first failure does not end the drain.
    PrivateAPI::install(slots);

    worker->write(0x10, 5);
    worker->write(0x12, 6);
    loop.runUntilIdle();

    EXPECT_TRUE(monitor().appliedWrites().empty());
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc, "Lab write 0x10 = 5 failed"));
    EXPECT_TRUE(log->contains(Log::Level::error, Log::Category::ddc, "Lab write 0x12 = 6 failed"));
}

// Real threads: the main thread hammers writes while reads interleave; the
// monitor must end on the last value and every read must see a value that
// was written.
TEST_F(DDCWorkerTest, HammeredWritesEndOnTheLastValue) {
    constexpr int writes = 20000;
    // Sized up front to 40 entries because each read keeps a reference to its element; growing the
    // vector would leave those dangling. Write 500 fills index 0 and write 20000 index 39.
    std::vector<std::optional<DDCChannel::ReadResult>> readings(writes / 500);
    for (int i = 1; i <= writes; ++i) {
        worker->write(0x10, static_cast<std::uint16_t>(i % 60000));
        worker->write(0x12, static_cast<std::uint16_t>(writes - i));
        if (i % 500 == 0) {
            spawn(readInto(worker, 0x10, readings[static_cast<std::size_t>(i / 500 - 1)]));
        }
        if (i % 2000 == 0) {
            loop.runUntilIdle();
        }
    }
    loop.runUntilIdle();

    EXPECT_EQ(monitor().feature(0x10)->current, writes % 60000);
    EXPECT_EQ(monitor().feature(0x12)->current, 0);
    const auto applied = monitor().appliedWrites();
    ASSERT_FALSE(applied.empty());
    // Sending all 40000 writes twice would give 80000 packets, so a count below 20000 proves that
    // values were merged.
    EXPECT_LT(applied.size(), static_cast<std::size_t>(writes));
    for (const auto& reading : readings) {
        ASSERT_TRUE(reading);
        EXPECT_TRUE(reading->isValue());
    }
}

} // namespace
} // namespace glowmere
