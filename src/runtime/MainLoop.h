#pragma once

#include "runtime/Clock.h"

#include <functional>

namespace glowmere {

// The main thread's event loop. Every model, view and task lives on it; other
// threads hand work to it with post. Implementations are thread-safe.
class MainLoop {
public:
    using Job = std::function<void()>;

    virtual ~MainLoop() = default;

    // Runs the job on the main thread after the jobs posted before it.
    virtual void post(Job job) = 0;
    // Runs the job on the main thread once the monotonic delay has passed.
    virtual void postAfter(Duration delay, Job job) = 0;
    virtual MonotonicTime now() const = 0;

    // Marks work on another thread that will post back to this loop. The test
    // loop waits for it instead of reporting itself idle; the program's loop
    // needs no bookkeeping.
    class Activity {
    public:
        Activity() = default;
        explicit Activity(MainLoop& loop) : loop_(&loop) { loop_->activityBegan(); }
        Activity(Activity&& other) noexcept : loop_(other.loop_) { other.loop_ = nullptr; }
        Activity& operator=(Activity&& other) noexcept {
            if (this != &other) {
                end();
                loop_ = other.loop_;
                other.loop_ = nullptr;
            }
            return *this;
        }
        Activity(const Activity&) = delete;
        Activity& operator=(const Activity&) = delete;
        ~Activity() { end(); }

        void end() {
            if (loop_ != nullptr) {
                loop_->activityEnded();
                loop_ = nullptr;
            }
        }

    private:
        MainLoop* loop_ = nullptr;
    };

protected:
    virtual void activityBegan() {}
    virtual void activityEnded() {}
};

} // namespace glowmere
