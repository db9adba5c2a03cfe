#include "engine/core/Routine.h"

#include <exception>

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
