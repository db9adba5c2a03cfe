// The schedule of routines and by-name invokes. The engine resumes routines after Update (waits on
// seconds, next frame, conditions) and after each physics step (WaitForFixedUpdate), then runs the
// invokes that are due, in order of due time and then of scheduling.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"

namespace ln {

class Behaviour;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    RoutineId Start(Behaviour& owner, Routine routine, NameId name);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    void StopByName(const Behaviour& owner, NameId name);
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const;

    void Invoke(Behaviour& owner, NameId name, double delay, double every);
    void CancelInvoke(const Behaviour& owner, NameId name);  // name 0: all of the owner's
    bool IsInvoking(const Behaviour& owner, NameId name) const;

    // Engine phases.
    void RunFrame();
    void RunFixed();
    void RunInvokes();
    // Drops everything (engine shutdown).
    void Clear();

    // Called by the awaitables while a routine suspends.
    void Suspend(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double amount);

private:
    void Resume(RoutineState& state);
    void Kill(RoutineState& state);
    void Compact();

    struct InvokeEntry {
        Ref<Behaviour> owner;
        NameId name = 0;
        double due = 0.0;
        double every = -1.0;  // < 0: once
        std::uint64_t seq = 0;
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<RoutineState>> spare_;  // finished entries, reused by Start
    std::vector<InvokeEntry> invokes_;
    std::vector<std::size_t> dueScratch_;
    RoutineId nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    bool anyDead_ = false;
};

}  // namespace ln
