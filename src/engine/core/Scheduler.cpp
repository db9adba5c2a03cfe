/*
 * Keeps coroutines that wait on time, frames, physics steps or conditions, and delayed message
 * calls by name. Start runs a routine to its first wait, Suspend records what it waits for, and
 * RunFrame or RunFixed resumes it once that has come. Waits are measured on the current engine's
 * clock, and its frame and step counts must move on between passes for a suspended routine to be
 * resumed. Stopping and cancelling leave the entry in its list until the end of a pass, so the
 * lists do not shrink under a running loop.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ln {
namespace {
// Sums of frame times drift below round numbers (60 x 1/60 < 1); a wait due within this margin
// counts as due, so "wait 1 s" at 60 frames a second resumes on the 60th frame.
constexpr double kDueEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() { Clear(); }

// nextId_ is left alone, so an id handed out before a Clear does not match a routine started after
// it.
void Scheduler::Clear() {
    for (auto& s : routines_) {
        s->killed = true;
        s->top.Reset();
        s->finished = true;
    }
    routines_.clear();
    spare_.clear();
    invokes_.clear();
}

// Returns 0 for a routine with nothing to run; real ids start at 1. A routine that ends without
// waiting still gets its id, but IsRunning is already false for it.
RoutineId Scheduler::Start(Behaviour& owner, Routine routine, NameId name) {
    if (!routine.valid() || routine.done()) return 0;
    std::unique_ptr<RoutineState> owned;
    if (!spare_.empty()) {
        owned = std::move(spare_.back());
        spare_.pop_back();
        *owned = RoutineState{};
    } else {
        owned = std::make_unique<RoutineState>();
    }
    RoutineState& s = *owned;
    s.id = nextId_++;
    s.ownerPtr = &owner;
    s.nameId = name;
    s.top = std::move(routine);
    s.leaf = s.top.handle();
    // Must be set before the first Resume, since the routine may suspend at once. The pointer
    // stays good when routines_ grows, because the vector moves only the owning pointers and not
    // the states.
    s.top.handle().promise().state = &s;
    routines_.push_back(std::move(owned));
    const RoutineId id = s.id;
    Resume(s);  // runs until its first wait, as a routine does when started
    return id;
}

// Continues the handle given by the last Suspend, or the routine's own handle on the first run.
// The old wait is wiped before resuming, because the routine records its next one during resume()
// and clearing afterwards would lose it.
void Scheduler::Resume(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    s.until = nullptr;
    s.leaf.resume();
    s.running = false;
    if (s.top.done()) s.finished = true;
    // A Kill that arrived while the routine was on the stack is carried out here, once resume()
    // has returned and the frame can be destroyed.
    if (s.killed || s.finished) {
        s.finished = true;
        s.top.Reset();
        s.until = nullptr;
        s.ownerPtr = nullptr;
        anyDead_ = true;
    }
}

void Scheduler::Kill(RoutineState& s) {
    if (s.finished) return;
    if (s.running) {  // it is on the stack: destroy it when it next suspends
        s.killed = true;
        return;
    }
    s.top.Reset();
    s.until = nullptr;
    s.finished = true;
    // Without an owner the dead entry no longer matches StopAll or StopByName while it waits for
    // Compact.
    s.ownerPtr = nullptr;
    anyDead_ = true;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& s : routines_)
        if (s->id == id) Kill(*s);
}

void Scheduler::StopAll(const Behaviour& owner) {
    // Looping by index with the size read anew holds even if routines_ grows meanwhile, as when
    // destroying a routine runs a destructor that starts another.
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->ownerPtr == &owner) Kill(*routines_[i]);
}

void Scheduler::StopByName(const Behaviour& owner, NameId name) {
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->ownerPtr == &owner && routines_[i]->nameId == name) Kill(*routines_[i]);
}

bool Scheduler::IsRunning(RoutineId id) const {
    // A routine killed while it runs counts as stopped at once, although its frame lives until it
    // next suspends.
    for (const auto& s : routines_)
        if (s->id == id) return !s->finished && !s->killed;
    return false;
}

std::size_t Scheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& s : routines_)
        if (!s->finished && !s->killed) ++n;
    return n;
}

void Scheduler::Suspend(RoutineState& s, std::coroutine_handle<> leaf, WaitKind kind, double amount) {
    const TimeState& t = Engine::Get().time();
    s.leaf = leaf;
    s.wait = kind;
    switch (kind) {
        // Inside a physics step the wait counts from the tick's time: 0.5 s asked for at fixedTime
        // 2.0 gives wakeAt 2.5, which RunFrame later compares with the frame's time.
        case WaitKind::Scaled: s.wakeAt = (t.inFixedStep ? t.fixedTime : t.time) + amount; break;
        case WaitKind::Realtime: s.wakeAt = t.unscaledTime + amount; break;
        default: s.wakeAt = 0.0; break;
    }
    // The stamp is a step number for FixedUpdate waits and a frame number for the others, matching
    // the count that RunFixed or RunFrame compares it with.
    s.suspendStamp = kind == WaitKind::FixedUpdate ? t.fixedStepCount : static_cast<std::uint64_t>(t.frameCount);
}

void Scheduler::RunFrame() {
    const TimeState& t = Engine::Get().time();
    const auto frame = static_cast<std::uint64_t>(t.frameCount);
    // The count is taken once, so routines started during this pass are not visited until the next
    // one.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        // A routine that suspended in frame 10 has stamp 10 and can resume in frame 11 at the
        // earliest, even if its wait was for 0 seconds.
        if (s.finished || s.running || s.suspendStamp >= frame) continue;
        bool due = false;
        switch (s.wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::Scaled: due = t.time + kDueEpsilon >= s.wakeAt; break;
            case WaitKind::Realtime: due = t.unscaledTime + kDueEpsilon >= s.wakeAt; break;
            case WaitKind::Until: due = s.until && s.until(); break;
            default: break;
        }
        if (due) Resume(s);
    }
    Compact();
}

void Scheduler::RunFixed() {
    const std::uint64_t step = Engine::Get().time().fixedStepCount;
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        // Waiting during step 7 stores stamp 7, so the routine resumes no earlier than step 8 and
        // at most once a step.
        if (!s.finished && !s.running && s.wait == WaitKind::FixedUpdate && s.suspendStamp < step) Resume(s);
    }
    Compact();
}

void Scheduler::Compact() {
    if (!anyDead_) return;
    // Finished entries are kept for the next starts, so that starting a routine in play (a
    // soldier's attack cool-down) does not allocate its schedule entry.
    std::size_t kept = 0;
    // Survivors slide down in their old order, so routines keep resuming in the order they were
    // started. With a finished entry between A and C, C moves to slot 1 and the resize drops the
    // emptied last slot.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->finished && !routines_[i]->running) {
            spare_.push_back(std::move(routines_[i]));
            continue;
        }
        if (kept != i) routines_[kept] = std::move(routines_[i]);
        ++kept;
    }
    routines_.resize(kept);
    anyDead_ = false;
}

void Scheduler::Invoke(Behaviour& owner, NameId name, double delay, double every) {
    InvokeEntry e;
    e.owner = &owner;
    e.name = name;
    const TimeState& t = Engine::Get().time();
    e.due = (t.inFixedStep ? t.fixedTime : t.time) + delay;
    e.every = every;
    e.seq = nextSeq_++;
    invokes_.push_back(e);
}

void Scheduler::CancelInvoke(const Behaviour& owner, NameId name) {
    // Only marks the entry, since RunInvokes may be in the middle of a pass that refers to entries
    // by index.
    for (auto& e : invokes_)
        if (e.owner.get() == &owner && (name == 0 || e.name == name)) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, NameId name) const {
    for (const auto& e : invokes_)
        if (!e.cancelled && e.owner.get() == &owner && (name == 0 || e.name == name)) return true;
    return false;
}

// Gathers the due indexes first and then calls them. An Invoke made by one of these calls is not
// in the gathered list, so it waits for the next pass even with delay 0.
void Scheduler::RunInvokes() {
    if (invokes_.empty()) return;
    const double now = Engine::Get().time().time;
    dueScratch_.clear();
    for (std::size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= now + kDueEpsilon) dueScratch_.push_back(i);
    std::sort(dueScratch_.begin(), dueScratch_.end(), [this](std::size_t a, std::size_t b) {
        const InvokeEntry& x = invokes_[a];
        const InvokeEntry& y = invokes_[b];
        // std::sort does not keep equal elements in order, so seq decides between entries due at
        // the same time.
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (const std::size_t i : dueScratch_) {
        if (invokes_[i].cancelled) continue;  // cancelled by an earlier call of this pass
        Behaviour* b = invokes_[i].owner.get();
        const NameId name = invokes_[i].name;
        if (!b) {
            invokes_[i].cancelled = true;
            continue;
        }
        // The entry is settled before the call, so a one-off no longer counts as invoking inside
        // its own message, and a repeating one can cancel itself. The next time is counted from
        // the due time, not from now, which avoids drift. Due 1.0 every 0.5 at now 2.2 runs once
        // and becomes 1.5, then catches up one call per pass.
        if (invokes_[i].every >= 0) invokes_[i].due += invokes_[i].every;
        else invokes_[i].cancelled = true;
        if (const MessageInfo* m = b->GetType().FindMessage(name)) m->call(*b, MessageArg{});
        // The call may have grown invokes_; indexes stay valid, references would not.
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled || !e.owner; });
}

}  // namespace ln
