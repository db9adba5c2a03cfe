#include "engine/core/Routine.h"

#if defined(__SANITIZE_ADDRESS__)
#define LN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LN_ASAN 1
#endif
#endif
#if defined(LN_ASAN)
#include <sanitizer/asan_interface.h>
#endif

#include <array>
#include <cstddef>
#include <exception>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ln {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = h_.promise();
    child.continuation = awaiting;
    child.state = awaiting.promise().state;
    if (child.state) child.state->leaf = h_;
    return h_;
}

namespace {

// Frames are rounded up to 64 bytes; frames above kPooledLimit go straight to the heap.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kPooledLimit = 4096;

struct FreeFrame {
    FreeFrame* next;
};

// One free list per size class, per thread (engines in test threads do not share frames). The
// pool has no destructor: frames freed after the thread's own objects are gone (a static engine
// torn down at exit) still find it intact. What it holds is bounded by the most frames of each
// size alive at once, and kept for the life of the thread.
class FramePool {
public:
    static std::size_t ClassOf(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }
    void* Take(std::size_t cls) {
        FreeFrame*& head = heads_[cls];
        if (!head) return ::operator new(cls * kFrameGrain);
        FreeFrame* f = head;
        head = f->next;
#if defined(LN_ASAN)
        ASAN_UNPOISON_MEMORY_REGION(f, cls * kFrameGrain);
#endif
        return f;
    }
    void Give(void* frame, std::size_t cls) noexcept {
        auto* f = static_cast<FreeFrame*>(frame);
        f->next = heads_[cls];
        heads_[cls] = f;
        // Under AddressSanitizer a kept frame is poisoned (all but its link), so a use after the
        // routine ended is still reported.
#if defined(LN_ASAN)
        ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(f) + sizeof(FreeFrame), cls * kFrameGrain - sizeof(FreeFrame));
#endif
    }

private:
    std::array<FreeFrame*, kPooledLimit / kFrameGrain + 1> heads_{};
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kPooledLimit) return ::operator new(size);
    return Pool().Take(FramePool::ClassOf(size));
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size > kPooledLimit) {
        ::operator delete(frame);
        return;
    }
    Pool().Give(frame, FramePool::ClassOf(size));
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine threw: ") + e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
    std::terminate();
}

namespace detail {

void SuspendOn(Routine::Handle h, WaitKind kind, double amount) {
    RoutineState* state = h.promise().state;
    if (!state || !Engine::Exists()) {
        Log::Error("a routine waited without being started by a behaviour; it will never resume");
        return;
    }
    Engine::Get().scheduler().Suspend(*state, h, kind, amount);
}

void SuspendUntil(Routine::Handle h, std::function<bool()> predicate) {
    RoutineState* state = h.promise().state;
    if (!state || !Engine::Exists()) {
        Log::Error("a routine waited without being started by a behaviour; it will never resume");
        return;
    }
    state->until = std::move(predicate);
    Engine::Get().scheduler().Suspend(*state, h, WaitKind::Until, 0.0);
}

}  // namespace detail
}  // namespace ln
