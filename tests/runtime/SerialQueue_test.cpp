/*
 * Checks that jobs handed to the queue run one at a time on its own thread, in the order each
 * producer added them, and that destroying the queue still completes them. The shutdown cases hold
 * the first job at a gate so that others are waiting behind it when the queue is released. One
 * releases it from outside, the other lets the last reference go on the queue's own thread.
 */
#include "runtime/SerialQueue.h"

#include <atomic>
#include <future>
#include <gmock/gmock.h>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace glowmere {
namespace {

using ::testing::ElementsAreArray;
using namespace std::chrono_literals;

TEST(SerialQueueTest, RunsJobsOneAtATimeOnItsThreadInEachProducersOrder) {
    constexpr int producerCount = 4;
    constexpr int jobsPerProducer = 500;
    SerialQueue queue("test.serial");
    EXPECT_FALSE(queue.isCurrent());

    // Touched only by the queue's thread until waitIdle returns.
    std::vector<std::pair<int, int>> ran;
    // A plain int is enough while jobs run singly on one thread; the two atomics below must stay
    // reliable even if jobs do overlap.
    int notOnQueue = 0;
    std::atomic<int> inFlight = 0;
    std::atomic<int> overlaps = 0;

    std::vector<std::thread> producers;
    for (int p = 0; p < producerCount; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < jobsPerProducer; ++i) {
                queue.async([&, p, i] {
                    // fetch_add returns the count before the addition, so anything but 0 means
                    // that another job is still running.
                    if (inFlight.fetch_add(1) != 0) {
                        ++overlaps;
                    }
                    if (!queue.isCurrent()) {
                        ++notOnQueue;
                    }
                    ran.emplace_back(p, i);
                    inFlight.fetch_sub(1);
                });
            }
        });
    }
    // All producers must have finished adding before waitIdle, or the queue could be idle between
    // two jobs with more to come.
    for (auto& producer : producers) {
        producer.join();
    }
    queue.waitIdle();

    ASSERT_EQ(ran.size(), std::size_t{producerCount * jobsPerProducer});
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(notOnQueue, 0);
    // Jobs of different producers may interleave freely, so the order is checked within each
    // producer's share.
    std::vector<std::vector<int>> perProducer(producerCount);
    for (const auto& [producer, index] : ran) {
        perProducer[producer].push_back(index);
    }
    std::vector<int> expected(jobsPerProducer);
    for (int i = 0; i < jobsPerProducer; ++i) {
        expected[i] = i;
    }
    for (int p = 0; p < producerCount; ++p) {
        EXPECT_THAT(perProducer[p], ElementsAreArray(expected)) << "producer " << p;
    }
}

TEST(SerialQueueTest, DestroyingTheQueueLetsTheQueuedJobsFinish) {
    constexpr int jobCount = 100;
    auto queue = std::make_unique<SerialQueue>("test.serial");
    std::promise<void> gate;
    std::vector<int> ran;

    // The first job holds the rest back until the queue is being destroyed.
    queue->async([opened = gate.get_future().share()] { opened.wait(); });
    for (int i = 0; i < jobCount; ++i) {
        queue->async([&ran, i] { ran.push_back(i); });
    }
    // Opening the gate needs a second thread, because the reset below blocks until the jobs are
    // done. The pause gives the reset time to begin while they are still held back.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(20ms);
        gate.set_value();
    });
    queue.reset();
    opener.join();

    std::vector<int> expected(jobCount);
    for (int i = 0; i < jobCount; ++i) {
        expected[i] = i;
    }
    // Read without a lock: the destroyed queue has finished its jobs, so nothing writes to the
    // vector any more.
    EXPECT_THAT(ran, ElementsAreArray(expected));
}

TEST(SerialQueueTest, ReleasedByItsLastOwnerFromItsOwnThreadItFinishesTheQueuedJobs) {
    auto queue = std::make_shared<SerialQueue>("a-rather-long-queue-label");
    std::promise<void> gate;
    // The thread outlives the test's wait, so what it touches last is its own.
    auto counter = std::make_shared<int>(0);
    auto done = std::make_shared<std::promise<int>>();
    auto result = done->get_future();

    // The job owns a reference to the queue that runs it. Once the test drops its own, this is the
    // last one, and it goes away on the queue's thread.
    queue->async([owner = queue, opened = gate.get_future().share()] { opened.wait(); });
    for (int i = 0; i < 10; ++i) {
        queue->async([counter] { ++*counter; });
    }
    // Added last, so it reports the counter after the ten increments; a dropped job would show as
    // a broken promise or a smaller number.
    queue->async([counter, done] { done->set_value(*counter); });
    // Must come before the gate opens. Otherwise the first job could finish early and leave the
    // test holding the last reference.
    queue.reset();
    gate.set_value();

    EXPECT_EQ(result.get(), 10);
}

} // namespace
} // namespace glowmere
