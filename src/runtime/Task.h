#pragma once

#include "runtime/MainLoop.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace glowmere {

// A lazily started coroutine that produces a T. Awaiting a task starts it and
// resumes the awaiting coroutine when it finishes; spawn starts one that
// nobody awaits. Tasks of this program run on the main loop: every awaitable
// they use resumes them there.
template <typename T> class Task;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    bool detached = false;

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

    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle handle;
            bool await_ready() const noexcept { return !handle || handle.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
                handle.promise().continuation = awaiting;
                return handle;
            }
            T await_resume() {
                if constexpr (!std::is_void_v<T>) {
                    return std::move(*handle.promise().value);
                }
            }
        };
        return Awaiter{handle_};
    }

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
    return Task<T>{std::coroutine_handle<Promise<T>>::from_promise(*this)};
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>{std::coroutine_handle<Promise<void>>::from_promise(*this)};
}
} // namespace detail

// Suspends the awaiting task for a monotonic delay; it resumes on the loop.
class SleepFor {
public:
    SleepFor(MainLoop& loop, Duration delay) : loop_(loop), delay_(delay) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        loop_.postAfter(delay_, [handle] { handle.resume(); });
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
    void await_suspend(std::coroutine_handle<> handle) {
        loop_.post([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}

private:
    MainLoop& loop_;
};

inline Yield yieldTo(MainLoop& loop) {
    return Yield{loop};
}

} // namespace glowmere
