// Routines: C++20 coroutines that a behaviour starts and the engine resumes on its schedule.
//
//   ln::Routine Ninja::DashRoutine() {
//       dashing = true;
//       co_await ln::WaitForSeconds(0.4f);   // game time: stands while the time scale is 0
//       dashing = false;
//   }
//   ... StartRoutine(DashRoutine());
//
// Awaitables: WaitForSeconds (scaled game time), WaitForSecondsRealtime (unscaled time),
// NextFrame (resume after the next frame's Update), WaitForFixedUpdate (after the next physics
// step), WaitUntil / WaitWhile (checked once a frame), and another Routine (runs it to its end
// as part of this one). A Routine value that is never started does nothing.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace ln {

class Behaviour;
struct RoutineState;
using RoutineId = std::uint32_t;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;          // the schedule entry this routine runs under
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Routine frames come from per-size free lists that keep the frames of finished routines,
        // so that a behaviour starting a routine in play (a cool-down, a blink) does not allocate
        // once a routine of that size has run before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

    // Awaiting a routine runs it inside the awaiting one and resumes the awaiter when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

enum class WaitKind : std::uint8_t { None, Scaled, Realtime, NextFrame, FixedUpdate, Until };

// Schedule entry of one started routine (owned by the scheduler).
struct RoutineState {
    RoutineId id = 0;
    Behaviour* ownerPtr = nullptr;        // valid while the entry is alive (cleared on stop)
    std::uint32_t nameId = 0;             // non-zero when started by name
    Routine top;
    std::coroutine_handle<> leaf;         // innermost suspended coroutine
    WaitKind wait = WaitKind::None;
    double wakeAt = 0.0;
    std::uint64_t suspendStamp = 0;       // frame or fixed-step counter when it suspended
    std::function<bool()> until;          // for WaitUntil (true = resume)
    bool running = false;
    bool killed = false;
    bool finished = false;
};

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double amount);
void SuspendUntil(Routine::Handle h, std::function<bool()> predicate);
}  // namespace detail

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::Scaled, seconds); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::Realtime, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendOn(h, WaitKind::FixedUpdate, 0.0); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) { detail::SuspendUntil(h, predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) {
        detail::SuspendUntil(h, [p = predicate] { return !p(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace ln
