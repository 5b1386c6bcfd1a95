#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/RoutineFrames.h"

namespace engine {

/// A routine that resumes across frames: a C++20 coroutine started with Behaviour::StartCoroutine.
/// Inside it, `co_await NextFrame{}`, `co_await WaitForSeconds{s}` (scaled game time) or
/// `co_await WaitUntil{predicate}` suspend it until the scheduler resumes it.
///
/// A routine that only calls one action and waits a fixed time, over and over, is better made with
/// Repeating: the scheduler runs it as a timed call, without a coroutine frame or a resumption.
class Routine {
public:
    /// What the suspended routine waits for.
    struct Wait {
        enum class Kind { NextFrame, Seconds, Until } kind = Kind::NextFrame;
        float seconds = 0;
        std::function<bool()> until;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames are reused: a routine started every frame does not reach the heap each time.
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Release(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// Calls `action` at once and then every time `seconds` of game time have passed since it last
    /// ran, as the coroutine `for (;;) { action(); co_await WaitForSeconds{seconds}; }` would.
    struct Repeat {
        float seconds = 0;
        std::function<void()> action;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    static Routine Repeating(float seconds, std::function<void()> action) {
        Routine r;
        r.repeat_ = {seconds, std::move(action)};
        return r;
    }
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})), repeat_(std::move(o.repeat_)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
            repeat_ = std::move(o.repeat_);
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Whether this is a Repeating routine; the scheduler takes its Repeat instead of resuming it.
    bool repeats() const { return static_cast<bool>(repeat_.action); }
    Repeat TakeRepeat() { return std::exchange(repeat_, {}); }

    bool done() const { return !handle_ || handle_.done(); }
    const Wait& wait() const { return handle_.promise().wait; }
    /// Runs the routine to its next suspension; rethrows what the routine threw.
    void Resume() {
        handle_.resume();
        if (auto e = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(e);
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
        repeat_ = {};
    }
    Handle handle_;
    Repeat repeat_;
};

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{Routine::Wait::Kind::NextFrame, 0, {}}}; }
};
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {{Routine::Wait::Kind::Seconds, seconds, {}}}; }
};
struct WaitUntil {
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const { return {{Routine::Wait::Kind::Until, 0, predicate}}; }
};

}  // namespace engine
