#pragma once

#include "ddc/DDCChannel.h"
#include "runtime/MainLoop.h"
#include "runtime/SerialQueue.h"
#include "runtime/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace glowmere {

// Carries all DDC/CI traffic to one monitor on its own serial queue. Writes
// are coalesced: while the queue is busy only the latest value per VCP code
// waits. Reads go through run, so requests never overlap on the bus and the
// main thread never blocks.
//
// Work already queued keeps the worker alive: a worker whose last owner lets
// go with a drain or a run queued finishes that work first, then goes away
// on its queue's thread.
class DDCWorker : public std::enable_shared_from_this<DDCWorker> {
public:
    static std::shared_ptr<DDCWorker> create(std::unique_ptr<DDCChannel> channel,
                                             const std::string& label, MainLoop& loop);
    DDCWorker(const DDCWorker&) = delete;
    DDCWorker& operator=(const DDCWorker&) = delete;

    // Queues a VCP set and returns at once; callable from any thread.
    void write(std::uint8_t code, std::uint16_t value);

    // Awaits body(channel), run on the worker's queue; the awaiting task
    // resumes on the main loop with the result.
    template <typename Body> auto run(Body body);

    const std::string& queueLabel() const { return queue_.label(); }
    // Blocks until the queue has nothing left to do; for tests and shutdown.
    void waitIdle() { queue_.waitIdle(); }
    // Ends the worker's traffic for good, for the program's end: the transfer
    // under way finishes, the queued reads and writes are dropped, and so is
    // whatever comes later. Tasks waiting for a dropped read are cancelled.
    // Main thread; returns at once (waitIdle waits for the transfer).
    void close();

private:
    DDCWorker(std::unique_ptr<DDCChannel> channel, const std::string& label, MainLoop& loop);
    void drain();

    template <typename Result> class RunAwaiter;

    std::unique_ptr<DDCChannel> channel_;
    MainLoop& loop_;
    std::mutex lock_;
    std::map<std::uint8_t, std::uint16_t> pending_;
    std::vector<std::uint8_t> pendingOrder_;
    bool draining_ = false;
    // Last, so the queue's thread stops before the state it uses goes away.
    SerialQueue queue_;
};

template <typename Result> class DDCWorker::RunAwaiter {
public:
    RunAwaiter(std::shared_ptr<DDCWorker> worker, std::function<Result(DDCChannel&)> body)
        : worker_(std::move(worker)), body_(std::move(body)) {}

    bool await_ready() const noexcept { return false; }

    template <typename Promise> void await_suspend(std::coroutine_handle<Promise> awaiting) {
        auto activity = std::make_shared<MainLoop::Activity>(worker_->loop_);
        auto resumption = std::make_shared<Resumption>(awaiting);
        // Dropped by a closed queue, the job cancels the awaiting task, this
        // awaiter included: nothing here is touched after handing it over.
        worker_->queue_.async([this, resumption, activity, worker = worker_]() mutable {
            result_.emplace(body_(*worker->channel_));
            worker->loop_.post([resumption = std::move(resumption), activity] {
                activity->end();
                resumption->resume();
            });
        });
    }

    Result await_resume() { return std::move(*result_); }

private:
    std::shared_ptr<DDCWorker> worker_;
    std::function<Result(DDCChannel&)> body_;
    std::optional<Result> result_;
};

template <typename Body> auto DDCWorker::run(Body body) {
    using Result = std::invoke_result_t<Body&, DDCChannel&>;
    static_assert(!std::is_void_v<Result>, "run returns the body's result");
    return RunAwaiter<Result>(shared_from_this(),
                              std::function<Result(DDCChannel&)>(std::move(body)));
}

} // namespace glowmere
