#pragma once

#include "runtime/MainLoop.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace glowmere {

// A lazily started coroutine that produces a T. Awaiting a task starts it and
// resumes the awaiting coroutine when it finishes; spawn starts one that
// nobody awaits. Tasks of this program run on the main loop: every awaitable
// they use resumes them there.
template <typename T> class Task;
class Resumption;

namespace detail {

struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    inline ~PromiseBase();

    std::coroutine_handle<> continuation;
    // The task awaiting this one, and this task's own frame: the way from
    // the task that waits to the root of its chain.
    PromiseBase* awaiter = nullptr;
    std::coroutine_handle<> self;
    bool detached = false;
    // What this task waits for, while it waits for a loop or a queue.
    Resumption* pending = nullptr;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    template <typename Promise> struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            PromiseBase& promise = handle.promise();
            if (promise.detached) {
                handle.destroy();
                return std::noop_coroutine();
            }
            if (promise.continuation) {
                return promise.continuation;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
};

template <typename T> struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    template <typename U> void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
};

template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

} // namespace detail

template <typename T = void> class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <typename Awaiting>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Awaiting> awaiting) noexcept {
            handle.promise().continuation = awaiting;
            if constexpr (std::is_base_of_v<detail::PromiseBase, Awaiting>) {
                handle.promise().awaiter = &awaiting.promise();
            }
            return handle;
        }
        T await_resume() {
            if constexpr (!std::is_void_v<T>) {
                return std::move(*handle.promise().value);
            }
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // Starts the task without an owner; its frame goes away when it finishes.
    friend void spawn(Task&& task) {
        Handle handle = std::exchange(task.handle_, {});
        if (!handle) {
            return;
        }
        handle.promise().detached = true;
        handle.resume();
    }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

namespace detail {
template <typename T> Task<T> Promise<T>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<Promise<T>>::from_promise(*this);
    self = handle;
    return Task<T>{handle};
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<Promise<void>>::from_promise(*this);
    self = handle;
    return Task<void>{handle};
}
} // namespace detail

// The way back into a suspended task, held by the job that will resume it
// (shared, as jobs are copyable). A job that goes away without running, because
// its loop or queue ended, cancels the task: the spawned task at the root of
// its chain is destroyed, with every task it awaits, on the thread that drops
// the job. A task owned by a Task object is left to its owner; once its frame
// is gone, resuming does nothing.
class Resumption {
public:
    template <typename Promise>
    explicit Resumption(std::coroutine_handle<Promise> handle) : handle_(handle) {
        if constexpr (std::is_base_of_v<detail::PromiseBase, Promise>) {
            promise_ = &handle.promise();
            promise_->pending = this;
        }
    }
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;
    ~Resumption() { cancel(); }

    void resume() {
        const std::coroutine_handle<> handle = std::exchange(handle_, {});
        release();
        if (handle) {
            handle.resume();
        }
    }

private:
    friend struct detail::PromiseBase;

    // The frame has gone.
    void forget() {
        handle_ = {};
        promise_ = nullptr;
    }
    void release() {
        if (promise_ != nullptr) {
            promise_->pending = nullptr;
            promise_ = nullptr;
        }
    }
    void cancel() {
        detail::PromiseBase* root = promise_;
        const bool waiting = static_cast<bool>(std::exchange(handle_, {}));
        release();
        if (!waiting || root == nullptr) {
            return;
        }
        while (root->awaiter != nullptr) {
            root = root->awaiter;
        }
        if (root->detached) {
            root->self.destroy();
        }
    }

    std::coroutine_handle<> handle_;
    detail::PromiseBase* promise_ = nullptr;
};

detail::PromiseBase::~PromiseBase() {
    if (pending != nullptr) {
        pending->forget();
    }
}

// Suspends the awaiting task for a monotonic delay; it resumes on the loop.
class SleepFor {
public:
    SleepFor(MainLoop& loop, Duration delay) : loop_(loop), delay_(delay) {}
    bool await_ready() const noexcept { return false; }
    template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
        loop_.postAfter(
            delay_, [resumption = std::make_shared<Resumption>(handle)] { resumption->resume(); });
    }
    void await_resume() const noexcept {}

private:
    MainLoop& loop_;
    Duration delay_;
};

inline SleepFor sleepFor(MainLoop& loop, Duration delay) {
    return {loop, delay};
}

// Suspends the awaiting task and resumes it from the loop's queue.
class Yield {
public:
    explicit Yield(MainLoop& loop) : loop_(loop) {}
    bool await_ready() const noexcept { return false; }
    template <typename Promise> void await_suspend(std::coroutine_handle<Promise> handle) {
        loop_.post([resumption = std::make_shared<Resumption>(handle)] { resumption->resume(); });
    }
    void await_resume() const noexcept {}

private:
    MainLoop& loop_;
};

inline Yield yieldTo(MainLoop& loop) {
    return Yield{loop};
}

} // namespace glowmere
