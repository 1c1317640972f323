#pragma once
// Resumable routines on C++20 coroutines. A routine is started on the RoutineScheduler, runs at
// once until its first wait, and is resumed by the scheduler when the wait is over:
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds{0.5f};
//       co_await engine::NextFrame{};
//       co_await Other();                 // runs Other() to its end, then continues here
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/memory/BlockLists.h"

namespace engine {

// Waits a routine can await.
struct NextFrame {};                       // resume after the next frame's Update
struct WaitForEndOfFrame {};               // resume at the end of this frame
struct WaitForFixedUpdate {};              // resume after the next fixed step
struct WaitForSeconds { float seconds = 0; };          // scaled game time
struct WaitForSecondsRealtime { float seconds = 0; };  // unscaled time
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

namespace detail {
enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, FixedUpdate, ScaledTime, RealTime, Until, While };
struct RoutineEntry;
RoutineEntry* CurrentEntry();
void SetCurrentLeaf(std::coroutine_handle<> leaf);
void SetCurrentWait(WaitKind kind, double param, std::function<bool()> predicate);
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Frames come from the block lists: routines start and end many times a second.
    struct promise_type : memory::ListedBlocks {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto cont = h.promise().continuation;
                if (cont) {
                    detail::SetCurrentLeaf(cont);
                    return cont;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            detail::WaitKind kind;
            double param;
            std::function<bool()> predicate;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h) {
                detail::SetCurrentLeaf(h);
                detail::SetCurrentWait(kind, param, std::move(predicate));
            }
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame) { return {detail::WaitKind::NextFrame, 0, {}}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {detail::WaitKind::EndOfFrame, 0, {}}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {detail::WaitKind::FixedUpdate, 0, {}}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {detail::WaitKind::ScaledTime, w.seconds, {}}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return {detail::WaitKind::RealTime, w.seconds, {}}; }
        WaitAwaiter await_transform(WaitUntil w) { return {detail::WaitKind::Until, 0, std::move(w.predicate)}; }
        WaitAwaiter await_transform(WaitWhile w) { return {detail::WaitKind::While, 0, std::move(w.predicate)}; }

        // Awaiting another routine runs it inside this one until it ends.
        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine&& child);
        // Anything else (a custom awaiter) passes through unchanged.
        template <class A>
            requires requires(A a) { a.await_ready(); }
        A&& await_transform(A&& a) { return std::forward<A>(a); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    friend struct promise_type::NestedAwaiter;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::promise_type::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
        child.handle_.promise().continuation = parent;
        detail::SetCurrentLeaf(child.handle_);
        return child.handle_;
    }
    void await_resume() {
        if (child.handle_ && child.handle_.promise().exception)
            std::rethrow_exception(child.handle_.promise().exception);
    }
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return NestedAwaiter{std::move(child)};
}

}  // namespace engine
